#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/dos/dos_fixture.h"
#include "tests/kit/tmux.h"

namespace dos_test {
namespace {

constexpr int kLength = 238;

std::string Record(char fill) { return std::string(kLength, fill); }

// Whether every descriptor of this process open on the file is close-on-exec (and one is).
bool OpenCloseOnExec(const fs::path& file) {
  bool found = false;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    fs::path target = fs::read_symlink(entry.path(), ec);
    if (ec || target != fs::canonical(file)) continue;
    int fd = std::stoi(entry.path().filename().string());
    if (!(::fcntl(fd, F_GETFD) & FD_CLOEXEC)) return false;
    found = true;
  }
  return found;
}

// Runs f in a child process that has no rights over files beyond their permissions (as
// "nobody" when the tests run as root) and gives the DOS error it raised, 0 for none, -1 when
// the child could not give up its rights.
int ErrorWithoutRootRights(const std::function<void()>& f) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
    int number = 254;
    try {
      number = ErrorOf(f);
    } catch (...) {
    }
    ::_exit(number);
  }
  const int status = harness::WaitForChild(pid);
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

using RecordFileTest = DosFixture;

TEST_F(RecordFileTest, ReadsPastTheEndAsZeroBytesWithoutError) {
  int f = Dos().Open("C:\\eefile", kLength);
  for (long n = 1; n <= 99; ++n) Dos().Put(f, n, Record('A'));
  EXPECT_EQ(Dos().Get(f, 99), Record('A'));
  EXPECT_EQ(Dos().Get(f, 100), std::string(kLength, '\0'));
  EXPECT_EQ(Dos().Get(f, 5000), std::string(kLength, '\0'));
  EXPECT_EQ(Dos().File(f).Size(), 99u * kLength);  // reading extends nothing
}

TEST_F(RecordFileTest, ReadsAPartialLastRecordWithZeroBytesForTheRest) {
  WriteHostFile(C() / "short", "01A");
  int f = Dos().Open("C:\\short", kLength);
  std::string r = Dos().Get(f, 1);
  ASSERT_EQ(r.size(), static_cast<std::size_t>(kLength));
  EXPECT_EQ(r.substr(0, 3), "01A");
  EXPECT_EQ(r.substr(3), std::string(kLength - 3, '\0'));
}

TEST_F(RecordFileTest, RecordNumberZeroOrLessIsBadRecordNumber) {
  int f = Dos().Open("C:\\eefile", kLength);
  for (long n : {0L, -1L, -32768L}) {
    EXPECT_EQ(ErrorOf([&] { Dos().Get(f, n); }), dos::kBadRecordNumber) << n;
    EXPECT_EQ(ErrorOf([&] { Dos().Put(f, n, Record('x')); }), dos::kBadRecordNumber) << n;
  }
  EXPECT_EQ(Dos().File(f).Size(), 0u);
}

TEST_F(RecordFileTest, OpeningCreatesAMissingFileAndNeverShortensOne) {
  EXPECT_FALSE(fs::exists(C() / "eefile"));
  int f = Dos().Open("C:\\eefile", kLength);
  EXPECT_TRUE(fs::exists(C() / "eefile"));
  EXPECT_EQ(fs::file_size(C() / "eefile"), 0u);
  Dos().Put(f, 100, Record('Z'));  // a record beyond the 99 the initialisation writes
  Dos().Close(f);

  f = Dos().Open("C:\\EEFILE", kLength);
  for (long n = 1; n <= 99; ++n) Dos().Put(f, n, Record('A'));
  Dos().CloseAll();
  EXPECT_EQ(fs::file_size(C() / "eefile"), 100u * kLength);
  f = Dos().Open("c:\\eefile", kLength);
  EXPECT_EQ(Dos().Get(f, 100), Record('Z'));
}

TEST_F(RecordFileTest, WritesWholeRecordsFillingShortDataAndCuttingLongData) {
  int f = Dos().Open("C:\\x", 4);
  Dos().Put(f, 2, "ab");
  Dos().Put(f, 1, "123456");
  EXPECT_EQ(ReadHostFile(C() / "x"), std::string("1234ab\0\0", 8));
}

TEST_F(RecordFileTest, FileNumbersTrackOpenFiles) {
  EXPECT_EQ(Dos().FreeFile(), 1);
  int a = Dos().Open("C:\\a", 10);
  int b = Dos().Open("C:\\b", 10);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(Dos().FreeFile(), 3);
  EXPECT_EQ(ErrorOf([&] { Dos().Open(1, "C:\\c", 10); }), dos::kFileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { Dos().File(7); }), dos::kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { Dos().Get(7, 1); }), dos::kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { Dos().Open(0, "C:\\c", 10); }), dos::kBadFileNumber);
  Dos().Close(a);
  EXPECT_EQ(Dos().FreeFile(), 1);
  Dos().Close(a);  // closing a closed number is no error
  Dos().CloseAll();
  EXPECT_EQ(Dos().FreeFile(), 1);
  EXPECT_EQ(ErrorOf([&] { Dos().Get(b, 1); }), dos::kBadFileNumber);
}

TEST_F(RecordFileTest, OpeningADirectoryIsAnAccessError) {
  fs::create_directories(C() / "PAY");
  EXPECT_EQ(ErrorOf([&] { Dos().Open("C:\\PAY", 10); }), dos::kPathFileAccessError);
  EXPECT_EQ(Dos().FreeFile(), 1);
}

TEST_F(RecordFileTest, APlaceWithoutWriteRightReadsButRefusesWrites) {
  // A write-protected disk: an existing file can still be read; a missing one cannot be made,
  // which is "Permission denied" (the write test of the backup), not "File not found".
  using fs::perms;
  const perms readAndEnter = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                             perms::others_read | perms::others_exec;
  WriteHostFile(C() / "RO" / "eefile", Record('A'));
  for (const fs::path& p : {dir, dir / "drives", C()}) fs::permissions(p, readAndEnter | perms::owner_write);
  fs::permissions(C() / "RO", readAndEnter);
  fs::permissions(C() / "RO" / "eefile", perms::owner_read | perms::group_read | perms::others_read);
  struct Case {
    const char* what;
    std::function<void()> action;
    int error;
  };
  const Case cases[] = {
      {"open a missing file", [&] { Dos().Open("C:\\RO\\testfile.tmp", kLength); }, dos::kPermissionDenied},
      {"read an existing file",
       [&] {
         int f = Dos().Open("C:\\RO\\EEFILE", kLength);
         if (Dos().Get(f, 1) != Record('A')) ::_exit(253);
       },
       0},
      {"write an existing file",
       [&] { Dos().Put(Dos().Open("C:\\RO\\eefile", kLength), 1, Record('B')); }, dos::kPermissionDenied},
  };
  for (const Case& c : cases) {
    const int error = ErrorWithoutRootRights(c.action);
    ASSERT_NE(error, -1) << "cannot give up root's rights here";
    EXPECT_EQ(error, c.error) << c.what;
  }
  EXPECT_FALSE(fs::exists(C() / "RO" / "testfile.tmp"));
  EXPECT_EQ(ReadHostFile(C() / "RO" / "eefile"), Record('A'));
  fs::permissions(C() / "RO", perms::owner_all);
}

TEST_F(RecordFileTest, FilesAreCloseOnExec) {
  Dos().Open("C:\\eefile", kLength);
  EXPECT_TRUE(OpenCloseOnExec(C() / "eefile"));
}

}  // namespace
}  // namespace dos_test

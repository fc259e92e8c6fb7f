#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "tests/dos/dos_fixture.h"
#include "tests/kit/tmux.h"

namespace dos_test {
namespace {

void MakeExecutable(const fs::path& p, const std::string& script) {
  WriteHostFile(p, script);
  fs::permissions(p, fs::perms::owner_all);
}

// Runs f in a child process and returns its exit status.
template <typename F>
int InChild(F&& f) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int status = 99;
    try {
      status = f();
    } catch (...) {
    }
    ::_exit(status);
  }
  const int status = harness::WaitForChild(pid);
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using ChainTest = DosFixture;

TEST_F(ChainTest, ChainClosesEveryFileAndNamesTheProgram) {
  Dos().Open("C:\\eefile", 238);
  Dos().Open("codata32.reg", 126);
  try {
    Dos().Chain("dv32_CAL.exe");
    FAIL() << "Chain returned";
  } catch (const dos::ChainRequest& request) {
    EXPECT_EQ(request.program, "dv32_CAL.exe");
  }
  EXPECT_EQ(Dos().FreeFile(), 1);
  EXPECT_EQ(ErrorOf([&] { Dos().Get(1, 1); }), dos::kBadFileNumber);
}

TEST_F(ChainTest, EndClosesEveryFile) {
  Dos().Open("C:\\eefile", 238);
  EXPECT_THROW(Dos().End(), dos::EndRequest);
  EXPECT_EQ(Dos().FreeFile(), 1);
}

TEST_F(ChainTest, ExecutablesAreFoundInTheProgramDirectoryOnly) {
  for (const char* name : {"dv32_CAL", "dv32_PRN", "dorvi32"}) MakeExecutable(dir / name, "#!/bin/sh\n");
  struct Case {
    std::string name;
    std::string found;  // relative to the program directory; empty: none
  };
  const Case cases[] = {
      {"dv32_CAL.exe", "dv32_CAL"}, {"dv32_prn.exe", "dv32_PRN"}, {"DV32_PRN.EXE", "dv32_PRN"},
      {"dorvi32.exe", "dorvi32"},   {"dorvi32", "dorvi32"},       {"sh", "sh"},  // never from $PATH
      {"../dorvi32", ""},           {"C:\\dorvi32.exe", ""},      {".exe", ""},
  };
  for (const Case& c : cases) {
    fs::path p = dos::ExecutablePath(dir, c.name);
    EXPECT_EQ(p.empty() ? std::string() : p.lexically_relative(dir).string(), c.found) << c.name;
  }
}

TEST_F(ChainTest, ExecKeepsOnlyTheRunLockOpen) {
  // The started program lists the files it was given open.
  MakeExecutable(dir / "dv32_CAL",
                 "#!/bin/sh\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done > \"" + (dir / "fds.txt").string() +
                     "\"\n");
  Dos().Open("C:\\eefile", 238);
  int status = InChild([&] {
    if (!dos::TakeRunLock(dir)) return 2;
    dos::Dos child({dir, {}});
    child.Open("C:\\paypdata", 377);
    dos::ExecProgram(dir, "DV32_cal.exe");
    return 3;  // exec failed
  });
  ASSERT_EQ(status, 0);
  std::string fds = ReadHostFile(dir / "fds.txt");
  EXPECT_NE(fds.find("dorvi.lck"), std::string::npos) << fds;
  EXPECT_EQ(fds.find("eefile"), std::string::npos) << fds;
  EXPECT_EQ(fds.find("paypdata"), std::string::npos) << fds;
}

TEST_F(ChainTest, ExecOfAMissingProgramReturns) {
  errno = 0;
  dos::ExecProgram(dir, "dv32_EEE.exe");
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(ChainTest, OneRunAtATime) {
  int toParent[2], toChild[2];
  ASSERT_EQ(::pipe(toParent), 0);
  ASSERT_EQ(::pipe(toChild), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    char c = dos::TakeRunLock(dir) ? 'y' : 'n';
    char held = dos::HoldsRunLock(dir) ? 'y' : 'n';
    (void)!::write(toParent[1], &c, 1);
    (void)!::write(toParent[1], &held, 1);
    (void)!::read(toChild[0], &c, 1);  // hold the lock until told
    ::_exit(0);
  }
  char took = 0, held = 0;
  ASSERT_EQ(::read(toParent[0], &took, 1), 1);
  ASSERT_EQ(::read(toParent[0], &held, 1), 1);
  EXPECT_EQ(took, 'y');
  EXPECT_EQ(held, 'y');
  EXPECT_FALSE(dos::HoldsRunLock(dir));
  EXPECT_FALSE(dos::TakeRunLock(dir));  // a second start while the first runs

  char go = 'x';
  ASSERT_EQ(::write(toChild[1], &go, 1), 1);
  EXPECT_NE(harness::WaitForChild(pid), -1);
  EXPECT_TRUE(dos::TakeRunLock(dir));  // free again once the run has ended
  EXPECT_TRUE(dos::HoldsRunLock(dir));
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST_F(ChainTest, AChildOfTheRunDoesNotHoldItsLock) {
  // The DOS window's shell inherits the lock's descriptor: the main program started again from
  // it would be a second run of the same program directory.
  int status = InChild([&] {
    if (!dos::TakeRunLock(dir)) return 2;
    int window = InChild([&] { return (dos::HoldsRunLock(dir) ? 1 : 0) + (dos::TakeRunLock(dir) ? 2 : 0); });
    if (window != 0) return 10 + window;
    return dos::HoldsRunLock(dir) ? 0 : 3;  // the run itself still holds it
  });
  EXPECT_EQ(status, 0) << "10 + 1: the child held the lock, 10 + 2: it took it again";
}

TEST(DosErrorTest, CarriesTheDosText) {
  struct Case {
    int number;
    const char* text;
  };
  const Case cases[] = {{6, "Overflow"},           {11, "Division by zero"},   {53, "File not found"},
                        {63, "Bad record number"}, {64, "Bad file name"},      {68, "Device unavailable"},
                        {71, "Disk not ready"},    {75, "Path/File access error"}, {76, "Path not found"},
                        {61, "Disk full"},         {70, "Permission denied"},  {5, "Illegal function call"}};
  for (const Case& c : cases) {
    dos::DosError e(c.number);
    EXPECT_EQ(e.Number(), c.number);
    EXPECT_STREQ(e.what(), c.text);
  }
}

TEST(DosErrorTest, MapsHostFailuresOnce) {
  struct Case {
    int hostErrno;
    int number;
  };
  const Case cases[] = {{ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70}, {EROFS, 70}, {ENOSPC, 61},
                        {EEXIST, 58}, {EMFILE, 67},  {EIO, 57},    {EXDEV, 74}, {EISDIR, 75},
                        {ENAMETOOLONG, 64}};
  for (const Case& c : cases) EXPECT_EQ(dos::ErrorNumberForErrno(c.hostErrno), c.number) << c.hostErrno;
}

}  // namespace
}  // namespace dos_test

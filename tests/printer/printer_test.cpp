// The printer ports: file ports, program ports, missing ports and the job's bytes; port programs
// that overrun their time, and file ports that cannot take a whole job.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/dos/dos_error.h"
#include "platform/printer/printer.h"
#include "tests/kit/tmux.h"

namespace {

namespace fs = std::filesystem;

class PrinterTest : public ::testing::Test {
 protected:
  PrinterTest() {
    std::string templ = (fs::temp_directory_path() / "dorvi-printer-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp");
    dir = templ;
    fs::create_directories(dir / "ports");
  }
  ~PrinterTest() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void FilePort(int n) { std::ofstream(dir / "ports" / ("lpt" + std::to_string(n))).close(); }
  void ProgramPort(int n, const std::string& script) {
    auto p = dir / "ports" / ("lpt" + std::to_string(n));
    std::ofstream(p) << "#!/bin/sh\n" << script << "\n";
    ::chmod(p.c_str(), 0755);
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const dos::DosError& e) {
      return e.Number();
    }
    return 0;
  }
  // The process id a port program wrote into a file, 0 until it is there.
  pid_t PidIn(const fs::path& file) {
    std::ifstream in(file);
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
  }
  fs::path dir;
};

using namespace std::chrono_literals;

// A process that is gone or only waits to be reaped (by init, outside this test's reach).
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  const char state = line[close + 2];
  return state != 'Z' && state != 'X';
}

// Whether the process goes within a few seconds (a killed one's parent may reap it late).
bool Ends(pid_t pid) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (Alive(pid)) {
    if (std::chrono::steady_clock::now() > until) return false;
    ::usleep(10'000);
  }
  return true;
}

TEST_F(PrinterTest, FilePortReceivesEachJobAppendedWithCrLfAndFormFeeds) {
  FilePort(1);
  {
    printer::Printers p(dir);
    p.PrintLine("first line");
    p.Print(" ab");
    p.Print("cd");
    EXPECT_EQ(p.Column(), 6);
    p.PrintLine();
    p.NewPage();
    p.PrintLine("\x82t\xE9");  // CP850 bytes go out as they are
    EXPECT_EQ(Read(dir / "ports/lpt1"), "");  // nothing is sent before the job ends
    p.EndDoc();
    p.PrintImage({"+--+", "|  |", "+--+"});
    p.EndDoc();
  }
  EXPECT_EQ(Read(dir / "ports/lpt1"),
            "first line\r\n abcd\r\n\f\x82t\xE9\r\n\f"
            "+--+\r\n|  |\r\n+--+\r\n\f");
}

TEST_F(PrinterTest, EndDocAfterAnEjectAddsNoBlankPage) {
  FilePort(1);
  printer::Printers p(dir);
  p.PrintLine("x");
  p.NewPage();
  p.EndDoc();
  EXPECT_EQ(Read(dir / "ports/lpt1"), "x\r\n\f");
}

TEST_F(PrinterTest, AJobLeftOpenIsDeliveredWithoutAnEjectAtTheEnd) {
  FilePort(1);
  {
    printer::Printers p(dir);
    p.PrintLine(" report line");
  }
  EXPECT_EQ(Read(dir / "ports/lpt1"), " report line\r\n");
}

TEST_F(PrinterTest, MissingPortIsDeviceUnavailable) {
  printer::Printers p(dir);
  EXPECT_EQ(ErrorOf([&] { p.PrintLine("x"); }), 68);
  EXPECT_FALSE(p.JobOpen());
  // A port that goes away during the job fails its delivery, and the job is dropped.
  FilePort(1);
  p.PrintLine("x");
  fs::remove(dir / "ports/lpt1");
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), 68);
  EXPECT_FALSE(p.JobOpen());
}

TEST_F(PrinterTest, PortsTwoAndThreeByNumberAndName) {
  FilePort(2);
  FilePort(3);
  printer::Printers p(dir);
  p.SetPort("LPT2");
  p.PrintLine("two");
  p.SetPort(3);  // changing the port ends the job on the old one
  p.PrintLine("three");
  p.EndDoc();
  EXPECT_EQ(Read(dir / "ports/lpt2"), "two\r\n\f");
  EXPECT_EQ(Read(dir / "ports/lpt3"), "three\r\n\f");
  p.SetPort("PRN");
  EXPECT_EQ(p.Port(), 1);
}

TEST_F(PrinterTest, ProgramPortReceivesTheJobOnItsInput) {
  const fs::path out = dir / "received";
  ProgramPort(1, "cat > '" + out.string() + "'");
  printer::Printers p(dir);
  p.PrintLine("to the program");
  p.EndDoc();
  EXPECT_EQ(Read(out), "to the program\r\n\f");
}

TEST_F(PrinterTest, ProgramThatRejectsTheJobIsDeviceFault) {
  ProgramPort(1, "cat > /dev/null; exit 3");
  printer::Printers p(dir);
  p.PrintLine("refused");
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), 25);
  // A program that does not read its input at all fails the same way, without ending us.
  ProgramPort(1, "exit 1");
  std::string big(1 << 20, 'x');
  p.PrintLine(big);
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), 25);
}

TEST_F(PrinterTest, RetryAfterAFailurePrintsTheWholeJobAgain) {
  printer::Printers p(dir);
  auto print = [&] {
    p.PrintLine("page");
    p.EndDoc();
  };
  EXPECT_EQ(ErrorOf(print), 68);
  FilePort(1);
  EXPECT_EQ(ErrorOf(print), 0);
  EXPECT_EQ(Read(dir / "ports/lpt1"), "page\r\n\f");
}

// ---- port programs that do not finish ----

TEST(PrinterTimeLimit, SecondsFromTheEnvironmentsText) {
  struct Case {
    const char* text;
    std::chrono::milliseconds limit;
  };
  const Case cases[] = {{nullptr, 30s}, {"", 30s},    {"5", 5s},         {"0.5", 500ms}, {"120", 120s},
                        {"0", 30s},     {"-3", 30s},  {"abc", 30s},      {"5s", 30s},    {" 5", 30s},
                        {"nan", 30s},   {"1e9", 86'400s}, {"0.0001", 1ms}};
  for (const Case& c : cases) {
    EXPECT_EQ(printer::TimeLimitOf(c.text), c.limit) << (c.text == nullptr ? "(none)" : c.text);
  }
}

TEST_F(PrinterTest, TheTimeLimitIsReadFromDorviPrintTimeout) {
  const char* before = std::getenv(printer::kTimeLimitVariable);
  const std::string saved = before != nullptr ? before : "";
  ::setenv(printer::kTimeLimitVariable, "2.5", 1);
  const printer::Printers set(dir);
  ::unsetenv(printer::kTimeLimitVariable);
  const printer::Printers unset(dir);
  if (before != nullptr) ::setenv(printer::kTimeLimitVariable, saved.c_str(), 1);
  EXPECT_EQ(set.TimeLimit(), 2500ms);
  EXPECT_EQ(unset.TimeLimit(), 30s);
}

// A program that never ends and one that never reads: the timeout after the limit, the
// program gone, and no job left open.
TEST_F(PrinterTest, AProgramThatDoesNotFinishOrDoesNotReadIsADeviceTimeoutAndIsEnded) {
  struct Case {
    const char* what;
    std::size_t jobSize;
  };
  for (const Case& c : {Case{"takes the job, never ends", 10}, Case{"never reads a large job", 4u << 20}}) {
    SCOPED_TRACE(c.what);
    const fs::path pidFile = dir / "pid";
    fs::remove(pidFile);
    ProgramPort(1, "echo $$ > '" + pidFile.string() + "'; exec sleep 100000");
    printer::Printers p(dir);
    p.SetTimeLimit(300ms);
    p.PrintLine(std::string(c.jobSize, 'x'));
    EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), 24);
    EXPECT_FALSE(p.JobOpen());
    const pid_t pid = PidIn(pidFile);
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(Alive(pid));
  }
}

// A program that ignores SIGTERM is killed after the grace, and what it started goes with it.
TEST_F(PrinterTest, AProgramThatIgnoresTheStopIsKilledWithWhatItStarted) {
  const fs::path pidFile = dir / "pid";
  ProgramPort(1, "trap '' TERM; sleep 100000 & echo $! > '" + pidFile.string() + "'; wait");
  printer::Printers p(dir);
  p.SetTimeLimit(300ms);
  p.PrintLine("x");
  EXPECT_EQ(ErrorOf([&] { p.EndDoc(); }), 24);
  const pid_t started = PidIn(pidFile);
  ASSERT_GT(started, 0);
  EXPECT_TRUE(Ends(started));
}

// Retry after a timeout, with a port that then works: the job arrives once, whole.
TEST_F(PrinterTest, RetryAfterATimeoutPrintsTheJobOnce) {
  const fs::path out = dir / "received";
  ProgramPort(1, "exec sleep 100000");
  printer::Printers p(dir);
  p.SetTimeLimit(300ms);
  auto print = [&] {
    p.PrintLine("pay slip");
    p.EndDoc();
  };
  EXPECT_EQ(ErrorOf(print), 24);
  ProgramPort(1, "cat >> '" + out.string() + "'");
  EXPECT_EQ(ErrorOf(print), 0);
  EXPECT_EQ(Read(out), "pay slip\r\n\f");
}

// When the system cannot learn how the program ended (its end reaped elsewhere: SIGCHLD
// ignored), the job has failed.
TEST_F(PrinterTest, AProgramWhoseEndCannotBeLearntIsADeviceFault) {
  ProgramPort(1, "cat > /dev/null");
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGCHLD, &ignore, &old);
  printer::Printers p(dir);
  p.PrintLine("x");
  const int error = ErrorOf([&] { p.EndDoc(); });
  ::sigaction(SIGCHLD, &old, nullptr);
  EXPECT_EQ(error, 25);
}

// A port that is a pipe or a device (ports/lpt1 a named pipe, or a link to a printer device):
// nobody at the other end is "Device unavailable" at once, an end that does not take the job is a
// Device timeout after the limit; a reader that takes it gets it whole. The first two run in a
// child that an alarm ends should the port hold it.
TEST_F(PrinterTest, APortThatIsAPipeNeverHoldsTheSystem) {
  const fs::path port = dir / "ports/lpt1";
  ASSERT_EQ(::mkfifo(port.c_str(), 0644), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    printer::Printers p(dir);
    p.SetTimeLimit(300ms);
    auto print = [&](std::size_t size) {
      return ErrorOf([&] {
        p.PrintLine(std::string(size, 'x'));
        p.EndDoc();
      });
    };
    const int nobody = print(10);
    // A reader that holds the pipe open and never reads.
    const int reader = ::open(port.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int stuck = print(4u << 20);
    ::close(reader);
    // A reader that goes away in the middle of the job: the job fails, the system stays.
    const int leaving = ::open(port.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    p.SetTimeLimit(5s);
    std::thread closing([leaving] {
      ::usleep(50'000);
      ::close(leaving);
    });
    const int cut = print(4u << 20);
    closing.join();
    ::_exit(100 * (nobody != 68) + 10 * (stuck != 24) + (cut != 57));
  }
  const int status = harness::WaitForChild(child);
  ASSERT_TRUE(status != -1 && WIFEXITED(status)) << "the port held or ended the system: " << status;
  // 100: not Device unavailable without a reader; 10: no timeout; 1: not a failed job.
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // A reader that takes the job, a little at a time.
  std::string received;
  std::thread reading([&] {
    const int fd = ::open(port.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[512];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
      else if (errno != EINTR) break;
    }
    ::close(fd);
  });
  // The reader may not have opened the pipe yet: the printer question's Retry, as a user would.
  printer::Printers p(dir);
  const std::string line(200'000, 'z');
  int error = 0;
  for (int attempt = 0; attempt < 500; ++attempt) {
    error = ErrorOf([&] {
      p.PrintLine(line);
      p.EndDoc();
    });
    if (error != 68) break;
    ::usleep(10'000);
  }
  // Should the job never have reached the reader, its open is met, so that it ends.
  if (error != 0) ::close(::open(port.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  reading.join();
  EXPECT_EQ(error, 0);
  EXPECT_EQ(received, line + "\r\n\f");
}

// The system ended by a signal while a port program runs (its terminal hung up, which signals
// the system's process group; or SIGTERM or SIGINT to the system alone): the port program, in a
// group of its own, ends with it.
TEST_F(PrinterTest, APortProgramEndsWithTheSystemEndedByASignal) {
  for (const int sig : {SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    const fs::path pidFile = dir / "pid";
    fs::remove(pidFile);
    // The process id is written once the job is being fed, so the system knows its program.
    ProgramPort(1, "read line; echo $$ > '" + pidFile.string() + "'; exec sleep 100000");
    const pid_t system = ::fork();
    ASSERT_GE(system, 0);
    if (system == 0) {
      ::setpgid(0, 0);  // a group of its own, as a terminal's foreground job
      for (const int s : {SIGHUP, SIGTERM, SIGINT}) ::signal(s, SIG_DFL);
      printer::Printers p(dir);
      p.SetTimeLimit(20s);
      p.PrintLine("x");
      ::_exit(ErrorOf([&] { p.EndDoc(); }) == 0 ? 0 : 1);
    }
    ::setpgid(system, system);
    pid_t port = 0;
    const auto until = std::chrono::steady_clock::now() + 10s;
    while ((port = PidIn(pidFile)) <= 0 && std::chrono::steady_clock::now() < until) ::usleep(10'000);
    ASSERT_GT(port, 0);
    ::kill(sig == SIGHUP ? -system : system, sig);
    const int status = harness::WaitForChild(system);
    EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_TRUE(Ends(port));
    if (Alive(port)) ::kill(port, SIGKILL);
  }
}

// ---- file ports that cannot take the whole job ----

// A file port on a full disk, made by a file size limit in a child process: the job fails with
// 57 and the port holds what it held before, byte for byte; with room again, the retry prints
// the job once.
TEST_F(PrinterTest, AJobThatCannotBeWrittenWholeLeavesTheFilePortAsItWas) {
  const fs::path port = dir / "ports/lpt1";
  const std::string earlier = "earlier job\r\n\f";
  std::ofstream(port, std::ios::binary) << earlier;
  const std::string line(1000, 'y');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child reports by its exit status: the first failure's number, then the retry's.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit room = limit;
    limit.rlim_cur = earlier.size() + 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int first = 0, retry = 0;
    {
      printer::Printers p(dir);
      auto print = [&] {
        for (int i = 0; i < 10; ++i) p.PrintLine(line);
        p.EndDoc();
      };
      first = ErrorOf(print);
      std::ifstream in(port, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      if (s.str() != earlier) ::_exit(99);
      ::setrlimit(RLIMIT_FSIZE, &room);
      retry = ErrorOf(print);
    }
    ::_exit(first == 57 && retry == 0 ? 0 : 100 + first);
  }
  const int status = harness::WaitForChild(child);
  ASSERT_TRUE(status != -1 && WIFEXITED(status)) << status;
  EXPECT_NE(WEXITSTATUS(status), 99) << "the port was not as before the job";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string job;
  for (int i = 0; i < 10; ++i) job += line + "\r\n";
  EXPECT_EQ(Read(port), earlier + job + "\f");
}

}  // namespace

// The printer ports: file ports, program ports, missing ports and the job's bytes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dos/dos_error.h"
#include "platform/printer/printer.h"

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
  fs::path dir;
};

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

}  // namespace

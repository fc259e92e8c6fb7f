#pragma once
// The test harness for whole runs: the eight programs by name, a temporary program directory
// made by the installation step, and the in-process chain (each program's entry run in turn
// in one process over the headless terminal, with a fixed host date).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "platform/dos/dos.h"
#include "platform/runtime/system.h"
#include "tests/kit/headless_system.h"

namespace harness {

// ---- the programs ----

struct Program {
  std::string name;                        // "dorvi32", "dv32_CAL", ...
  platform::ProgramEntry entry = nullptr;
};

// The eight programs: dorvi32, dv32_CAL, dv32_PRN, dv32_EEE, dv32_EE2, dv32_COE, dv32_ATE,
// dv32_IN.
const std::vector<Program>& Programs();
// The program of a DOS name ("dv32_prn.exe", "DV32_IN"): ".exe" dropped, case ignored;
// nullptr for a name that is none of the eight.
const Program* FindProgram(std::string_view name);
// The entry of a program; nullptr when it is none of the eight.
platform::ProgramEntry Entry(std::string_view name);

// ---- a temporary program directory ----

class Installation {
 public:
  struct Options {
    std::string companyName = "Harness Test Company Pty Ltd";
    std::string tradingName = "Harness Test";
    std::string dataDrive = "C:";
    std::string dataDirectory = "\\PAY\\";
  };
  // Makes a new directory under the system's temporary directory and installs there through
  // the installation step, with a stand-in file for each present program, so that the main
  // menu finds them as it finds a real installation's executables. Throws std::runtime_error
  // when the installation refuses.
  Installation();
  explicit Installation(Options options);
  ~Installation();  // removes the directory
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  // The host path of a DOS path of this installation ("C:\PAY\eefile", "codata32.reg").
  std::filesystem::path HostPath(std::string_view dosPath) const;
  // The host path of the data directory.
  std::filesystem::path DataDir() const;
  // Removes a program's executable, as if it were not installed; puts a stand-in for one in
  // (a test of the main menu alone, which only looks for the file).
  void RemoveProgram(std::string_view name);
  void AddStandIn(std::string_view name);

  // Record 1 of the control file, and writing it (to set a state up).
  common::ControlRecord Control() const;
  void SetControl(const common::ControlRecord& control) const;
  // The control record as the main menu leaves it for a sub-program: the code and the start
  // flag -2.
  void SetHandOver(int code) const;
  // The control record as a sub-program leaves it when it hands back: menuChoice -1, so that
  // the main program starts at its menu without the date question.
  void SetHandedBack() const;
  // The DOS date the layer holds ("mm-dd-yyyy"), or "" when the host's date is in force.
  std::string HeldDate() const;
  // Sets the DOS date as a fresh start does ("mm/dd/yyyy").
  void SetDosDate(std::string_view mmddyyyy) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path dir_;
  Options options_;
};

// ---- the in-process chain ----

struct ChainResult {
  std::vector<std::string> programs;   // the programs run, in order
  std::vector<term::RunResult> runs;   // what each run ended with
  // The chain stopped at a program that is none of the eight (its name as asked for).
  std::string missingProgram;
  // The last program was still waiting for input when the key script was used up.
  bool waitingForInput = false;
  std::string exhaustedScreen;  // the message of the script's end (the screen at that moment)
  const term::RunResult& Last() const { return runs.back(); }
};

class WholeRun {
 public:
  // The host's "today" is fixed: 15/03/1996 unless given; the host's file calls are the real
  // ones unless given.
  WholeRun(const Installation& installation, std::string_view keys, dos::Date today = {1996, 3, 15},
           dos::Host* host = nullptr);
  term::HeadlessSystem& System() { return system_; }
  void Type(std::string_view keys) { system_.Type(keys); }
  // Runs `first` and every program it starts in turn, until one ends without starting
  // another, fails, starts a program that is not present, waits for input with the key
  // script used up, or maxRuns programs ran.
  ChainResult Chain(std::string_view first = "dorvi32", int maxRuns = 50);
  // One program's entry alone (a start from the command line).
  term::RunResult RunOne(std::string_view program);

 private:
  term::HeadlessSystem system_;
};

// The message boxes and input boxes in the order shown, as "title|text" lines (tests).
std::vector<std::string> DialogTitles(const term::HeadlessSystem& system);

// ---- small helpers of the test files ----

// The whole content of a file ("" when it cannot be read).
std::string FileBytes(const std::filesystem::path& path);
bool Contains(std::string_view text, std::string_view part);
// The keys of n Tabs, for a key script.
std::string Tabs(int n);
// A test name from a text: its letters and digits ("empty" when it has none).
std::string NameOf(std::string_view text);
// Each line of printed bytes with CR LF taken off (a trailing FF kept where it stands; a last
// piece without CR LF is a line too).
std::vector<std::string> PrintedLines(std::string_view bytes);

// An environment variable set for the object's lifetime, then as it was (unset when it was).
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  bool had_ = false;
  std::string old_;
};

// Record n (from 1) of a data file of a data directory, read and written with its layout.
template <class R>
R ReadRecord(const std::filesystem::path& dataDir, const common::DataFile& file, int n) {
  dos::RecordFile f(dataDir / std::string(file.name), file.recordLength);
  return R::Decode(f.Read(n));
}
template <class R>
void WriteRecord(const std::filesystem::path& dataDir, const common::DataFile& file, int n, const R& record) {
  dos::RecordFile f(dataDir / std::string(file.name), file.recordLength);
  f.Write(n, record.Encode());
}

// The eleven files that the initialisation writes into a new data directory, with the size
// each then has.
struct DataFileSize {
  const char* name;
  std::uintmax_t size;
};
const std::vector<DataFileSize>& InitialisedFileSizes();

}  // namespace harness

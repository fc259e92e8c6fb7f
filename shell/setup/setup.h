#pragma once
// The installation: makes a program directory that dorvi32 can start in. It is not one of
// the eight programs. It copies the executables and the help file in, makes the drives and
// the printer port, and writes the first control record (data drive and directory) and the
// employer's company and trading names, which no program of the system writes.

#include <filesystem>
#include <string>
#include <vector>

namespace shell::setup {

// The eight executables of a program directory, as their files are named on Linux.
const std::vector<std::string>& ProgramNames();

struct Options {
  std::filesystem::path programDir;    // the directory to make (created when missing)
  std::filesystem::path programsFrom;  // where the built executables are
  std::filesystem::path helpFile;      // the help file to copy in as dorvi32.HLP
  std::string dataDrive = "C:";        // a letter, with or without ":"
  std::string dataDirectory = "\\PAY\\";
  std::string companyName = "Sample Employer Pty Ltd";
  std::string tradingName = "Sample Employer";
};

struct Result {
  bool ok = false;
  std::string message;  // what was done, or why nothing was done
};

// A full installation. Refuses, changing nothing, when the program directory already holds a
// control file or the data directory already holds a data file, or when an option is not one
// the system can hold.
Result Install(const Options& options);

// Brings the executables and the help file of an existing installation up to date; the
// control record and every data file stay as they are.
Result UpdatePrograms(const Options& options);

// True when the directory holds a control file (an installation was made there).
bool IsInstalled(const std::filesystem::path& programDir);

}  // namespace shell::setup

#include "shell/setup/setup.h"

#include <fstream>
#include <system_error>

#include "common/records.h"
#include "common/text.h"
#include "platform/dos/dos.h"

namespace shell::setup {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHelpFileName = "dorvi32.HLP";

// Copies a file in under a temporary name and renames it into place, so that an executable
// that is running from the directory is replaced rather than written over.
void CopyInto(const fs::path& from, const fs::path& to) {
  fs::path temporary = to;
  temporary += ".new";
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing);
  fs::rename(temporary, to);
}

bool PrintableAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// "c", "C" or "c:" give "C:"; anything else is not a drive.
bool NormaliseDrive(const std::string& given, std::string& drive) {
  if (given.empty() || given.size() > 2) return false;
  if (given.size() == 2 && given[1] != ':') return false;
  const char letter = common::UpperCaseChar(given[0]);
  if (letter < 'A' || letter > 'Z') return false;
  drive = std::string(1, letter) + ":";
  return true;
}

// "pay", "\pay" or "\PAY\" give "\PAY\"; "\" alone is the root. At most 23 characters inside
// the backslashes, as the control record holds it.
bool NormaliseDirectory(const std::string& given, std::string& directory) {
  std::string inside = given;
  while (!inside.empty() && inside.front() == '\\') inside.erase(inside.begin());
  while (!inside.empty() && inside.back() == '\\') inside.pop_back();
  if (inside.size() > 23 || !PrintableAscii(inside)) return false;
  for (char c : inside) {
    if (c == '/' || c == ':' || c == '*' || c == '?' || c == ' ') return false;
  }
  if (inside.find("\\\\") != std::string::npos) return false;
  directory = inside.empty() ? "\\" : "\\" + common::UpperCase(inside) + "\\";
  return true;
}

Result Refuse(std::string why) { return Result{false, std::move(why)}; }

Result CopyPrograms(const Options& options) {
  if (!fs::is_regular_file(options.programsFrom / "dorvi32")) {
    return Refuse("dorvi32 is not built in " + options.programsFrom.string() + ": nothing was changed.");
  }
  if (!fs::is_regular_file(options.helpFile)) {
    return Refuse("The help file " + options.helpFile.string() + " is missing: nothing was changed.");
  }
  std::error_code error;
  fs::create_directories(options.programDir, error);
  if (error) return Refuse("Cannot make " + options.programDir.string() + ": " + error.message());
  std::string copied;
  try {
    for (const std::string& name : ProgramNames()) {
      const fs::path from = options.programsFrom / name;
      if (!fs::is_regular_file(from)) continue;
      CopyInto(from, options.programDir / name);
      copied += (copied.empty() ? "" : " ") + name;
    }
    CopyInto(options.helpFile, options.programDir / kHelpFileName);
  } catch (const fs::filesystem_error& e) {
    return Refuse(std::string("Copying the programs failed: ") + e.what());
  }
  return Result{true, "Programs: " + copied + "."};
}

}  // namespace

const std::vector<std::string>& ProgramNames() {
  static const std::vector<std::string> names{"dorvi32",  "dv32_CAL", "dv32_PRN", "dv32_EEE",
                                              "dv32_EE2", "dv32_COE", "dv32_ATE", "dv32_IN"};
  return names;
}

bool IsInstalled(const fs::path& programDir) {
  if (!fs::is_directory(programDir)) return false;
  dos::Dos dos({fs::absolute(programDir), {}});
  return dos.Exists(common::kControlFile.name);
}

Result Install(const Options& given) {
  Options options = given;
  options.programDir = fs::absolute(options.programDir);
  std::string drive;
  std::string directory;
  if (!NormaliseDrive(options.dataDrive, drive)) {
    return Refuse("The data drive must be a letter A to Z: nothing was changed.");
  }
  if (!NormaliseDirectory(options.dataDirectory, directory)) {
    return Refuse("The data directory must be a name of at most 23 letters, digits or signs "
                  "without blanks: nothing was changed.");
  }
  if (!PrintableAscii(options.companyName) || options.companyName.size() > 35 ||
      common::TrimBlanks(options.companyName).empty()) {
    return Refuse("The company name must be 1 to 35 plain characters: nothing was changed.");
  }
  if (!PrintableAscii(options.tradingName) || options.tradingName.size() > 25 ||
      common::TrimBlanks(options.tradingName).empty()) {
    return Refuse("The trading name must be 1 to 25 plain characters: nothing was changed.");
  }
  if (fs::exists(options.programDir) && !fs::is_directory(options.programDir)) {
    return Refuse(options.programDir.string() + " is not a directory: nothing was changed.");
  }
  if (IsInstalled(options.programDir)) {
    return Refuse("An installation already exists in " + options.programDir.string() +
                  " (its control file codata32.reg): nothing was changed.");
  }

  // Everything that follows looks through the layer, as the programs will.
  const std::string driveFolder = std::string(1, static_cast<char>(drive[0] - 'A' + 'a'));
  const fs::path dataFolder = options.programDir / "drives" / driveFolder;
  if (fs::is_directory(options.programDir)) {
    dos::Dos probe({options.programDir, {}});
    if (fs::is_directory(dataFolder)) {
      for (const common::DataFile& file : common::kDataFiles) {
        std::string dosPath = drive + directory + std::string(file.name);
        try {
          if (probe.Exists(dosPath)) {
            return Refuse("The data directory " + drive + directory + " already holds the data file " +
                          std::string(file.name) + ": nothing was changed.");
          }
        } catch (const dos::DosError&) {
          // The directory is not there yet: it holds nothing.
        }
      }
    }
  }

  Result programs = CopyPrograms(options);
  if (!programs.ok) return programs;

  try {
    // Each step that fails is reported (the filesystem_error below names the path).
    fs::create_directories(options.programDir / "drives" / "c");
    fs::create_directories(options.programDir / "drives" / "a");
    fs::create_directories(dataFolder);
    fs::create_directories(options.programDir / "ports");
    const fs::path port = options.programDir / "ports" / "lpt1";
    if (!fs::exists(port)) {
      std::ofstream made(port, std::ios::app);  // a regular file: jobs are appended
      if (!made) return Refuse("The installation failed: cannot make " + port.string());
    }

    dos::Dos dos({options.programDir, {}});
    fs::create_directories(dos.HostPath(drive + directory, false));

    common::EmployerRecord employer = common::EmployerRecord::Initial();
    employer.companyName = options.companyName;
    employer.tradingName = options.tradingName;
    for (std::string* field : {&employer.street, &employer.suburb, &employer.state, &employer.postcode,
                               &employer.telephone, &employer.groupTaxNumber, &employer.bankCode,
                               &employer.companyNumber, &employer.taxFileNumber}) {
      *field = "";
    }
    employer.userNumber = "000000";
    employer.bsb = "000-000";
    employer.accountNumber = "000000000";
    {
      dos::RecordFile file(dos.HostPath(drive + directory + std::string(common::kEmployerFile.name)),
                           common::EmployerRecord::kLength);
      file.Write(1, employer.Encode());
    }

    // The control record last: its presence is what marks the directory as installed.
    common::ControlRecord control = common::ControlRecord::Initial();
    control.dataDrive = drive;
    control.dataDirectory = directory;
    {
      dos::RecordFile file(dos.HostPath(common::kControlFile.name, false), common::ControlRecord::kLength);
      file.Write(1, control.Encode());
    }
    return Result{true, "Installed in " + options.programDir.string() + ": data in " + drive + directory +
                            " for " + options.tradingName + ". " + programs.message};
  } catch (const dos::DosError& e) {
    return Refuse(std::string("The installation failed: ") + e.what());
  } catch (const fs::filesystem_error& e) {
    return Refuse(std::string("The installation failed: ") + e.what());
  }
}

Result UpdatePrograms(const Options& given) {
  Options options = given;
  options.programDir = fs::absolute(options.programDir);
  if (!IsInstalled(options.programDir)) {
    return Refuse("No installation in " + options.programDir.string() + ": nothing was changed.");
  }
  Result programs = CopyPrograms(options);
  if (!programs.ok) return programs;
  return Result{true, "Updated " + options.programDir.string() + ". " + programs.message};
}

}  // namespace shell::setup

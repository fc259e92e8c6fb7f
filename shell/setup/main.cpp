// dorvi_setup: makes a program directory for Dorvi (see setup.h).
//   dorvi_setup [--company NAME] [--trading NAME] [--drive X] [--directory DIR] PROGRAM_DIR
//   dorvi_setup --update-programs PROGRAM_DIR
#include <cstring>
#include <iostream>
#include <string>

#include "shell/setup/setup.h"

namespace {

void Usage() {
  std::cerr << "usage: dorvi_setup [--company NAME] [--trading NAME] [--drive X] [--directory DIR]\n"
               "                   [--programs DIR] [--help-file FILE] PROGRAM_DIR\n"
               "       dorvi_setup --update-programs [--programs DIR] [--help-file FILE] PROGRAM_DIR\n";
}

}  // namespace

int main(int argc, char** argv) {
  shell::setup::Options options;
  options.programsFrom = DORVI_SETUP_PROGRAMS;
  options.helpFile = DORVI_SETUP_HELP_FILE;
  bool update = false;
  std::string programDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string path;
    bool ok = true;
    if (arg == "--company") ok = value(options.companyName);
    else if (arg == "--trading") ok = value(options.tradingName);
    else if (arg == "--drive") ok = value(options.dataDrive);
    else if (arg == "--directory") ok = value(options.dataDirectory);
    else if (arg == "--programs") { ok = value(path); options.programsFrom = path; }
    else if (arg == "--help-file") { ok = value(path); options.helpFile = path; }
    else if (arg == "--update-programs") update = true;
    else if (!arg.empty() && arg[0] != '-' && programDir.empty()) programDir = arg;
    else ok = false;
    if (!ok) {
      Usage();
      return 2;
    }
  }
  if (programDir.empty()) {
    Usage();
    return 2;
  }
  options.programDir = programDir;
  const shell::setup::Result result =
      update ? shell::setup::UpdatePrograms(options) : shell::setup::Install(options);
  (result.ok ? std::cout : std::cerr) << result.message << "\n";
  return result.ok ? 0 : 1;
}

#include <filesystem>
#include <cstdio>
#include <system_error>

#include "platform/dos/dos.h"
#include "platform/runtime/run_program.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  // One run of the system at a time in a program directory: a fresh start takes the lock, a
  // hand-back from a sub-program already holds it.
  std::error_code error;
  const std::filesystem::path programDir = std::filesystem::current_path(error);
  if (error) {
    std::printf("Dorvi cannot start: the current directory cannot be read (%s).\n", error.message().c_str());
    return 1;
  }
  bool locked = false;
  try {
    locked = dos::TakeRunLock(programDir);
  } catch (const dos::DosError& e) {
    std::printf("Dorvi cannot start in %s: %s\n", programDir.c_str(), e.what());
    return 1;
  }
  if (!locked) {
    std::printf("Dorvi is already running in %s. Finish that run first; nothing was changed.\n", programDir.c_str());
    return 1;
  }
  return platform::RunProgram(argc, argv, &shell::ShellMain);
}

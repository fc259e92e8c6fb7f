#include <filesystem>
#include <iostream>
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
    std::cout << "Dorvi cannot start: the current directory cannot be read (" << error.message() << ").\n";
    return 1;
  }
  bool locked = false;
  try {
    locked = dos::TakeRunLock(programDir);
  } catch (const dos::DosError& e) {
    std::cout << "Dorvi cannot start in " << programDir.string() << ": " << e.what() << "\n";
    return 1;
  }
  if (!locked) {
    std::cout << "Dorvi is already running in " << programDir.string()
              << ". Finish that run first; nothing was changed.\n";
    return 1;
  }
  return platform::RunProgram(argc, argv, &shell::ShellMain);
}

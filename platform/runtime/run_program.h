#pragma once
// The main of every program:
//   int main(int argc, char** argv) { return platform::RunProgram(argc, argv, &shell::ShellMain); }
//
// It runs the program (a ProgramRun) over the current directory (the program directory) on the
// real terminal (ncursesw). A chain starts the next program in place of this one (the terminal
// stays raw, so the next program takes the screen over); an End or a return restores the
// terminal and exits 0 (the plain text screen, when it is what shows, stays readable in the
// terminal); an error that no handler trapped, or a print job that cannot be delivered at the
// end, restores the terminal, prints the error's text and exits 1.

#include "platform/runtime/system.h"

namespace platform {

int RunProgram(int argc, char** argv, ProgramEntry entry);

}  // namespace platform

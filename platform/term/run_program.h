#pragma once
// The main of every program:
//   int main(int argc, char** argv) { return term::RunProgram(argc, argv, &shell::ShellMain); }
//
// It runs the program over the current directory (the program directory) on the real
// terminal (ncursesw): the entry routine, then the event loop until no form is loaded.
// A chain closes every file, delivers an open print job and starts the next program in
// place of this one (the terminal stays raw, so the next program takes the screen over);
// an End or a return restores the terminal and exits 0 (the plain text screen, when it is
// what shows, stays readable in the terminal); a DosError that no handler trapped restores
// the terminal, prints the error's text and exits 1.

#include "platform/runtime/system.h"

namespace term {

int RunProgram(int argc, char** argv, platform::ProgramEntry entry);

}  // namespace term

#pragma once
// One run of a program, from start to end, for the real programs' main and the test kit alike.
// Starting it makes the DOS layer, the forms engine over the terminal backend, the printer
// ports and the help; Run first resolves the changes of several files that an interrupted run
// left (dos::RecoverInterrupted, each told in a message box), then calls the entry routine, runs the event loop until no form is
// loaded and ends the run: an open print job is delivered and every file closed, whatever
// the ending. A failure to deliver the job is the run's error when the program returned or
// ended; after a chain or an error the job is lost with the program.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/dos/dos.h"
#include "platform/runtime/system.h"
#include "platform/screen/backend.h"

namespace platform {

// How a run of a program ended.
struct Ending {
  enum class Kind { Returned, Chained, Ended, Error };
  Kind kind = Kind::Returned;
  std::string program;    // Chained: the program as named ("dv32_CAL.exe")
  int errorNumber = 0;    // Error: the DosError nobody trapped (0: another failure)
  std::string errorText;  // Error: its text (CP850)
  std::exception_ptr exception;  // Error by an exception other than a DosError
};

class ProgramRun {
 public:
  ProgramRun(term::Backend& backend, const dos::Dos::Options& options);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  System& system() { return *system_; }
  // Runs the entry and ends the run; nothing of the ending is thrown.
  Ending Run(const std::function<void(System&)>& entry);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<System> system_;
};

}  // namespace platform

#include "platform/runtime/program_run.h"

#include "platform/dos/dos_error.h"
#include "platform/dos/file_set.h"
#include "platform/dos/program.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"

namespace platform {

// Made in this order and given up in the reverse one: help and printers before the engine,
// the engine before the DOS layer it works through.
struct ProgramRun::Parts {
  Parts(term::Backend& backend, const dos::Dos::Options& options)
      : dos(ChainAfterTheRun(options, this)), engine(backend, dos), printers(options.programDir), help(engine, dos) {}

  // A chain in place ends the run as a thrown ChainRequest would: the print job delivered (or
  // lost with the program) and every file closed before the next program replaces this one.
  static dos::Dos::Options ChainAfterTheRun(dos::Dos::Options options, Parts* parts) {
    if (options.chainInPlace) {
      options.chainInPlace = [parts, exec = std::move(options.chainInPlace)](std::string_view program) {
        try {
          parts->printers.Flush();
        } catch (const dos::DosError&) {
        }
        parts->dos.CloseAll();
        exec(program);
      };
    }
    return options;
  }

  dos::Dos dos;
  forms::Engine engine;
  printer::Printers printers;
  help::Help help;
};

ProgramRun::ProgramRun(term::Backend& backend, const dos::Dos::Options& options)
    : parts_(std::make_unique<Parts>(backend, options)),
      system_(std::make_unique<System>(System{parts_->dos, parts_->engine, parts_->printers, parts_->help})) {}

ProgramRun::~ProgramRun() = default;

Ending ProgramRun::Run(const std::function<void(System&)>& entry) {
  Ending ending;
  auto failed = [&ending](int number, const char* text) {
    ending.kind = Ending::Kind::Error;
    ending.errorNumber = number;
    ending.errorText = text;
  };
  try {
    parts_->engine.RunAsHandler([&] {
      // What an interrupted change of several files left is put right before the program
      // reads any file, and the user told once.
      for (const dos::Recovered& r : dos::RecoverInterrupted(parts_->dos)) {
        parts_->engine.MsgBox(r.text, forms::kOkOnly + (r.failed ? forms::kCritical : forms::kInformation), r.title);
      }
      entry(*system_);
    });
    parts_->engine.Run();
  } catch (const dos::ChainRequest& chain) {
    ending.kind = Ending::Kind::Chained;
    ending.program = chain.program;
  } catch (const dos::EndRequest&) {
    ending.kind = Ending::Kind::Ended;
  } catch (const dos::DosError& e) {
    failed(e.Number(), e.what());
  } catch (const std::exception& e) {
    failed(0, e.what());
    ending.exception = std::current_exception();
  }
  const bool finished = ending.kind == Ending::Kind::Returned || ending.kind == Ending::Kind::Ended;
  try {
    parts_->printers.Flush();
  } catch (const dos::DosError& e) {
    // After a chain or an error a job that cannot be delivered is lost with the program, as a
    // printer off line loses it.
    if (finished) failed(e.Number(), e.what());
  }
  parts_->dos.CloseAll();
  return ending;
}

}  // namespace platform

#pragma once
// What a running program is given by its main (or by the test harness): the DOS layer,
// the forms engine over a terminal backend, the printer ports and the help toolkit.
// A program keeps its own state in objects it owns; nothing here is global.

namespace dos { class Dos; }
namespace forms { class Engine; }
namespace printer { class Printers; }
namespace help { class Help; }

namespace platform {

struct System {
  dos::Dos& dos;
  forms::Engine& forms;
  printer::Printers& printer;
  help::Help& help;
};

// Every program's entry routine (ShellMain, PayRunMain, EditorMain, ReportsMain,
// InitializationMain). It returns, throws dos::EndRequest, or chains (dos Chain: the next
// program replaces this one, or dos::ChainRequest is thrown).
using ProgramEntry = void (*)(System&);

}  // namespace platform

// The main of every program on the real terminal.

#include "platform/term/run_program.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/program.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"
#include "platform/term/cp850.h"
#include "platform/term/ncurses_backend.h"

namespace term {

namespace {

// What the plain text screen shows, for the terminal after the program ends: rows up to
// the last one with anything on it, trailing blanks dropped.
std::string TextScreenLines(const ScreenBuffer& screen) {
  int last = -1;
  for (int r = 0; r < kScreenHeight; ++r)
    for (int c = 0; c < kScreenWidth; ++c) {
      std::uint8_t ch = screen.At(r, c).ch;
      if (ch != ' ' && ch != 0) last = r;
    }
  std::string out;
  for (int r = 0; r <= last; ++r) {
    std::string row;
    for (int c = 0; c < kScreenWidth; ++c) {
      std::uint8_t ch = screen.At(r, c).ch;
      row += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += Cp850ToUtf8(row);
    out += '\n';
  }
  return out;
}

}  // namespace

int RunProgram(int /*argc*/, char** argv, platform::ProgramEntry entry) {
  const std::filesystem::path programDir = std::filesystem::current_path();
  dos::Dos::Options options;
  options.programDir = programDir;
  dos::Dos dos(options);
  std::unique_ptr<NcursesBackend> backend;
  try {
    backend = std::make_unique<NcursesBackend>();
  } catch (const TerminalError& e) {
    std::fprintf(stderr, "%s: %s\n", argv != nullptr && argv[0] != nullptr ? argv[0] : "dorvi", e.what());
    return 1;
  }
  forms::Engine engine(*backend, dos);
  printer::Printers printers(programDir);
  help::Help help(engine, dos);
  platform::System system{dos, engine, printers, help};

  auto fail = [&](const std::string& text) {
    try {
      printers.Flush();
    } catch (const dos::DosError&) {
      // The job is lost with the program.
    }
    dos.CloseAll();
    backend->Restore();
    std::cerr << Cp850ToUtf8(text) << std::endl;
    return 1;
  };

  try {
    forms::RunEntry(system, entry);
  } catch (const dos::ChainRequest& chain) {
    try {
      printers.Flush();
    } catch (const dos::DosError&) {
      // The job is lost with the program.
    }
    dos.CloseAll();
    backend->LeaveRaw();
    dos::ExecProgram(programDir, chain.program);
    const int err = errno;
    backend->Restore();
    std::cerr << "Cannot start " << chain.program << ": " << std::strerror(err) << std::endl;
    return 1;
  } catch (const dos::EndRequest&) {
    // End: the program is over.
  } catch (const dos::DosError& e) {
    return fail(e.what());
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  try {
    printers.Flush();
  } catch (const dos::DosError& e) {
    return fail(e.what());
  }
  dos.CloseAll();
  const std::string text = TextScreenLines(engine.text.Buffer());
  backend->Restore();
  if (!text.empty()) std::cout << text << std::flush;
  return 0;
}

}  // namespace term

// The main of every program on the real terminal.

#include "platform/runtime/run_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "platform/runtime/program_run.h"
#include "platform/term/cp850.h"
#include "platform/term/ncurses_backend.h"

namespace platform {

namespace {

// What the plain text screen shows, for the terminal after the program ends: rows up to
// the last one with anything on it, trailing blanks dropped.
std::string TextScreenLines(const term::ScreenBuffer& screen) {
  int last = -1;
  for (int r = 0; r < term::kScreenHeight; ++r)
    for (int c = 0; c < term::kScreenWidth; ++c) {
      std::uint8_t ch = screen.At(r, c).ch;
      if (ch != ' ' && ch != 0) last = r;
    }
  std::string out;
  for (int r = 0; r <= last; ++r) {
    std::string row;
    for (int c = 0; c < term::kScreenWidth; ++c) {
      std::uint8_t ch = screen.At(r, c).ch;
      row += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += term::Cp850ToUtf8(row);
    out += '\n';
  }
  return out;
}

// A text and a new line, whatever bytes it holds. No iostreams: their set-up would cost every
// program start.
void PutLine(std::FILE* to, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), to);
  std::fputc('\n', to);
  std::fflush(to);
}

}  // namespace

int RunProgram(int /*argc*/, char** argv, ProgramEntry entry) {
  dos::Dos::Options options;
  options.programDir = std::filesystem::current_path();
  std::unique_ptr<term::NcursesBackend> backend;
  try {
    backend = std::make_unique<term::NcursesBackend>();
  } catch (const term::TerminalError& e) {
    std::fprintf(stderr, "%s: %s\n", argv != nullptr && argv[0] != nullptr ? argv[0] : "dorvi", e.what());
    return 1;
  }
  // A chain starts the next program right where it is asked for, the terminal left raw: no
  // unwinding of this one, whose process image the next one replaces.
  int execError = 0;
  options.chainInPlace = [terminal = backend.get(), dir = options.programDir, &execError](std::string_view program) {
    terminal->LeaveRaw();
    dos::ExecProgram(dir, program);
    execError = errno;
  };
  ProgramRun run(*backend, options);
  const Ending ending = run.Run(entry);
  switch (ending.kind) {
    case Ending::Kind::Chained: {
      // The next program could not be started.
      if (execError == 0) {
        backend->LeaveRaw();
        dos::ExecProgram(options.programDir, ending.program);
        execError = errno;
      }
      backend->Restore();
      std::fprintf(stderr, "Cannot start %s: %s\n", ending.program.c_str(), std::strerror(execError));
      return 1;
    }
    case Ending::Kind::Error:
      backend->Restore();
      PutLine(stderr, term::Cp850ToUtf8(ending.errorText));
      return 1;
    case Ending::Kind::Returned:
    case Ending::Kind::Ended:
      break;
  }
  const std::string text = TextScreenLines(run.system().forms.text.Buffer());
  backend->Restore();
  if (!text.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace platform

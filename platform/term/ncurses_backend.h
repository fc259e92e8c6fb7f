#pragma once
// The real terminal on ncursesw: the 80 x 25 screen at the top left of the terminal, code
// page 850 drawn as Unicode, keys in UTF-8 turned into CP850, function keys with their
// modifiers, the xterm mouse, the 16 colours, and the terminal restored at exit, on an
// error that ends the program and on SIGINT, SIGTERM and SIGHUP.

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/screen/backend.h"

namespace term {

class NcursesBackend : public Backend {
 public:
  struct Options {
    std::FILE* in = nullptr;   // nullptr: stdin
    std::FILE* out = nullptr;  // nullptr: stdout
    const char* terminalType = nullptr;  // nullptr: $TERM
    bool catchSignals = true;  // restore the terminal on SIGINT, SIGTERM, SIGHUP
    int escapeDelayMs = 50;    // an Esc that no other byte follows within this is the Esc key
  };
  explicit NcursesBackend(Options options);
  NcursesBackend() : NcursesBackend(Options{}) {}
  ~NcursesBackend() override;
  NcursesBackend(const NcursesBackend&) = delete;
  NcursesBackend& operator=(const NcursesBackend&) = delete;

  void Present(const ScreenBuffer& screen, const Cursor& cursor) override;
  InputEvent ReadEvent() override;
  InputEvent PollEvent() override;
  void Suspend() override;
  void Resume() override;
  void Beep() override;

  // Gives the terminal back as it was (idempotent), also after LeaveRaw (the next program
  // could not be started).
  void Restore();
  // Leaves the terminal raw and the screen as it is, for the next program of a chain; the
  // destructor then leaves it so.
  void LeaveRaw();
  bool TooSmall() const { return tooSmall_; }
  int Colours() const { return colours_; }

  static constexpr const char* kTooSmallMessage = "Dorvi needs a terminal of at least 80 x 25 characters.";

  struct Impl;

 private:
  InputEvent Read(int timeoutMs);
  void PrepareInput();
  void DrawAll();
  std::unique_ptr<Impl> impl_;
  bool tooSmall_ = false;
  int colours_ = 0;
};

// No terminal could be opened.
class TerminalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace term

#pragma once
// The printer ports LPT1 to LPT3. Port LPTn is the file ports/lptn of the program directory:
// a regular file (or a device) receives each print job appended, every line ending with
// CR LF and a page eject as a form feed; an executable receives the job on its standard
// input. Text is sent as the CP850 bytes it holds.
//
// A job is gathered while it is printed and delivered when it ends (EndDoc, or Flush when
// the program ends). Failures are dos::DosError: 68 "Device unavailable" for a missing port
// (raised at the first line of a job and again on delivery), 25 "Device fault" for a job
// the executable rejects (a non-zero exit), 57 "Device I/O error" when the port cannot be
// written. After a failed delivery the job is dropped, so a retry prints it again whole, and a
// file port is cut back to the length it had before the job.
//
// A port program has a time limit to take the job and finish (30 seconds; the environment
// variable DORVI_PRINT_TIMEOUT gives it in seconds): one that overruns it is stopped (SIGTERM
// to its process group, SIGKILL after a second) and the job fails with 24 "Device timeout".
// A program whose end the system cannot learn has failed too (25). A signal that ends the
// system while a port program runs (SIGHUP, SIGINT, SIGTERM) ends the program's group too.
// A device or a named pipe as the port is never waited for beyond the same limit: with nobody
// at its other end it is 68 at once, and one that does not take the job in time fails with 24.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace printer {

inline constexpr const char* kTimeLimitVariable = "DORVI_PRINT_TIMEOUT";

// The time limit of a port program from a number of seconds ("30", "0.5"); 30 seconds when the
// text is missing, not a number or not above 0.
std::chrono::milliseconds TimeLimitOf(const char* seconds);

class Printers {
 public:
  // The time limit comes from DORVI_PRINT_TIMEOUT.
  explicit Printers(std::filesystem::path programDir);
  ~Printers();  // delivers an open job without an eject (errors are dropped here)
  Printers(const Printers&) = delete;
  Printers& operator=(const Printers&) = delete;

  // Where the next job goes: 1 to 3, or a name "LPT1".."LPT3" (any other name: LPT1).
  // Changing the port ends an open job first.
  void SetPort(int port);
  void SetPort(std::string_view name);
  int Port() const { return port_; }
  std::filesystem::path PortPath(int port) const;

  // Text at the end of the current line (no line end).
  void Print(std::string_view text);
  // Text, then the end of the line.
  void PrintLine(std::string_view text = {});
  // The column (from 1) that the next character of the current line takes.
  int Column() const { return column_; }
  // Page eject within the job.
  void NewPage();
  // Ends the job: ejects the page when something was printed since the last eject, then
  // delivers the job to the port.
  void EndDoc();
  // Prints a form image: one line per row.
  void PrintImage(const std::vector<std::string>& rows);
  // Delivers an open job without an eject (the program is ending or chaining).
  void Flush();
  bool JobOpen() const { return open_; }
  std::chrono::milliseconds TimeLimit() const { return timeLimit_; }
  void SetTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }

 private:
  void Begin();
  void Deliver();
  std::filesystem::path programDir_;
  int port_ = 1;
  bool open_ = false;
  bool pageDirty_ = false;
  int column_ = 1;
  std::string job_;
  std::chrono::milliseconds timeLimit_;
};

}  // namespace printer

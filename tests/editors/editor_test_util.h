#pragma once
// What the editor tests share: a temporary installation whose data files hold the empty
// records of the initialisation, a start of one editor program with a command code, and
// record bytes built field by field at their offsets (independently of the record types).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/currency.h"
#include "tests/kit/headless_system.h"
#include "tests/kit/harness.h"

namespace editor_test {

namespace fs = std::filesystem;

// The whole file's bytes ("" when missing).
std::string FileBytes(const fs::path& path);
// Record n (from 1) of a file of records of the length.
std::string RecordBytes(const fs::path& path, int length, int n);
void WriteRecordBytes(const fs::path& path, int length, int n, std::string_view bytes);

// Writes the empty records of the initialisation into every data file of the directory.
void InitialiseDataFiles(const fs::path& dataDir);

// A record built at byte offsets: text fields blank-filled, numbers little-endian.
class Bytes {
 public:
  explicit Bytes(int length) : bytes_(static_cast<std::size_t>(length), '\0') {}
  explicit Bytes(std::string start) : bytes_(std::move(start)) {}
  Bytes& Text(int offset, std::string_view text, int width);
  Bytes& Raw(int offset, std::string_view bytes);
  Bytes& Int16(int offset, std::int16_t value);
  // A Currency given as its value times 10000.
  Bytes& Money(int offset, std::int64_t raw);
  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }
  operator std::string_view() const { return bytes_; }

 private:
  std::string bytes_;
};

// One installation with initialised data files, where an editor program is started with a
// command code as the main program would start it.
class EditorFixture {
 public:
  EditorFixture();
  const harness::Installation& Inst() const { return *inst_; }
  fs::path DataFile(std::string_view name) const { return inst_->DataDir() / std::string(name); }

  // Writes the command code and the start flag -2, then runs the program with the keys.
  term::RunResult Start(std::string_view program, int code, std::string_view keys);
  term::HeadlessSystem& System() { return run_->System(); }
  // The printed lines of the port LPT1 so far.
  std::string PrinterOutput() const;

 private:
  std::unique_ptr<harness::Installation> inst_;
  std::unique_ptr<harness::WholeRun> run_;
};

bool Contains(std::string_view text, std::string_view part);
using harness::Tabs;
using Outcome = term::RunResult::Outcome;

}  // namespace editor_test

#pragma once
// A temporary program directory with a drive C: for the tests of the DOS layer.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/dos.h"

namespace dos_test {

namespace fs = std::filesystem;

inline fs::path MakeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "dorvi-dos-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}

inline void WriteHostFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

inline std::string ReadHostFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The DOS error number a call raises, or 0 when it raises none.
template <typename F>
int ErrorOf(F&& f) {
  try {
    f();
  } catch (const dos::DosError& e) {
    return e.Number();
  }
  return 0;
}

class DosFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir();
    fs::create_directories(dir / "drives" / "c");
    StartDos();
  }
  // The layer over the program directory, on 15/03/1996, through `host` when given.
  void StartDos(dos::Host* host = nullptr) {
    dos::Dos::Options options;
    options.programDir = dir;
    options.clock.fixedToday = dos::Date{1996, 3, 15};
    options.host = host;
    system = std::make_unique<dos::Dos>(options);
  }
  void TearDown() override {
    system.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  dos::Dos& Dos() { return *system; }
  fs::path C() const { return dir / "drives" / "c"; }

  fs::path dir;
  std::unique_ptr<dos::Dos> system;
};

}  // namespace dos_test

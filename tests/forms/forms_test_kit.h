#pragma once
// A temporary program directory and a headless system over it, for the engine's tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/kit/headless_system.h"

namespace forms_test {

class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "dorvi-forms-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class HeadlessTest : public ::testing::Test {
 protected:
  term::HeadlessSystem& Start(const std::string& keys) {
    system_ = std::make_unique<term::HeadlessSystem>(term::HeadlessSystem::Options{dir_.path(), {1996, 3, 15}, keys});
    return *system_;
  }
  term::HeadlessSystem& hs() { return *system_; }
  // The row of the screen as last drawn, from column col, n characters.
  std::string At(int row, int col, int n) { return system_->Row(row).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(n)); }

  TempDir dir_;
  std::unique_ptr<term::HeadlessSystem> system_;
};

}  // namespace forms_test

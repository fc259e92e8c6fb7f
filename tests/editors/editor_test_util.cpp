#include "tests/editors/editor_test_util.h"

#include <fstream>
#include <iterator>

#include "common/records.h"
#include "platform/dos/dos.h"

namespace editor_test {

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string RecordBytes(const fs::path& path, int length, int n) {
  dos::RecordFile file(path, length);
  return file.Read(n);
}

void WriteRecordBytes(const fs::path& path, int length, int n, std::string_view bytes) {
  dos::RecordFile file(path, length);
  file.Write(n, bytes);
}

void InitialiseDataFiles(const fs::path& dataDir) {
  fs::create_directories(dataDir);
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    WriteRecordBytes(dataDir / "eefile", 238, n, common::EmployeeRecord::Initial(n).Encode());
    WriteRecordBytes(dataDir / "allowdat", 164, n, common::AllowanceRecord::Initial(n).Encode());
    WriteRecordBytes(dataDir / "eecumdat", 60, n, common::AccumRecord::Initial(n).Encode());
    WriteRecordBytes(dataDir / "paypdata", 377, n, common::PayRecord::Initial(n).Encode());
    WriteRecordBytes(dataDir / "termpay", 136, n, common::TermPayRecord::Initial(n).Encode());
    WriteRecordBytes(dataDir / "eemtddat", 246, n, common::TotalsRecord::Initial(n).Encode());
    WriteRecordBytes(dataDir / "eeytddat", 246, n, common::TotalsRecord::Initial(n).Encode());
  }
  for (int n = 1; n <= common::LastAwardNumber; ++n)
    WriteRecordBytes(dataDir / "awards", 210, n, common::AwardRecord::Initial(n).Encode());
  for (int n = 1; n <= common::LastTaxScaleNumber; ++n)
    WriteRecordBytes(dataDir / "taxfile", 292, n, common::TaxScaleRecord::Initial(n).Encode());
  WriteRecordBytes(dataDir / "comtddat", 246, 1, common::TotalsRecord::InitialEmployer().Encode());
  WriteRecordBytes(dataDir / "coytddat", 246, 1, common::TotalsRecord::InitialEmployer().Encode());
}

Bytes& Bytes::Text(int offset, std::string_view text, int width) {
  std::string field(text.substr(0, static_cast<std::size_t>(width)));
  field.resize(static_cast<std::size_t>(width), ' ');
  return Raw(offset, field);
}

Bytes& Bytes::Raw(int offset, std::string_view bytes) {
  if (bytes_.size() < static_cast<std::size_t>(offset) + bytes.size()) bytes_.resize(static_cast<std::size_t>(offset) + bytes.size(), '\0');
  bytes_.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
  return *this;
}

Bytes& Bytes::Int16(int offset, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  const char b[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  return Raw(offset, std::string_view(b, 2));
}

Bytes& Bytes::Money(int offset, std::int64_t raw) {
  const auto u = static_cast<std::uint64_t>(raw);
  char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return Raw(offset, std::string_view(b, 8));
}

EditorFixture::EditorFixture() : inst_(std::make_unique<harness::Installation>()) {
  InitialiseDataFiles(inst_->DataDir());
}

term::RunResult EditorFixture::Start(std::string_view program, int code, std::string_view keys) {
  inst_->SetHandOver(code);
  run_ = std::make_unique<harness::WholeRun>(*inst_, keys);
  return run_->RunOne(program);
}

std::string EditorFixture::PrinterOutput() const { return FileBytes(inst_->Dir() / "ports" / "lpt1"); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace editor_test

#include "common/fields.h"

#include <bit>
#include <cstring>

namespace common {

namespace {

static_assert(std::endian::native == std::endian::little, "the data files are little-endian");

// Unsigned little-endian value of width bytes at offset; zero bytes past the end.
std::uint64_t ReadLe(std::string_view record, int offset, int width) {
  std::uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i) {
    std::size_t at = static_cast<std::size_t>(offset + i);
    unsigned char byte = at < record.size() ? static_cast<unsigned char>(record[at]) : 0;
    v = (v << 8) | byte;
  }
  return v;
}

void WriteLe(std::string& record, int offset, int width, std::uint64_t v) {
  std::size_t end = static_cast<std::size_t>(offset + width);
  if (record.size() < end) record.resize(end, '\0');
  for (int i = 0; i < width; ++i) {
    record[static_cast<std::size_t>(offset + i)] = static_cast<char>(v & 0xFF);
    v >>= 8;
  }
}

}  // namespace

std::int16_t ReadInt16(std::string_view record, int offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadLe(record, offset, 2)));
}

std::int32_t ReadInt32(std::string_view record, int offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLe(record, offset, 4)));
}

Currency ReadCurrency(std::string_view record, int offset) {
  return Currency::FromRaw(static_cast<std::int64_t>(ReadLe(record, offset, 8)));
}

float ReadSingle(std::string_view record, int offset) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLe(record, offset, 4)));
}

std::string ReadBytes(std::string_view record, int offset, int width) {
  std::string out(static_cast<std::size_t>(width), '\0');
  for (int i = 0; i < width; ++i) {
    std::size_t at = static_cast<std::size_t>(offset + i);
    if (at < record.size()) out[static_cast<std::size_t>(i)] = record[at];
  }
  return out;
}

void WriteInt16(std::string& record, int offset, std::int16_t value) {
  WriteLe(record, offset, 2, static_cast<std::uint16_t>(value));
}

void WriteInt32(std::string& record, int offset, std::int32_t value) {
  WriteLe(record, offset, 4, static_cast<std::uint32_t>(value));
}

void WriteCurrency(std::string& record, int offset, Currency value) {
  WriteLe(record, offset, 8, static_cast<std::uint64_t>(value.Raw()));
}

void WriteSingle(std::string& record, int offset, float value) {
  WriteLe(record, offset, 4, std::bit_cast<std::uint32_t>(value));
}

void WriteBytes(std::string& record, int offset, int width, std::string_view bytes) {
  std::size_t end = static_cast<std::size_t>(offset + width);
  if (record.size() < end) record.resize(end, '\0');
  for (int i = 0; i < width; ++i) {
    std::size_t from = static_cast<std::size_t>(i);
    record[static_cast<std::size_t>(offset + i)] = from < bytes.size() ? bytes[from] : '\0';
  }
}

}  // namespace common

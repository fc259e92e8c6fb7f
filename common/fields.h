#pragma once
// Little-endian field access at byte offsets of a record: the one place where numbers of the
// data files are put into and taken out of bytes. A read past the end of the bytes gives zero
// bytes; a write grows the record with zero bytes when it is too short.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/currency.h"

namespace common {

std::int16_t ReadInt16(std::string_view record, int offset);
std::int32_t ReadInt32(std::string_view record, int offset);
Currency ReadCurrency(std::string_view record, int offset);
float ReadSingle(std::string_view record, int offset);
// Raw bytes, zero bytes for what is missing.
std::string ReadBytes(std::string_view record, int offset, int width);

void WriteInt16(std::string& record, int offset, std::int16_t value);
void WriteInt32(std::string& record, int offset, std::int32_t value);
void WriteCurrency(std::string& record, int offset, Currency value);
void WriteSingle(std::string& record, int offset, float value);
// Raw bytes: the first width bytes, zero-filled.
void WriteBytes(std::string& record, int offset, int width, std::string_view bytes);

}  // namespace common

#include "common/control.h"

#include "common/text.h"
#include "platform/dos/dos.h"

namespace common {

std::string DataDrive(const ControlRecord& control) {
  return TrimTrailingBlanks(UpperCase(control.dataDrive));
}

std::string DataDirectory(const ControlRecord& control) {
  return TrimTrailingBlanks(UpperCase(control.dataDirectory));
}

std::string DataPath(const ControlRecord& control) { return DataDrive(control) + DataDirectory(control); }

std::string PayrollDate(std::string_view text) {
  auto piece = [text](std::size_t from, std::size_t count) {
    return from < text.size() ? std::string(text.substr(from, count)) : std::string();
  };
  return piece(3, 2) + "/" + piece(0, 2) + "/" + piece(6, 4);
}

std::string DisplayDirectory(std::string_view dataDirectory, std::string_view previous) {
  if (dataDirectory == "\\") return "\\";
  if (dataDirectory.size() > 1 && dataDirectory.back() == '\\') {
    return UpperCase(dataDirectory.substr(0, dataDirectory.size() - 1));
  }
  return std::string(previous);
}

ControlRecord ReadControlRecord(dos::Dos& dos) {
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  std::string bytes = dos.Get(f, 1);
  dos.Close(f);
  return ControlRecord::Decode(bytes);
}

void WriteControlRecord(dos::Dos& dos, const ControlRecord& control) {
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  dos.Put(f, 1, control.Encode());
  dos.Close(f);
}

void PostMenuChoice(dos::Dos& dos, ControlRecord& mainCopy, int code) {
  int f = dos.Open(kControlFile.name, kControlFile.recordLength);
  mainCopy.menuChoice = static_cast<std::int16_t>(code);
  mainCopy.startFlag = kHandedOver;
  dos.Put(f, 1, mainCopy.Encode());
  dos.Close(f);
}

bool IsInitialisedRecord(std::string_view record) { return record.substr(0, 2) == "01"; }

}  // namespace common

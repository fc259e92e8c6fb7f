#pragma once
// Helpers shared by the files of the DOS layer; not for use outside platform/dos.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/host.h"

namespace dos::detail {

// DOS names ignore case (ASCII letters; other bytes compare as they are).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
std::string AsciiUpper(std::string_view text);

bool HasWildcards(std::string_view name);
// A file name against a DOS pattern: base and extension matched apart ("*." is every name
// without an extension, "*.*" and "*" every name), "?" one character, case ignored.
bool DosMatch(std::string_view pattern, std::string_view name);
// The name a wildcard target gives a source ("*.sav" and "eefile" give "eefile.sav").
std::string DosTemplateName(std::string_view targetPattern, std::string_view sourceName);

// A DOS path split before its last name: "C:\PAY\*.sav" gives "C:\PAY\" and "*.sav".
struct SplitPath {
  std::string directory;
  std::string name;
};
SplitPath SplitDosPath(std::string_view dosPath);

// The drive letter of a DOS path, upper case, or 0 when it names none.
char DriveLetter(std::string_view dosPath);

// The stored name in dir that equals name without regard to case (the exact name first).
std::optional<std::string> FindName(const std::filesystem::path& dir, std::string_view name);

// Whether the path names something (a dangling link counts), without throwing.
bool PathExists(const std::filesystem::path& p);
bool IsDirectory(const std::filesystem::path& p);
bool IsRegularFile(const std::filesystem::path& p);

// The temporaries the DOS layer writes a copy into (".dorvi-copy-XXXXXX"); a copy into a
// directory first removes those an interrupted one left there.
inline constexpr std::string_view kCopyTemporaryPrefix = ".dorvi-copy-";
// The write test's probe (".dorvi-probe-XXXXXX").
inline constexpr std::string_view kProbePrefix = ".dorvi-probe-";
void RemoveCopyTemporaries(Host& host, const std::filesystem::path& dir);

// Copies a file whole into a new temporary of dir (prefix + six characters), made durable
// (fsync) before it returns; the temporary's host path. A failure removes it and raises.
std::filesystem::path CopyToTemporary(Host& host, const std::filesystem::path& from, const std::filesystem::path& dir,
                                      std::string_view prefix);
// The same with the bytes given.
std::filesystem::path WriteTemporary(Host& host, std::string_view bytes, const std::filesystem::path& dir,
                                     std::string_view prefix);
// A new file under exactly this name (it must not exist), the bytes written and synced; a failure
// removes it and raises.
void WriteNewFile(Host& host, const std::filesystem::path& path, std::string_view bytes);

}  // namespace dos::detail

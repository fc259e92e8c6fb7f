// DOS path translation: the one place where a DOS path becomes a host path.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace fs = std::filesystem;

namespace dos {
namespace detail {

namespace {

// Independent of the locale, and bytes above 0x7F pass through unchanged.
char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Glob match of one part (base or extension): "*" any run, "?" one character or none at the end.
bool PartMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // Mismatch after a "*": let the star swallow one more character and retry the rest of the
      // pattern from there. With "*AB" against "AAB", the first try fails at the second A, so the
      // star takes the first A and "AB" then matches. Only the latest star needs remembering.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
  return p == pattern.size();
}

// Cuts at the last dot, so "A.B.C" gives "A.B" and "C". No dot and a trailing dot both give an
// empty extension, which is why "*." matches "EEFILE". The views point into the caller's text.
void SplitExtension(std::string_view name, std::string_view& base, std::string_view& ext) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    base = name;
    ext = {};
  } else {
    base = name.substr(0, dot);
    ext = name.substr(dot + 1);
  }
}

std::string TemplatePart(std::string_view pattern, std::string_view source) {
  std::string out;
  std::size_t at = 0;
  for (char c : pattern) {
    if (c == '*') {
      if (at < source.size()) out += source.substr(at);
      return out;
    }
    if (c == '?') {
      if (at < source.size()) out += source[at];
    } else {
      out += c;
    }
    ++at;
  }
  return out;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = FoldCase(c);
  return out;
}

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool DosMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*") pattern = "*.*";
  std::string_view pb, pe, nb, ne;
  SplitExtension(pattern, pb, pe);
  SplitExtension(name, nb, ne);
  return PartMatch(pb, nb) && PartMatch(pe, ne);
}

std::string DosTemplateName(std::string_view targetPattern, std::string_view sourceName) {
  std::string_view tb, te, sb, se;
  SplitExtension(targetPattern, tb, te);
  SplitExtension(sourceName, sb, se);
  std::string base = TemplatePart(tb, sb);
  std::string ext = TemplatePart(te, se);
  // An empty extension drops the dot too, so "*.*" applied to "EEFILE" gives "EEFILE" and not
  // "EEFILE.".
  return ext.empty() ? base : base + "." + ext;
}

SplitPath SplitDosPath(std::string_view dosPath) {
  std::size_t cut = dosPath.find_last_of('\\');
  // Without a backslash the drive prefix is the directory: "A:EFTDATA.DAT" splits into "A:" and
  // "EFTDATA.DAT". The separator stays on the directory part, so joining both parts restores the
  // path.
  if (cut == std::string_view::npos && dosPath.size() >= 2 && dosPath[1] == ':') cut = 1;
  if (cut == std::string_view::npos) return {std::string(), std::string(dosPath)};
  return {std::string(dosPath.substr(0, cut + 1)), std::string(dosPath.substr(cut + 1))};
}

char DriveLetter(std::string_view dosPath) {
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    char c = FoldCase(dosPath[0]);
    if (c >= 'A' && c <= 'Z') return c;
  }
  return 0;
}

namespace {

// A path's text with one more name: every name of a DOS path is looked up on the way, and a
// path object would take the whole text apart again at each step.
std::string Joined(const std::string& base, std::string_view name) {
  std::string out = base;
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

bool IsDirectoryAt(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FindNameIn(const std::string& dir, std::string_view name) {
  struct stat st {};
  if (::lstat(Joined(dir, name).c_str(), &st) == 0) return std::string(name);
  // The directory read with the C library's own calls: no path object per entry, at every
  // start that looks its help file up by another spelling.
  DIR* entries = ::opendir(dir.c_str());
  if (entries == nullptr) return std::nullopt;
  std::optional<std::string> first;  // of several spellings, the least
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view stored = entry->d_name;
    if (stored == "." || stored == "..") continue;
    if (SameNameIgnoringCase(stored, name) && (!first || stored < *first)) first = std::string(stored);
  }
  ::closedir(entries);
  return first;
}

}  // namespace

std::optional<std::string> FindName(const fs::path& dir, std::string_view name) { return FindNameIn(dir.native(), name); }

bool PathExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

void RemoveCopyTemporaries(Host& host, const fs::path& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only what an interrupted copy leaves: a regular file of the copy's own name pattern.
    if (name.rfind(kCopyTemporaryPrefix, 0) != 0 || name.size() != kCopyTemporaryPrefix.size() + 6) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    host.Unlink(it->path());  // one that cannot go is replaced by nothing: the copy goes on
  }
}

}  // namespace detail

fs::path Dos::HostPath(std::string_view dosPath, bool mustExistDir) const {
  if (dosPath.empty()) Raise(kBadFileName);
  for (char c : dosPath) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '/') Raise(kBadFileName);
  }

  std::string root = options_.programDir.native();
  std::string_view rest = dosPath;
  // A drive is there when a name on it is found; only else is its folder itself looked at.
  bool driveSeen = true;
  auto driveThere = [&] {
    if (driveSeen) return;
    if (!detail::IsDirectoryAt(root)) Raise(kDiskNotReady);
    driveSeen = true;
  };
  if (char drive = detail::DriveLetter(dosPath)) {
    root = detail::Joined(detail::Joined(root, "drives"), std::string(1, static_cast<char>(drive - 'A' + 'a')));
    driveSeen = false;
    rest.remove_prefix(2);
  }
  // A colon belongs only after a drive letter ("D::" is no name).
  if (rest.find(':') != std::string_view::npos) {
    driveThere();
    Raise(kBadFileName);
  }

  // The names of the path, ".." never climbing above the root.
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view name = rest.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(name);
    }
    start = end + 1;
  }
  const bool namesDirectory = rest.empty() || rest.back() == '\\';

  std::string host = root;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool last = i + 1 == names.size() && !namesDirectory;
    if (!last) {
      // A folder of the name as it is spelt: one look.
      std::string exact = detail::Joined(host, names[i]);
      if (detail::IsDirectoryAt(exact)) {
        host = std::move(exact);
        driveSeen = true;
        continue;
      }
    }
    std::optional<std::string> stored = detail::FindNameIn(host, names[i]);
    if (stored) driveSeen = true;
    else driveThere();
    if (last) {
      host = detail::Joined(host, stored ? *stored : names[i]);
    } else if (std::string found; stored && detail::IsDirectoryAt(found = detail::Joined(host, *stored))) {
      host = std::move(found);
    } else {
      if (mustExistDir) Raise(kPathNotFound);
      host = detail::Joined(host, names[i]);
    }
  }
  driveThere();
  if (namesDirectory && mustExistDir && !detail::IsDirectoryAt(host)) Raise(kPathNotFound);
  return fs::path(std::move(host));
}

}  // namespace dos

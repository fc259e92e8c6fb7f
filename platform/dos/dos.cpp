#include "platform/dos/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/dos/dos_internal.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

constexpr int kLastFileNumber = 255;

// The host directory of the directory part of a DOS path ("" is the program directory).
fs::path DirectoryOf(const Dos& dos, const std::string& dosDirectory) {
  if (dosDirectory.empty()) return dos.ProgramDir();
  fs::path dir = dos.HostPath(dosDirectory, true);
  if (!detail::IsDirectory(dir)) Raise(kPathNotFound);
  return dir;
}

// The stored names of the regular files of dir that match a DOS pattern, sorted.
std::vector<std::string> MatchingFiles(const fs::path& dir, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;  // no DOS name begins with a point
    if (!detail::IsRegularFile(it->path())) continue;
    if (detail::DosMatch(pattern, name)) names.push_back(name);
  }
  if (ec) detail::IsDirectory(dir) ? RaiseErrno(ec.value()) : Raise(kPathNotFound);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = detail::AsciiUpper(a), ub = detail::AsciiUpper(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

// After a name in the directory of `file` changed: the directory synced, so the change lasts.
void SyncDirectoryOf(Host& host, const fs::path& file) {
  if (host.SyncDirectory(file.parent_path()) != 0) RaiseErrno(errno);
}

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string FourDigits(int v) {
  std::string s = std::to_string(v);
  while (s.size() < 4) s.insert(s.begin(), '0');
  return s;
}

// Digits of text[from, from + count) as a number, or -1 when any is no digit.
int DigitsValue(std::string_view text, std::size_t from, std::size_t count) {
  if (from + count > text.size() || count == 0) return -1;
  int v = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

// "m/d/yyyy" style: one or two digits, a separator from seps, one or two digits, the same
// separator, four digits. Nothing else.
std::optional<Date> ParseDate(std::string_view text, std::string_view seps, bool dayFirst) {
  std::size_t a = text.find_first_of(seps);
  if (a == std::string_view::npos || a == 0 || a > 2) return std::nullopt;
  char sep = text[a];
  std::size_t b = text.find(sep, a + 1);
  if (b == std::string_view::npos || b == a + 1 || b - a - 1 > 2) return std::nullopt;
  std::size_t yearDigits = text.size() - b - 1;
  if (yearDigits != 4) return std::nullopt;
  int first = DigitsValue(text, 0, a);
  int second = DigitsValue(text, a + 1, b - a - 1);
  int year = DigitsValue(text, b + 1, yearDigits);
  if (first < 0 || second < 0 || year < 0) return std::nullopt;
  Date d{year, dayFirst ? second : first, dayFirst ? first : second};
  if (!IsValidDate(d.year, d.month, d.day)) return std::nullopt;
  return d;
}

// Days from 1 January of year 1 (proleptic Gregorian) to the date.
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

fs::path DateFile(const Dos& dos) { return dos.ProgramDir() / "dosdate"; }

}  // namespace

// ---------------- dates ----------------

Date HostClock::Today() const {
  if (fixedToday) return *fixedToday;
  time_t now = ::time(nullptr);
  struct tm local{};
  ::localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= last;
}

std::optional<long> DayNumber(std::string_view ddmmyyyy) {
  std::optional<Date> d = ParseDate(ddmmyyyy, "/-.", true);
  if (!d) return std::nullopt;
  // Counted as DOS counts them: day 0 is 30 December 1899.
  return DaysFromCivil(d->year, d->month, d->day) - DaysFromCivil(1899, 12, 30);
}

// ---------------- the layer ----------------

Dos::Dos(Options options) : options_(std::move(options)), host_(options_.host ? options_.host : &RealHost()) {}

Dos::~Dos() { CloseAll(); }

int Dos::FreeFile() const {
  for (int n = 1; n <= kLastFileNumber; ++n) {
    if (!files_.count(n)) return n;
  }
  Raise(kTooManyFiles);
}

void Dos::Open(int fileNumber, std::string_view dosPath, int recordLength) {
  if (fileNumber < 1 || fileNumber > kLastFileNumber) Raise(kBadFileNumber);
  if (files_.count(fileNumber)) Raise(kFileAlreadyOpen);
  if (detail::HasWildcards(dosPath)) Raise(kBadFileName);  // no file can take such a name
  // A directory of that name fails the open itself (EISDIR: error 75).
  fs::path host = HostPath(dosPath, true);
  files_[fileNumber] = std::make_unique<RecordFile>(host, recordLength, *host_);
}

int Dos::Open(std::string_view dosPath, int recordLength) {
  int n = FreeFile();
  Open(n, dosPath, recordLength);
  return n;
}

RecordFile& Dos::File(int fileNumber) {
  auto it = files_.find(fileNumber);
  if (it == files_.end()) Raise(kBadFileNumber);
  return *it->second;
}

std::string Dos::Get(int fileNumber, long recordNumber) { return File(fileNumber).Read(recordNumber); }

void Dos::Put(int fileNumber, long recordNumber, std::string_view bytes) {
  File(fileNumber).Write(recordNumber, bytes);
}

void Dos::Close(int fileNumber) { files_.erase(fileNumber); }

void Dos::Commit(int fileNumber) {
  RecordFile& file = File(fileNumber);
  if (!file.Sync()) RaiseErrno(errno);
  SyncDirectoryOf(*host_, file.HostPath());
}

void Dos::CloseAll() { files_.clear(); }

// ---------------- file operations ----------------

bool Dos::Exists(std::string_view dosPath) const {
  detail::SplitPath split = detail::SplitDosPath(dosPath);
  try {
    if (detail::HasWildcards(split.name)) {
      return !MatchingFiles(DirectoryOf(*this, split.directory), split.name).empty();
    }
    return detail::PathExists(HostPath(dosPath, true));
  } catch (const DosError& e) {
    if (e.Number() == kPathNotFound || e.Number() == kFileNotFound) return false;
    throw;
  }
}

void Dos::Kill(std::string_view dosPathOrPattern) {
  detail::SplitPath split = detail::SplitDosPath(dosPathOrPattern);
  if (detail::HasWildcards(split.name)) {
    fs::path dir = DirectoryOf(*this, split.directory);
    std::vector<std::string> names = MatchingFiles(dir, split.name);
    if (names.empty()) Raise(kFileNotFound);
    for (const std::string& name : names) {
      if (host_->Unlink(dir / name) != 0) RaiseErrno(errno);
    }
    return;
  }
  fs::path host = HostPath(dosPathOrPattern, true);
  if (!detail::PathExists(host) || detail::IsDirectory(host)) Raise(kFileNotFound);
  if (host_->Unlink(host) != 0) RaiseErrno(errno);
}

void Dos::Name(std::string_view from, std::string_view to) {
  if (detail::HasWildcards(from) || detail::HasWildcards(to)) Raise(kBadFileName);
  if (detail::DriveLetter(from) != detail::DriveLetter(to)) Raise(kRenameAcrossDisks);
  fs::path source = HostPath(from, true);
  if (!detail::PathExists(source)) Raise(kFileNotFound);
  fs::path target = HostPath(to, true);
  if (detail::PathExists(target)) Raise(kFileAlreadyExists);
  if (host_->Rename(source, target) != 0) RaiseErrno(errno);
  SyncDirectoryOf(*host_, target);
  if (source.parent_path() != target.parent_path()) SyncDirectoryOf(*host_, source);
}

std::uintmax_t Dos::FileLen(std::string_view dosPath) const {
  fs::path host;
  try {
    host = HostPath(dosPath, true);
  } catch (const DosError& e) {
    if (e.Number() == kPathNotFound) Raise(kFileNotFound);
    throw;
  }
  struct stat st{};
  if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) Raise(kFileNotFound);
  return static_cast<std::uintmax_t>(st.st_size);
}

void Dos::MkDir(std::string_view dosPath) {
  if (detail::HasWildcards(dosPath)) Raise(kBadFileName);
  fs::path host = HostPath(dosPath, true);
  if (detail::PathExists(host)) Raise(kPathFileAccessError);
  if (host_->MkDir(host, 0777) != 0) {
    if (errno == EEXIST) Raise(kPathFileAccessError);
    RaiseErrno(errno);
  }
}

void Dos::WriteTest(std::string_view dosDirectory) {
  const fs::path dir = HostPath(std::string(dosDirectory) + "probe", true).parent_path();
  if (!detail::IsDirectory(dir)) Raise(kPathNotFound);
  std::string probe = (dir / (std::string(detail::kProbePrefix) + "XXXXXX")).string();
  const int fd = host_->MakeTemporary(probe);
  if (fd < 0) RaiseErrno(errno);
  host_->Close(fd);
  if (host_->Unlink(probe) != 0 && host_->Unlink(probe) != 0) RaiseErrno(errno);
}

std::vector<std::string> Dos::ListFiles(std::string_view dosDirectory, std::string_view pattern) const {
  return MatchingFiles(DirectoryOf(*this, std::string(dosDirectory)), pattern);
}

int Dos::Copy(std::string_view fromPathOrPattern, std::string_view to) {
  // The sources.
  detail::SplitPath from = detail::SplitDosPath(fromPathOrPattern);
  fs::path sourceDir;
  std::vector<std::string> sources;
  if (detail::HasWildcards(from.name)) {
    sourceDir = DirectoryOf(*this, from.directory);
    sources = MatchingFiles(sourceDir, from.name);
  } else {
    fs::path one = HostPath(fromPathOrPattern, true);
    if (detail::IsRegularFile(one)) {
      sourceDir = one.parent_path();
      sources.push_back(one.filename().string());
    }
  }
  if (sources.empty()) Raise(kFileNotFound);

  // The targets: into a directory under the same names, or to a name (a wildcard name is
  // made from each source's name).
  fs::path targetDir;
  std::string targetName;
  bool intoDirectory = to.empty() || to.back() == '\\' || (to.size() == 2 && to[1] == ':');
  if (!intoDirectory) {
    fs::path asPath = HostPath(to, true);
    if (detail::IsDirectory(asPath)) {
      intoDirectory = true;
      targetDir = asPath;
    } else {
      detail::SplitPath split = detail::SplitDosPath(to);
      targetDir = DirectoryOf(*this, split.directory);
      targetName = split.name;
    }
  } else {
    targetDir = DirectoryOf(*this, std::string(to));
  }
  if (!intoDirectory && !detail::HasWildcards(targetName) && sources.size() > 1) {
    Raise(kPathFileAccessError);  // several files onto one name would keep only the last
  }

  std::vector<std::pair<fs::path, fs::path>> steps;
  for (const std::string& name : sources) {
    std::string wanted = intoDirectory ? name
                         : detail::HasWildcards(targetName) ? detail::DosTemplateName(targetName, name)
                                                            : targetName;
    if (wanted.empty()) Raise(kBadFileName);
    std::optional<std::string> stored = detail::FindName(targetDir, wanted);
    fs::path source = sourceDir / name;
    fs::path target = targetDir / (stored ? *stored : wanted);
    std::error_code ec;
    if (detail::PathExists(target) && fs::equivalent(source, target, ec)) {
      Raise(kPathFileAccessError);  // a file cannot be copied onto itself
    }
    if (detail::IsDirectory(target)) Raise(kPathFileAccessError);
    steps.emplace_back(source, target);
  }
  // What an interrupted copy left in the directory goes first.
  detail::RemoveCopyTemporaries(*host_, targetDir);
  for (const auto& [source, target] : steps) {
    const fs::path temporary = detail::CopyToTemporary(*host_, source, target.parent_path(), detail::kCopyTemporaryPrefix);
    if (host_->Rename(temporary, target) != 0) {
      const int err = errno;
      host_->Unlink(temporary);
      RaiseErrno(err);
    }
    SyncDirectoryOf(*host_, target);
  }
  return static_cast<int>(steps.size());
}

// ---------------- the system date ----------------

Date Dos::Today() const {
  int fd = ::open(DateFile(*this).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char buf[32];
    ssize_t got = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (got >= 10) {
      std::optional<Date> d = ParseDate(std::string_view(buf, 10), "-", false);
      if (d) return *d;
    }
  }
  return options_.clock.Today();
}

std::string Dos::DateText() const {
  Date d = Today();
  return TwoDigits(d.month) + "-" + TwoDigits(d.day) + "-" + FourDigits(d.year);
}

void Dos::SetDate(std::string_view mmddyyyy) {
  std::optional<Date> d = ParseDate(mmddyyyy, "/-", false);
  // DOS holds dates from 1980 to 2099 only.
  if (!d || d->year < 1980 || d->year > 2099) Raise(kIllegalFunctionCall);
  std::string text = TwoDigits(d->month) + "-" + TwoDigits(d->day) + "-" + FourDigits(d->year) + "\n";
  fs::path file = DateFile(*this);
  // The date the file holds already needs no write (nor a sync) again.
  if (int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); held >= 0) {
    char buf[32];
    const ssize_t got = ::read(held, buf, sizeof buf);
    ::close(held);
    if (got >= 0 && std::string_view(buf, static_cast<std::size_t>(got)) == text) return;
  }
  std::string tmp = (file.parent_path() / ".dosdate-XXXXXX").string();
  int fd = host_->MakeTemporary(tmp);
  if (fd < 0) RaiseErrno(errno);
  const ssize_t put = host_->Write(fd, text.data(), text.size());
  bool ok = put == static_cast<ssize_t>(text.size());
  if (!ok && put >= 0) errno = ENOSPC;  // a short write: the disk is full
  ok = ok && host_->Fsync(fd) == 0;
  int err = errno;
  if (host_->Close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && host_->Rename(tmp, file) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    host_->Unlink(tmp);
    RaiseErrno(err);
  }
  SyncDirectoryOf(*host_, file);
}

void Dos::RestoreTrueDate() {
  if (host_->Unlink(DateFile(*this)) != 0 && errno != ENOENT) RaiseErrno(errno);
}

// ---------------- ending the program ----------------

void Dos::Chain(std::string_view executableName) {
  CloseAll();
  if (options_.chainInPlace) options_.chainInPlace(executableName);
  throw ChainRequest{std::string(executableName)};
}

void Dos::End() {
  CloseAll();
  throw EndRequest{};
}

}  // namespace dos

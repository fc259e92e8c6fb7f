#include "platform/dos/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "platform/dos/dos_internal.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

// Names of what a change leaves while it runs.
constexpr std::string_view kNotePrefix = ".dorvi-pending-";  // + id, in the program directory
constexpr std::string_view kSetPrefix = ".dorvi-set-";       // + id + "-" + six: a temporary; + id + ".jnl": the journal
constexpr std::string_view kJournalExtension = ".jnl";
constexpr std::string_view kNoteHeader = "dorvi-pending 1";
constexpr std::string_view kJournalHeader = "dorvi-set 1";
constexpr std::size_t kIdLength = 6;

std::string Checksum(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Lines of tab-separated fields, closed by an "end" line with the checksum of what precedes it.
std::string Sealed(const std::string& body) { return body + "end\t" + Checksum(body) + "\n"; }

std::vector<std::vector<std::string>> Unsealed(const std::string& bytes, std::string_view header) {
  std::vector<std::vector<std::string>> lines;
  const std::size_t endAt = bytes.rfind("end\t");
  if (endAt == std::string::npos || (endAt > 0 && bytes[endAt - 1] != '\n')) return {};
  const std::string body = bytes.substr(0, endAt);
  if (bytes.substr(endAt) != "end\t" + Checksum(body) + "\n") return {};
  std::size_t at = 0;
  while (at < body.size()) {
    const std::size_t nl = body.find('\n', at);
    if (nl == std::string::npos) return {};
    std::vector<std::string> fields;
    std::string line = body.substr(at, nl - at);
    std::size_t f = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', f);
      fields.push_back(line.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
      if (tab == std::string::npos) break;
      f = tab + 1;
    }
    lines.push_back(std::move(fields));
    at = nl + 1;
  }
  if (lines.empty() || lines[0].size() != 1 || lines[0][0] != header) return {};
  return lines;
}

// A plain name of a directory: no path, nothing the recovery could be led astray by.
bool PlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\t' || c == '\n' || c == '\0') return false;
  }
  return true;
}

std::string ReadAll(const fs::path& path, bool& found) {
  found = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  found = true;
  std::string bytes;
  char buf[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

void SyncDirectory(Host& host, const fs::path& dir) {
  if (host.SyncDirectory(dir) != 0) RaiseErrno(errno);
}

// The note of a pending change, durable on return; its path.
fs::path WriteNote(Dos& dos, const std::string& kindAndRest) {
  Host& host = dos.HostCalls();
  const fs::path note = detail::WriteTemporary(host, Sealed(std::string(kNoteHeader) + "\n" + kindAndRest),
                                               dos.ProgramDir(), kNotePrefix);
  try {
    SyncDirectory(host, dos.ProgramDir());
  } catch (...) {
    host.Unlink(note);
    throw;
  }
  return note;
}

// A title as a note holds it: on one line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// A directory that is a mounted disk's own (a stick's) is noted as such: once the disk is
// pulled the same path is an empty folder, which the recovery must not take for the disk.
std::string MountLine(Host& host, const fs::path& dir) { return host.IsMountPoint(dir) ? "mount\t1\n" : ""; }

std::string IdOf(const fs::path& note) { return note.filename().string().substr(kNotePrefix.size()); }

fs::path JournalOf(const fs::path& dir, const std::string& id) {
  return dir / (std::string(kSetPrefix) + id + std::string(kJournalExtension));
}

bool EndsWithIgnoringCase(const std::string& name, std::string_view ending) {
  return name.size() >= ending.size() &&
         detail::SameNameIgnoringCase(std::string_view(name).substr(name.size() - ending.size()), ending);
}

// Removes from dir what interrupted runs left: the temporaries and journals of changes that no
// note names any longer (or of `id`, when given), the copy's, the write test's and the ageing's
// and bank file's temporaries. Regular files only. Returns how many went.
int RemoveLeftovers(Host& host, const fs::path& dir, const std::vector<std::string>& pendingIds,
                    const std::string& id) {
  int removed = 0;
  std::error_code ec;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    bool leftover = false;
    if (name.rfind(kSetPrefix, 0) == 0) {
      const std::string itsId = name.substr(kSetPrefix.size(), kIdLength);
      leftover = itsId == id || std::find(pendingIds.begin(), pendingIds.end(), itsId) == pendingIds.end();
    } else if (name.rfind(detail::kCopyTemporaryPrefix, 0) == 0 || name.rfind(detail::kProbePrefix, 0) == 0) {
      leftover = true;
    } else {
      leftover = EndsWithIgnoringCase(name, ".$ag") || EndsWithIgnoringCase(name, ".$$$");
    }
    if (leftover) doomed.push_back(it->path());
  }
  for (const fs::path& p : doomed) {
    if (host.Unlink(p) == 0) ++removed;
  }
  return removed;
}

// What a removal names: the file as it stood at the commit, so a replay never removes a file
// of that name made later.
std::string Identity(const fs::path& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

using Journal = FileSet::Journal;

void FinishCommittedSetsIn(Dos& dos, const fs::path& dir);

// Makes the journal's change: each temporary still there renamed over its target, each file
// to remove that is still the one named removed, the directory synced. Raises the host's error.
void Apply(Host& host, const fs::path& dir, const Journal& j) {
  for (const auto& [temporary, target] : j.renames) {
    if (!detail::PathExists(dir / temporary)) continue;  // renamed already
    if (host.Rename(dir / temporary, dir / target) != 0) RaiseErrno(errno);
  }
  for (const auto& [name, identity] : j.removals) {
    if (Identity(dir / name) != identity) continue;  // removed already
    if (host.Unlink(dir / name) != 0 && errno != ENOENT) RaiseErrno(errno);
  }
  if (host.SyncDirectory(dir) != 0) RaiseErrno(errno);
}

std::string ErrorLine(const DosError& e) {
  return "An error number " + std::to_string(e.Number()) + " has occurred.";
}

}  // namespace

// ---------------- FileSet ----------------

FileSet::FileSet(Dos& dos, std::string_view dosDirectory, std::string title)
    : dos_(dos), dosDirectory_(dosDirectory), title_(std::move(title)) {
  dir_ = dos.HostPath(std::string(dosDirectory) + "x", true).parent_path();
  if (!detail::IsDirectory(dir_)) Raise(kPathNotFound);
  FinishCommittedSetsIn(dos_, dir_);
  Open();
}

FileSet::FileSet(Dos& dos, std::filesystem::path hostDirectory, std::string title, int)
    : dos_(dos), dir_(std::move(hostDirectory)), title_(std::move(title)) {
  Open();
}

void FileSet::Open() {
  note_ = WriteNote(dos_, "kind\tset\ntitle\t" + OneLine(title_) + "\ndir\t" + dir_.string() + "\n" +
                              MountLine(dos_.HostCalls(), dir_));
  id_ = IdOf(note_);
}

FileSet::~FileSet() {
  if (!done_) Discard();
}

void FileSet::Discard() noexcept {
  Host& host = dos_.HostCalls();
  for (const Rename& r : renames_) host.Unlink(r.temporary);
  host.Unlink(note_);
  done_ = true;
}

std::string FileSet::TargetName(std::string_view name) const {
  if (!PlainName(name) || detail::HasWildcards(name)) Raise(kBadFileName);
  if (std::optional<std::string> stored = detail::FindName(dir_, name)) return *stored;
  return std::string(name);
}

std::string FileSet::Prefix() const { return std::string(kSetPrefix) + id_ + "-"; }

void FileSet::Stage(fs::path temporary, std::string target, bool syncAtCommit) {
  // A later stage of the same file replaces the earlier one.
  for (auto it = renames_.begin(); it != renames_.end(); ++it) {
    if (detail::SameNameIgnoringCase(it->target, target)) {
      dos_.HostCalls().Unlink(it->temporary);
      renames_.erase(it);
      break;
    }
  }
  std::erase_if(removals_, [&](const std::string& n) { return detail::SameNameIgnoringCase(n, target); });
  renames_.push_back({std::move(temporary), std::move(target), syncAtCommit});
}

void FileSet::Write(std::string_view name, std::string_view bytes) {
  if (done_) Raise(kIllegalFunctionCall);
  std::string target = TargetName(name);
  Stage(detail::WriteTemporary(dos_.HostCalls(), bytes, dir_, Prefix()), std::move(target), false);
}

void FileSet::Copy(std::string_view fromDosPath, std::string_view name) {
  if (done_) Raise(kIllegalFunctionCall);
  const fs::path from = dos_.HostPath(fromDosPath, true);
  FinishCommittedSetsIn(dos_, from.parent_path());
  if (!detail::IsRegularFile(from)) Raise(kFileNotFound);
  CopyHost(from, name);
}

void FileSet::CopyHost(const fs::path& from, std::string_view name) {
  std::string target = TargetName(name);
  Stage(detail::CopyToTemporary(dos_.HostCalls(), from, dir_, Prefix()), std::move(target), false);
}

std::string FileSet::Edit(std::string_view name) {
  if (done_) Raise(kIllegalFunctionCall);
  std::string target = TargetName(name);
  const fs::path live = dir_ / target;
  fs::path temporary = detail::IsRegularFile(live) ? detail::CopyToTemporary(dos_.HostCalls(), live, dir_, Prefix())
                                                   : detail::WriteTemporary(dos_.HostCalls(), "", dir_, Prefix());
  const std::string dosPath = dosDirectory_ + temporary.filename().string();
  Stage(temporary, std::move(target), true);
  return dosPath;
}

void FileSet::Remove(std::string_view name) {
  if (done_) Raise(kIllegalFunctionCall);
  const std::string target = TargetName(name);
  for (const Rename& r : renames_) {
    if (detail::SameNameIgnoringCase(r.target, target)) Raise(kIllegalFunctionCall);
  }
  if (!detail::PathExists(dir_ / target)) return;
  if (detail::IsDirectory(dir_ / target)) Raise(kPathFileAccessError);
  removals_.push_back(target);
}

void FileSet::Commit() {
  if (done_) Raise(kIllegalFunctionCall);
  Host& host = dos_.HostCalls();
  const fs::path journal = JournalOf(dir_, id_);
  try {
    // The files changed through the DOS layer are made durable first.
    for (const Rename& r : renames_) {
      if (!r.syncAtCommit) continue;
      const int fd = host.Open(r.temporary, O_RDWR | O_CLOEXEC, 0);
      if (fd < 0) RaiseErrno(errno);
      const bool ok = host.Fsync(fd) == 0;
      const int err = errno;
      host.Close(fd);
      if (!ok) RaiseErrno(err);
    }
    for (const Rename& r : renames_) {
      if (detail::IsDirectory(dir_ / r.target)) Raise(kPathFileAccessError);
    }
    std::string body = std::string(kJournalHeader) + "\n";
    for (const Rename& r : renames_) {
      body += "rename\t" + r.temporary.filename().string() + "\t" + r.target + "\n";
      journal_.renames.emplace_back(r.temporary.filename().string(), r.target);
    }
    for (const std::string& n : removals_) {
      const std::string identity = Identity(dir_ / n);
      body += "remove\t" + n + "\t" + identity + "\n";
      journal_.removals.emplace_back(n, identity);
    }
    detail::WriteNewFile(host, journal, Sealed(body));
    if (host.SyncDirectory(dir_) != 0) {
      const int err = errno;
      host.Unlink(journal);
      RaiseErrno(err);
    }
  } catch (...) {
    Discard();
    throw;
  }
  // The commit point is passed: from here on the change is finished, here or by the start-up
  // recovery, which needs the temporaries.
  done_ = true;
  committed_ = true;
  try {
    Apply(host, dir_, journal_);
  } catch (const DosError&) {
    // Once more from where it stopped; what fails again is the start-up's to finish.
    Apply(host, dir_, journal_);
  }
  if (host.Unlink(journal) != 0) host.Unlink(journal);
  // The note goes for good before the run goes on, so no later start replays this journal.
  if (host.Unlink(note_) != 0) host.Unlink(note_);
  host.SyncDirectory(dos_.ProgramDir());
}

// ---------------- RollbackMark ----------------

RollbackMark::RollbackMark(Dos& dos, std::string_view dosDirectory, std::string title,
                           const std::vector<std::pair<std::string, std::string>>& copies)
    : dos_(dos), title_(std::move(title)) {
  dir_ = dos.HostPath(std::string(dosDirectory) + "x", true).parent_path();
  if (!detail::IsDirectory(dir_)) Raise(kPathNotFound);
  std::string body =
      "kind\tmark\ntitle\t" + OneLine(title_) + "\ndir\t" + dir_.string() + "\n" + MountLine(dos.HostCalls(), dir_);
  for (const auto& [copy, live] : copies) {
    const fs::path from = dos.HostPath(copy, true);
    if (!detail::IsRegularFile(from)) Raise(kFileNotFound);
    if (!PlainName(live)) Raise(kBadFileName);
    copies_.emplace_back(from, live);
    body += "copy\t" + from.string() + "\t" + live + "\n";
  }
  note_ = WriteNote(dos, body);
}

RollbackMark::~RollbackMark() {
  if (cleared_) return;
  try {
    RollBack();
  } catch (...) {
    // The mark stays: the start-up puts the files back.
  }
}

void RollbackMark::Clear() {
  if (cleared_) return;
  Host& host = dos_.HostCalls();
  if (host.Unlink(note_) != 0 && errno != ENOENT) RaiseErrno(errno);
  cleared_ = true;
  SyncDirectory(host, dos_.ProgramDir());
}

void RollbackMark::RollBack() {
  if (cleared_) return;
  FileSet set(dos_, dir_, title_, 0);
  for (const auto& [from, live] : copies_) set.CopyHost(from, live);
  set.Commit();
  Clear();
}

// ---------------- recovery ----------------

namespace {

struct Note {
  fs::path path;
  std::string id;
  std::string kind;
  std::string title;
  fs::path dir;
  bool mounted = false;  // dir was a mounted disk's own
  std::vector<std::pair<fs::path, std::string>> copies;
};

std::optional<Note> ReadNote(const fs::path& path) {
  bool found = false;
  const auto lines = Unsealed(ReadAll(path, found), kNoteHeader);
  if (lines.empty()) return std::nullopt;
  Note note;
  note.path = path;
  note.id = IdOf(path);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto& f = lines[i];
    if (f.size() == 2 && f[0] == "kind") note.kind = f[1];
    else if (f.size() == 2 && f[0] == "title") note.title = f[1];
    else if (f.size() == 2 && f[0] == "dir") note.dir = f[1];
    else if (f.size() == 2 && f[0] == "mount" && f[1] == "1") note.mounted = true;
    else if (f.size() == 3 && f[0] == "copy" && PlainName(f[2])) note.copies.emplace_back(f[1], f[2]);
    else return std::nullopt;
  }
  if ((note.kind != "set" && note.kind != "mark") || note.dir.empty() || note.id.size() != kIdLength) return std::nullopt;
  return note;
}

// A committed set's journal: the renames (temporary, target) and the removals; nothing when
// there is none or it is not whole (the set was not committed).
std::optional<Journal> ReadJournal(const fs::path& path, bool& found) {
  const auto lines = Unsealed(ReadAll(path, found), kJournalHeader);
  if (lines.empty()) return std::nullopt;
  Journal j;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto& f = lines[i];
    if (f.size() == 3 && f[0] == "rename" && PlainName(f[1]) && PlainName(f[2])) j.renames.emplace_back(f[1], f[2]);
    else if (f.size() == 3 && f[0] == "remove" && PlainName(f[1])) j.removals.emplace_back(f[1], f[2]);
    else return std::nullopt;
  }
  return j;
}

// The notes of pending changes in the program directory. Read with the C library's own calls,
// no path object per entry: the recovery looks at every start.
std::vector<fs::path> NotesIn(const fs::path& programDir) {
  std::vector<fs::path> notes;
  if (DIR* entries = ::opendir(programDir.c_str())) {
    while (const dirent* entry = ::readdir(entries)) {
      const std::string_view name = entry->d_name;
      if (name.rfind(kNotePrefix, 0) == 0 && name.size() == kNotePrefix.size() + kIdLength)
        notes.push_back(programDir / std::string(name));
    }
    ::closedir(entries);
  }
  return notes;
}

// The sets committed in dir that the start-up could not finish (their disk was away then) are
// finished before a new change reads or writes there: a backup made onto the stick once it is
// back is never overwritten later by the older set's leftovers, and a restore never reads a set
// half made. Raises the host's error.
void FinishCommittedSetsIn(Dos& dos, const fs::path& dir) {
  Host& host = dos.HostCalls();
  std::vector<fs::path> notes = NotesIn(dos.ProgramDir());
  bool finished = false;
  for (const fs::path& path : notes) {
    const std::optional<Note> note = ReadNote(path);
    std::error_code e;
    if (!note || note->kind != "set" || !fs::equivalent(note->dir, dir, e)) continue;
    const fs::path journal = JournalOf(note->dir, note->id);
    bool found = false;
    const std::optional<Journal> j = ReadJournal(journal, found);
    if (!j) continue;  // not committed: nothing was changed, the next start clears it away
    Apply(host, note->dir, *j);
    if (host.Unlink(journal) != 0 && errno != ENOENT) RaiseErrno(errno);
    if (host.Unlink(path) != 0 && errno != ENOENT) RaiseErrno(errno);
    finished = true;
  }
  if (finished) SyncDirectory(host, dos.ProgramDir());
}

}  // namespace

std::vector<Recovered> RecoverInterrupted(Dos& dos) {
  Host& host = dos.HostCalls();
  std::vector<fs::path> notes = NotesIn(dos.ProgramDir());
  std::vector<Recovered> out;
  if (notes.empty()) return out;
  // In the order they were made: a later change builds on an earlier one.
  auto madeAt = [](const fs::path& p) {
    std::error_code e;
    return fs::last_write_time(p, e);
  };
  std::sort(notes.begin(), notes.end(), [&](const fs::path& a, const fs::path& b) {
    const auto ta = madeAt(a), tb = madeAt(b);
    return ta != tb ? ta < tb : a < b;
  });
  std::vector<std::string> pendingIds;
  for (const fs::path& n : notes) pendingIds.push_back(IdOf(n));

  bool removedNotes = false;
  // Directories whose resolution failed: a later change there builds on the one left
  // unresolved, so it waits too; a change elsewhere (the data directory while a backup waits
  // for its stick) is still put right.
  std::vector<fs::path> held;
  auto isHeld = [&](const fs::path& d) {
    return std::find(held.begin(), held.end(), d.lexically_normal()) != held.end();
  };
  for (const fs::path& path : notes) {
    const std::optional<Note> note = ReadNote(path);
    if (!note) {
      // Torn while it was written: nothing had been staged yet.
      host.Unlink(path);
      removedNotes = true;
      continue;
    }
    bool waits = isHeld(note->dir);
    for (const auto& [copy, live] : note->copies) waits = waits || isHeld(copy.parent_path());
    if (waits) continue;
    try {
      if (!detail::IsDirectory(note->dir)) Raise(kPathNotFound);
      if (note->mounted && !host.IsMountPoint(note->dir)) Raise(kDiskNotReady);
      std::string text;
      if (note->kind == "set") {
        const fs::path journal = JournalOf(note->dir, note->id);
        bool found = false;
        const std::optional<Journal> j = ReadJournal(journal, found);
        if (j) {
          Apply(host, note->dir, *j);
          if (host.Unlink(journal) != 0 && errno != ENOENT) RaiseErrno(errno);
          text = note->title + " was interrupted. It has now been completed.";
        } else if (found) {
          if (host.Unlink(journal) != 0 && errno != ENOENT) RaiseErrno(errno);
        }
        std::vector<std::string> others;
        for (const std::string& id : pendingIds)
          if (id != note->id) others.push_back(id);
        const int left = RemoveLeftovers(host, note->dir, others, note->id);
        if (text.empty() && (left > 0 || found)) text = note->title + " was interrupted. No file was changed.";
      } else {
        for (const auto& [copy, live] : note->copies) {
          if (!detail::IsRegularFile(copy)) Raise(kFileNotFound);
        }
        {
          FileSet set(dos, note->dir, note->title, 0);
          for (const auto& [copy, live] : note->copies) set.CopyHost(copy, live);
          set.Commit();
        }
        std::vector<std::string> others;
        for (const std::string& id : pendingIds)
          if (id != note->id) others.push_back(id);
        RemoveLeftovers(host, note->dir, others, note->id);
        text = note->title + " was interrupted. Its files have been put back as they were before it.";
      }
      if (host.Unlink(path) != 0 && errno != ENOENT) RaiseErrno(errno);
      removedNotes = true;
      if (!text.empty()) out.push_back({note->title, text, false});
    } catch (const DosError& e) {
      out.push_back({note->title,
                     note->title + " was interrupted and could not be put right. " + ErrorLine(e) +
                         " No further file was changed.",
                     true});
      held.push_back(note->dir.lexically_normal());
    }
  }
  if (removedNotes) host.SyncDirectory(dos.ProgramDir());
  return out;
}

}  // namespace dos

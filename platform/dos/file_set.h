#pragma once
// A change to several files of one directory, all or nothing across an error, a kill and a
// power loss; and the start-up recovery that finishes or undoes what an interrupted one left.
//
// FileSet: each new file is written whole under a temporary name in the directory and synced
// (Write, Copy, Edit); Commit writes a small journal there (".dorvi-set-<id>.jnl") naming the
// renames and removals and syncs it with the directory: that is the commit point. Then each
// temporary is renamed over its target in one step, the directory is synced once and the
// journal goes. A set not committed (an error, the destructor) removes its temporaries and
// changes nothing. Every pending set is also noted in the program directory
// (".dorvi-pending-<id>", durable before the first temporary is made, removed last), so the
// start-up recovery finds it wherever its directory is (a backup on drive A:).
//
//   dos::FileSet set(dos, "C:\\PAY\\", "Age End of Month");
//   set.Write("eemtddat", freshTotals);          // whole new contents
//   set.Copy("C:\\PAY\\eemtddat", "eemtdold");   // a copy of a file as it is now
//   const std::string path = set.Edit("eeytddat"); // a copy to change through dos.Open(path)
//   ...                                           // (closed again before Commit)
//   set.Remove("eeytdold");
//   set.Commit();                                 // throws DosError; before the commit point
//                                                 // nothing has changed
//
// RollbackMark: for a change made in place (record writes into the live files) whose copies
// were made first (for instance by a FileSet). While the mark stands, a start-up after a kill
// puts every live file back from its copy (as a FileSet), and says so.
//
//   dos::RollbackMark mark(dos, "C:\\PAY\\", "Process Pay",
//                          {{"C:\\PAY\\eefile.sav", "eefile"}, {"C:\\PAY\\eeytddat.sav", "eeytddat"}});
//   ... the record writes, each file dos.Commit()ed ...
//   mark.Clear();   // done: the mark goes
//   // Leaving the scope without Clear (an error) puts the files back at once; what cannot be
//   // put back now is left to the start-up.
//
// Directories are given as DOS directories ending in "\\" or ":" ("C:\\PAY\\", "A:"); names in a
// set are names of that directory ("eefile"), matched without regard to case. A RollbackMark
// lives only in its note in the program directory. dos::Dos::WriteTest is the one write test.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/dos.h"

namespace dos {

struct Recovered;

class FileSet {
 public:
  // Notes the pending set in the program directory; errors as the host gives them.
  FileSet(Dos& dos, std::string_view dosDirectory, std::string title);
  ~FileSet();  // not committed: the temporaries and the note go; nothing else changes
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // The whole new contents of `name`.
  void Write(std::string_view name, std::string_view bytes);
  // `name` becomes a copy of a file as it is now (a DOS path, in any directory).
  void Copy(std::string_view fromDosPath, std::string_view name);
  // A copy of `name` as it is now (empty when there is none) under a temporary name, to be
  // changed through the DOS layer before Commit (which syncs it): its DOS path.
  std::string Edit(std::string_view name);
  // `name` is removed (nothing when there is none).
  void Remove(std::string_view name);
  // Makes the change; raises the host's error. A failure after the commit point leaves the
  // journal for the start-up recovery to finish.
  void Commit();
  // True once Commit has passed the commit point: the change is made, here or by the start-up.
  // A Commit that raised before it changed no file.
  bool Committed() const { return committed_; }

  // What a journal names: renames (temporary, target) and removals (name, the file's identity).
  struct Journal {
    std::vector<std::pair<std::string, std::string>> renames;
    std::vector<std::pair<std::string, std::string>> removals;
  };

 private:
  friend class RollbackMark;
  friend std::vector<Recovered> RecoverInterrupted(Dos& dos);
  struct Rename {
    std::filesystem::path temporary;
    std::string target;  // a name of the directory
    bool syncAtCommit = false;
  };
  FileSet(Dos& dos, std::filesystem::path hostDirectory, std::string title, int);
  void Open();
  std::string Prefix() const;
  std::string TargetName(std::string_view name) const;
  void Stage(std::filesystem::path temporary, std::string target, bool syncAtCommit);
  void CopyHost(const std::filesystem::path& from, std::string_view name);
  void Discard() noexcept;

  Dos& dos_;
  std::string dosDirectory_;
  std::filesystem::path dir_;
  std::string title_;
  std::string id_;
  std::filesystem::path note_;
  std::vector<Rename> renames_;
  std::vector<std::string> removals_;
  Journal journal_;
  bool done_ = false;       // committed or discarded: nothing more can be staged
  bool committed_ = false;  // the commit point is passed
};

class RollbackMark {
 public:
  // copies: {the copy's DOS path, the live file's name in dosDirectory}. Durable before it
  // returns; errors as the host gives them (a missing copy is error 53).
  RollbackMark(Dos& dos, std::string_view dosDirectory, std::string title,
               const std::vector<std::pair<std::string, std::string>>& copies);
  ~RollbackMark();  // not cleared: RollBack, its errors left to the start-up
  RollbackMark(const RollbackMark&) = delete;
  RollbackMark& operator=(const RollbackMark&) = delete;

  // The change is complete and durable: the mark goes.
  void Clear();
  // Puts every live file back from its copy now (one FileSet) and clears the mark.
  void RollBack();

 private:
  Dos& dos_;
  std::string title_;
  std::filesystem::path dir_;
  std::vector<std::pair<std::filesystem::path, std::string>> copies_;
  std::filesystem::path note_;
  bool cleared_ = false;
};

// What the start-up recovery found and did about one interrupted change.
struct Recovered {
  std::string title;  // the operation ("Age End of Month")
  std::string text;   // the message to show
  bool failed = false;
};

// Resolves every change the program directory notes as pending: a committed set is finished,
// a set not committed is dropped, a rollback mark puts its files back; in each directory
// concerned the temporaries of interrupted runs go. A resolution that fails leaves its note for
// the next start, and every later change of its directory waits with it; the changes of other
// directories are still resolved. Nothing pending: nothing done, nothing returned.
std::vector<Recovered> RecoverInterrupted(Dos& dos);

}  // namespace dos

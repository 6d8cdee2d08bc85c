// Our stand-in for the DOS file system: DOS path texts mapped onto host paths (looked up
// case-insensitively, component by component), random-access files of fixed-length records in
// numbered slots 1 to 3, advisory write locks on them, directory listing, the printer's append-only
// file and a fault source (a hook the tests inject faults through). Only plain files are opened: a
// symbolic link, FIFO, device or socket in a file's place is refused without blocking. errno
// becomes a FileError here and nowhere else.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nutra {

// Failure kinds, numbered as the console's run time numbers them. The recovery dialogue knows
// the first three; every other kind ends the program with a failure report.
enum class FileError : int {
  kNone = 0,
  kNotFound = 53,      // file not found
  kTooManyFiles = 67,  // out of file handles
  kPathNotFound = 76,  // a directory of the path is missing
  kDeviceFault = 25,
  kBadFileName = 52,
  kDeviceIo = 57,
  kDiskFull = 61,
  kPastEnd = 62,  // a read beyond the end of the file
  kPermissionDenied = 70,
  kAccessError = 75,      // for example a directory where a file should be
  kAlreadyExists = 58,    // a new file's name is taken (also by a link or a FIFO)
  kNotRegularFile = 68,   // a FIFO, device or socket where a data file should be
  kSymbolicLink = 64,     // a symbolic link where a data file should be
  kChanged = 59,          // another program changed what was to be changed; nothing written
  kLockInterrupted = 69,  // a signal ended the wait for another program's lock; nothing written
  kLocked = 73,           // another program kept its lock longer than the wait allowed
};

inline int FileErrorNumber(FileError e) {
  return static_cast<int>(e);
}
const char* FileErrorWords(FileError e);

enum class OpenMode {
  kExisting,   // the file must exist
  kCreate,     // created empty when absent; an existing file is never shortened
  kCreateNew,  // created empty; kAlreadyExists when anything has that name (a link too)
};

// What tells one state of a file from another without reading it: a file written since (by
// this program or another) has another stamp. Compared, never shown.
struct FileStamp {
  bool exists = false;
  long long size = 0;
  long long modifiedNs = 0;
  long long changedNs = 0;  // the inode's change time, which no program can set back
  unsigned long long inode = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct DirEntry {
  std::string name;
  bool isDirectory = false;
};

// Slots 1 to 3 hold the programs' files; the slots after them let one change hold the locks of
// several diaries at once (a meal logged for several persons); the last two belong to the
// diary's index file and to the entries a diary reads on first use.
inline constexpr int kFileSlots = 18;
inline constexpr int kDiaryIndexSlot = kFileSlots - 1;
inline constexpr int kDiaryEntrySlot = kFileSlots;
inline constexpr int kSharedDiarySlots = kFileSlots - 2;  // slots 4 on for several diaries

class FileSystem {
 public:
  // currentDir: the host directory that relative DOS paths start from.
  explicit FileSystem(std::string currentDir = ".");
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  const std::string& currentDir() const { return currentDir_; }

  // "\" becomes "/", a drive prefix such as "C:" is dropped (the path then starts at "/"),
  // anything else is relative to the current directory. Each component that exists under
  // another case is found as DOS would find it; the rest stays as given.
  std::string HostPath(std::string_view dosPath) const;

  // Opens the file for reading and closes it again: only its existence is tested (a link to it
  // counts; a FIFO, device or socket is refused at once).
  FileError Probe(std::string_view dosPath);
  // Opens a record file in a slot (1 to 3), closing what the slot held.
  FileError Open(int slot, std::string_view dosPath, int recordLength, OpenMode mode);
  void Close(int slot);
  void CloseAll();
  bool IsOpen(int slot) const;
  // The DOS path the slot was opened under ("" when closed).
  std::string SlotPath(int slot) const;
  // Reads record n (from 1) whole; a record not wholly in the file is kPastEnd.
  FileError Read(int slot, long record, std::string& out);
  // Writes record n with one pwrite (bytes are cut or blank-padded to the record length);
  // writing behind the end grows the file.
  FileError Write(int slot, long record, std::string_view bytes);
  // Reads `count` records from record `first` (from 1) with one pread: out holds the whole
  // records among them that the file holds (fewer only at the file's end; a part record there
  // is left out). kPastEnd when the file holds none of them. One read.
  FileError ReadRecords(int slot, long first, long count, std::string& out);
  // Writes consecutive records from record `first` with one pwrite: the bytes are blank-padded
  // to whole records. One write, for the counters and the fault injection alike.
  FileError WriteRecords(int slot, long first, std::string_view bytes);
  // Whole records the file in the slot holds now (0 when closed).
  long RecordCount(int slot) const;
  // The file's length in bytes (-1 when closed); a file cut inside a record shows here.
  long long ByteSize(int slot) const;

  // An advisory write lock on the whole file in the slot, waited for when another program (or
  // another FileSystem of this process: the locks belong to the open file, not the process)
  // holds it. Held for one operation of the records layer, never across a key wait. A write
  // operation takes it for what it re-reads and writes; a reader takes it only where it must
  // not meet another program's change half made (the diary's load, whose entries are appended
  // record by record), and then waits at most for that one change. Closing the slot releases
  // it. Taken again through the same slot (an operation built of smaller locked ones) it is
  // held until the outermost Unlock.
  FileError Lock(int slot);
  // The same lock, waited for at most `milliseconds`: kLocked when another program still holds
  // it then. For a change that holds several files' locks at once, which must never wait
  // without end for one while it holds the others.
  FileError LockWithin(int slot, int milliseconds);
  void Unlock(int slot);
  // Asked when a signal interrupts the wait for a lock: true gives the wait up
  // (kLockInterrupted), so that a program waiting for a stopped one can still be ended.
  void SetLockWaitInterrupt(std::function<bool()> interrupted) {
    lockWaitInterrupted_ = std::move(interrupted);
  }

  FileError List(std::string_view dosDir, std::vector<DirEntry>& out) const;
  bool Exists(std::string_view dosPath) const;
  // The file's stamp (exists false when nothing is there); a link is not followed.
  FileStamp Stamp(std::string_view dosPath) const;
  // The stamp of the file open in the slot (exists false when the slot is closed).
  FileStamp SlotStamp(int slot) const;
  bool IsDirectory(std::string_view dosPath) const;
  FileError MakeDirectory(std::string_view dosPath);
  // Appends the bytes to the file (created when absent), straight to the file.
  FileError Append(std::string_view dosPath, std::string_view bytes);
  // Makes dosLink a symbolic link to the host path target (for the installer).
  FileError Link(std::string_view hostTarget, std::string_view dosLink);

  // Every open and every write is counted and then put to the fault source, when one is set:
  // what it answers other than kNone fails the operation. The tests' fault injection
  // (tests/support/file_faults) is such a source.
  enum class FaultOp { kOpen, kWrite };
  using FaultSource = std::function<FileError(FaultOp op, long count)>;
  void SetFaultSource(FaultSource source) { faultSource_ = std::move(source); }
  const FaultSource& faultSource() const { return faultSource_; }
  // File modes do not stop the superuser: for tests run as root this makes the file at the
  // host path answer this file system's opens as if its mode took away reading (and writing)
  // or only writing, as the kernel answers an ordinary user.
  void EmulateMode(const std::string& hostPath, bool readable, bool writable);
  long opens() const { return opens_; }
  long writes() const { return writes_; }
  long reads() const { return reads_; }

 private:
  struct Slot {
    int fd = -1;
    int recordLength = 0;
    std::string dosPath;
    int lockDepth = 0;  // a lock taken again through the same slot is the same lock
  };
  struct EmulatedMode {
    std::string hostPath;  // resolved (no links, no "..")
    bool readable;
    bool writable;
  };
  // One directory's names as last listed (host name, the DOS name it stands for), kept while
  // the directory's stamps say no name came or went since, so that names looked for in another
  // case (or missing) cost a stat, not a listing each.
  struct ListedDirectory {
    std::string hostDir;
    unsigned long long inode = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool settled = false;  // old enough to be trusted at the next look-up
    std::vector<std::pair<std::string, std::string>> names;
  };
  // The host name in hostDir that stands for name whatever its case, or "" when none does.
  std::string NameIgnoringCase(const std::string& hostDir, std::string_view name) const;
  FileError CheckFault(FaultOp op);
  // ::open, retried on EINTR, with the emulated modes applied; never blocking, and never
  // through a symbolic link unless followLink.
  int OpenHost(const std::string& host, int flags, bool followLink = false) const;
  FileError OpenClassified(const std::string& host, OpenMode mode, int& fd) const;

  std::string currentDir_;
  std::array<Slot, kFileSlots + 1> slots_{};
  FaultSource faultSource_;
  std::vector<EmulatedMode> modes_;
  mutable ListedDirectory listed_;
  std::function<bool()> lockWaitInterrupted_;
  long opens_ = 0;
  long writes_ = 0;
  long reads_ = 0;
};

// Writes a host file whole, as the command-line tools write their output: the bytes go into
// "<hostPath>.part", created exclusively and never through a link, synced, and renamed over
// hostPath only when every byte is in. A link (also a dangling one), a directory, a FIFO, a
// device or a socket at either name is refused without blocking and left as it is; a plain
// "<hostPath>.part" (left by a run stopped part-way) is replaced. On any failure the part file
// is removed and hostPath is as it was. A full disk and the file size limit are kDiskFull.
struct WholeFileWrite {
  FileError error = FileError::kNone;
  bool atPartFile = false;  // the fault was with "<hostPath>.part", not hostPath itself
};
WholeFileWrite WriteHostFileWhole(const std::string& hostPath, std::string_view bytes);

// The same a part at a time, for output made as it is written: Open makes the part file (by the
// same rules), Write appends to it, Commit syncs it and puts it in hostPath's place; a writer
// not committed (a failed write, or one given up) removes its part file.
class HostFileWriter {
 public:
  HostFileWriter() = default;
  ~HostFileWriter();
  HostFileWriter(const HostFileWriter&) = delete;
  HostFileWriter& operator=(const HostFileWriter&) = delete;
  WholeFileWrite Open(const std::string& hostPath);
  FileError Write(std::string_view bytes);
  WholeFileWrite Commit();
  void Abandon();

 private:
  std::string path_, part_;
  int fd_ = -1;
};

// Holds a slot's lock for the scope of one operation; released early by Release().
class ScopedFileLock {
 public:
  ScopedFileLock(FileSystem& files, int slot) : files_(files), slot_(slot) {
    error_ = files_.Lock(slot_);
  }
  ~ScopedFileLock() { Release(); }
  ScopedFileLock(const ScopedFileLock&) = delete;
  ScopedFileLock& operator=(const ScopedFileLock&) = delete;
  // kNone when the lock is held.
  FileError error() const { return error_; }
  void Release() {
    if (error_ == FileError::kNone && !released_) files_.Unlock(slot_);
    released_ = true;
  }

 private:
  FileSystem& files_;
  int slot_;
  FileError error_;
  bool released_ = false;
};

}  // namespace nutra

#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"

namespace nutra {
namespace {

// Two names of code page 437 bytes that DOS takes for one: the same whatever the case of their
// letters (u-umlaut and U-umlaut too).
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Cp437Capital(static_cast<uint8_t>(a[i])) != Cp437Capital(static_cast<uint8_t>(b[i])))
      return false;
  }
  return true;
}

// A host file name as the DOS name it stands for: a UTF-8 name whose characters code page 437
// holds as those bytes ("MÜLL2.LOG"), any other name as its bytes (also a name that an older
// version of the suite wrote in code page 437 bytes).
std::string DosNameOf(const std::string& hostName) {
  std::string bytes;
  return Utf8ToCp437Bytes(hostName, bytes) ? bytes : hostName;
}

// The host name for a DOS name: its code page 437 letters in UTF-8, so that every name the
// suite makes is valid UTF-8 (ASCII stays as it is).
std::string HostNameOf(std::string_view dosName) {
  std::string out;
  for (char c : dosName)
    out += static_cast<uint8_t>(c) < 0x80 ? std::string(1, c) : Cp437ToUtf8(std::string(1, c));
  return out;
}

// A name that is there, whatever it is: a dangling symbolic link exists too, so nothing is ever
// created through one.
bool HostExists(const std::string& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

bool HostIsDir(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentOf(const std::string& p) {
  size_t slash = p.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

// The one place where errno becomes a failure kind.
FileError FromErrno(int err) {
  switch (err) {
    case ENOENT:
      return FileError::kNotFound;
    case ENOTDIR:
      return FileError::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return FileError::kTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBADF:
      return FileError::kPermissionDenied;
    case EISDIR:
      return FileError::kAccessError;
    case EEXIST:
      return FileError::kAlreadyExists;
    case ELOOP:  // O_NOFOLLOW met a link
      return FileError::kSymbolicLink;
    case ENXIO:  // a socket, or a FIFO nobody reads
    case ENODEV:
      return FileError::kNotRegularFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileError::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return FileError::kBadFileName;
    default:
      return FileError::kDeviceIo;
  }
}

}  // namespace

const char* FileErrorWords(FileError e) {
  switch (e) {
    case FileError::kNone:
      return "No error";
    case FileError::kNotFound:
      return "File not found";
    case FileError::kTooManyFiles:
      return "Too many files";
    case FileError::kPathNotFound:
      return "Path not found";
    case FileError::kDeviceFault:
      return "Device fault";
    case FileError::kBadFileName:
      return "Bad file name";
    case FileError::kDeviceIo:
      return "Device I/O error";
    case FileError::kDiskFull:
      return "Disk full";
    case FileError::kPastEnd:
      return "Input past end";
    case FileError::kPermissionDenied:
      return "Permission denied";
    case FileError::kAccessError:
      return "Path/File access error";
    case FileError::kAlreadyExists:
      return "File already exists";
    case FileError::kNotRegularFile:
      return "Not a plain file (a FIFO, device or socket is in its place)";
    case FileError::kSymbolicLink:
      return "Symbolic link refused (a data file must be a plain file)";
    case FileError::kChanged:
      return "Changed by another program; nothing was written";
    case FileError::kLockInterrupted:
      return "Interrupted while waiting for another program to finish with the file";
    case FileError::kLocked:
      return "Locked by another program";
  }
  return "Unknown error";
}

FileSystem::FileSystem(std::string currentDir) : currentDir_(std::move(currentDir)) {
  if (currentDir_.empty()) currentDir_ = ".";
}

FileSystem::~FileSystem() {
  CloseAll();
}

std::string FileSystem::HostPath(std::string_view dosPath) const {
  std::string s(dosPath);
  std::replace(s.begin(), s.end(), '\\', '/');
  bool absolute = false;
  if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) {
    s.erase(0, 2);
    absolute = true;
  }
  if (!s.empty() && s[0] == '/') absolute = true;
  std::string host = absolute ? std::string("/") : currentDir_;
  bool missing = false;  // once a component is missing, the rest is taken as given
  size_t pos = 0;
  while (pos <= s.size()) {
    size_t slash = s.find('/', pos);
    if (slash == std::string::npos) slash = s.size();
    std::string comp = s.substr(pos, slash - pos);
    pos = slash + 1;
    if (comp.empty()) continue;
    std::string base = host;
    if (base.empty() || base.back() != '/') base += '/';
    if (comp == "." || comp == ".." || missing) {
      host = base + comp;
      continue;
    }
    std::string exact = base + HostNameOf(comp);
    if (HostExists(exact)) {
      host = exact;
      continue;
    }
    if (base + comp != exact && HostExists(base + comp)) {  // a name in code page 437 bytes
      host = base + comp;
      continue;
    }
    const std::string found = NameIgnoringCase(host, comp);
    if (found.empty()) {
      missing = true;
      host = exact;
    } else {
      host = base + found;
    }
  }
  // Keep a trailing slash so that a directory path stays one.
  if (!s.empty() && s.back() == '/' && host.back() != '/') host += '/';
  return host;
}

namespace {

long long NsOf(const struct timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A listing may be kept only while its directory's change time is older than the listing by
// more than the coarsest clock a file system stamps with: a change in the same tick as the
// listing could otherwise leave the stamps as they were.
constexpr long long kSettledNs = 2000000000LL;

}  // namespace

std::string FileSystem::NameIgnoringCase(const std::string& hostDir, std::string_view name) const {
  struct stat st {};
  if (::stat(hostDir.c_str(), &st) != 0) return "";
  ListedDirectory& l = listed_;
  const bool same = l.settled && l.hostDir == hostDir && l.inode == st.st_ino &&
                    l.modifiedNs == NsOf(st.st_mtim) && l.changedNs == NsOf(st.st_ctim);
  if (!same) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    l = ListedDirectory{hostDir,
                        static_cast<unsigned long long>(st.st_ino),
                        NsOf(st.st_mtim),
                        NsOf(st.st_ctim),
                        false,
                        {}};
    l.settled = NsOf(now) - std::max(l.modifiedNs, l.changedNs) > kSettledNs;
    DIR* d = ::opendir(hostDir.c_str());
    if (d == nullptr) return "";
    while (dirent* e = ::readdir(d)) l.names.push_back({e->d_name, DosNameOf(e->d_name)});
    ::closedir(d);
  }
  for (const auto& [hostName, dosName] : l.names)
    if (SameIgnoringCase(dosName, name) || SameIgnoringCase(hostName, name)) return hostName;
  return "";
}

FileError FileSystem::CheckFault(FaultOp op) {
  const long count = op == FaultOp::kOpen ? ++opens_ : ++writes_;
  return faultSource_ ? faultSource_(op, count) : FileError::kNone;
}

namespace {
std::string Resolved(const std::string& host) {
  char* r = ::realpath(host.c_str(), nullptr);
  if (r == nullptr) return host;
  std::string out(r);
  std::free(r);
  return out;
}
}  // namespace

void FileSystem::EmulateMode(const std::string& hostPath, bool readable, bool writable) {
  modes_.push_back(EmulatedMode{Resolved(hostPath), readable, writable});
}

int FileSystem::OpenHost(const std::string& host, int flags, bool followLink) const {
  if (!modes_.empty()) {
    const std::string resolved = Resolved(host);
    const int access = flags & O_ACCMODE;
    for (const EmulatedMode& m : modes_) {
      if (m.hostPath != resolved) continue;
      if ((access != O_WRONLY && !m.readable) || (access != O_RDONLY && !m.writable)) {
        errno = EACCES;
        return -1;
      }
    }
  }
  // Never through a symbolic link (a dangling one would create its target anywhere), never
  // waiting on a FIFO or a device, never taking a terminal as the controlling one.
  flags |= O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW);
  int fd = -1;
  do {
    fd = ::open(host.c_str(), flags, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

namespace {
// What an opened name turned out to be: a plain file is kept (in blocking mode again), anything
// else is closed and refused. A directory is refused too unless the caller accepts one.
FileError KeepPlainFile(int& fd, bool directoryIsFine) {
  struct stat st {};
  FileError e = FileError::kNone;
  if (::fstat(fd, &st) != 0) {
    e = FromErrno(errno);
  } else if (S_ISDIR(st.st_mode)) {
    e = directoryIsFine ? FileError::kNone : FileError::kAccessError;
  } else if (!S_ISREG(st.st_mode)) {
    e = FileError::kNotRegularFile;
  }
  if (e != FileError::kNone) {
    ::close(fd);
    fd = -1;
    return e;
  }
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return FileError::kNone;
}
}  // namespace

FileError FileSystem::OpenClassified(const std::string& host, OpenMode mode, int& fd) const {
  int create = mode == OpenMode::kCreate      ? O_CREAT
               : mode == OpenMode::kCreateNew ? O_CREAT | O_EXCL
                                              : 0;
  fd = OpenHost(host, O_RDWR | create);
  if (fd < 0 && mode != OpenMode::kCreateNew &&
      (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A read-only file can still be read; writing it then reports the lack of permission.
    int saved = errno;
    if (HostExists(host)) fd = OpenHost(host, O_RDONLY);
    if (fd < 0) errno = saved;
  }
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT && !HostIsDir(ParentOf(host))) return FileError::kPathNotFound;
    return FromErrno(err);
  }
  return KeepPlainFile(fd, false);
}

FileError FileSystem::Probe(std::string_view dosPath) {
  if (FileError f = CheckFault(FaultOp::kOpen); f != FileError::kNone) return f;
  std::string host = HostPath(dosPath);
  // Only what is there counts: a link to a program (the installer links them) is found; a data
  // file behind a link is refused by the open that follows.
  int fd = OpenHost(host, O_RDONLY, true);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT && !HostIsDir(ParentOf(host))) return FileError::kPathNotFound;
    return FromErrno(err);
  }
  // A directory passes (the open that follows tells it apart); a FIFO or device does not.
  if (FileError e = KeepPlainFile(fd, true); e != FileError::kNone) return e;
  ::close(fd);
  return FileError::kNone;
}

FileError FileSystem::Open(int slot, std::string_view dosPath, int recordLength, OpenMode mode) {
  if (slot < 1 || slot > kFileSlots || recordLength <= 0) return FileError::kBadFileName;
  Close(slot);
  if (FileError f = CheckFault(FaultOp::kOpen); f != FileError::kNone) return f;
  int fd = -1;
  FileError e = OpenClassified(HostPath(dosPath), mode, fd);
  if (e != FileError::kNone) return e;
  slots_[slot] = Slot{fd, recordLength, std::string(dosPath)};
  return FileError::kNone;
}

void FileSystem::Close(int slot) {
  if (slot < 1 || slot > kFileSlots) return;
  if (slots_[slot].fd >= 0) ::close(slots_[slot].fd);
  slots_[slot] = Slot{};
}

void FileSystem::CloseAll() {
  for (int s = 1; s <= kFileSlots; ++s) Close(s);
}

bool FileSystem::IsOpen(int slot) const {
  return slot >= 1 && slot <= kFileSlots && slots_[slot].fd >= 0;
}

std::string FileSystem::SlotPath(int slot) const {
  return IsOpen(slot) ? slots_[slot].dosPath : "";
}

namespace {

// One pwrite of the bytes at the offset (continued when the kernel takes part of them).
FileError WriteWhole(int fd, off_t offset, const std::string& bytes) {
  struct stat before {};
  if (::fstat(fd, &before) != 0) return FromErrno(errno);
  size_t put = 0;
  while (put < bytes.size()) {
    ssize_t n =
        ::pwrite(fd, bytes.data() + put, bytes.size() - put, offset + static_cast<off_t>(put));
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      // A full disk or the file size limit (SIGXFSZ is ignored, so that is EFBIG) stopped the
      // record part-way: the file goes back to what it was, never a part of a record behind the
      // last whole one. (Overwriting inside the file needs no new space, so it cannot stop so.)
      if (put > 0 && offset + static_cast<off_t>(put) > before.st_size) {
        int ignored = ::ftruncate(fd, before.st_size);
        (void)ignored;
      }
      return FromErrno(err);
    }
    put += static_cast<size_t>(n);
  }
  return FileError::kNone;
}

}  // namespace

FileError FileSystem::Read(int slot, long record, std::string& out) {
  out.clear();
  if (!IsOpen(slot)) return FileError::kBadFileName;
  ++reads_;
  const Slot& s = slots_[slot];
  if (record < 1) return FileError::kPastEnd;
  out.assign(static_cast<size_t>(s.recordLength), ' ');
  off_t offset = static_cast<off_t>(record - 1) * s.recordLength;
  size_t got = 0;
  while (got < out.size()) {
    ssize_t n = ::pread(s.fd, out.data() + got, out.size() - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return FromErrno(errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got < out.size()) {
    out.clear();
    return FileError::kPastEnd;
  }
  return FileError::kNone;
}

FileError FileSystem::Write(int slot, long record, std::string_view bytes) {
  if (!IsOpen(slot)) return FileError::kBadFileName;
  if (FileError f = CheckFault(FaultOp::kWrite); f != FileError::kNone) return f;
  const Slot& s = slots_[slot];
  if (record < 1) return FileError::kBadFileName;
  std::string rec(bytes.substr(0, static_cast<size_t>(s.recordLength)));
  rec.resize(static_cast<size_t>(s.recordLength), ' ');
  return WriteWhole(s.fd, static_cast<off_t>(record - 1) * s.recordLength, rec);
}

FileError FileSystem::ReadRecords(int slot, long first, long count, std::string& out) {
  out.clear();
  if (!IsOpen(slot)) return FileError::kBadFileName;
  ++reads_;
  const Slot& s = slots_[slot];
  if (first < 1 || count < 1) return FileError::kPastEnd;
  out.resize(static_cast<size_t>(count) * static_cast<size_t>(s.recordLength));
  off_t offset = static_cast<off_t>(first - 1) * s.recordLength;
  size_t got = 0;
  while (got < out.size()) {
    ssize_t n = ::pread(s.fd, out.data() + got, out.size() - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      out.clear();
      return FromErrno(errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  out.resize(got - got % static_cast<size_t>(s.recordLength));
  return out.empty() ? FileError::kPastEnd : FileError::kNone;
}

FileError FileSystem::WriteRecords(int slot, long first, std::string_view bytes) {
  if (!IsOpen(slot)) return FileError::kBadFileName;
  if (FileError f = CheckFault(FaultOp::kWrite); f != FileError::kNone) return f;
  const Slot& s = slots_[slot];
  if (first < 1 || bytes.empty()) return FileError::kBadFileName;
  const size_t length = static_cast<size_t>(s.recordLength);
  std::string recs(bytes);
  recs.resize((recs.size() + length - 1) / length * length, ' ');
  return WriteWhole(s.fd, static_cast<off_t>(first - 1) * s.recordLength, recs);
}

long long FileSystem::ByteSize(int slot) const {
  if (!IsOpen(slot)) return -1;
  struct stat st {};
  if (::fstat(slots_[slot].fd, &st) != 0) return -1;
  return static_cast<long long>(st.st_size);
}

FileError FileSystem::Lock(int slot) {
  if (!IsOpen(slot)) return FileError::kBadFileName;
  // Open file description locks: two FileSystems of one process exclude each other as two
  // processes do, and closing another descriptor of the file never drops the lock.
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;  // the whole file, also what is appended while it is held
  if (slots_[slot].lockDepth > 0) {
    ++slots_[slot].lockDepth;
    return FileError::kNone;
  }
  while (::fcntl(slots_[slot].fd, F_OFD_SETLKW, &fl) != 0) {
    if (errno != EINTR) return FromErrno(errno);
    if (lockWaitInterrupted_ && lockWaitInterrupted_()) return FileError::kLockInterrupted;
  }
  slots_[slot].lockDepth = 1;
  return FileError::kNone;
}

FileError FileSystem::LockWithin(int slot, int milliseconds) {
  if (!IsOpen(slot)) return FileError::kBadFileName;
  if (slots_[slot].lockDepth > 0) {
    ++slots_[slot].lockDepth;
    return FileError::kNone;
  }
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  constexpr int kStepMs = 10;
  for (int waited = 0;; waited += kStepMs) {
    if (::fcntl(slots_[slot].fd, F_OFD_SETLK, &fl) == 0) break;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return FromErrno(errno);
    if (waited >= milliseconds) return FileError::kLocked;
    if (lockWaitInterrupted_ && lockWaitInterrupted_()) return FileError::kLockInterrupted;
    struct timespec step {
      0, kStepMs * 1000000L
    };
    ::nanosleep(&step, nullptr);
  }
  slots_[slot].lockDepth = 1;
  return FileError::kNone;
}

void FileSystem::Unlock(int slot) {
  if (!IsOpen(slot) || slots_[slot].lockDepth == 0) return;
  if (--slots_[slot].lockDepth > 0) return;
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  ::fcntl(slots_[slot].fd, F_OFD_SETLK, &fl);
}

long FileSystem::RecordCount(int slot) const {
  if (!IsOpen(slot)) return 0;
  struct stat st {};
  if (::fstat(slots_[slot].fd, &st) != 0) return 0;
  return static_cast<long>(st.st_size / slots_[slot].recordLength);
}

FileError FileSystem::List(std::string_view dosDir, std::vector<DirEntry>& out) const {
  out.clear();
  std::string host = dosDir.empty() ? currentDir_ : HostPath(dosDir);
  DIR* d = ::opendir(host.c_str());
  if (d == nullptr) return errno == ENOENT ? FileError::kPathNotFound : FromErrno(errno);
  std::string base = host.back() == '/' ? host : host + "/";
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    out.push_back(DirEntry{DosNameOf(name), HostIsDir(base + name)});
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
    std::string ua = a.name, ub = b.name;
    for (auto& c : ua) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (auto& c : ub) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ua < ub;
  });
  return FileError::kNone;
}

bool FileSystem::Exists(std::string_view dosPath) const {
  return HostExists(HostPath(dosPath));
}

namespace {

FileStamp StampOf(const struct stat& st) {
  FileStamp stamp;
  stamp.exists = true;
  stamp.size = static_cast<long long>(st.st_size);
  stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  stamp.changedNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  stamp.inode = static_cast<unsigned long long>(st.st_ino);
  return stamp;
}

}  // namespace

FileStamp FileSystem::Stamp(std::string_view dosPath) const {
  struct stat st {};
  if (::lstat(HostPath(dosPath).c_str(), &st) != 0) return {};
  return StampOf(st);
}

FileStamp FileSystem::SlotStamp(int slot) const {
  struct stat st {};
  if (!IsOpen(slot) || ::fstat(slots_[slot].fd, &st) != 0) return {};
  return StampOf(st);
}

bool FileSystem::IsDirectory(std::string_view dosPath) const {
  return HostIsDir(HostPath(dosPath));
}

FileError FileSystem::MakeDirectory(std::string_view dosPath) {
  std::string host = HostPath(dosPath);
  if (HostIsDir(host)) return FileError::kNone;
  if (::mkdir(host.c_str(), 0755) != 0) return FromErrno(errno);
  return FileError::kNone;
}

FileError FileSystem::Append(std::string_view dosPath, std::string_view bytes) {
  if (FileError f = CheckFault(FaultOp::kWrite); f != FileError::kNone) return f;
  std::string host = HostPath(dosPath);
  int fd = OpenHost(host, O_WRONLY | O_APPEND | O_CREAT);
  if (fd < 0) return FromErrno(errno);
  if (FileError e = KeepPlainFile(fd, false); e != FileError::kNone) return e;
  // Two programs printing at once: each line goes in whole, after the other's.
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  while (::fcntl(fd, F_OFD_SETLKW, &fl) != 0 && errno == EINTR) {
  }
  struct stat before {};
  ::fstat(fd, &before);
  size_t put = 0;
  FileError result = FileError::kNone;
  while (put < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = FromErrno(errno);
      if (put > 0) {
        int ignored = ::ftruncate(fd, before.st_size);  // no part of a line is left behind
        (void)ignored;
      }
      break;
    }
    put += static_cast<size_t>(n);
  }
  ::close(fd);
  return result;
}

FileError FileSystem::Link(std::string_view hostTarget, std::string_view dosLink) {
  std::string link = HostPath(dosLink);
  if (::symlink(std::string(hostTarget).c_str(), link.c_str()) != 0) return FromErrno(errno);
  return FileError::kNone;
}

namespace {

// What stands at a host path, looked at without following a link: kNone for nothing or a
// plain file.
FileError PlainOrAbsent(const std::string& host) {
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) return errno == ENOENT ? FileError::kNone : FromErrno(errno);
  if (S_ISLNK(st.st_mode)) return FileError::kSymbolicLink;
  if (S_ISDIR(st.st_mode)) return FileError::kAccessError;
  if (!S_ISREG(st.st_mode)) return FileError::kNotRegularFile;
  return FileError::kNone;
}

// Every byte written at the end of the file.
FileError WriteAll(int fd, std::string_view bytes) {
  size_t put = 0;
  while (put < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FromErrno(errno);
    put += static_cast<size_t>(n);
  }
  return FileError::kNone;
}

}  // namespace

HostFileWriter::~HostFileWriter() {
  Abandon();
}

WholeFileWrite HostFileWriter::Open(const std::string& hostPath) {
  Abandon();
  path_ = hostPath;
  part_ = hostPath + ".part";
  if (FileError e = PlainOrAbsent(path_); e != FileError::kNone) return {e, false};
  if (FileError e = PlainOrAbsent(part_); e != FileError::kNone) return {e, true};
  if (::unlink(part_.c_str()) != 0 && errno != ENOENT) return {FromErrno(errno), true};
  int fd = -1;
  do {
    fd = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT && !HostIsDir(ParentOf(part_))) return {FileError::kPathNotFound, false};
    return {FromErrno(err), true};  // EEXIST: something took the name meanwhile
  }
  FileError e = KeepPlainFile(fd, false);
  if (e != FileError::kNone) {
    ::unlink(part_.c_str());
    return {e, false};
  }
  fd_ = fd;
  return {};
}

FileError HostFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0) return FileError::kBadFileName;
  FileError e = WriteAll(fd_, bytes);
  if (e != FileError::kNone) Abandon();
  return e;
}

WholeFileWrite HostFileWriter::Commit() {
  if (fd_ < 0) return {FileError::kBadFileName, true};
  FileError e = ::fsync(fd_) == 0 ? FileError::kNone : FromErrno(errno);
  ::close(fd_);
  fd_ = -1;
  // Looked at again just before the rename, which would replace whatever is there.
  if (e == FileError::kNone) e = PlainOrAbsent(path_);
  if (e == FileError::kNone && ::rename(part_.c_str(), path_.c_str()) != 0) e = FromErrno(errno);
  if (e != FileError::kNone) ::unlink(part_.c_str());
  return {e, false};
}

void HostFileWriter::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(part_.c_str());
}

WholeFileWrite WriteHostFileWhole(const std::string& hostPath, std::string_view bytes) {
  HostFileWriter w;
  WholeFileWrite r = w.Open(hostPath);
  if (r.error != FileError::kNone) return r;
  if (FileError e = w.Write(bytes); e != FileError::kNone) return {e, false};
  return w.Commit();
}

}  // namespace nutra

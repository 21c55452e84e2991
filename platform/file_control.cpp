// platform/file_control.cpp: advisory locks over flock(2), sync over fsync(2), cuts
// over ftruncate(2).
#include "platform/file_control.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/record_io.h"

namespace wr {

bool lockUnitExclusive(int unit) {
  const int fd = rio::descriptorOf(unit);
  // A unit without a descriptor has nothing to lock and counts as success, so true alone does not
  // prove that a lock is held.
  if (fd < 0) return true;
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool notRegularFile(const std::string& name) {
  struct stat sb;
  return ::stat(name.c_str(), &sb) == 0 && !S_ISREG(sb.st_mode);
}

bool fileLockHeld(const std::string& name) {
  // Checked before the open, because opening a FIFO or a device can block or have side effects.
  if (notRegularFile(name)) return false;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // The probe tries to take the lock itself. flock belongs to the open file, so this separate open
  // also conflicts with a lock held by this same process; a lock won here goes with the close.
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

void unlockUnit(int unit) {
  const int fd = rio::descriptorOf(unit);
  if (fd >= 0) ::flock(fd, LOCK_UN);
}

int syncUnit(int unit) {
  const int fd = rio::descriptorOf(unit);
  if (fd < 0) return 26;
  return ::fsync(fd) == 0 ? 0 : 38;
}

int cutUnit(int unit, long long bytes) {
  const int fd = rio::descriptorOf(unit);
  if (fd < 0) return 26;
  struct stat sb;
  if (::fstat(fd, &sb) != 0) return 38;
  // Only ever shortens: ftruncate would pad a shorter file with zeros, so a 100-byte file cut at
  // 4096 stays at 100.
  if (sb.st_size <= bytes) return 0;
  return ::ftruncate(fd, static_cast<off_t>(bytes)) == 0 ? 0 : 38;
}

int createFileExclusive(const std::string& name, std::string* reason) {
  // O_EXCL makes the existence check and the creation one step, so of two processes racing for a
  // name only one gets 0.
  const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) return 1;
  if (fd < 0) {
    if (reason != nullptr) *reason = std::strerror(errno);
    return -1;
  }
  ::close(fd);
  return 0;
}

void removeFileIfPresent(const std::string& name) { ::unlink(name.c_str()); }

// Returns the descriptor that carries the lock, -1 when another holder has it, or -2 on other
// failures. The caller must keep the descriptor open, since closing it gives up the lock.
int lockByName(const std::string& lockFile) {
  // A lock taken on a lock file that its holder removed meanwhile guards
  // nothing: the lock counts only while the name still leads to it.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = ::open(lockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (fd < 0) return -2;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Noted before close, which may change errno.
      const bool busy = errno == EWOULDBLOCK;
      ::close(fd);
      return busy ? -1 : -2;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      return fd;
    }
    ::close(fd);
  }
  return -2;
}

// The name is removed while the lock is still held, and only if it still leads to the locked file;
// otherwise a newer holder's lock file would be deleted.
void unlockByName(int handle, const std::string& lockFile) {
  if (handle < 0) return;
  struct stat held {};
  struct stat named {};
  if (::fstat(handle, &held) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    ::unlink(lockFile.c_str());
  }
  ::close(handle);
}

// Leaves the lock file in place for the next lockByName to open.
void dropLockByName(int handle) {
  if (handle >= 0) ::close(handle);
}

int publishFile(const std::string& from, const std::string& to, const std::string& backup) {
  struct stat existing {};
  if (::stat(to.c_str(), &existing) == 0) {
    // The backup is a second name of the old file, so `to` is never missing.
    ::unlink(backup.c_str());
    if (::link(to.c_str(), backup.c_str()) != 0 && ::rename(to.c_str(), backup.c_str()) != 0)
      return -1;
  }
  // rename replaces the target in one step but works only within one file system.
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

// Syncing a file does not cover its folder entry; this makes a preceding create or rename durable.
int syncFolderOf(const std::string& name) {
  const std::string folder = std::filesystem::path(name).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 26;
  // A file system that cannot sync a folder (EINVAL) keeps its entries
  // without being asked.
  const int st = ::fsync(fd) == 0 || errno == EINVAL ? 0 : 38;
  ::close(fd);
  return st;
}

}  // namespace wr

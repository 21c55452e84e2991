// platform/file_control.cpp: advisory locks over flock(2), sync over fsync(2).
#include "platform/file_control.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/record_io.h"

namespace wr {

bool lockUnitExclusive(int unit) {
  const int fd = rio::descriptorOf(unit);
  if (fd < 0) return true;
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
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

int createFileExclusive(const std::string& name) {
  const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? 1 : -1;
  ::close(fd);
  return 0;
}

void removeFileIfPresent(const std::string& name) { ::unlink(name.c_str()); }

}  // namespace wr

// platform/word_file.cpp: word files over open(2), pread(2) and pwrite(2);
// reserved memory over mmap(2); memory status from sysinfo(2).
#include "platform/word_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wr::wordfile {
namespace {

// Wraps file and memory system calls so that failure shows in the return value, with the errno
// value in a reference parameter that is cleared on entry. The descriptor from open belongs to the
// caller, who passes it to the other calls and ends it with close. Both transfers run through one
// loop that names its own offset, so the file position plays no part in them. A reserved block
// must be released with the rounded size that was written back.
int openCode(int err) {
  switch (err) {
    case ENOENT: return -11;
    case EEXIST: return -12;
    case EACCES:
    case EPERM: return -15;
    case EROFS: return -18;
    case ENOSPC:
    case EDQUOT: return -7;
    case EISDIR:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return -14;
    case EMFILE:
    case ENFILE: return -13;
    default: return -1;
  }
}

}  // namespace

int open(const std::string& name, int mode, int& err) {
  err = 0;
  int flags = O_CLOEXEC;
  mode_t perm = 0666;
  switch (mode) {
    case 1: flags |= O_RDWR | O_CREAT | O_EXCL; break;
    case 2: flags |= O_RDWR; break;
    case 3: flags |= O_RDWR | O_CREAT; break;
    case 5: flags |= O_RDWR | O_CREAT | O_EXCL; perm = 0600; break;
    case 6: flags |= O_RDONLY; break;
    // Returned directly, not through openCode, which would turn EINVAL into -14, the code of a
    // malformed name.
    default: err = EINVAL; return -1;
  }
  const int fd = ::open(name.c_str(), flags, perm);
  if (fd < 0) {
    err = errno;
    return openCode(err);
  }
  struct stat st{};
  // A read-only open of a directory succeeds, so mode 6 could hand back a descriptor that cannot
  // be read as a file. It is closed and reported as -14.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    err = EISDIR;
    return openCode(err);
  }
  if (mode == 5) ::unlink(name.c_str());
  return fd;
}

std::int64_t size(int fd, int& err) {
  err = 0;
  // This moves the file position, which does not disturb readAt and writeAt.
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) {
    err = errno;
    return -1;
  }
  return end;
}

namespace {

// Positioned transfer of bytes, repeating short transfers: a read stops at
// the end of the file, a write when the system moves nothing.
std::int64_t transferAt(bool write, int fd, void* buf, std::int64_t bytes, std::int64_t offset, int& err) {
  err = 0;
  if (offset < 0) {
    err = EINVAL;
    return -1;
  }
  auto* p = static_cast<char*>(buf);
  std::int64_t done = 0;
  while (done < bytes) {
    const auto n = static_cast<std::size_t>(bytes - done);
    // If 10 bytes are asked at offset 100 and 4 move, the next call asks for 6 at offset 104.
    const ssize_t r = write ? ::pwrite(fd, p + done, n, offset + done) : ::pread(fd, p + done, n, offset + done);
    if (r < 0) {
      if (errno == EINTR) continue;
      err = errno;
      // A write that fails part way returns the count so far with err set, so callers must compare
      // it with bytes. A read gives -1 even after some bytes arrived.
      return write && done > 0 ? done : -1;
    }
    if (r == 0) break;
    done += r;
  }
  return done;
}

}  // namespace

std::int64_t readAt(int fd, void* buf, std::int64_t bytes, std::int64_t offset, int& err) {
  return transferAt(false, fd, buf, bytes, offset, err);
}

std::int64_t writeAt(int fd, const void* buf, std::int64_t bytes, std::int64_t offset, int& err) {
  return transferAt(true, fd, const_cast<void*>(buf), bytes, offset, err);
}

int commit(int fd, int& err) {
  err = 0;
  if (::fsync(fd) != 0) {
    err = errno;
    return -1;
  }
  return 0;
}

int close(int fd, int& err) {
  err = 0;
  if (::close(fd) != 0) {
    err = errno;
    return -1;
  }
  return 0;
}

bool exists(const std::string& name) {
  struct stat st{};
  return ::stat(name.c_str(), &st) == 0;
}

bool writable(const std::string& name, int& err) {
  err = 0;
  if (::access(name.c_str(), W_OK) != 0) {
    err = errno;
    return false;
  }
  return true;
}

int remove(const std::string& name, int& err) {
  err = 0;
  if (::unlink(name.c_str()) != 0) {
    err = errno;
    return -1;
  }
  return 0;
}

int rename(const std::string& oldName, const std::string& newName, int& err) {
  err = 0;
  if (::rename(oldName.c_str(), newName.c_str()) != 0) {
    err = errno;
    return -1;
  }
  return 0;
}

std::string errorText(int err) {
  char buf[256] = {};
  // The GNU form returns a pointer that may or may not be buf.
  const char* text = ::strerror_r(err, buf, sizeof buf);
  return text ? std::string(text) : std::string();
}

void* reserveMemory(std::size_t& bytes) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  if (bytes == 0) return nullptr;
  // With 4096-byte pages, 5000 becomes 9095 / 4096 = 2 pages, 8192 bytes, while 4096 stays 4096.
  const std::size_t rounded = (bytes + page - 1) / page * page;
  void* p = ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  // Changed only on success; after a refusal the caller still has the size it asked for.
  bytes = rounded;
  return p;
}

void releaseMemory(void* block, std::size_t bytes) {
  if (block) ::munmap(block, bytes);
}

bool memoryStatus(MemoryStatus& status) {
  struct sysinfo info{};
  if (::sysinfo(&info) != 0) return false;
  // sysinfo counts memory in units of mem_unit bytes; a unit of 0 is taken as 1.
  const auto unit = static_cast<std::int64_t>(info.mem_unit ? info.mem_unit : 1);
  status.totalPhysical = static_cast<std::int64_t>(info.totalram) * unit;
  status.freePhysical = static_cast<std::int64_t>(info.freeram) * unit;
  status.pageFile = static_cast<std::int64_t>(info.totalswap) * unit;
  // Free address space: the address-space limit (or the 47-bit user space)
  // less what the process maps now.
  std::int64_t limit = std::int64_t{1} << 47;
  struct rlimit rl{};
  if (::getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
    limit = static_cast<std::int64_t>(rl.rlim_cur);
  std::int64_t used = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    long pages = 0;
    // The first number in statm is the total mapped size in pages. If it cannot be read, used
    // stays 0 and the whole limit is reported as free.
    if (std::fscanf(f, "%ld", &pages) == 1) used = static_cast<std::int64_t>(pages) * ::sysconf(_SC_PAGESIZE);
    std::fclose(f);
  }
  status.freeAddressSpace = limit > used ? limit - used : 0;
  return true;
}

}  // namespace wr::wordfile

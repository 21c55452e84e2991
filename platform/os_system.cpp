// platform/os_system.cpp: storage, clock, sleep, date, descriptors, error
// texts, directories and commands on POSIX.
#include "platform/os_system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <thread>

// Wraps POSIX calls in routines that keep little state: a map of storage blocks keyed by
// first-element address, the clock's first reading and the error of the last failed open. Storage
// passes through allocateFrom, which enters a block in the map, and release, which takes it out;
// callers hold only an offset from their own array or a plain address, turned back into the map
// key on each call. Descriptor routines swap 0 and 1 to fit the direction of the transfer, and
// both command runners end in spawnAndWait. Nothing here locks the shared state.
extern char** environ;

namespace wr {
namespace {

struct Block {
  // What calloc returned and free needs; the first element may lie a few bytes further on.
  void* raw = nullptr;
  std::size_t bytes = 0;  // usable from the block's first element
};

struct OsSystem {
  // An address inside a block is not a key, so lookups succeed only for the exact first element.
  std::map<std::uintptr_t, Block> blocks;  // by the address of the first element
  std::optional<std::chrono::steady_clock::time_point> clockStart;
};

OsSystem& os() {
  static OsSystem s;
  return s;
}

// A zero-filled block of bytes whose first element lies a whole number of
// elements of `size` bytes from base; its address, 0 when storage runs out.
std::uintptr_t allocateFrom(std::uintptr_t base, std::size_t bytes, std::size_t size) {
  // The extra element leaves room to move the start forward by up to size - 1 bytes.
  void* raw = std::calloc(bytes + size, 1);
  if (!raw) return 0;
  const std::uintptr_t r = reinterpret_cast<std::uintptr_t>(raw);
  // The subtraction may wrap, which does no harm as the sizes used (1, 4, 8) divide the range of
  // the address type. With size 8, base 0x1004 and r 0x2000 the remainder is 4, so start is
  // 0x2004, exactly 0x1000 bytes from base.
  const std::uintptr_t start = r + (base - r) % size;  // start = base (mod size)
  os().blocks[start] = Block{raw, bytes};
  return start;
}

Block* blockAt(std::uintptr_t start) {
  auto it = os().blocks.find(start);
  return it == os().blocks.end() ? nullptr : &it->second;
}

// Frees through raw, since start itself may not be a pointer calloc gave. An address not in the
// map is ignored, so freeing address 0 or an offset of foreign storage does nothing.
void release(std::uintptr_t start) {
  auto it = os().blocks.find(start);
  if (it == os().blocks.end()) return;
  std::free(it->second.raw);
  os().blocks.erase(it);
}

template <class T>
std::uintptr_t startOf(const T* base, std::int64_t offset) {
  return reinterpret_cast<std::uintptr_t>(osElement(base, offset));
}

// Exact only because allocateFrom aligned start to base. For a block below base the difference
// wraps: with 64-bit addresses, 16 bytes below in 8-byte elements gives 2^61 - 2, and osElement's
// multiplication by 8 wraps back to -16.
template <class T>
std::int64_t offsetOf(const T* base, std::uintptr_t start) {
  return static_cast<std::int64_t>((start - reinterpret_cast<std::uintptr_t>(base)) / sizeof(T));
}

// Indexed by tm_wday, where 0 is Sunday; kMonths likewise by tm_mon, where 0 is January.
constexpr std::string_view kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int stdinIfStdout(int d) { return d == 1 ? 0 : d; }
int stdoutIfStdin(int d) { return d == 0 ? 1 : d; }

}  // namespace

// The incoming offset is overwritten without being freed; a block still held there must go through
// OSFREI first.
void OSALLI(int n, const int* base, std::int64_t& offset) {
  offset = 0;
  if (n < 1) return;
  const std::uintptr_t b = reinterpret_cast<std::uintptr_t>(base);
  if (const std::uintptr_t s = allocateFrom(b, static_cast<std::size_t>(n) * 4, 4)) offset = offsetOf(base, s);
}

void OSALLR(int n, int /*unused*/, const double* base, std::int64_t& offset, int& status) {
  status = 0;
  if (n <= 0) {
    OSFREL(base, offset);
    return;
  }
  const std::size_t bytes = static_cast<std::size_t>(n) * 8;
  // The new block is obtained before the old one is touched, so that a failure leaves the caller's
  // data and offset as they were.
  const std::uintptr_t s = allocateFrom(reinterpret_cast<std::uintptr_t>(base), bytes, 8);
  if (s == 0) {
    status = 9999;
    return;
  }
  if (offset != 0) {
    const std::uintptr_t old = startOf(base, offset);
    if (const Block* b = blockAt(old)) {
      // The smaller size bounds the copy both ways: growing from 3 to 5 words copies 24 bytes and
      // leaves words 4 and 5 zero, shrinking drops the tail.
      std::memcpy(reinterpret_cast<void*>(s), reinterpret_cast<const void*>(old), std::min(bytes, b->bytes));
      release(old);
    }
  }
  offset = offsetOf(base, s);
}

void OSFREI(const int* base, std::int64_t& offset) {
  if (offset != 0) release(startOf(base, offset));
  offset = 0;
}

void OSFREL(const double* base, std::int64_t& offset) {
  if (offset != 0) release(startOf(base, offset));
  offset = 0;
}

void OSALLB(std::int64_t n, std::int64_t& address) {
  address = 0;
  if (n < 1) return;
  // With element size 1 no shift is needed, so the address is the one calloc gave and keeps its
  // alignment.
  address = static_cast<std::int64_t>(allocateFrom(0, static_cast<std::size_t>(n), 1));
}

void OSFREB(std::int64_t address) { release(static_cast<std::uintptr_t>(address)); }

std::int64_t OSADDR(const void* array) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(array)); }

// For a block of 40 bytes and index 9, first is 32 and at most (40 - 32) / 4 = 2 words are copied.
// An address in the middle of a block is not found in the map and so is bounded by n and the array
// alone.
void OSCOPY(std::int64_t address, int index, std::span<int> array, int n, int direction) {
  if (address == 0 || index < 1 || n < 1) return;
  std::size_t count = std::min(static_cast<std::size_t>(n), array.size());
  const std::uintptr_t start = static_cast<std::uintptr_t>(address);
  const std::size_t first = static_cast<std::size_t>(index - 1) * 4;
  // A block of ours bounds the copy; another address is the caller's own.
  if (const Block* b = blockAt(start)) count = first >= b->bytes ? 0 : std::min(count, (b->bytes - first) / 4);
  char* block = reinterpret_cast<char*>(start) + first;
  if (direction == 0) {
    std::memcpy(array.data(), block, count * 4);
  } else {
    std::memcpy(block, array.data(), count * 4);
  }
}

// The value passed in is subtracted, so one routine both stamps and measures: 0 passed at 7
// seconds gives 700, and that 700 passed at 12 seconds gives 1200 - 700 = 500.
void OSCLCK(int& value) {
  const auto now = std::chrono::steady_clock::now();
  if (!os().clockStart) os().clockStart = now;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *os().clockStart).count();
  value = static_cast<int>(static_cast<std::int64_t>(seconds) * 100 - value);
}

std::int64_t osSteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int osSleepMilliseconds(int milliseconds) {
  if (milliseconds == 0) return 1000;
  if (milliseconds < 0 || milliseconds > 10000) return 10000;
  return milliseconds;
}

void OSSLEP(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(osSleepMilliseconds(milliseconds)));
}

std::int64_t osNowSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string osDateText(int kind, std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return {};
  char all[64];
  std::snprintf(all, sizeof all, "%.3s %.3s%3d %02d:%02d:%02d %d", kDays[tm.tm_wday % 7].data(),
                kMonths[tm.tm_mon % 12].data(), tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
  const std::string s(all);
  // The cuts below rely on fixed columns: 0 to 10 weekday, month, day and a blank, 11 to 18 the
  // time, 20 to 23 the year. A year without four digits shifts the length from 24, and then only
  // the full text is given.
  if (s.size() != 24) return kind == 5 ? s : std::string();
  switch (kind) {
    case 3:
      return s.substr(0, 11) + s.substr(20, 4);
    case 4:
      return s.substr(11, 8);
    case 5:
      return s;
    default:
      return {};
  }
}

void OSDATE(int kind, std::span<int> chars, int& length) {
  const std::string s = osDateText(kind, osNowSeconds());
  const std::size_t n = std::min(s.size(), chars.size());
  for (std::size_t i = 0; i < n; ++i) chars[i] = static_cast<unsigned char>(s[i]);
  length = static_cast<int>(n);
}

namespace {
// Kept apart from errno, which later calls may overwrite. A successful open does not clear it.
int& lastOpenError() {
  static int e = 0;
  return e;
}
}  // namespace

int OSOPNW(std::span<const int> name, int length) {
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(length, 0)), name.size(), std::size_t{79}});
  std::string path;
  for (std::size_t i = 0; i < n; ++i) path.push_back(static_cast<char>(name[i] & 0xFF));
  // open would stop at a zero byte and take a shorter name, so such a name fails here as a missing
  // file does.
  if (path.empty() || path.find('\0') != std::string::npos) {
    lastOpenError() = ENOENT;
    return -1;
  }
  // O_CLOEXEC keeps the descriptor from passing to the commands started below; O_TRUNC empties an
  // existing file at once.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) lastOpenError() = errno;
  return fd < 0 ? -1 : fd;
}

std::string osOpenErrorText() {
  const int e = lastOpenError();
  return e == 0 ? std::string() : std::string(std::strerror(e));
}

// An empty line, end of input and a read error all give 0, so the caller cannot tell them apart by
// the result.
int OSRDLN(int descriptor, std::span<int> text, int room) {
  const int fd = stdinIfStdout(descriptor);
  const std::size_t limit = std::min(static_cast<std::size_t>(std::max(room, 0)), text.size());
  std::size_t stored = 0;
  char piece[80];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bool end = false;
    for (ssize_t i = 0; i < got; ++i) {
      if (piece[i] == '\n') {
        end = true;
        break;
      }
      // Characters past the limit are still read, so the next call does not begin with the rest of
      // this line.
      if (stored < limit) text[stored++] = static_cast<unsigned char>(piece[i]);
    }
    if (end) break;
  }
  return static_cast<int>(stored);
}

bool osIsTerminal(int descriptor) { return descriptor >= 0 && ::isatty(descriptor) == 1; }

int OSWRTX(int descriptor, std::span<const int> text, int n) {
  if (n <= 0) return n;
  const int fd = stdoutIfStdin(descriptor);
  // write bypasses the stdio buffer; without the flush, text printed earlier could appear after
  // this one.
  if (fd == 1) std::fflush(stdout);
  const std::size_t count = std::min(static_cast<std::size_t>(n), text.size());
  char buffer[80];
  std::size_t used = 0;
  // Sends the buffer on, resuming after a partial write. After an error the remaining bytes of
  // this piece are dropped and the caller's loop goes on; 200 words leave as pieces of 80, 80 and
  // 40.
  auto out = [&] {
    std::size_t done = 0;
    while (done < used) {
      const ssize_t w = ::write(fd, buffer + done, used - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;  // write errors are not reported
      done += static_cast<std::size_t>(w);
    }
    used = 0;
  };
  for (std::size_t i = 0; i < count; ++i) {
    buffer[used++] = static_cast<char>(text[i] & 0xFF);
    if (used == sizeof buffer) out();
  }
  out();
  // The count asked for, even when the array was shorter or a write failed.
  return n;
}

int osWriteBytes(int descriptor, std::span<const char> bytes, long* calls) {
  const int fd = stdoutIfStdin(descriptor);
  if (fd == 1) std::fflush(stdout);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Counted before the call, so interrupted and failed attempts are included.
    if (calls) ++*calls;
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    // A write of nothing sets no errno and would repeat without end, so it is reported as an I/O
    // error.
    if (w == 0) return EIO;
    done += static_cast<std::size_t>(w);
  }
  return 0;
}

long osFileOffset(int descriptor) {
  struct stat sb;
  if (::fstat(descriptor, &sb) != 0 || !S_ISREG(sb.st_mode)) return -1;
  const off_t at = ::lseek(descriptor, 0, SEEK_CUR);
  return at < 0 ? -1 : static_cast<long>(at);
}

int osCutFile(int descriptor, long length) {
  if (length < 0) return EINVAL;
  if (::ftruncate(descriptor, static_cast<off_t>(length)) != 0) return errno;
  // ftruncate does not move the offset: after cutting a file from 100 to 60 bytes, a write still
  // at 100 would leave 40 zero bytes between.
  if (::lseek(descriptor, static_cast<off_t>(length), SEEK_SET) < 0) return errno;
  return 0;
}

int CIOCLF(int descriptor) { return ::close(descriptor) == 0 ? 0 : -1; }

// Characters of field beyond length stay untouched, and a text that fills the whole length has no
// zero byte after it.
void CIOERR(int error, FText field, int length) {
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(length, 0)), field.size());
  const char* text = std::strerror(error);
  const std::size_t k = text ? std::min(std::strlen(text), n) : 0;
  std::copy_n(text ? text : "", k, field.data());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(k), field.begin() + static_cast<std::ptrdiff_t>(n), '\0');
}

std::optional<std::string> osCurrentDirectory() {
  // Buffers of 50, 100, ... 950 characters, the terminator not counted.
  for (std::size_t size = 50; size <= 950; size += 50) {
    std::string buffer(size + 1, '\0');
    if (::getcwd(buffer.data(), buffer.size())) return std::string(buffer.c_str());
    // ERANGE means only that the buffer was too small, so the next size is tried; a path of 120
    // characters fits at 150.
    if (errno != ERANGE) return std::nullopt;
  }
  return std::nullopt;
}

bool osFileAccess(std::string_view path, bool read, bool write) {
  const std::string p(path);
  if (p.empty() || p.find('\0') != std::string::npos) return false;
  int mode = F_OK;
  if (read) mode |= R_OK;
  if (write) mode |= W_OK;
  // access judges by the real user id, not the effective one, and the answer holds only for the
  // moment of the call.
  return ::access(p.c_str(), mode) == 0;
}

namespace {

// Spawns argv (through PATH when `search`), waits unless noWait; the exit
// status, -1 when it could not be started or ended by a signal.
int spawnAndWait(const std::vector<std::string>& words, bool search, bool noWait) {
  if (words.empty() || words[0].empty()) return -1;
  std::vector<char*> argv;
  for (const std::string& w : words) {
    if (w.find('\0') != std::string::npos) return -1;
    // The pointers refer into words, which must outlive the spawn; the const_cast only meets the
    // parameter type.
    argv.push_back(const_cast<char*>(w.c_str()));
  }
  argv.push_back(nullptr);
  std::fflush(nullptr);  // what the program wrote comes before the command's output
  pid_t pid = 0;
  const int rc = search ? posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)
                        : posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return -1;
  // Here 0 means started, not that the command succeeded.
  if (noWait) return 0;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool osRunUserCommand(std::string_view command, bool noWait) {
  if (command.find('\0') != std::string_view::npos) return false;
  // Any exit status counts as started, including the shell's 127 for an unknown command; a
  // waited-for shell ended by a signal gives false.
  return spawnAndWait({"/bin/sh", "-c", std::string(command)}, false, noWait) != -1;
}

int osRunProgram(const std::vector<std::string>& words) { return spawnAndWait(words, true, false); }

// Offsets and addresses handed out earlier no longer refer to storage after this; the remembered
// open error is kept.
void resetOsSystemForTest() {
  for (auto& [start, b] : os().blocks) std::free(b.raw);
  os() = OsSystem{};
}

}  // namespace wr

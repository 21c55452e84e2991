// platform/record_io.cpp: numbered units over POSIX descriptors and stdio streams.
//
// Sequential units run through a stdio stream with a large buffer; direct
// units use pread/pwrite on the descriptor, one call per record.
#include "platform/record_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/fixed_text.h"

namespace wr::rio {
namespace {

constexpr int kFileAlreadyConnected = 21;
constexpr int kBackspaceError = 23;
constexpr int kRecordOutsideRange = 25;
constexpr int kNotOpen = 26;
constexpr int kCloseError = 28;
constexpr int kFileNotFound = 29;
constexpr int kOpenFailure = 30;
constexpr int kMixedAccess = 31;
constexpr int kInvalidUnit = 32;
constexpr int kFramingError = 35;
constexpr int kNoSuchRecord = 36;
constexpr int kRecordLength = 37;
constexpr int kWriteError = 38;
constexpr int kReadError = 39;
constexpr int kNameError = 43;
constexpr int kKeywordError = 45;
constexpr int kReadOnly = 47;
constexpr int kFileExists = 601;

constexpr std::size_t kStreamBuffer = 1 << 16;

enum class LastOp { None, Read, Write };

struct Unit {
  bool connected = false;     // opened on a file
  bool preconnected = false;  // 5 or 6 on the standard streams
  FILE* stream = nullptr;     // sequential units (and preconnected)
  int fd = -1;
  std::string name;           // as opened (trimmed); empty for nameless scratch
  std::string canonical;      // absolute normalised path at open time
  Form form = Form::Formatted;
  Access access = Access::Sequential;
  int recl = 0;
  off_t size = 0;             // direct access: file size as last seen
  bool readOnly = false;
  bool scratch = false;
  bool regular = false;       // a regular file: may be truncated
  bool afterEndfile = false;  // the last read met the end of the file
  bool lineEnded = true;      // the last line read ended with a newline
  LastOp last = LastOp::None;
  char* lineBuf = nullptr;    // getline buffer
  std::size_t lineCap = 0;
  std::vector<char> pad;      // direct access: RECL bytes of padding
};

struct RioState {
  std::array<Unit, kMaxUnit + 1> units;
  RioState() { preconnectStandard(); }
  void preconnectStandard() {
    preconnect(5);
    preconnect(6);
  }
  void preconnect(int n) {
    Unit& u = units[static_cast<std::size_t>(n)];
    std::free(u.lineBuf);  // a preconnected unit's getline buffer
    u = Unit{};
    u.preconnected = true;
    u.stream = n == 5 ? stdin : stdout;
    u.fd = n == 5 ? 0 : 1;
    u.readOnly = n == 5;
  }
};

RioState& rioState() {
  static RioState s;
  return s;
}

bool validUnit(int unit) { return unit >= kMinUnit && unit <= kMaxUnit; }

Unit& unitRef(int unit) { return rioState().units[static_cast<std::size_t>(unit)]; }

std::string upperTrim(std::string_view s) {
  std::string r(trimmedView(s));
  std::size_t b = r.find_first_not_of(' ');
  r.erase(0, b == std::string::npos ? r.size() : b);
  for (char& c : r) c = upperAscii(c);
  return r;
}

std::string absoluteName(std::string_view file) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(file), ec);
  if (ec) p = std::filesystem::absolute(std::filesystem::path(file), ec).lexically_normal();
  return p.string();
}

// The system error of the last failed open, write or close (errno), kept
// for the messages that name the reason.
int& lastErrorNumber() {
  static int e = 0;
  return e;
}

int systemFailure(int status) {
  lastErrorNumber() = errno;
  return status;
}

// Looks up the connection of the unit for an operation: 0 when usable.
int usable(int unit, Unit*& u) {
  if (!validUnit(unit)) return kInvalidUnit;
  u = &unitRef(unit);
  if (!u->connected && !u->preconnected) return kNotOpen;
  return 0;
}

void releaseBuffers(Unit& u) {
  std::free(u.lineBuf);
  u.lineBuf = nullptr;
  u.lineCap = 0;
}

// Closes the system side of a connection; 0 or kCloseError.
int closeConnection(Unit& u, bool keep) {
  int st = 0;
  if (u.stream != nullptr) {
    if (std::fclose(u.stream) != 0) st = systemFailure(kCloseError);
  } else if (u.fd >= 0) {
    if (::close(u.fd) != 0) st = systemFailure(kCloseError);
  }
  u.stream = nullptr;
  u.fd = -1;
  if ((!keep || u.scratch) && !u.name.empty()) {
    if (::unlink(u.name.c_str()) != 0 && errno != ENOENT) st = systemFailure(kCloseError);
  }
  releaseBuffers(u);
  return st;
}

bool writeAllAt(int fd, const char* p, std::size_t n, off_t off) {
  while (n > 0) {
    ssize_t w = ::pwrite(fd, p, n, off);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
    off += w;
  }
  return true;
}

// Reads exactly n bytes at off; returns the count read (short at the end).
std::size_t readAllAt(int fd, char* p, std::size_t n, off_t off, bool& failed) {
  std::size_t got = 0;
  failed = false;
  while (got < n) {
    ssize_t r = ::pread(fd, p + got, n - got, off + static_cast<off_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      failed = true;
      break;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

// Prepares a sequential unit for writing at its current position: the
// record about to be written becomes the last of the file.
bool beginWrite(Unit& u) {
  if (u.last == LastOp::Write) return true;
  if (!u.preconnected) {
    off_t pos = ::ftello(u.stream);
    // A pipe or terminal has no position and nothing after it to cut off.
    const bool unpositioned = pos < 0 && errno == ESPIPE && !u.regular;
    if (!unpositioned) {
      if (pos < 0 || ::fseeko(u.stream, pos, SEEK_SET) != 0) return false;
      if (u.regular) {
        struct stat sb;
        if (::fstat(u.fd, &sb) == 0 && sb.st_size > pos && ::ftruncate(u.fd, pos) != 0) return false;
      }
    }
  }
  u.last = LastOp::Write;
  u.afterEndfile = false;
  return true;
}

bool beginRead(Unit& u) {
  if (u.last == LastOp::Write) {
    if (std::fflush(u.stream) != 0) return false;
    off_t pos = ::ftello(u.stream);
    if (pos >= 0 && ::fseeko(u.stream, pos, SEEK_SET) != 0) return false;
  }
  u.last = LastOp::Read;
  return true;
}

// The status of a sequential read that got nothing: a read error, or the
// end of file (which the unit then remembers).
int nothingRead(Unit& u) {
  const bool err = std::ferror(u.stream) != 0;
  std::clearerr(u.stream);
  if (err) return kReadError;
  u.afterEndfile = true;
  return kEndOfFile;
}

int sequentialCheck(Unit& u, Form form, bool writing) {
  if (u.access != Access::Sequential || u.form != form) return kMixedAccess;
  if (writing && u.readOnly) return kReadOnly;
  if (!writing && u.preconnected && u.fd == 1) return kReadError;
  return 0;
}

void putLength(char* p, std::uint32_t v) {
  p[0] = static_cast<char>(v & 0xff);
  p[1] = static_cast<char>((v >> 8) & 0xff);
  p[2] = static_cast<char>((v >> 16) & 0xff);
  p[3] = static_cast<char>((v >> 24) & 0xff);
}

std::int32_t getLength(const char* p) {
  auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
  return static_cast<std::int32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
}

// Positions a sequential stream at pos after flushing pending output.
bool seekTo(Unit& u, off_t pos) {
  if (std::fflush(u.stream) != 0) return false;
  if (::fseeko(u.stream, pos, SEEK_SET) != 0) return false;
  u.last = LastOp::None;
  u.afterEndfile = false;
  return true;
}

// Start of the formatted record that ends just before pos.
bool previousLineStart(int fd, off_t pos, off_t& start) {
  // The byte at pos-1 ends the previous record (or belongs to a last line
  // without newline); its start follows the newline before it.
  off_t end = pos - 1;  // search [0, end)
  char buf[1 << 14];
  while (end > 0) {
    off_t from = std::max<off_t>(0, end - static_cast<off_t>(sizeof buf));
    std::size_t n = static_cast<std::size_t>(end - from);
    bool failed = false;
    if (readAllAt(fd, buf, n, from, failed) != n || failed) return false;
    for (std::size_t i = n; i > 0; --i) {
      if (buf[i - 1] == '\n') {
        start = from + static_cast<off_t>(i);
        return true;
      }
    }
    end = from;
  }
  start = 0;
  return true;
}

}  // namespace

int open(int unit, const OpenSpec& spec) {
  if (!validUnit(unit)) return kInvalidUnit;
  const std::string status = upperTrim(spec.status);
  const std::string name(trimmedView(spec.file));
  const bool scratch = status == "SCRATCH";
  if (status != "OLD" && status != "NEW" && status != "UNKNOWN" && status != "REPLACE" && !scratch)
    return kKeywordError;
  if (spec.access == Access::Direct && spec.recl <= 0) return kKeywordError;
  if (name.empty() && !scratch) return kNameError;

  if (!name.empty()) {
    int other = unitOf(name);
    if (other != 0 && other != unit) return kFileAlreadyConnected;
  }
  Unit& u = unitRef(unit);
  if (u.connected) (void)close(unit, true);

  int flags = O_CLOEXEC;
  bool readOnly = spec.readOnly;
  int fd = -1;
  std::string keptName = name;
  if (scratch && name.empty()) {
    // In TMPDIR, and in the working directory only when it is unset or
    // blank, as every scratch file of the program.
    const char* dir = std::getenv("TMPDIR");
    std::string templ = dir != nullptr ? std::string(trimmedView(dir)) : std::string();
    if (templ.empty()) templ = ".";
    templ += "/wrscrXXXXXX";
    fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) return systemFailure(kOpenFailure);
    ::unlink(templ.c_str());  // nameless: gone with the descriptor
    keptName.clear();
    readOnly = false;
  } else {
    int mode = readOnly ? O_RDONLY : O_RDWR;
    if (status == "OLD") {
      fd = ::open(name.c_str(), flags | mode);
      if (fd < 0 && !readOnly && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(name.c_str(), flags | O_RDONLY);
        if (fd >= 0) readOnly = true;
      }
      if (fd < 0) return systemFailure(errno == ENOENT ? kFileNotFound : kOpenFailure);
    } else if (status == "NEW") {
      fd = ::open(name.c_str(), flags | mode | O_CREAT | O_EXCL, 0666);
      if (fd < 0) return systemFailure(errno == EEXIST ? kFileExists : kOpenFailure);
    } else if (status == "UNKNOWN") {
      fd = ::open(name.c_str(), flags | mode | O_CREAT, 0666);
      if (fd < 0 && !readOnly && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(name.c_str(), flags | O_RDONLY);
        if (fd >= 0) readOnly = true;
      }
      if (fd < 0) return systemFailure(kOpenFailure);
    } else {  // REPLACE, named SCRATCH
      fd = ::open(name.c_str(), flags | mode | O_CREAT | O_TRUNC, 0666);
      if (fd < 0) return systemFailure(kOpenFailure);
    }
  }

  struct stat sb;
  if (::fstat(fd, &sb) != 0 || S_ISDIR(sb.st_mode)) {
    ::close(fd);
    return systemFailure(kOpenFailure);
  }

  Unit nu;
  nu.connected = true;
  nu.fd = fd;
  nu.name = keptName;
  nu.canonical = keptName.empty() ? std::string() : absoluteName(keptName);
  nu.form = spec.form;
  nu.access = spec.access;
  nu.recl = spec.access == Access::Direct ? spec.recl : 0;
  nu.readOnly = readOnly;
  nu.scratch = scratch;
  nu.regular = S_ISREG(sb.st_mode);
  nu.size = sb.st_size;
  if (spec.access == Access::Sequential) {
    nu.stream = ::fdopen(fd, readOnly ? "r" : "r+");
    if (nu.stream == nullptr) {
      ::close(fd);
      if (scratch && !keptName.empty()) ::unlink(keptName.c_str());
      return systemFailure(kOpenFailure);
    }
    std::setvbuf(nu.stream, nullptr, _IOFBF, kStreamBuffer);
    // Appending to a pipe or terminal, which has no end to go to, is just writing.
    if (spec.append && ::fseeko(nu.stream, 0, SEEK_END) != 0 && !(errno == ESPIPE && !nu.regular)) {
      std::fclose(nu.stream);
      return systemFailure(kOpenFailure);
    }
  } else {
    nu.pad.assign(static_cast<std::size_t>(spec.recl), spec.form == Form::Formatted ? ' ' : '\0');
  }
  releaseBuffers(u);  // a preconnected unit's getline buffer
  u = std::move(nu);
  return 0;
}

int close(int unit, bool keep) {
  if (!validUnit(unit)) return kInvalidUnit;
  Unit& u = unitRef(unit);
  if (u.preconnected) {
    if (u.stream == stdout) std::fflush(stdout);
    return 0;
  }
  if (!u.connected) return 0;
  int st = closeConnection(u, keep);
  u = Unit{};
  if (unit == 5 || unit == 6) rioState().preconnect(unit);
  return st;
}

void closeAll() {
  for (int n = kMinUnit; n <= kMaxUnit; ++n) (void)close(n, true);
  std::fflush(stdout);
}

void resetUnits() {
  closeAll();
  rioState().preconnectStandard();
}

int writeLine(int unit, std::string_view line) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (int st = sequentialCheck(*u, Form::Formatted, true)) return st;
  if (!beginWrite(*u)) return systemFailure(kWriteError);
  if (!line.empty() && std::fwrite(line.data(), 1, line.size(), u->stream) != line.size()) return systemFailure(kWriteError);
  if (std::fputc('\n', u->stream) == EOF) return systemFailure(kWriteError);
  return 0;
}

int readLine(int unit, std::string& line) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (int st = sequentialCheck(*u, Form::Formatted, false)) return st;
  if (!beginRead(*u)) return kReadError;
  ssize_t n = ::getline(&u->lineBuf, &u->lineCap, u->stream);
  if (n < 0) {
    line.clear();
    return nothingRead(*u);
  }
  std::size_t len = static_cast<std::size_t>(n);
  u->lineEnded = len > 0 && u->lineBuf[len - 1] == '\n';
  if (u->lineEnded) {
    --len;
    if (len > 0 && u->lineBuf[len - 1] == '\r') --len;
  }
  line.assign(u->lineBuf, len);
  return 0;
}

bool lastLineEnded(int unit) {
  Unit* u = nullptr;
  return usable(unit, u) != 0 || u->lineEnded;
}

int writeRecord(int unit, std::span<const std::byte> data) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (int st = sequentialCheck(*u, Form::Unformatted, true)) return st;
  if (data.size() > static_cast<std::size_t>(INT32_MAX)) return systemFailure(kWriteError);
  if (!beginWrite(*u)) return systemFailure(kWriteError);
  char len[4];
  putLength(len, static_cast<std::uint32_t>(data.size()));
  if (std::fwrite(len, 1, 4, u->stream) != 4) return systemFailure(kWriteError);
  if (!data.empty() && std::fwrite(data.data(), 1, data.size(), u->stream) != data.size()) return systemFailure(kWriteError);
  if (std::fwrite(len, 1, 4, u->stream) != 4) return systemFailure(kWriteError);
  return 0;
}

int readRecord(int unit, std::vector<std::byte>& data) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (int st = sequentialCheck(*u, Form::Unformatted, false)) return st;
  if (!beginRead(*u)) return kReadError;
  char head[4];
  std::size_t got = std::fread(head, 1, 4, u->stream);
  if (got == 0) {
    data.clear();
    return nothingRead(*u);
  }
  if (got != 4) return kFramingError;
  std::int32_t n = getLength(head);
  if (n < 0) return kFramingError;
  // The data are taken in pieces, so that a damaged length word cannot make
  // the buffer larger than the bytes the file really holds.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  data.clear();
  for (std::size_t left = static_cast<std::size_t>(n); left > 0;) {
    const std::size_t at = data.size(), take = std::min(left, kPiece);
    data.resize(at + take);
    if (std::fread(data.data() + at, 1, take, u->stream) != take) {
      std::clearerr(u->stream);
      data.clear();
      return kFramingError;
    }
    left -= take;
  }
  char tail[4];
  if (std::fread(tail, 1, 4, u->stream) != 4 || getLength(tail) != n) {
    std::clearerr(u->stream);
    return kFramingError;
  }
  return 0;
}

int writeDirect(int unit, int rec, std::span<const std::byte> data) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (u->access != Access::Direct) return kMixedAccess;
  if (u->readOnly) return kReadOnly;
  if (rec < 1) return kRecordOutsideRange;
  const std::size_t recl = static_cast<std::size_t>(u->recl);
  if (data.size() > recl) return kRecordLength;
  const off_t off = static_cast<off_t>(rec - 1) * static_cast<off_t>(recl);
  u->size = std::max(u->size, off + static_cast<off_t>(recl));
  if (data.size() == recl) {
    return writeAllAt(u->fd, reinterpret_cast<const char*>(data.data()), recl, off) ? 0 : systemFailure(kWriteError);
  }
  iovec iov[2];
  iov[0].iov_base = const_cast<std::byte*>(data.data());
  iov[0].iov_len = data.size();
  iov[1].iov_base = u->pad.data();
  iov[1].iov_len = recl - data.size();
  ssize_t w;
  do {
    w = ::pwritev(u->fd, iov, 2, off);
  } while (w < 0 && errno == EINTR);
  if (w < 0) return systemFailure(kWriteError);
  if (static_cast<std::size_t>(w) == recl) return 0;
  // A short write: finish the rest piece by piece.
  std::vector<char> whole(recl);
  if (!data.empty()) std::memcpy(whole.data(), data.data(), data.size());
  std::memcpy(whole.data() + data.size(), u->pad.data(), recl - data.size());
  return writeAllAt(u->fd, whole.data() + w, recl - static_cast<std::size_t>(w), off + w) ? 0 : systemFailure(kWriteError);
}

int readDirect(int unit, int rec, std::span<std::byte> data) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (u->access != Access::Direct) return kMixedAccess;
  if (rec < 1) return kRecordOutsideRange;
  const std::size_t recl = static_cast<std::size_t>(u->recl);
  if (data.size() > recl) return kRecordLength;
  const off_t off = static_cast<off_t>(rec - 1) * static_cast<off_t>(recl);
  if (off + static_cast<off_t>(recl) > u->size) {
    // Past the size last seen: look again before giving up.
    struct stat sb;
    if (::fstat(u->fd, &sb) != 0) return kReadError;
    u->size = sb.st_size;
    if (off + static_cast<off_t>(recl) > u->size) return kNoSuchRecord;
  }
  bool failed = false;
  std::size_t got = readAllAt(u->fd, reinterpret_cast<char*>(data.data()), data.size(), off, failed);
  if (failed) return kReadError;
  if (got != data.size()) return kNoSuchRecord;  // file cut meanwhile
  return 0;
}

int rewind(int unit) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (u->access != Access::Sequential) return kMixedAccess;
  if (!seekTo(*u, 0)) {
    if (u->preconnected) {
      std::clearerr(u->stream);
      return 0;
    }
    return kBackspaceError;
  }
  return 0;
}

int backspace(int unit) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (u->access != Access::Sequential) return kMixedAccess;
  if (u->afterEndfile) {
    // Back over the end of file only: positioned after the last record.
    u->afterEndfile = false;
    return 0;
  }
  if (std::fflush(u->stream) != 0) return kBackspaceError;
  off_t pos = ::ftello(u->stream);
  if (pos < 0) return kBackspaceError;
  if (pos == 0) return 0;
  off_t start = 0;
  if (u->form == Form::Formatted) {
    if (!previousLineStart(u->fd, pos, start)) return kBackspaceError;
  } else {
    if (pos < 8) return kFramingError;
    char buf[4];
    bool failed = false;
    if (readAllAt(u->fd, buf, 4, pos - 4, failed) != 4) return failed ? kBackspaceError : kFramingError;
    std::int32_t n = getLength(buf);
    start = pos - 8 - static_cast<off_t>(n);
    if (n < 0 || start < 0) return kFramingError;
    if (readAllAt(u->fd, buf, 4, start, failed) != 4 || getLength(buf) != n)
      return failed ? kBackspaceError : kFramingError;
  }
  // The record backed over is kept: a later write truncates after it only.
  return seekTo(*u, start) ? 0 : kBackspaceError;
}

int flush(int unit) {
  Unit* u = nullptr;
  if (int st = usable(unit, u)) return st;
  if (u->stream != nullptr && std::fflush(u->stream) != 0) return systemFailure(kWriteError);
  return 0;
}

namespace {

// A sequential unit on a regular file, its buffered output handed on: its
// position, -1 for another unit or a failure.
off_t sequentialPosition(int unit, Unit*& u) {
  if (usable(unit, u) != 0 || !u->connected || u->access != Access::Sequential || !u->regular ||
      u->stream == nullptr || std::fflush(u->stream) != 0) {
    return -1;
  }
  return ::ftello(u->stream);
}

}  // namespace

long writtenLength(int unit) {
  Unit* u = nullptr;
  return static_cast<long>(sequentialPosition(unit, u));
}

int cutTo(int unit, long length) {
  Unit* u = nullptr;
  const off_t at = sequentialPosition(unit, u);
  if (at < 0 || length < 0 || length > at || u->readOnly) return kWriteError;
  if (::ftruncate(u->fd, static_cast<off_t>(length)) != 0) return systemFailure(kWriteError);
  if (::fseeko(u->stream, static_cast<off_t>(length), SEEK_SET) != 0) return systemFailure(kWriteError);
  u->last = LastOp::Write;
  u->afterEndfile = false;
  return 0;
}

std::string lastSystemErrorText() {
  const int e = lastErrorNumber();
  return e == 0 ? std::string() : std::string(std::strerror(e));
}

bool isOpen(int unit) {
  if (!validUnit(unit)) return false;
  const Unit& u = unitRef(unit);
  return u.connected || u.preconnected;
}

std::string fileOf(int unit) {
  if (!validUnit(unit)) return {};
  const Unit& u = unitRef(unit);
  return u.connected ? u.name : std::string();
}

int unitOf(std::string_view file) {
  const std::string name(trimmedView(file));
  if (name.empty()) return 0;
  struct stat sb;
  const bool exists = ::stat(name.c_str(), &sb) == 0;
  const std::string canon = exists ? std::string() : absoluteName(name);
  for (int n = kMinUnit; n <= kMaxUnit; ++n) {
    const Unit& u = unitRef(n);
    if (!u.connected || u.name.empty()) continue;
    if (exists) {
      struct stat ub;
      if (::fstat(u.fd, &ub) == 0 && ub.st_dev == sb.st_dev && ub.st_ino == sb.st_ino) return n;
    } else if (u.canonical == canon) {
      return n;
    }
  }
  return 0;
}

bool fileExists(std::string_view file) {
  const std::string name(trimmedView(file));
  if (name.empty()) return false;
  struct stat sb;
  return ::stat(name.c_str(), &sb) == 0;
}

int directRecordCount(int unit) {
  if (!validUnit(unit)) return 0;
  const Unit& u = unitRef(unit);
  if (!u.connected || u.access != Access::Direct) return 0;
  struct stat sb;
  if (::fstat(u.fd, &sb) != 0) return 0;
  const off_t count = sb.st_size / static_cast<off_t>(u.recl);
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

int descriptorOf(int unit) {
  if (!validUnit(unit)) return -1;
  const Unit& u = unitRef(unit);
  return (u.connected || u.preconnected) ? u.fd : -1;
}

}  // namespace wr::rio

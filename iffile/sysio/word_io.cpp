// iffile/sysio/word_io.cpp: the word-file primitives over platform/word_file.
#include "iffile/sysio/word_io.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/word_file.h"

namespace wr {
namespace {

// Opens, moves, commits, closes and renames files of 8-byte words, turning word counts and
// addresses into bytes for the wordfile calls. Descriptors index a shared table of byte-order
// flags: CIOOPN clears the flag, CIOSWP sets it afterwards, and CIORW consults it on reads.
constexpr std::size_t kFlags = 100;

struct WordIoState {
  std::array<std::int32_t, kFlags> swap{};
};

WordIoState& state() {
  static WordIoState s;
  return s;
}

bool flagged(std::int64_t fd) {
  return fd >= 0 && fd < static_cast<std::int64_t>(kFlags) && state().swap[static_cast<std::size_t>(fd)] != 0;
}

// The name without its trailing blanks; the first character always counts.
std::string trimmedName(std::string_view name) {
  std::size_t n = name.size();
  while (n > 1 && name[n - 1] == ' ') --n;
  return std::string(name.substr(0, n));
}

}  // namespace

void CIOOPN(std::int64_t mode, std::int64_t& err, std::int64_t& fd, std::int64_t& length,
            std::string_view name) {
  err = 0;
  fd = 0;
  length = 0;
  const std::string file = trimmedName(name);
  if (file.size() > kCioMaxName) {
    fd = -1;
    return;
  }
  if (mode != 1 && mode != 2 && mode != 3 && mode != 5 && mode != 6) {
    fd = -1;
    err = EINVAL;
    return;
  }
  int e = 0;
  const int d = wordfile::open(file, static_cast<int>(mode), e);
  if (d < 0) {
    fd = d;
    err = e;
    return;
  }
  // A descriptor beyond the flag table could never be marked for swapping, so it is closed again
  // and reported as too many open files.
  if (static_cast<std::size_t>(d) >= kFlags) {
    int ignored = 0;
    (void)wordfile::close(d, ignored);
    fd = -13;
    err = EMFILE;
    return;
  }
  const std::int64_t bytes = wordfile::size(d, e);
  // Descriptor numbers can be reused, so a flag left by an earlier file must not carry over.
  state().swap[static_cast<std::size_t>(d)] = 0;
  fd = d;
  // Bytes after the last full word are not counted: 4100 bytes give 512 words.
  length = bytes > 0 ? bytes / 8 : 0;
}

void CIORW(std::int64_t fd, std::int64_t op, std::int64_t pos, std::int64_t count,
           std::span<std::int64_t> buffer, std::int64_t& err, std::int64_t& result) {
  err = 0;
  // At 2^59 words the byte offset is 2^62, which still fits a signed 64-bit integer.
  if (pos < 0 || pos > (std::int64_t{1} << 59)) {
    err = EINVAL;
    result = -1;
    return;
  }
  // An oversized request is shortened without an error; callers see it only in result.
  count = std::clamp<std::int64_t>(count, 0, std::min<std::int64_t>(kCioMaxWords,
                                                                     static_cast<std::int64_t>(buffer.size())));
  int e = 0;
  std::int64_t bytes;
  if (op == 1) {
    bytes = wordfile::writeAt(static_cast<int>(fd), buffer.data(), count * 8, pos * 8, e);
  } else {
    bytes = wordfile::readAt(static_cast<int>(fd), buffer.data(), count * 8, pos * 8, e);
    if (bytes > 0 && flagged(fd)) {
      auto* b = reinterpret_cast<unsigned char*>(buffer.data());
      // Bytes are reversed within each 4-byte group, and the two halves of a word keep their
      // places. Rounding up completes a partial last group: 10 bytes read give 3 groups, still
      // inside the requested words.
      const std::int64_t groups = (bytes + 3) / 4;
      for (std::int64_t g = 0; g < groups; ++g) {
        unsigned char* q = b + 4 * g;
        std::swap(q[0], q[3]);
        std::swap(q[1], q[2]);
      }
    }
  }
  // A write cut short keeps the system's reason beside the words it moved.
  err = e;
  if (bytes < 0) {
    result = -1;
    return;
  }
  result = bytes / 8;
}

void CIOCMT(std::int64_t fd, std::int64_t& err, std::int64_t& result) {
  int e = 0;
  result = wordfile::commit(static_cast<int>(fd), e);
  err = e;
}

void CIOCLS(std::int64_t fd, std::int64_t& err, std::int64_t& result) {
  int e = 0;
  result = wordfile::close(static_cast<int>(fd), e);
  err = e;
}

void CIORNM(std::string_view oldName, std::string_view newName, std::int64_t& err,
            std::int64_t& result) {
  err = 0;
  const std::string from = trimmedName(oldName);
  const std::string to = trimmedName(newName);
  if (from.size() > kCioMaxName || to.size() > kCioMaxName) {
    result = -17;
    return;
  }
  if (!wordfile::exists(from)) {
    result = 1;
    return;
  }
  int e = 0;
  if (!wordfile::writable(from, e)) {
    err = e;
    result = -18;
    return;
  }
  // The old name is checked before this removal, so a missing or unwritable source leaves the
  // existing target in place.
  if (wordfile::exists(to) && wordfile::remove(to, e) != 0) {
    err = e;
    result = -16;
    return;
  }
  result = wordfile::rename(from, to, e);
  err = e;
}

void CIOSWP(std::int64_t fd, std::int32_t flag) {
  if (fd >= 0 && fd < static_cast<std::int64_t>(kFlags)) state().swap[static_cast<std::size_t>(fd)] = flag;
}

std::string cioErrorText(std::int64_t err) { return wordfile::errorText(static_cast<int>(err)); }

// Clears the flags only; open descriptors stay open.
void resetWordIoForTest() { state() = WordIoState{}; }

}  // namespace wr

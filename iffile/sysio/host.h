// iffile/sysio/host.h: what the file layer of the data handling system uses
// of the layer above it, and the line builder of the system's print lines.
//
// The catalogue entries of the files live in the data handling system's
// control area, and the file layer reports on the DHS print unit, reads its
// print switches, sets its error flag, keeps byte-order modes in its store
// and hands message lines to its message routine. The data handling system
// (iffile/dhs) installs all of that here as a FileLayerHost when its
// parameter block is made, before any routine of the file layer runs; the
// file layer is not used without it.
//
// Line is a print line built the way the system's formatted writes build
// them: texts, blanks and integers right-aligned in a width (asterisks when
// they do not fit), fixed-point reals.
//
// State: the installed host (one per process). Units: none of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wr {

struct FileLayerHost {
  // Control array: header word k at control[k] (k = 1..9), area word a at
  // control[a + 9]. The catalogue entry of file identifier INDU is area
  // words INDU .. INDU+6.
  std::int64_t* control = nullptr;
  std::int64_t* ierr = nullptr;            // the DHS error flag IERR
  const std::int64_t* printUnit = nullptr; // IW
  const std::int64_t* switchMd = nullptr;  // IPSWMD
  const std::int64_t* switchSa = nullptr;  // IPSWSA
  // SWAP00: stores a non-zero value as the byte-order mode of file number n
  // and returns it; with value 0 returns the stored mode.
  std::int64_t (*swapMode)(std::int64_t value, std::int64_t n) = nullptr;
  // CMSG00: reports a message line of the file layer.
  void (*message)(std::string_view text) = nullptr;
  // The print module's line writer (WRLINE).
  void (*printLine)(std::string_view line) = nullptr;
};

// Installs the host; every pointer must be set.
void installFileLayerHost(const FileLayerHost& host);
const FileLayerHost& fileLayerHost();

// Short hands on the installed host.
inline std::int64_t& controlWord(std::int64_t a) { return fileLayerHost().control[a + 9]; }
inline std::int64_t controlHeader(int k) { return fileLayerHost().control[k]; }
inline std::int64_t printUnit() { return *fileLayerHost().printUnit; }

// A print line.
class Line {
 public:
  Line() = default;
  explicit Line(std::string_view text) : s_(text) {}
  Line& t(std::string_view text) {
    s_ += text;
    return *this;
  }
  Line& x(int n) {
    if (n > 0) s_.append(static_cast<std::size_t>(n), ' ');
    return *this;
  }
  Line& i(std::int64_t value, int width);  // Iw
  Line& f(double value, int width, int decimals);  // Fw.d
  Line& l(bool value, int width);  // Lw
  const std::string& str() const { return s_; }
  operator std::string_view() const { return s_; }

 private:
  std::string s_;
};

// Writes the line as one record on the unit (a failed write is dropped).
void putLine(std::int64_t unit, std::string_view line);
// Writes n empty records on the unit.
void putBlank(std::int64_t unit, int n = 1);

}  // namespace wr

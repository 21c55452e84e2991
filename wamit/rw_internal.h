// wamit/rw_internal.h: what the WAMIT transfers share: the module's state
// block, the reader of numeric lines, the record and message helpers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wr::rw {

// Largest mode number a line may carry (50 bodies of six modes).
inline constexpr int kMaxModes = 300;
inline constexpr int kMaxBodies = kMaxModes / 6;
// Room of the direction and frequency lists of the first scan.
inline constexpr int kMaxDirections = 360;
inline constexpr int kMaxFrequencies = 1152;
// Largest second-order reference table (directions^2 x frequencies^2).
inline constexpr std::int64_t kMaxPairs = 20'000'000;
// Largest panel-pressure store, in entries (pairs of reals).
inline constexpr std::int64_t kMaxPanelEntries = 64'000'000;

struct Scaling {
  bool initialised = false;
  float rho = 0, length = 0, amplitude = 0, gravity = 0, volume = 0;
};

// A list searched for its nearest entry: the values in file order and, for
// the search, their order by value.
struct NearList {
  std::vector<float> values;
  std::vector<int> byValue;  // 0-based positions sorted by value
  void build();
  // 0-based position of the entry nearest to x within tol (the first in
  // file order on a tie), -1 when none is.
  int nearest(float x, float tol) const;
};

struct Tables {
  bool first = false;   // RWDIRS, RWFRQS, RWREF1 exist
  bool second = false;  // RWREF2 exists
  NearList dirs, freqs;
  int ndir = 0, nfrq = 0;
  // RWREF1(m, c), c = 1..nfrq + 2; the last two columns (zero and infinite
  // frequency) are not used: the limits have one number for every
  // direction (limits).
  std::vector<int> ref1;
  std::vector<int> ref2;  // RWREF2(m1, m2, c1, c2), m1 fastest
  std::array<int, 2> limits{0, 0};  // reference numbers of the zero and infinite frequency
  int next = 1;           // next free reference number
  std::string source;     // the file the tables were made from (for messages), empty when unknown
  int& r1(int m, int c) { return ref1[static_cast<std::size_t>((m - 1) * (nfrq + 2) + c - 1)]; }
};

struct PanelStore {
  int npan = 0, nl = 0, nref = 0;
  std::vector<float> values;  // (re, im) of entry NL*(K + (REF-1)*NPAN - 1) + L
};

struct State {
  Scaling scaling;
  Tables tables;
  PanelStore pressure, diffraction;  // W1PANPRE, W1DPANPR
  std::vector<int> tanks;             // flag per tank
  // Tank matrices by (i, j, period, tank): (added mass, damping).
  std::map<std::array<int, 4>, std::pair<float, float>> tankMatrices;
  // Tank pressures by (tank, K, L, heading, period): (re, im).
  std::map<std::array<int, 5>, std::pair<float, float>> tankPressures;
  bool secondTables = false;  // the pointer tables RWPUT2 makes, per import
  // The files of this import whose last line without its line end was
  // reported (a file read twice is reported once).
  std::set<std::string> unended;
};
State& state();

// Text cut or blank-padded to 16 characters.
std::string field16(std::string_view text);

// ---- numeric lines ----

// Reads the numeric lines of a WAMIT file on a unit, list-directed: the
// first numbers of each line, separated by blanks, tabs or commas; numbers
// after the ones wanted are ignored. A first line that does not start with
// a number is the file's header and is skipped; blank lines are skipped.
//
// A line is refused (kBad, the cause kept for badLine) when it holds fewer
// numbers than its kind of line, a token that is no finite number, or a
// number not complete in the form the file writes that column: an
// exponent without its digits anywhere, and, where the column's first
// number is in exponent form (as WAMIT writes them), one with fewer
// decimals or exponent digits, or no exponent (the last number of a file
// cut inside it). A last line without its line end is read, with a
// warning (once per file and import).
class Lines {
 public:
  enum Got { kLine, kEnd, kBad };
  explicit Lines(int unit) : unit_(unit) {}
  // The next line with at least `least` of its first `want` numbers (at
  // most 12). kBad: a line that has fewer, or a token among them that is
  // no finite number or not complete, or a read error.
  Got next(int want, int least);
  // Value k (0-based) of the last line; how many it gave.
  double v(int k) const { return v_[static_cast<std::size_t>(k)]; }
  float f(int k) const { return static_cast<float>(v_[static_cast<std::size_t>(k)]); }
  int count() const { return n_; }
  // Value k as a whole number; false when it is none (or out of range).
  bool whole(int k, int& out) const;
  // Refuses the last line for the cause (" holds ...", ": number ..."),
  // which badLine puts after "Line N of <file>": kBad.
  Got refuse(std::string why) {
    why_ = std::move(why);
    return kBad;
  }
  // What is wrong with the last line refused (empty: it cannot be read).
  const std::string& why() const { return why_; }
  // Reads the last line again at the next call.
  void pushBack() { again_ = true; }
  // Back to the start of the file; false when the unit cannot be rewound.
  bool rewind();
  int lineNumber() const { return line_; }
  int unit() const { return unit_; }

 private:
  // The form of a number as written: decimals and exponent digits (-1
  // without a decimal point or an exponent).
  struct Form {
    int decimals = -1, exponent = -1;
  };
  int unit_;
  int line_ = 0;
  int n_ = 0;
  bool again_ = false;
  std::array<double, 12> v_{};
  std::array<Form, 12> forms_{};
  std::array<bool, 12> formed_{};
  std::string text_, why_;
};

// One line of a force, motion or pressure file: period, heading, one or
// two integers (mode, or K and L), modulus, phase, real and imaginary part;
// freq from the period (frequencyOfPeriod).
struct Line1 {
  float per = 0, beta = 0, freq = 0;
  int i = 0, j = 0;
  float re = 0, im = 0;
};
// Reads the next such line of a file of `ints` integer columns; kBad also
// for an integer column that is no whole number.
Lines::Got readLine1(Lines& in, int ints, float tolFr, Line1& l);
// Reads a U or V file forward to the first line of the same heading
// (degrees, within tolDir), frequency (within tolFr) and integer columns
// as the base line; lines passed over are not used again.
Lines::Got matchForward(Lines& in, int ints, float tolDir, float tolFr, const Line1& base, Line1& out);
// The lines of the U and the V file of a current correction that match a
// base line (matchForward in each); empty when both are found, else the
// cause: the bad line, or the end of the file that has no match.
std::string matchCurrent(Lines& inU, Lines& inV, int ints, float tolDir, float tolFr, const Line1& base,
                         Line1& lu, Line1& lv);

// ---- helpers ----

// Opens base + ext on the unit as an existing formatted file, the name
// found ignoring case (rsInputFile): true when it is open.
bool openRunFile(int unit, std::string_view base, std::string_view ext);

// The angular frequency of a period: 2 pi / T; 0 for a negative period
// (the zero-frequency limit); -1 for a period from 0 up to tolFr (the
// infinite-frequency limit).
float frequencyOfPeriod(float period, float tolFr);
// Degrees to radians (every heading read).
float radians(float degrees);

// Emits the lines with severity 2 as one message.
void report(std::initializer_list<std::string_view> lines);
// The failure of a transfer: an optional first line saying what was wrong,
// "Error detected when transferring", the lines naming the quantity and
// "The operation has been aborted." (severity 2). Returns -1.
int aborted(std::string_view cause, std::initializer_list<std::string_view> quantity);
// What is wrong with the last line read (kBad) or with the end of the
// file, for the first line of a failure.
std::string badLine(const Lines& lines);
std::string earlyEnd(const Lines& lines);
std::string emptyFile(const Lines& lines);
std::string modeOutOfRange(const Lines& lines, int mode);
// "Line N of <file>: <what> numbers must be 1 or more." for the last line.
std::string numbersBelowOne(const Lines& lines, std::string_view what);
// "Line N of <file>", with which every cause about one line begins.
std::string lineOf(const Lines& lines, int line);
// The file's name as messages give it (at most 40 characters).
std::string fileName(const Lines& lines);

// The factors of a quantity under the conversion (RWDIMF).
void factors(std::string_view quantity, float omega, std::array<float, 3>& f,
             std::string_view code = "WAMIT-TO-DIM");
// Stores a record through PRES73 (its word 1 the number of words); the
// toolkit's status.
int put(std::string_view group, std::span<const float> record);
// The factor of a mode: f[0] for translations (mode mod 6 = 1, 2, 3), f[1]
// for rotations.
inline float modeFactor(const std::array<float, 3>& f, int mode) {
  const int m = mode % 6;
  return m >= 1 && m <= 3 ? f[0] : f[1];
}
// The factor class of a matrix coefficient (I, J): 0 both translations, 1
// one of each, 2 both rotations.
inline int matrixClass(int i, int j) {
  const bool ti = i % 6 >= 1 && i % 6 <= 3, tj = j % 6 >= 1 && j % 6 <= 3;
  return ti && tj ? 0 : (!ti && !tj ? 2 : 1);
}
// Makes RWDIRS, RWFRQS and RWREF1 anew from the lists (file order).
void makeTables(std::vector<float> dirs, std::vector<float> freqs);
// Writes the first-order WDRESREF records of the tables; the first
// negative toolkit status, else 0.
int writeFirstOrderRecords();
// The reference number of limit column c (nfrq + 1 zero, nfrq + 2 infinite
// frequency), its WDRESREF record written when first needed; 0 when it
// cannot be written. The record holds the frequency only (one parameter
// group), so that the limits count in no heading's frequencies.
int limitReference(int c);
// Whether a reference number is one of the limits.
bool isLimitReference(int number);

// What the lines of a file gave for each direction and frequency of the
// tables (the keys: modes, pairs of modes, points or panels;
// or of the pairs of directions and frequencies),
// checked at its end: every point of the tables must have lines, each with
// every key the file holds anywhere (a file cut at a line or group
// boundary leaves points short).
class Coverage {
 public:
  // Which pairs of periods a file of pairs holds: all, the equal ones only
  // (".9"), or the unequal ones only (the equal ones read elsewhere).
  enum class Periods { kAll, kEqual, kUnequal };
  // A line of reference number ref (limits are not checked), period as
  // read, key, at the current line of the file.
  void add(int ref, float period, std::int64_t key, int line);
  // A line of a pair: frequency columns c1, c2 and headings m1, m2 of the
  // tables, periods as read. A pair and its mirror (second period and
  // heading first) count as one point. A line not keyed (one the transfer
  // skips) gives its periods and headings only.
  void addPair(std::array<int, 2> c, std::array<int, 2> m, std::array<float, 2> periods, std::int64_t key, int line,
               bool keyed);
  // Empty when complete; else the cause of the first point short, with
  // the file and line. byDirection: the points are the directions x
  // frequencies, else the frequencies (of the first direction); what
  // names the keys ("modes", "coefficients").
  std::string check(const Lines& in, bool byDirection, std::string_view what) const;
  // The same for pairs: the points are every pair of the file's periods
  // (as `periods` says) with every pair of headings the file holds, each
  // named with its periods and headings.
  std::string checkPairs(const Lines& in, Periods periods, std::string_view what) const;
  // Whether no line was added (an empty file, or limits only).
  bool empty() const { return points_.empty() && pairs_.empty(); }

 private:
  struct Point {
    float period = 0;
    int last = 0;  // the line that gave its last key
    std::vector<std::int64_t> keys;
  };
  using Pair = std::array<int, 4>;  // c1, m1, c2, m2, the smaller (c, m) first
  static void note(Point& p, std::int64_t key, int line);
  static std::vector<std::int64_t> allKeys(const std::map<int, Point>& points);
  static std::vector<std::int64_t> allKeys(const std::map<Pair, Point>& points);
  // The cause of a point short of keys ("... has k of the file's n what."),
  // empty when it has them all.
  static std::string shortOf(const Lines& in, const Point& p, std::string_view at, std::size_t all,
                             std::string_view what);
  std::map<int, Point> points_;
  std::map<Pair, Point> pairs_;
  std::map<int, float> periodOf_;  // frequency column: its period as read
  std::set<std::pair<int, int>> headings_;  // the pairs of headings, with each its swap
};
// The values of one direction and frequency (or pair) for the modes of up
// to 50 bodies, written as one record per body.
class ModeBuffer {
 public:
  ModeBuffer() { values_.fill(0.0f); }
  int ref = 0;    // reference number of the group collected (0: none)
  int bodies = 1; // largest body seen
  bool any = false;
  void clear() {
    values_.fill(0.0f);
    any = false;
  }
  void set(int mode, float re, float im) {
    values_[static_cast<std::size_t>(2 * (mode - 1))] = re;
    values_[static_cast<std::size_t>(2 * (mode - 1) + 1)] = im;
    bodies = std::max(bodies, (mode + 5) / 6);
    any = true;
  }
  // The 16-word record of body b: 16, b, ref, 1, (re, im) of its six modes.
  std::array<float, 16> complexRecord(int b) const;
  // The 9-word record of body b: 9, b, ref, the real parts of its modes.
  std::array<float, 9> realRecord(int b) const;

 private:
  std::array<float, 2 * kMaxModes> values_;
};

// The tables' headings and frequency columns of a pair (RWPAIR); false
// when one is not in the tables (or is a limit).
bool pairIndices(std::array<float, 2> dirsDeg, std::array<float, 2> freqs, std::array<int, 2>& m,
                 std::array<int, 2>& c);
// The reference number of a first-order line: line `line` of the file of
// `in`, with its heading in degrees (none for the lines of matrices and
// radiation pressures, which hold a period only) and its period as read.
// 0 when RWMTCH found none (it has reported); cause then names the file,
// the line and the heading or period the tables lack.
int matchLine(const Lines& in, int line, std::optional<float> headingDeg, float period, float tolDir, float tolFr,
              std::string& cause);

}  // namespace wr::rw

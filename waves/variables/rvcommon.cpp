// waves/variables/rvcommon.cpp: cases in memory, read and stored through the
// accessors with every status checked.
#include "waves/variables/rvcommon.h"

#include <algorithm>
#include <cmath>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "waves/encfrq.h"

namespace wr::rv {

// Moves response-variable cases between the database and memory and does the arithmetic that
// combinations and derived motions share. Names are padded to eight characters for the accessors,
// and what they return is cut to the returned count. Callers load cases, change the real and
// imaginary parts in memory and store the result beside its control data. Addition goes by
// position in the list and not by frequency, which is why addCases compares the grids first.
// Functions that can fail return false, and their notices go through the MSG routines with the
// values given in the order of the $ fields.
std::string name8(std::string_view name) { return padded(name, kNameLength); }

namespace {
// A value counts only when it is finite and not negative: -0.1 or NaN for TOLERANCE FR gives
// 0.001, while 0 is accepted and demands equal frequencies.
float setting(std::string_view key, float fallback) {
  float v = fallback;
  DAGERC(key, v);
  return std::isfinite(v) && v >= 0.0f ? v : fallback;
}

// Messages of severity up to 2 switched off while the object lives.
struct Quiet {
  explicit Quiet(bool on) : on_(on) {
    if (on_) MSGLVL("OFF", 2);
  }
  // Switches the messages on without regard to their earlier state, so two objects must not
  // overlap: the end of the inner one would also end the silence of the outer.
  ~Quiet() {
    if (on_) MSGLVL("ON", 2);
  }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  bool on_;
};

bool control(bool second, std::string_view action, std::string_view name, Control& c) {
  // Texts go to the accessors at full width: short ones gain blanks, long ones are cut. This
  // changes c on PUT as well.
  c.type.resize(kTypeLength, ' ');
  for (auto& t : c.text) t.resize(kTextLength, ' ');
  int st = 0;
  if (second) {
    RS2TCC(action, name8(name), FText(c.type), TextArray(std::span<std::string>(c.text)),
           c.complexFlag, c.depth, st);
  } else {
    RSTRCC(action, name8(name), FText(c.type), TextArray(std::span<std::string>(c.text)),
           c.complexFlag, c.depth, st);
  }
  return st == 0;
}
}  // namespace

float tolFreq() { return setting("TOLERANCE FR", 0.001f); }
float tolDir() { return setting("TOLER DIR DEG", 0.005f); }
float tolFroude() { return setting("TOLER FROUDE", 0.0005f); }

bool getControl(std::string_view name, Control& c) { return control(false, "GET", name, c); }
bool putControl(std::string_view name, Control& c) { return control(false, "PUT", name, c); }
bool getControl2(std::string_view name, Control& c) { return control(true, "GET", name, c); }
bool putControl2(std::string_view name, Control& c) { return control(true, "PUT", name, c); }

bool readCase(std::string_view name, float dir, float fws, Case& c, bool quiet) {
  std::vector<float> f(kMaxFrequencies), r(kMaxFrequencies), i(kMaxFrequencies);
  int n = 0, st = 0;
  {
    const Quiet q(quiet);
    RSTRCD(name8(name), dir, fws, n, f, r, i, st);
  }
  if (st != 0) return false;
  // The count becomes an iterator offset below and must stay inside the buffers.
  n = std::clamp(n, 0, kMaxFrequencies);
  c.dir = dir;
  c.fws = fws;
  c.frq.assign(f.begin(), f.begin() + n);
  c.re.assign(r.begin(), r.begin() + n);
  c.im.assign(i.begin(), i.begin() + n);
  // An empty frq2 marks a first-order case: sameGrid then compares frq alone, even if c held a
  // pair before.
  c.frq2.clear();
  return true;
}

bool storeCase(std::string_view name, const Case& c) {
  if (c.size() > kMaxFrequencies) {
    MSGPUT("Transfer function $$$$$$$$ for wave direction $$$$G$$$ holds $$$$$$ frequencies:");
    MSGPUT("at most 1001 are stored. No transfer function data stored");
    MSGFTX(name8(name));
    MSGFRE(c.dir);
    MSGFIN(c.size());
    MSGUSE(2);
    return false;
  }
  int n = c.size(), st = 0;
  RSTRCP(name8(name), c.dir, c.fws, n, c.frq, c.re, c.im, st);
  return st == 0;
}

bool loadCases(std::string_view name, std::vector<Case>& cases, bool directionsOuter) {
  cases.clear();
  std::vector<float> dirs(kMaxDirections), fws(kMaxFroude);
  int nd = 0, nf = 0, st = 0;
  RSTRCW(name8(name), nd, dirs, nf, fws, st);
  if (st != 0) {
    if (st == 1) {
      refuse({"Response variable " + name8(name) + " holds more than 360 wave directions",
              "or 10 Froude numbers"});
    }
    return false;
  }
  const int outer = directionsOuter ? nd : nf;
  const int inner = directionsOuter ? nf : nd;
  // With 3 directions and 2 Froude numbers this makes 6 reads, directions running fastest by
  // default. A read that fails for whatever reason is passed over silently, so true may come with
  // a short or empty list.
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      const float d = dirs[static_cast<std::size_t>(directionsOuter ? a : b)];
      const float f = fws[static_cast<std::size_t>(directionsOuter ? b : a)];
      Case c;
      if (readCase(name, d, f, c, true)) cases.push_back(std::move(c));
    }
  }
  return true;
}

bool readCase2(std::string_view name, float d1, float d2, Case& c) {
  std::vector<float> f1(kMaxPairs), f2(kMaxPairs), r(kMaxPairs), i(kMaxPairs);
  int n = 0, st = 0;
  RS2TCD(name8(name), d1, d2, 0.0f, n, f1, f2, r, i, st);
  if (st != 0) return false;
  n = std::clamp(n, 0, kMaxPairs);
  c.dir = d1;
  c.dir2 = d2;
  c.fws = 0.0f;
  c.frq.assign(f1.begin(), f1.begin() + n);
  c.frq2.assign(f2.begin(), f2.begin() + n);
  c.re.assign(r.begin(), r.begin() + n);
  c.im.assign(i.begin(), i.begin() + n);
  return true;
}

bool storeCase2(std::string_view name, Case c) {
  int st = 0;
  // Stored at Froude number 0 whatever c.fws holds, because readCase2 looks the pair up at 0.
  RS2TCP(name8(name), c.dir, c.dir2, 0.0f, c.size(), c.frq, c.frq2, c.re, c.im, st);
  return st == 0;
}

bool loadCases2(std::string_view name, std::vector<Case>& cases, int& ndir) {
  cases.clear();
  std::vector<float> dirs(kMaxDirections);
  int st = 0;
  ndir = 0;
  RS2TCW(name8(name), ndir, dirs, st);
  if (st != 0) return false;
  for (int a = 0; a < ndir; ++a) {
    for (int b = 0; b < ndir; ++b) {
      Case c;
      // Unlike in loadCases, one unreadable pair ends the load. On success pair (a, b) is case a *
      // ndir + b: with 3 directions, (1, 2) is case 5.
      if (!readCase2(name, dirs[static_cast<std::size_t>(a)], dirs[static_cast<std::size_t>(b)], c))
        return false;
      cases.push_back(std::move(c));
    }
  }
  return true;
}

bool sameGrid(const Case& a, const Case& b, float tol) {
  if (a.frq.size() != b.frq.size()) return false;
  // The test is negated so that a NaN, which fails every comparison, counts as a mismatch.
  for (std::size_t k = 0; k < a.frq.size(); ++k)
    if (!(std::fabs(a.frq[k] - b.frq[k]) <= tol)) return false;
  if (!a.frq2.empty() && !b.frq2.empty()) {
    if (a.frq2.size() != b.frq2.size()) return false;
    for (std::size_t k = 0; k < a.frq2.size(); ++k)
      if (!(std::fabs(a.frq2[k] - b.frq2[k]) <= tol)) return false;
  }
  return true;
}

Control derivedControl(std::string_view type, std::string_view descr, std::string_view abscissa,
                       const Control& source) {
  Control c;
  c.type = padded(type, kTypeLength);
  c.text = {padded(descr, kTextLength), padded(abscissa, kTextLength),
            padded("Amplitude", kTextLength)};
  c.complexFlag = source.complexFlag;
  c.depth = source.depth;
  return c;
}

void scaleCases(std::vector<Case>& cases, float factor) {
  for (Case& c : cases) {
    for (auto& v : c.re) v *= factor;
    for (auto& v : c.im) v *= factor;
  }
}

void addScaled(Case& sum, const Case& v, float factor) {
  for (std::size_t k = 0; k < sum.re.size() && k < v.re.size(); ++k) {
    sum.re[k] += factor * v.re[k];
    sum.im[k] += factor * v.im[k];
  }
}

// The cases of sum decide what is read. Cases that only the added variable holds go unnoticed
// here, so RVCOMB compares the counts beforehand. After false, sum may already contain some of the
// additions and is no longer usable.
bool addCases(std::vector<Case>& sum, std::string_view name, float factor, bool second, float tol) {
  for (Case& c : sum) {
    Case v;
    if (!(second ? readCase2(name, c.dir, c.dir2, v) : readCase(name, c.dir, c.fws, v))) return false;
    if (!sameGrid(c, v, tol)) {
      MSGPUT(second ? "Number of elements: $$$$ for variable $$$$$$$$"
                    : "Number of Frequencies: $$$$ for variable $$$$$$$$");
      MSGPUT(second ? "wave direction1: $$$.$$ and direction2: $$$.$$"
                    : "wave direction: $$$.$$ and Froude number: $$.$$$$$");
      MSGPUT("is different from the rest of variables: $$$$");
      MSGPUT("or the frequencies differ by more than TOLERANCE FR");
      MSGPUT("Combination terminated");
      MSGFIN(v.size());
      MSGFTX(name8(name));
      MSGFRE(c.dir);
      MSGFRE(second ? c.dir2 : c.fws);
      MSGFIN(c.size());
      MSGUSE(2);
      return false;
    }
    addScaled(c, v, factor);
  }
  return true;
}

void refuseCount(std::string_view line, int count, std::string_view name, int expected) {
  MSGPUT(line);
  MSGPUT("is different from the rest of variables: $$$");
  MSGPUT("Combination terminated");
  MSGFIN(count);
  MSGFTX(name8(name));
  MSGFIN(expected);
  MSGUSE(2);
}

// Frequency i owns two columns of six: for d = 2 and i = 1 the real part goes to 2 + 12 = 14 and
// the imaginary part to 2 + 18 = 20. The matrix must already have its full size.
void intoMotionRow(std::vector<float>& matrix, int d, const Case& c) {
  const auto row = static_cast<std::size_t>(d);
  for (std::size_t i = 0; i < c.re.size(); ++i) {
    matrix[row + 6 * 2 * i] = c.re[i];
    matrix[row + 6 * (2 * i + 1)] = c.im[i];
  }
}

Case fromResult(const Case& shape, std::span<const float> result) {
  // The copy brings directions, Froude number and frequencies along; result must hold two values
  // for each of them.
  Case r = shape;
  for (std::size_t i = 0; i < r.re.size(); ++i) {
    r.re[i] = result[2 * i];
    r.im[i] = result[2 * i + 1];
  }
  return r;
}

bool registerDirection(float dir) {
  std::string text(kTextLength, ' '), stats(kNameLength, ' ');
  float prob = 0.0f;
  int st = 0;
  {
    // Silent, because a direction that is not yet registered is an expected answer here.
    const Quiet q(true);
    RSFWDC("GET", dir, FText(text), prob, FText(stats), st);
  }
  if (st == 0) return true;
  text.assign(kTextLength, ' ');
  stats = padded("NONE", kNameLength);
  prob = 0.0f;
  RSFWDC("PUT", dir, FText(text), prob, FText(stats), st);
  return st == 0;
}

bool encounterAvailable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Only the first case at forward speed is tried, since the settings behind the conversion are
    // common to the cases. Without such a case the answer is true.
    if (!(c.fws > 0.0f)) continue;
    // Head-on (heading 0) at forward speed the frequency of encounter is
    // higher; unchanged means the conversion failed (and said why).
    std::array<float, 1> w{1.0f};
    ENCFRQ(1, c.fws, 0.0f, w);
    if (w[0] > 1.0f) return true;
    refuse({"Frequencies of encounter cannot be computed at Froude number above 0",
            "No variable created"});
    return false;
  }
  return true;
}

void refuse(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) MSGPUT(l);
  MSGUSE(2);
}

int freedomOf(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kNames{"SURGE", "SWAY", "HEAVE",
                                                          "ROLL",  "PITCH", "YAW"};
  // Padding is dropped, so "PITCH   " gives 5; lower-case names do not match.
  const std::string_view n = trimmedView(name);
  for (std::size_t k = 0; k < kNames.size(); ++k)
    if (n == kNames[k]) return static_cast<int>(k) + 1;
  return 0;
}

bool readPoint(std::string_view point, std::array<float, 3>& xyz) {
  int remembered = 0, st = 0;
  RSGDIR(remembered);
  RSSDIR(1, st);
  std::string text(kTextLength, ' ');
  xyz.fill(0.0f);
  // Starts as not found, so that a failed selection of data set 1, which skips the lookup, also
  // ends in the refusal.
  int found = -1;
  if (st == 0) {
    const Quiet q(true);
    RSSPPC(name8(point), FText(text), xyz, found);
  }
  int back = 0;
  // Done before the result is tested, so that the refusal also leaves the earlier data set
  // selected.
  if (remembered > 0) RSSDIR(remembered, back);
  if (found != 0) {
    refuse({"Specific point " + name8(point) + " does not exist",
            "Please use the CREATE SPECIFIC-POINT command"});
    return false;
  }
  return true;
}

std::array<float, 3> leverArm(std::span<const float> p) {
  std::array<float, 3> r{p[0], p[1], p[2]};
  std::array<float, 3> mrp{};
  int count = 0, st = 0;
  {
    const Quiet q(true);
    DAGERA("MRP", 3, 1, count, mrp, st);
  }
  // Only the components given are subtracted: p = (10, 2, 5) with MRP (4, 0, 1) becomes (6, 2, 4).
  if (st >= 0 && count > 0)
    for (int k = 0; k < std::min(count, 3); ++k)
      r[static_cast<std::size_t>(k)] -= mrp[static_cast<std::size_t>(k)];
  return r;
}

// Motion of a point on a rigid body for small rotations, translation plus rotation × r. With r =
// (10, 2, 5) a pitch of 0.1 rad adds 0.1 * 5 = 0.5 along axis 1 and -0.1 * 10 = -1 along axis 3.
// Values other than 1 and 2 mean axis 3.
std::array<float, 6> axisRow(int axis, const std::array<float, 3>& r) {
  switch (axis) {
    case 1:
      return {1.0f, 0.0f, 0.0f, 0.0f, r[2], -r[1]};
    case 2:
      return {0.0f, 1.0f, 0.0f, -r[2], 0.0f, r[0]};
    default:
      return {0.0f, 0.0f, 1.0f, r[1], -r[0], 0.0f};
  }
}

}  // namespace wr::rv

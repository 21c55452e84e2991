// stats/secorder/cal2md.cpp: second-order response statistics: meshes, first
// order, kernel matrix from the stored transfer functions, moments.
#include "stats/secorder/cal2md.h"

#include <cmath>
#include <new>
#include <string>

#include "common/interp.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "stats/secorder/sokernel.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"
#include "waves/sorts.h"
#include "waves/spread.h"

namespace wr {
namespace {

// Computes second-order response statistics from stored sum and difference frequency transfer
// functions. CAL2MD reads and checks the meshes with functionMesh and meshesAgree, fetches the
// first-order function on the same mesh, has fillMatrix assemble the kernel matrix from the sea
// state and one direction pair after another, and passes matrix and vector to secondOrderSolve.
// QTFMAT offers the matrix step alone. The meshes of the latest CAL2MD call stay in one static
// object for callers to look at. Direction positions such as imain and istart are 1-based, hence
// the many subtractions of 1.
constexpr std::string_view kClosing = "Cannot calculate moments in second order statistics";
constexpr float kPi = 3.1415927f;
// Written into each cell of a pair's matrix before loading; a cell that still holds it in both
// parts afterwards received no stored value.
constexpr float kMarker = 999999.9f;
constexpr int kMaxDirections = 360;

// One object for the whole program. CAL2MD resets it on entry, so a reference obtained earlier
// shows the newer contents after the next call.
SecondOrderMeshes& meshes() {
  static SecondOrderMeshes m;
  return m;
}

std::string_view trimmed(std::string_view s) { return trimmedView(s); }

// Appends a direction or Froude number in the messages' fixed form: seven
// characters, right-aligned, after one blank.
void appendFixed(float v) {
  // Exactly seven characters without a terminating zero, which is why the length is passed along
  // each time.
  char work[7];
  int r = 0;
  TXRTOC(v, "Right", "(F7.2)", 0, FText(work, sizeof work), static_cast<int>(sizeof work), r);
  MSGAPT(1, std::string_view(work, sizeof work));
}

// Builds a message of fragments joined by one blank.
void build(std::initializer_list<std::string_view> parts) {
  bool first = true;
  for (std::string_view p : parts) {
    if (first)
      MSGPUT(p);
    else
      MSGAPT(1, p);
    first = false;
  }
}
// The message built so far, the closing line, emitted; always false.
bool fail() {
  MSGPUT(kClosing);
  MSGUSE(2);
  return false;
}
// A message of fragments, then the closing line.
bool fail(std::initializer_list<std::string_view> parts) {
  build(parts);
  return fail();
}
// A message of its own (no closing line), emitted.
void say(std::initializer_list<std::string_view> parts) {
  build(parts);
  MSGUSE(2);
}

// Each step is compared with the first one, not with its predecessor, so slowly growing steps are
// caught too: 0, 10, 20, 31 fails on its last step. Fewer than three values pass, and a value that
// is not a number fails.
bool equidistant(const std::vector<float>& v, float tol) {
  if (v.size() < 3) return true;
  const float step = v[1] - v[0];
  for (std::size_t i = 1; i + 1 < v.size(); ++i)
    if (!(std::fabs(step - (v[i + 1] - v[i])) <= tol)) return false;
  return true;
}

// Directions and frequencies of one second-order function (steps of the
// mesh check); false after the message and the closing line.
bool functionMesh(std::string_view name, bool sum, float mainDir, float fws, bool longCrested,
                  float tolDir, float tolFr, std::vector<float>& dirs, std::vector<float>& freqs,
                  int& imain, int& istart, int& nrel) {
  const std::string nm(trimmed(name));
  dirs.assign(kMaxDirections, 0.0f);
  int nd = 0, st = 0;
  RS2TCS(name, fws, kMaxDirections, nd, dirs, st);
  if (st == -2) return fail({"The directions stored with", nm, "do not form an orthogonal set."});
  if (st == 1)
    return fail({sum ? "Programming error in CAL2MD: Dimension of DIRS"
                     : "Programming error in CAL2MD: Dimension of DIRD",
                 "is too small."});
  if (st != 0) return fail();
  dirs.resize(static_cast<std::size_t>(nd));
  if (nd == 0) return fail({"There is no direction stored for", nm});
  if (!equidistant(dirs, tolDir)) return fail({"The set of directions for", nm, "is not equidistant."});

  // TOLIDX gives a 1-based position, and a result below 1 means that no stored direction lies
  // within the tolerance.
  imain = TOLIDX(mainDir, dirs, nd, tolDir);
  if (imain < 1) {
    MSGPUT("The main direction");
    appendFixed(mainDir);
    MSGAPT(1, "is not stored with");
    MSGAPT(1, nm);
    return fail();
  }
  // A long-crested sea needs the main direction alone; the others stored do not have to span
  // anything.
  if (longCrested) {
    istart = imain;
    nrel = 1;
  } else {
    // Searches from the start of the list up to the main direction for one 90 degrees away. The
    // outer absolute value lets the list run upwards or downwards.
    istart = 0;
    for (int i = 1; i <= imain && istart == 0; ++i)
      if (std::fabs(std::fabs(mainDir - dirs[static_cast<std::size_t>(i - 1)]) - 90.0f) <= tolDir) istart = i;
    // The window is mirrored about the main direction, which relies on the equal steps checked
    // above. Directions 0 to 180 by 30 with main direction 90 give imain 4, istart 1 and nrel 7.
    nrel = istart == 0 ? 0 : 2 * (imain - istart) + 1;
    // The search covered one end only, so the far end is checked here: the mirrored window must
    // not run past the nd stored directions. Main direction 60 in a list from 0 to 180 fails
    // already because istart stays 0.
    if (istart == 0 || nrel == 1 || istart + nrel - 1 > nd) {
      build({"The directions stored with", nm, "do not span 180 degrees around the main",
             "direction:"});
      appendFixed(mainDir);
      return fail();
    }
  }

  // The frequencies stored for the pair main direction with itself stand for the whole function.
  // Other pairs are held to this mesh later, when loadPair demands a full matrix on it.
  const float dm = dirs[static_cast<std::size_t>(imain - 1)];
  freqs.assign(kRsMaxFrequencies, 0.0f);
  int nf = 0;
  RS2TCF(name, dm, dm, fws, kRsMaxFrequencies, nf, freqs, st);
  if (st == -2) return fail({"The frequencies stored with", nm, "do not form an orthogonal set."});
  if (st == 1)
    return fail({"Programming error in CAL2MD:", sum ? "Dimension of FREQS is too small."
                                                     : "Dimension of FREQD is too small."});
  if (st != 0) return fail();
  freqs.resize(static_cast<std::size_t>(nf));
  if (nf == 0) return fail({"There is no frequency stored for", nm});
  if (!equidistant(freqs, tolFr)) return fail({"The set of frequencies for", nm, "is not equidistant."});
  return true;
}

// Both meshes used: they must agree.
bool meshesAgree(std::string_view sumName, std::string_view diffName, float tolDir, float tolFr,
                 const SecondOrderMeshes& m, int istartS, int istartD, int nrelS, int nrelD) {
  const std::string s(trimmed(sumName)), d(trimmed(diffName));
  if (m.freqs.size() != m.freqd.size())
    return fail({"The frequency meshes for", s, "and", d, "contain different numbers of frequencies."});
  for (std::size_t i = 0; i < m.freqs.size(); ++i)
    if (!(std::fabs(m.freqs[i] - m.freqd[i]) <= tolFr))
      return fail({"The frequency meshes for", s, "and", d, "are not the same."});
  if (nrelS != nrelD)
    return fail({"The relevant direction meshes for", s, "and", d,
                 "contain different numbers of directions."});
  // Each window is counted from its own istart, so the full lists may differ. With main direction
  // 90, a sum list from 0 to 180 and a difference list from -30 to 210, both by 30, start at 1 and
  // 2 and agree.
  for (int i = 0; i < nrelS; ++i)
    if (!(std::fabs(m.dirs[static_cast<std::size_t>(istartS - 1 + i)] -
                    m.dird[static_cast<std::size_t>(istartD - 1 + i)]) <= tolDir))
      return fail({"The relevant direction meshes for", s, "and", d, "are not the same."});
  return true;
}

// The first-order function of every relevant direction, read once: h(I, k)
// (times i w for "dX"). Returns 1 usable, 0 not usable (without a message),
// -1 failed (the flag set; message and closing line emitted).
int firstOrder(std::string_view name, bool flag, bool dx, float fws, float tolFr,
               const SecondOrderMeshes& m, std::vector<Complex>& h) {
  const int nf = static_cast<int>(m.frequencies.size());
  // Row i starts at i * nf, the same layout as sw in seaState, so that firstOrderVector gets both
  // in one order.
  h.assign(static_cast<std::size_t>(m.nrel) * nf, Complex());
  TfWork& tf = TFWORK();
  const std::string nm(trimmed(name));
  for (int i = 0; i < m.nrel; ++i) {
    const float dir = m.relevant[static_cast<std::size_t>(i)];
    int n = 0, st = 0;
    // Messages are switched off around the read because a missing function is no error when flag
    // is false; when it is true, the message is built below. The level has to be restored before
    // any return.
    MSGLVL("OFF", 2);
    RSTRCD(name, dir, fws, n, tf.TFWFRQ, tf.TFWREA, tf.TFWIMA, st);
    MSGLVL("ON", 2);
    if (st != 0) {
      // Without the flag, a missing function or a differing mesh just means 0, and the calculation
      // goes on without a first-order part.
      if (!flag) return 0;
      build({"First order transfer function", nm, "not found for wave direction"});
      appendFixed(dir);
      MSGAPT(1, "and Froude number");
      appendFixed(fws);
      fail();
      return -1;
    }
    if (n != nf) {
      if (!flag) return 0;
      fail({"The number of frequencies in the mesh for", "the first order transfer function", nm,
            "is different from that for the second", "order transfer function."});
      return -1;
    }
    for (int k = 0; k < nf; ++k) {
      const float w = m.frequencies[static_cast<std::size_t>(k)];
      if (!(std::fabs(tf.TFWFRQ[static_cast<std::size_t>(k)] - w) <= tolFr)) {
        if (!flag) return 0;
        fail({"The frequency meshes for", nm, "and the second order transfer",
              "function are not the same."});
        return -1;
      }
      Complex v(tf.TFWREA[static_cast<std::size_t>(k)], tf.TFWIMA[static_cast<std::size_t>(k)]);
      // Multiplying by i w turns the function of a quantity into that of its time derivative: 2 +
      // i at w = 0.5 becomes -0.5 + i.
      if (dx) v *= Complex(0.0f, w);
      h[static_cast<std::size_t>(i) * nf + static_cast<std::size_t>(k)] = v;
    }
  }
  return 1;
}

// Selects the remembered data set again when it goes out of scope.
class DataSetGuard {
 public:
  // Remembers the current selection without changing it; the owner switches afterwards, and each
  // way out of the scope switches back.
  DataSetGuard() { RSGDIR(saved_); }
  ~DataSetGuard() {
    int st = 0;
    RSSDIR(saved_, st);
  }
  DataSetGuard(const DataSetGuard&) = delete;
  DataSetGuard& operator=(const DataSetGuard&) = delete;

 private:
  int saved_ = 0;
};

// Three spellings count after trimming; anything else, "Dx" included, selects the response itself
// and not its derivative.
bool isDx(std::string_view kind) {
  const std::string_view k = trimmed(kind);
  return k == "dX" || k == "DX" || k == "dx";
}

bool isLongCrested(std::string_view spreading) { return trimmed(spreading) == "NONE"; }

// S(w_k) w_I of the relevant directions (w_I = 1 long-crested), read from
// the common data set; false after the message (without the closing line).
bool seaState(std::string_view spectrum, std::string_view spreading, float mainDir, int nrel,
              std::span<const float> dirs, int nf, std::span<const float> freqs, float tolDir,
              std::vector<float>& sw) {
  DataSetGuard guard;
  int st = 0;
  // The sea state is read from data set 1, while the transfer functions belong to the data set
  // selected by the caller, which the guard selects again on return.
  RSSDIR(1, st);
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  int np = 0;
  EFFUNG(spectrum, np, x, y, st);
  std::vector<float> spec(static_cast<std::size_t>(nf));
  bool ok = st == 0 && np > 0;
  // One frequency without a value ends the loop and rejects the spectrum as a whole, so no partly
  // filled spec is used.
  for (int k = 0; k < nf && ok; ++k) {
    int ts = 0;
    TABINT("CONSTANT", "CONSTANT", np, x, y, freqs[static_cast<std::size_t>(k)],
           spec[static_cast<std::size_t>(k)], ts);
    ok = ts >= 0;
  }
  if (!ok) {
    say({"Cannot find data for wave spectrum:", std::string(trimmed(spectrum))});
    return false;
  }
  std::vector<float> weight(static_cast<std::size_t>(nrel), 1.0f);
  if (!isLongCrested(spreading)) {
    char type[16];
    std::string txt(3 * 72, ' ');
    int scl[2] = {0, 0};
    float par[9] = {};
    int npar = 9;
    EFFUND("GET", spreading, FText(type, sizeof type), TextArray(std::span<char>(txt), 72), scl, npar, par, st);
    std::vector<float> gx, gy;
    int npts = 0, power = 0;
    if (st == 0) {
      // The cosine type is described by its power alone, rounded to an integer from the first
      // parameter, and npts stays 0. Other types are read as a curve, where an empty one counts as
      // not found.
      if (trimmed(std::string_view(type, sizeof type)) == "WAV-SPR-COS") {
        power = static_cast<int>(std::lround(npar > 0 ? par[0] : 0.0f));
      } else {
        gx.assign(kFunMaxValues, 0.0f);
        gy.assign(kFunMaxValues, 0.0f);
        EFFUNG(spreading, npts, gx, gy, st);
        if (st == 0 && npts < 1) st = -1;
      }
    }
    if (st != 0) {
      say({"Cannot find wave spreading function:", std::string(trimmed(spreading))});
      return false;
    }
    // Directions, main direction and tolerance are all converted together, so that SPRWGT compares
    // angles in one unit.
    const float rad = kPi / 180.0f;
    std::vector<float> rel(static_cast<std::size_t>(nrel));
    for (int i = 0; i < nrel; ++i) rel[static_cast<std::size_t>(i)] = dirs[static_cast<std::size_t>(i)] * rad;
    int ws = 0;
    SPRWGT(npts, power, gx, gy, nrel, rel, mainDir * rad, tolDir * rad, weight, ws);
  }
  // Direction after direction, nf values each: with nf = 10, direction 2 and frequency 3 (0-based)
  // lie at index 23. Long-crested, the weight is 1 and the row equals the spectrum.
  sw.resize(static_cast<std::size_t>(nrel) * nf);
  for (int i = 0; i < nrel; ++i)
    for (int k = 0; k < nf; ++k)
      sw[static_cast<std::size_t>(i) * nf + static_cast<std::size_t>(k)] =
          spec[static_cast<std::size_t>(k)] * weight[static_cast<std::size_t>(i)];
  return true;
}

// One direction pair of a second-order function into q (nf x nf); false
// after its message.
bool loadPair(std::string_view name, bool sum, bool equal, float d1, float d2, float fws, int nf,
              std::span<const float> freqs, float tolFr, std::span<Complex> q) {
  QtfWork& w = QTFWRK();
  int count = 0, st = 0;
  RS2TCD(name, d1, d2, fws, count, w.QTFFR1, w.QTFFR2, w.QTFREA, w.QTFIMA, st);
  if (st != 0) return false;
  const std::size_t nn = static_cast<std::size_t>(nf) * nf;
  // Filling with the marker first makes gaps visible. Counting the points would not do, since a
  // repeated frequency pair could hide a missing one.
  std::fill(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(nn), Complex(kMarker, kMarker));
  bool full = true;
  for (int p = 0; p < count && full; ++p) {
    // Points may come in any order: each is placed by matching its two frequencies against the
    // mesh, and one that matches no mesh frequency rejects the pair. The first frequency runs
    // fastest in q.
    const int k = TOLIDX(w.QTFFR1[static_cast<std::size_t>(p)], freqs, nf, tolFr);
    const int l = TOLIDX(w.QTFFR2[static_cast<std::size_t>(p)], freqs, nf, tolFr);
    if (k < 1 || l < 1) {
      full = false;
      break;
    }
    q[static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(l - 1) * nf] =
        Complex(w.QTFREA[static_cast<std::size_t>(p)], w.QTFIMA[static_cast<std::size_t>(p)]);
  }
  for (std::size_t e = 0; e < nn && full; ++e) full = !(q[e].real() == kMarker && q[e].imag() == kMarker);
  if (!full) {
    say({"The set of frequencies does not form a", "full matrix for all directions."});
    return false;
  }
  auto el = [&](int k, int l) { return q[static_cast<std::size_t>(k) + static_cast<std::size_t>(l) * nf]; };
  // Tested for equal directions only, because for different ones the counterpart of (k, l) belongs
  // to the swapped direction pair. The comparison is exact, without a tolerance.
  if (sum && equal) {
    for (int k = 0; k < nf; ++k)
      for (int l = 0; l < k; ++l)
        if (el(k, l) != el(l, k)) {
          say({"A long crested sum frequency", "transfer function failed the", "check for symmetry."});
          return false;
        }
  }
  if (!sum) {
    // For difference frequencies, swapping the two waves conjugates the value, so element (k, l)
    // must equal the conjugate of (l, k).
    if (equal)
      for (int k = 0; k < nf; ++k)
        for (int l = 0; l < k; ++l)
          if (el(k, l) != std::conj(el(l, k))) {
            say({"A long crested difference frequency", "transfer function failed the",
                 "check for conjugate symmetry."});
            return false;
          }
    // Checked for every direction pair. The imaginary part counts against the pair when both parts
    // exceed 0.001 in size and their ratio exceeds 0.0001: 200 + 0.01i passes with 0.00005, while
    // 2 + 0.01i fails with 0.005.
    for (int k = 0; k < nf; ++k) {
      const Complex d = el(k, k);
      if (std::fabs(d.imag()) > 0.001f && std::fabs(d.real()) > 0.001f &&
          std::fabs(d.imag() / d.real()) > 0.0001f) {
        say({"A difference frequency", "transfer function failed the", "check for a real diagonal."});
        return false;
      }
    }
  }
  return true;
}

// Messages name the cause but not the closing line, which CAL2MD adds; the caller of QTFMAT gets
// the cause and the status.
bool fillMatrix(std::string_view kind, std::string_view spectrum, std::string_view spreading,
                float mainDir, std::string_view sumName, bool sumFlag, std::string_view diffName,
                bool diffFlag, int nrel, std::span<const float> dirs, float fws, int nf,
                std::span<const float> freqs, int n, std::span<Complex> qs, std::span<Complex> qd,
                std::span<Complex> a, std::vector<float>& sw) {
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  // Cleared because qtfAddPair adds the pairs into a one after another.
  std::fill(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(nn), Complex());
  float tolDir = 0.0f, tolFr = 0.0f;
  DAGERC("TOLER DIR DEG", tolDir);
  DAGERC("TOLERANCE FR", tolFr);
  if (!seaState(spectrum, spreading, mainDir, nrel, dirs, nf, freqs, tolDir, sw)) return false;
  const bool dx = isDx(kind);
  // The first step stands for all of them, which requires an equidistant mesh. functionMesh has
  // checked that for CAL2MD; a caller of QTFMAT must see to it. A single frequency has no step and
  // uses 1.
  const float dw = nf > 1 ? freqs[1] - freqs[0] : 1.0f;
  const std::size_t qn = static_cast<std::size_t>(nf) * nf;
  for (int i = 1; i <= nrel; ++i)
    for (int j = i; j <= nrel; ++j) {
      const float di = dirs[static_cast<std::size_t>(i - 1)], dj = dirs[static_cast<std::size_t>(j - 1)];
      if (sumFlag) {
        if (!loadPair(sumName, true, i == j, di, dj, fws, nf, freqs, tolFr, qs)) return false;
      } else {
        // A part not asked for is set to zero, so that qtfAddPair gets both matrices in either
        // case.
        std::fill(qs.begin(), qs.begin() + static_cast<std::ptrdiff_t>(qn), Complex());
      }
      if (diffFlag) {
        if (!loadPair(diffName, false, i == j, di, dj, fws, nf, freqs, tolFr, qd)) return false;
      } else {
        std::fill(qd.begin(), qd.begin() + static_cast<std::ptrdiff_t>(qn), Complex());
      }
      // The derivative of a second-order term brings in i times its own frequency: 0.6 and 0.4
      // give factors i and 0.2i, and the difference diagonal becomes 0. This comes after loadPair
      // so that the symmetry checks see the stored values.
      if (dx)
        for (int l = 0; l < nf; ++l)
          for (int k = 0; k < nf; ++k) {
            const float wk = freqs[static_cast<std::size_t>(k)], wl = freqs[static_cast<std::size_t>(l)];
            const std::size_t e = static_cast<std::size_t>(k) + static_cast<std::size_t>(l) * nf;
            qs[e] *= Complex(0.0f, wk + wl);
            qd[e] *= Complex(0.0f, wk - wl);
          }
      qtfAddPair(nrel, nf, i, j, sw, dw, qs, qd, a);
    }
  return true;
}

}  // namespace

// dirs must hold the relevant directions only, nrel of them. qs and qd need nf * nf elements each
// and a needs n * n, with n = 2 * nrel * nf as in CAL2MD.
void QTFMAT(std::string_view kind, std::string_view spectrum, std::string_view spreading,
            float mainDirection, std::string_view sumName, bool sumFlag, std::string_view diffName,
            bool diffFlag, int nrel, std::span<const float> dirs, float froude, int nf,
            std::span<const float> freqs, int n, std::span<Complex> qs, std::span<Complex> qd,
            std::span<Complex> a, int& status) {
  std::vector<float> sw;
  status = fillMatrix(kind, spectrum, spreading, mainDirection, sumName, sumFlag, diffName, diffFlag,
                      nrel, dirs, froude, nf, freqs, n, qs, qd, a, sw)
               ? 0
               : -1;
}

void CAL2MD(std::string_view kind, std::string_view spectrum, std::string_view spreading,
            float mainDirection, float froude, std::string_view firstName, std::string_view sumName,
            std::string_view diffName, bool firstFlag, bool sumFlag, bool diffFlag,
            std::span<float> sums, int& status) {
  // Set to failure first and to 0 only on the last line, so each early return reports an error
  // without setting it again.
  status = -1;
  SecondOrderMeshes& m = meshes();
  m = SecondOrderMeshes{};
  float tolDir = 0.0f, tolFr = 0.0f;
  DAGERC("TOLER DIR DEG", tolDir);
  DAGERC("TOLERANCE FR", tolFr);
  if (!sumFlag && !diffFlag) {
    MSGPUT("Neither the sum nor the difference frequency part is asked for.");
    fail();
    return;
  }
  const bool longCrested = isLongCrested(spreading);
  int imainS = 0, istartS = 0, nrelS = 0, imainD = 0, istartD = 0, nrelD = 0;
  if (sumFlag && !functionMesh(sumName, true, mainDirection, froude, longCrested, tolDir, tolFr,
                               m.dirs, m.freqs, imainS, istartS, nrelS))
    return;
  if (diffFlag && !functionMesh(diffName, false, mainDirection, froude, longCrested, tolDir, tolFr,
                                m.dird, m.freqd, imainD, istartD, nrelD))
    return;
  if (sumFlag && diffFlag &&
      !meshesAgree(sumName, diffName, tolDir, tolFr, m, istartS, istartD, nrelS, nrelD))
    return;

  // The working mesh.
  const std::vector<float>& d = sumFlag ? m.dirs : m.dird;
  m.imain = sumFlag ? imainS : imainD;
  m.istart = sumFlag ? istartS : istartD;
  m.nrel = sumFlag ? nrelS : nrelD;
  // Cuts the window out of the full list: istart 2 and nrel 3 copy the elements with 0-based index
  // 1 to 3.
  m.relevant.assign(d.begin() + (m.istart - 1), d.begin() + (m.istart - 1 + m.nrel));
  m.frequencies = sumFlag ? m.freqs : m.freqd;
  const int nf = static_cast<int>(m.frequencies.size());
  const bool dx = isDx(kind);

  std::vector<Complex> h;
  const int fo = firstOrder(firstName, firstFlag, dx, froude, tolFr, m, h);
  // Only a negative result ends the call. With 0 the statistics are computed from the second-order
  // part alone.
  if (fo < 0) return;
  m.firstOrder = fo > 0;

  // The matrix grows with the square of this: 7 directions and 20 frequencies give order 280 and
  // 78400 elements, which is why running out of memory is caught below.
  const int n = 2 * m.nrel * nf;
  m.order = n;
  std::vector<Complex> qs, qd, a;
  try {
    qs.resize(static_cast<std::size_t>(nf) * nf);
    qd.resize(qs.size());
    a.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    fail({"Not enough memory."});
    return;
  }
  std::vector<float> sw;
  if (!fillMatrix(kind, spectrum, spreading, mainDirection, sumName, sumFlag, diffName, diffFlag,
                  m.nrel, m.relevant, froude, nf, m.frequencies, n, qs, qd, a, sw)) {
    fail();
    return;
  }
  // Swapping with an empty vector gives the memory back before the solver starts; clear() would
  // keep it allocated.
  std::vector<Complex>().swap(qs);
  std::vector<Complex>().swap(qd);

  std::vector<Complex> b;
  // Without a usable first-order function b stays empty, and it is passed to the solver that way.
  if (m.firstOrder) {
    b.resize(static_cast<std::size_t>(n));
    const float dw = nf > 1 ? m.frequencies[1] - m.frequencies[0] : 1.0f;
    firstOrderVector(m.nrel, nf, sw, dw, h, b);
  }
  SecondOrderSums s{};
  const int rc = secondOrderSolve(n, a, b, s);
  if (rc == 1) {
    fail({"Not enough memory."});
    return;
  }
  if (rc != 0) {
    fail({"Calculation of eigenvalues failed."});
    return;
  }
  // Copies as many values as both sides can hold. On any earlier return the caller's sums are left
  // untouched.
  for (std::size_t q = 0; q < s.size() && q < sums.size(); ++q) sums[q] = s[q];
  status = 0;
}

const SecondOrderMeshes& secondOrderMeshes() { return meshes(); }

void resetCal2mdForTest() { meshes() = SecondOrderMeshes{}; }

}  // namespace wr

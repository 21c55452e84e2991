// waves/variables/runeqs.cpp: the rigid-body equation solver: for each wave
// direction and frequency, (C + Ca − ω²(M + A) + iω(Bv + Bp)) X = F for the
// six freedoms of each of up to three bodies.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/csolve.h"
#include "common/interp.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "waves/sorts.h"
#include "waves/variables/rvars.h"
#include "waves/variables/rvcommon.h"

namespace wr {
namespace {

using rv::Case;
using rv::refuse;

// RUNEQS lists the bodies, reads their static matrix blocks once and then takes the wave
// directions one at a time. For a direction it reads the forces, solves one complex system per
// frequency and stores the motions after the last of them. Body data belongs to the current data
// set, so selectBody comes before those reads and before storing. The body and block vectors keep
// their size once built, because Solver and the force mesh refer into them. A false return means
// that the refusal has already been reported.
constexpr std::array<std::string_view, 6> kDof{"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"};
// Leading dimension of the system matrix, 6 freedoms times kMaxBodies. It stays 18 with fewer
// bodies, when only the first nu_ rows and columns are used.
constexpr int kLd = 18;
constexpr int kMaxBodies = 3;
using Mat6 = std::array<float, 36>;

// One 6x6 block, with i the body of the rows and j the body of the columns. Matrices are
// column-major, element (r, c) at r + 6c; c holds C + Ca once staticBlocks is done.
struct Block {
  int i = 0, j = 0;
  std::string key;  // the body's name (diagonal) or the pair code
  Mat6 m{}, c{}, bv{};
};

struct Body {
  std::string name;  // 16 characters
  std::array<Case, 6> force;
  std::array<Case, 6> stored;  // stored motions (mode 1)
};

void terminated(std::string_view line) { refuse({line, "The equation solver is terminated"}); }

// Makes the body's data set current; false (reported) when none is.
bool selectBody(const Body& b) {
  int st = 0;
  RSSBOD(b.name, st);
  if (st != 0) {
    MSGPUT("Cannot find a body named:");
    MSGAPT(1, trimmedView(b.name));
    MSGPUT("The equation solver is terminated");
    MSGUSE(2);
    return false;
  }
  return true;
}

// The 6x6 matrix of a kind; a missing one is zero when optional, else a
// refusal. The block's body data set must be current (diagonal blocks).
bool readMatrix(const Block& b, std::string_view kind, float w, bool optional, Mat6& m) {
  m.fill(0.0f);
  int rows = 6, cols = 6, st = 0;
  float f = w;
  // Absence is normal for an optional matrix, so messages are off during the call. A return placed
  // between OFF and ON would leave later refusals silent.
  if (optional) MSGLVL("OFF", 2);
  RSMACD(b.key, padded(kind, 8), f, rows, cols, m, st);
  if (optional) MSGLVL("ON", 2);
  if (st == 0) return true;
  m.fill(0.0f);
  // Statuses -1 and -2 count as missing; any other failure is refused even when optional, so a
  // failed read does not pass for zero.
  if (optional && (st == -1 || st == -2)) return true;
  MSGPUT("Matrix $$$$$$$$ of block ($,$) for frequency $$$$G$$$ cannot be read");
  MSGFTX(kind);
  MSGFIN(b.i + 1);
  MSGFIN(b.j + 1);
  MSGFRE(w);
  MSGPUT("The equation solver is terminated");
  MSGUSE(2);
  return false;
}

// Assembles and solves the coupled system. solve needs the am and bp filled by frequencyMatrices,
// since both run in step with blocks_. The vectors are held by reference and must outlive the
// solver.
class Solver {
 public:
  Solver(std::vector<Body>& bodies, std::vector<Block>& blocks)
      : bodies_(bodies), blocks_(blocks), nu_(6 * static_cast<int>(bodies.size())) {}

  // A and Bp of every block at ω (a force frequency, or interpolated
  // between two of them with weight a).
  bool frequencyMatrices(float w0, float w1, float a, std::vector<Mat6>& am, std::vector<Mat6>& bp) {
    am.assign(blocks_.size(), Mat6{});
    bp.assign(blocks_.size(), Mat6{});
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      const Block& b = blocks_[k];
      // A diagonal block needs its body's data set current, while an off-diagonal one is read by
      // its pair code. A missing off-diagonal matrix means no coupling; a missing diagonal one
      // ends the run.
      const bool offDiagonal = b.i != b.j;
      if (!offDiagonal && !selectBody(bodies_[static_cast<std::size_t>(b.i)])) return false;
      Mat6 a0{}, p0{};
      if (!readMatrix(b, "ADDMASS", w0, offDiagonal, a0) ||
          !readMatrix(b, "POTENTIA", w0, offDiagonal, p0))
        return false;
      // Weight 0 means that w0 is itself a force frequency, and w1 is not read. Otherwise
      // interpolation is linear: a = 0.2 between 100 and 110 gives 102.
      if (a > 0.0f) {
        Mat6 a1{}, p1{};
        if (!readMatrix(b, "ADDMASS", w1, offDiagonal, a1) ||
            !readMatrix(b, "POTENTIA", w1, offDiagonal, p1))
          return false;
        for (std::size_t e = 0; e < 36; ++e) {
          a0[e] += a * (a1[e] - a0[e]);
          p0[e] += a * (p1[e] - p0[e]);
        }
      }
      am[k] = a0;
      bp[k] = p0;
    }
    return true;
  }

  // X = Z⁻¹ F at ω; false (reported) when the system is singular.
  bool solve(float w, const std::vector<Mat6>& am, const std::vector<Mat6>& bp,
             std::vector<Complex>& x) {
    std::vector<Complex> z(static_cast<std::size_t>(kLd * kLd), Complex{});
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      const Block& b = blocks_[k];
      for (int c = 0; c < 6; ++c) {
        for (int r = 0; r < 6; ++r) {
          const std::size_t e = static_cast<std::size_t>(r + 6 * c);
          // Stiffness less inertia: c = 500, m = 30, am = 20 and w = 2 give 500 − 4 · 50 = 300.
          const float re = b.c[e] - w * w * (b.m[e] + am[k][e]);
          const float im = w * (b.bv[e] + bp[k][e]);
          // Stored by columns of length kLd. Block (1, 0) with r = 2, c = 3 goes to row 8, column
          // 3, index 8 + 18 · 3 = 62.
          z[static_cast<std::size_t>((6 * b.i + r) + kLd * (6 * b.j + c))] = Complex(re, im);
        }
      }
    }
    std::array<int, kLd> ipvt{};
    std::array<Complex, kLd> work{};
    float rc = 0.0f;
    CGECO(z, kLd, nu_, ipvt, rc, work);
    // rc estimates the reciprocal condition number. Once it is too small to change 1 in 32-bit
    // reals, about 6e-8, the solution would have no reliable digits left.
    if (1.0f + rc == 1.0f) {
      MSGPUT("Singular system of equations");
      MSGPUT("for frequency $$$$G$$$");
      MSGFRE(w);
      MSGPUT("The equation solver is terminated");
      MSGUSE(2);
      return false;
    }
    // x enters as the forces and leaves as the motions. The call relies on the factors and pivots
    // that CGECO left in z and ipvt.
    CGESL(z, kLd, nu_, ipvt, x, 0);
    return true;
  }

 private:
  std::vector<Body>& bodies_;
  std::vector<Block>& blocks_;
  int nu_;
};

// The bodies to solve: "BODY NAME", or every registered data set but
// COMMON when "MULTIPLE BODY" is set.
bool listBodies(std::vector<Body>& bodies) {
  int multiple = 0;
  DAGEIC("MULTIPLE BODY", multiple);
  std::vector<std::string> names;
  if (multiple != 0) {
    int remembered = 0, st = 0;
    // The names are listed from data set 1, so the current one is remembered and restored. If the
    // selection fails, n stays 0 and the run is refused below.
    RSGDIR(remembered);
    RSSDIR(1, st);
    std::vector<std::string> all(50, std::string(16, ' '));
    int n = 0;
    if (st == 0) EFFLNA("SUP.NAM", "", 50, n, TextArray(std::span<std::string>(all)), false);
    if (remembered > 0) RSSDIR(remembered, st);
    for (int k = 0; k < n; ++k)
      if (trimmedView(all[static_cast<std::size_t>(k)]) != "COMMON")
        names.push_back(padded(all[static_cast<std::size_t>(k)], 16));
  } else {
    std::string body(16, ' ');
    DAGETC("BODY NAME", FText(body));
    names.push_back(body);
  }
  if (names.empty()) {
    terminated("No bodies to solve");
    return false;
  }
  if (static_cast<int>(names.size()) > kMaxBodies) {
    MSGPUT("$$ bodies are given: the equation solver solves at most 3 coupled bodies");
    MSGFIN(static_cast<int>(names.size()));
    MSGPUT("The equation solver is terminated");
    MSGUSE(2);
    return false;
  }
  for (auto& n : names) bodies.push_back(Body{n, {}, {}});
  return true;
}

// The blocks with their static parts M, C + Ca and Bv.
bool staticBlocks(std::vector<Body>& bodies, std::vector<Block>& blocks) {
  const int nb = static_cast<int>(bodies.size());
  for (int i = 0; i < nb; ++i) {
    for (int j = 0; j < nb; ++j) {
      Block b;
      b.i = i;
      b.j = j;
      if (i == j) {
        if (!selectBody(bodies[static_cast<std::size_t>(i)])) return false;
        b.key = padded(bodies[static_cast<std::size_t>(i)].name, 8);
      } else {
        // The row body is named first, so (0, 1) and (1, 0) are separate lookups with their own
        // codes. An entry with a blank second name is no pair and is refused.
        const std::string coupling = std::string(trimmedView(bodies[static_cast<std::size_t>(i)].name)) +
                                     " " + std::string(trimmedView(bodies[static_cast<std::size_t>(j)].name));
        std::string code(8, ' '), first(16, ' '), second(16, ' ');
        int st = 0;
        RSLBOD(coupling, FText(code), FText(first), FText(second), st);
        if (st != 0 || trimmedView(second).empty()) {
          terminated("Cannot find the coupling of the bodies " + coupling);
          return false;
        }
        b.key = code;
      }
      // Mass and hydrostatic restoring couple no two bodies: their
      // off-diagonal blocks may be missing.
      const bool off = i != j;
      Mat6 ca{};
      // Read once at frequency 0 and reused for the whole run. ANCHORIN and VISCOUS may be missing
      // even on the diagonal; BODYMASS and RESTORIN may not.
      if (!readMatrix(b, "BODYMASS", 0.0f, off, b.m) || !readMatrix(b, "RESTORIN", 0.0f, off, b.c) ||
          !readMatrix(b, "ANCHORIN", 0.0f, true, ca) || !readMatrix(b, "VISCOUS", 0.0f, true, b.bv))
        return false;
      for (std::size_t e = 0; e < 36; ++e) b.c[e] += ca[e];
      blocks.push_back(b);
    }
  }
  return true;
}

// The six excitation forces of each body for the direction (the same
// frequencies for all, within the tolerance), and in mode 1 the stored
// motions.
bool readForces(std::vector<Body>& bodies, float dir, int mode, float tol) {
  // The first force of the first body sets the grid for the forces of all bodies, so one index z
  // addresses the same frequency in each.
  const Case* mesh = nullptr;
  for (Body& b : bodies) {
    if (!selectBody(b)) return false;
    // Seven slots for six forces: a surplus name makes n differ from 6 and is refused instead of
    // being dropped unnoticed.
    std::vector<std::string> names(7, std::string(8, ' '));
    int n = 0;
    EFFLNA("TRC.NAM", "EXCITATION-FORCE", 7, n, TextArray(std::span<std::string>(names)), false);
    if (n != 6) {
      terminated("Number of excitation forces is not 6");
      return false;
    }
    for (int k = 0; k < 6; ++k) {
      Case& f = b.force[static_cast<std::size_t>(k)];
      if (!rv::readCase(names[static_cast<std::size_t>(k)], dir, 0.0f, f)) {
        terminated("Excitation force " + names[static_cast<std::size_t>(k)] + " cannot be read");
        return false;
      }
      if (f.size() == 0 || (mesh != nullptr && !rv::sameGrid(*mesh, f, tol))) {
        MSGPUT("The excitation force $$$$$$$$ has other frequencies than the first force");
        MSGFTX(names[static_cast<std::size_t>(k)]);
        MSGPUT("for wave direction $$$$G$$$");
        MSGFRE(dir);
        MSGPUT("The equation solver is terminated");
        MSGUSE(2);
        return false;
      }
      if (mesh == nullptr) mesh = &f;
    }
    for (int d = 0; d < 6; ++d) {
      Case& s = b.stored[static_cast<std::size_t>(d)];
      // Cleared first, so that motions of the previous direction cannot be merged into this one.
      // Having no stored motions is normal and leaves the case empty.
      s = Case{};
      if (mode == 1 && !rv::readCase(kDof[static_cast<std::size_t>(d)], dir, 0.0f, s, true)) s = Case{};
    }
  }
  return true;
}

// Turns the solutions, indexed by frequency and then by global freedom, into one case per body and
// freedom. Cases stored before a failure are not taken back.
bool storeMotions(std::vector<Body>& bodies, float dir, const std::vector<float>& w,
                  const std::vector<std::vector<Complex>>& x, bool merge, float tol) {
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    if (!selectBody(bodies[b])) return false;
    for (int d = 0; d < 6; ++d) {
      const std::size_t u = 6 * b + static_cast<std::size_t>(d);
      Case c;
      c.dir = dir;
      for (std::size_t z = 0; z < w.size(); ++z) {
        c.frq.push_back(w[z]);
        c.re.push_back(x[z][u].real());
        c.im.push_back(x[z][u].imag());
      }
      if (merge) {
        const Case& s = bodies[b].stored[static_cast<std::size_t>(d)];
        for (int k = 0; k < s.size(); ++k) {
          const float fs = s.frq[static_cast<std::size_t>(k)];
          // A stored value gives way to a new one within the tolerance. With tol = 0.01 and 0.50
          // solved, a stored 0.505 is dropped and 0.60 is kept.
          const bool replaced =
              std::any_of(w.begin(), w.end(), [&](float v) { return std::fabs(v - fs) <= tol; });
          if (replaced) continue;
          c.frq.push_back(fs);
          c.re.push_back(s.re[static_cast<std::size_t>(k)]);
          c.im.push_back(s.im[static_cast<std::size_t>(k)]);
        }
        if (c.size() > rv::kMaxFrequencies) {
          MSGPUT("The motion $$$$$$$$ would hold $$$$$$ frequencies; at most 1001 are stored");
          MSGFTX(kDof[static_cast<std::size_t>(d)]);
          MSGFIN(c.size());
          MSGPUT("The equation solver is terminated");
          MSGUSE(2);
          return false;
        }
        std::vector<int> p(c.frq.size());
        // Kept values were appended behind the new ones, and the chosen frequencies may come in
        // any order, so the case is sorted with both parts carried along.
        SRTR3I(1, c.size(), c.frq, c.re, c.im, p);
      }
      if (!rv::storeCase(kDof[static_cast<std::size_t>(d)], c)) {
        terminated("The motion " + std::string(kDof[static_cast<std::size_t>(d)]) + " is not stored");
        return false;
      }
    }
  }
  return true;
}

// Solves the whole direction before storing, so a failure at one frequency leaves the stored
// motions untouched. readForces must succeed first, as it guarantees a mesh that is not empty.
bool solveDirection(std::vector<Body>& bodies, std::vector<Block>& blocks, int mode,
                    std::span<float> freqs, int nfreq, float dir, float tol) {
  if (!readForces(bodies, dir, mode, tol)) return false;
  const Case& mesh = bodies.front().force.front();
  const int nf = mesh.size();
  const std::size_t nu = 6 * bodies.size();
  Solver solver(bodies, blocks);
  std::vector<float> w;
  std::vector<std::vector<Complex>> x;
  std::vector<Mat6> am, bp;
  // The right-hand side at force frequency z, or between z and z + 1.
  const auto rhs = [&](int z, float a) {
    std::vector<Complex> f(kLd, Complex{});
    for (std::size_t b = 0; b < bodies.size(); ++b) {
      for (std::size_t k = 0; k < 6; ++k) {
        const Case& c = bodies[b].force[k];
        const auto u = static_cast<std::size_t>(z);
        Complex v(c.re[u], c.im[u]);
        // The test on a also keeps u + 1 from being read at the last frequency.
        if (a > 0.0f) v += a * (Complex(c.re[u + 1], c.im[u + 1]) - v);
        f[6 * b + k] = v;
      }
    }
    return f;
  };
  if (mode == 2) {
    for (int z = 0; z < nf; ++z) {
      const float wz = mesh.frq[static_cast<std::size_t>(z)];
      if (!solver.frequencyMatrices(wz, wz, 0.0f, am, bp)) return false;
      std::vector<Complex> xz = rhs(z, 0.0f);
      if (!solver.solve(wz, am, bp, xz)) return false;
      xz.resize(nu);
      w.push_back(wz);
      x.push_back(std::move(xz));
    }
    return storeMotions(bodies, dir, w, x, false, tol);
  }
  for (int q = 0; q < nfreq; ++q) {
    // A reference into the caller's list: a snapped value is written back, and the next direction
    // starts from it.
    float& om = freqs[static_cast<std::size_t>(q)];
    const float w1 = mesh.frq.front();
    const float wn = mesh.frq.back();
    // The negated form refuses NaN too, as comparisons with it are false.
    if (!(om >= w1 - tol && om <= wn + tol)) {
      MSGPUT("Frequency $$$$G$$$ is outside the");
      MSGFRE(om);
      MSGPUT("frequency range of the excitation forces");
      MSGPUT("The equation solver is terminated");
      MSGUSE(2);
      return false;
    }
    // The position is made 0-based here. The clamp is needed because the range check admits values
    // up to tol outside the mesh; the next line keeps z + 1 inside it.
    int z = nf > 1 ? INTSRC("[+", std::clamp(om, w1, wn), nf - 1, mesh.frq) - 1 : 0;
    z = std::clamp(z, 0, std::max(nf - 2, 0));
    float a = 0.0f;
    const float wz = mesh.frq[static_cast<std::size_t>(z)];
    // With tol = 0.01 and mesh frequencies 0.5 and 0.6, the value 0.595 becomes 0.6 with a = 0,
    // while 0.52 stays and gets a = 0.02 / 0.1 = 0.2.
    if (std::fabs(om - wz) <= tol) {
      om = wz;
    } else if (nf > 1 && std::fabs(om - mesh.frq[static_cast<std::size_t>(z + 1)]) <= tol) {
      ++z;
      om = mesh.frq[static_cast<std::size_t>(z)];
    } else {
      a = (om - wz) / (mesh.frq[static_cast<std::size_t>(z + 1)] - wz);
    }
    const float wNext = a > 0.0f ? mesh.frq[static_cast<std::size_t>(z + 1)] : om;
    if (!solver.frequencyMatrices(mesh.frq[static_cast<std::size_t>(z)], wNext, a, am, bp))
      return false;
    std::vector<Complex> xq = rhs(z, a);
    if (!solver.solve(om, am, bp, xq)) return false;
    xq.resize(nu);
    w.push_back(om);
    x.push_back(std::move(xq));
  }
  return storeMotions(bodies, dir, w, x, true, tol);
}

}  // namespace

// An unknown mode returns status 0 without a message. With no directions the bodies and static
// matrices are still read and checked, but nothing is solved.
void RUNEQS(int mode, std::span<float> freqs, int nfreq, std::span<const float> dirs, int ndir,
            int& status) {
  status = 0;
  if (mode != 1 && mode != 2) return;
  nfreq = std::clamp(nfreq, 0, static_cast<int>(freqs.size()));
  ndir = std::clamp(ndir, 0, static_cast<int>(dirs.size()));
  if (mode == 1 && nfreq > rv::kMaxFrequencies) {
    MSGPUT("$$$$$$ frequencies are chosen: at most 1001 are solved");
    MSGFIN(nfreq);
    MSGPUT("The equation solver is terminated");
    MSGUSE(2);
    status = 1;
    return;
  }
  if (mode == 1 && nfreq == 0) {
    terminated("No frequencies are chosen");
    status = 1;
    return;
  }
  int remembered = 0;
  RSGDIR(remembered);
  const float tol = rv::tolFreq();
  std::vector<Body> bodies;
  std::vector<Block> blocks;
  bool ok = listBodies(bodies) && staticBlocks(bodies, blocks);
  // Counts the directions stored, from which the motions kept after a failure follow: two
  // directions with two bodies make 2 · 6 · 2 = 24.
  int solved = 0;
  for (int k = 0; ok && k < ndir; ++k) {
    ok = solveDirection(bodies, blocks, mode, freqs, nfreq, dirs[static_cast<std::size_t>(k)], tol);
    if (ok) ++solved;
  }
  int st = 0;
  if (remembered > 0) RSSDIR(remembered, st);
  status = ok ? 0 : 1;
  // The motions of the directions solved before a failure stay.
  if (!ok) AIKEPT(solved * static_cast<int>(kDof.size() * bodies.size()));
}

}  // namespace wr

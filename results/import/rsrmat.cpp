// results/import/rsrmat.cpp: the global matrices of a body or of a coupled
// pair of bodies (RSRMAT), and the total damping formed from the potential
// and viscous damping.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/messag.h"
#include "results/access/rsaccess.h"
#include "results/import/rsimport.h"
#include "results/import/rsimport_internal.h"

namespace wr {
namespace {

using rsimp::pad;

// A matrix type, chosen by the code in word 6 of W1MATRIX. name is used for one body alone, prefix
// for a pair, where the two body numbers follow it. Types with byFrequency false are stored at
// frequency 0.
struct MatrixKind {
  int code;
  std::string_view name, prefix, text1, text2;
  bool byFrequency;
};
constexpr std::array<MatrixKind, 6> kKinds{{
    {11, "BODYMASS", "BOD", "Body mass and inertia matrix", "Mass", false},
    {12, "ADDMASS", "ADD", "Added mass matrix", "Mass", true},
    {21, "POTENTIA", "POT", "Potential damping matrix", "Damping", true},
    {22, "VISCOUS", "VIS", "Viscous damping matrix", "Damping", false},
    {31, "RESTORIN", "RES", "Hydrostatic restoring matrix", "Force", false},
    {32, "ANCHORIN", "ANC", "Anchoring restoring matrix", "Force", false},
}};

// Gives exactly two characters, so that pair names have a fixed width: 7 gives " 7", 12 gives
// "12", and 112 keeps its last two digits. ADD for bodies 1 and 2 becomes "ADD 1. 2", which is 8
// characters.
std::string right2(int v) {
  std::string s = std::to_string(v);
  return s.size() >= 2 ? s.substr(s.size() - 2) : std::string(2 - s.size(), ' ') + s;
}

bool control(const std::string& body, const std::string& kind, std::string_view t1, std::string_view t2,
             std::array<float, 8>& par) {
  std::vector<std::string> text{pad(t1, 72), pad(t2, 72)};
  int npar = 8, st = 0;
  RSMACC("PUT", body, kind, TextArray(std::span<std::string>(text)), npar, par, st);
  return st == 0;
}

}  // namespace

// Goes once through the W1MATRIX records and stores those whose conditions match the first entries
// of cond1 and cond2, then forms the total damping from the stored matrices. Empty conditions or
// no records return with status 0. A matrix that fails is counted and the rest are still tried,
// with status 1 at the end.
void RSRMAT(int j, int k, std::span<const int> cond1, std::span<const int> cond2, float depth,
            int& status) {
  status = 0;
  if (cond1.empty() || cond2.empty()) return;
  std::array<float, 8> par{};
  const int n = rsimp::count("W1MATRIX");
  if (n <= 0) return;
  const bool self = j == k;
  const std::string pairKey = self ? std::string(8, ' ') : pad(right2(j) + "." + right2(k), 8);
  const std::string suffix = self ? "" : right2(j) + "." + right2(k);
  int failed = 0;
  bool seen12 = false, seen21 = false, haveViscous = false;
  std::string potName, visName, damName = pad(self ? "DAMPING" : "DAM" + suffix, 8);
  float freq = 0;
  rsimp::Record rec, ref;
  for (int r = 1; r <= n && !rsimp::databaseFailed(); ++r) {
    if (rsimp::read("W1MATRIX", {r}, rec) != 0) break;
    if (rec.I(3) != cond1[0] || rec.I(4) != cond2[0]) continue;
    const int code = rec.I(6);
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const MatrixKind& m) { return m.code == code; });
    if (kind == kKinds.end()) continue;
    // The 36 values follow six leading words, so the record must reach word 42.
    if (!rsimp::complete("W1MATRIX", {r}, rec, 6 + 36)) {
      ++failed;
      continue;
    }
    const std::string name = pad(self ? std::string(kind->name) : std::string(kind->prefix) + suffix, 8);
    std::array<float, 36> values{};
    for (int v = 0; v < 36; ++v) values[static_cast<std::size_t>(v)] = rec.R(7 + v);
    if (!kind->byFrequency) {
      if (code == 22) par[0] = depth;
      if (!control(pairKey, name, kind->text1, kind->text2, par)) {
        ++failed;
        continue;
      }
      int st = 0;
      RSMACP(pairKey, name, 0.0f, 6, 6, values, st);
      if (st != 0) ++failed;
      if (code == 22 && st == 0) {
        haveViscous = true;
        visName = name;
      }
      continue;
    }
    const rsimp::Reference& w = rsimp::reference(rec.I(5));
    if (w.status != 0) continue;
    for (const rsimp::RefEntry& e : w.entries)
      if (e.kind == 2) freq = e.v1;
    bool& seen = code == 12 ? seen12 : seen21;
    // A type stored by frequency needs its control row once, before its first matrix. If that
    // fails, the flag stays false and the next record of the type tries again.
    if (!seen) {
      par[0] = depth;
      if (!control(pairKey, name, kind->text1, kind->text2, par)) {
        ++failed;
        continue;
      }
      seen = true;
    }
    int st = 0;
    RSMACP(pairKey, name, freq, 6, 6, values, st);
    if (st != 0) ++failed;
    if (code == 21 && st == 0) potName = name;
  }
  if (rsimp::databaseFailed()) {
    status = 1;
    return;
  }
  // Done after the loop, so that the two damping matrices may come in either order in the file,
  // and only when both were stored.
  if (haveViscous && !potName.empty()) {
    par[0] = depth;
    if (!control(pairKey, damName, "Total damping matrix", "Damping", par)) {
      ++failed;
    } else {
      std::array<float, 36> vis{}, pot{};
      int rows = 6, cols = 6, st = 0;
      RSMACD(pairKey, visName, 0.0f, rows, cols, vis, st);
      std::vector<float> freqs(kRsMaxMatrixFrequencies);
      // nf goes in as the room in freqs and then bounds the loop below as the number of
      // frequencies.
      int nf = kRsMaxMatrixFrequencies, fs = 0;
      if (st == 0) RSMACF(pairKey, potName, nf, freqs, fs);
      if (st != 0 || fs != 0) {
        ++failed;
      } else {
        for (int f = 0; f < nf; ++f) {
          rows = 6;
          cols = 6;
          RSMACD(pairKey, potName, freqs[static_cast<std::size_t>(f)], rows, cols, pot, st);
          if (st != 0) {
            ++failed;
            continue;
          }
          // pot is read anew at each frequency, so the viscous part is added once to each: 5
          // potential and 2 viscous give 7.
          for (std::size_t v = 0; v < 36; ++v) pot[v] += vis[v];
          RSMACP(pairKey, damName, freqs[static_cast<std::size_t>(f)], 6, 6, pot, st);
          if (st != 0) ++failed;
        }
      }
    }
  }
  if (failed > 0) {
    MSGPUT("S/R RSRMAT: $$$$$$ matrices could not be stored.");
    MSGFIN(failed);
    MSGUSE(2);
    status = 1;
  }
}

}  // namespace wr

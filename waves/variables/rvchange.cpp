// waves/variables/rvchange.cpp: CHANGE RESPONSE-VARIABLE (mirroring onto the
// other side of the body, one case replaced) and the specific points.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "database/dedyar.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efroom.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "ui/framework/base/binding.h"
#include "waves/sorts.h"
#include "waves/variables/rvars.h"
#include "waves/variables/rvcommon.h"

namespace wr {

using rv::Case;
using rv::refuse;

namespace {

// Edits stored response variables and the table of specific points. Mirroring classifies a
// variable by its name, loads its cases and writes copies at the mirrored directions, with the
// sign turned for antisymmetric ones. Changing a case gathers and checks the dialog fields first
// and writes the description and the case last. Specific points are rows of a table in the current
// data set, found by name through column numbers looked up on each call.
enum class Symmetry { None, Symmetric, Antisymmetric };

// The name alone decides. SECL names go by their last character: 1, 3 or 5 is symmetric and
// anything else antisymmetric, so SECL3 is symmetric and SECL4 is not. None tells MIRRVA to leave
// the variable alone.
Symmetry symmetryOf(std::string_view name) {
  const std::string_view n = trimmedView(name);
  for (std::string_view s : {"SURGE", "HEAVE", "PITCH", "FORCE1", "FORCE3", "FORCE5"})
    if (n == s) return Symmetry::Symmetric;
  for (std::string_view s : {"SWAY", "ROLL", "YAW", "FORCE2", "FORCE4", "FORCE6"})
    if (n == s) return Symmetry::Antisymmetric;
  if (n.starts_with("SECL")) {
    const char last = n.back();
    return last == '1' || last == '3' || last == '5' ? Symmetry::Symmetric : Symmetry::Antisymmetric;
  }
  return Symmetry::None;
}

// The direction in [0, 360).
float wrapped(float d) {
  // fmod keeps the sign of d, so −30 stays −30 and needs the added turn to become 330.
  float r = std::fmod(d, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r;
}

// Within the tolerance on the circle.
bool sameDirection(float a, float b, float tol) {
  const float d = std::fabs(wrapped(a) - wrapped(b));
  // Takes the shorter way round: 359.5 and 0.5 differ by 359 directly but by 1 across north-up
  // zero, which is what the tolerance is compared with.
  return std::min(d, 360.0f - d) <= tol;
}

bool mirror(std::string_view name, Symmetry sym, float tolD, float tolF) {
  std::vector<float> dirs(rv::kMaxDirections), fws(rv::kMaxFroude);
  int nd = 0, nf = 0, st = 0;
  RSTRCW(rv::name8(name), nd, dirs, nf, fws, st);
  if (st != 0) return false;
  // Cases read before anything is stored, so that each mirrored case holds
  // the data stored for its own direction.
  std::vector<Case> stored;
  if (!rv::loadCases(name, stored)) return false;
  // Looks at the cases loaded at the start, not at those added by the loop below.
  const auto holds = [&](float d, float f) {
    return std::any_of(stored.begin(), stored.end(), [&](const Case& c) {
      return std::fabs(c.fws - f) <= tolF && sameDirection(c.dir, d, tolD);
    });
  };
  for (int a = 0; a < nf; ++a) {
    const float f = fws[static_cast<std::size_t>(a)];
    for (int b = nd - 1; b >= 0; --b) {
      const float d = dirs[static_cast<std::size_t>(b)];
      // 30 gives 330, and 0 gives 360, which wraps back to 0.
      const float m = wrapped(360.0f - d);
      if (sameDirection(d, m, tolD)) continue;  // 0 and 180 mirror onto themselves
      const auto src = std::find_if(stored.begin(), stored.end(), [&](const Case& c) {
        return std::fabs(c.fws - f) <= tolF && std::fabs(c.dir - d) <= tolD;
      });
      if (src == stored.end()) continue;
      // A direction stored already keeps its own data.
      if (holds(m, f)) continue;
      Case c = *src;
      c.dir = m;
      // Turning the sign of both parts keeps the amplitude and shifts the phase by 180 degrees.
      if (sym == Symmetry::Antisymmetric) {
        for (auto& v : c.re) v = -v;
        for (auto& v : c.im) v = -v;
      }
      // The direction is registered before its case is stored. A failure ends this variable, and
      // cases mirrored earlier stay.
      if (!rv::registerDirection(m) || !rv::storeCase(name, c)) return false;
      MSGPUT("Response variable");
      MSGAPT(1, rv::name8(name));
      MSGAPT(1, "for Froude number: $.$$$");
      MSGAPT(1, "and direction: $$$.$$");
      MSGAPT(1, "is mirrored onto direction $$$.$$");
      MSGFRE(f);
      MSGFRE(d);
      MSGFRE(m);
      MSGUSE(0);
    }
  }
  return true;
}

struct SppIds {
  int tab = 0, nam = 0, txt = 0, par = 0;
  bool ok = false;
};

// Finds the table and its three columns. ok is set only when all lookups succeed; t merely takes
// the table number returned again by the later two.
SppIds sppIds() {
  SppIds i;
  int kind = 0, st = 0, t = 0;
  DEDIGT("SPP.NAM", i.tab, i.nam, kind, st);
  if (st != 0) return i;
  DEDIGT("SPP.TXT", t, i.txt, kind, st);
  if (st != 0) return i;
  DEDIGT("SPP.PAR", t, i.par, kind, st);
  i.ok = st == 0;
  return i;
}

}  // namespace

// A variable of unknown symmetry is skipped without a message and leaves status 0. A failing one
// sets status 1, but the remaining names are still processed.
void MIRRVA(int count, std::span<const std::string> names, int& status) {
  status = 0;
  const float tolD = rv::tolDir();
  const float tolF = rv::tolFroude();
  count = std::clamp(count, 0, static_cast<int>(names.size()));
  for (int k = 0; k < count; ++k) {
    const std::string& full = names[static_cast<std::size_t>(k)];
    const std::string n = full.substr(0, std::min<std::size_t>(8, full.size()));
    const Symmetry sym = symmetryOf(full);
    if (sym == Symmetry::None) continue;
    if (!mirror(n, sym, tolD, tolF)) status = 1;
  }
}

void CHRVAL(std::string_view name, std::string_view descr, int& status) {
  // Set first, so that each early return below counts as refused.
  status = 1;
  rv::Control c;
  if (!rv::getControl(name, c)) return;
  // Changed in memory only; the stored description follows after the checks on the table have
  // passed.
  c.text[0] = padded(descr, rv::kTextLength);
  std::vector<float> dirs(rv::kMaxDirections), fws(rv::kMaxFroude);
  int nd = 0, nf = 0, st = 0;
  RSTRCW(rv::name8(name), nd, dirs, nf, fws, st);
  if (st != 0) return;
  float f = nf > 0 ? fws[0] : 0.0f;
  if (nf >= 2) {
    XSGREA("Froud", f, st);
    if (st != 0) return;
  }
  float d = 0.0f;
  XSGREA("WavDir", d, st);
  if (st != 0) return;
  std::vector<float> frq(rv::kMaxFrequencies), re(rv::kMaxFrequencies), im(rv::kMaxFrequencies);
  int n1 = 0, n2 = 0, n3 = 0;
  int s1 = 0, s2 = 0, s3 = 0;
  XSGRVC("Freq", rv::kMaxFrequencies, frq, n1, s1);
  XSGRVC("RPart", rv::kMaxFrequencies, re, n2, s2);
  XSGRVC("IPart", rv::kMaxFrequencies, im, n3, s3);
  for (int s : {s1, s2, s3}) {
    if (s == -5) {
      refuse({"The reponse variable is not changed"});  // the binding said why
      return;
    }
    if (s != 0 && s != 1) return;
  }
  // Status 1 stands for an empty column. Three empty columns get their own message below, while a
  // single empty one fails the comparison of lengths.
  if (s1 == 1) n1 = 0;
  if (s2 == 1) n2 = 0;
  if (s3 == 1) n3 = 0;
  if (n1 == 0 && n2 == 0 && n3 == 0) {
    refuse({"All values of the response variable removed", "The reponse variable is not changed"});
    return;
  }
  if (n1 != n2 || n2 != n3) {
    refuse({"The columns of the table have different numbers of values",
            "The reponse variable is not changed"});
    return;
  }
  std::vector<int> p(static_cast<std::size_t>(n1));
  // Sorts the rows by frequency and carries both parts along. The buffers have full length, so
  // just the first n1 entries are copied into the case.
  SRTR3I(1, n1, frq, re, im, p);
  Case k;
  k.dir = d;
  k.fws = f;
  k.frq.assign(frq.begin(), frq.begin() + n1);
  k.re.assign(re.begin(), re.begin() + n1);
  k.im.assign(im.begin(), im.begin() + n1);
  if (!rv::putControl(name, c) || !rv::storeCase(name, k)) return;
  status = 0;
}

void DEFSPP(int option, std::string_view name, std::string_view text,
            std::span<const float> coords, int& status) {
  status = 1;
  const SppIds i = sppIds();
  if (!i.ok) {
    refuse({"The table of specific points is missing"});
    return;
  }
  const std::string n = rv::name8(name);
  // The row decides what is allowed: option 1 needs the name to be free, and any other option
  // needs it to exist.
  int row = efFindByKey(i.tab, i.nam, n);
  if (option == 1) {
    if (row != JNOADR) {
      refuse({"Specific point named " + n + " already exist", "Creation of specific point terminated"});
      return;
    }
    // Room is checked before DEDYRN adds a row, so a full table is left unchanged.
    if (!efListHasRoom(EfNamed::SpecificPoint, 1)) return;
    int st = 0;
    DEDYRN(i.tab, row, st);
    if (st != 0 || row == JNOADR) return;
    std::string key = n;
    int nchar = rv::kNameLength;
    DSXC1(JPUT, i.tab, row, i.nam, FText(key), nchar);
  } else if (row == JNOADR) {
    refuse({"Specific point named " + n + " does not exist", "Changing the specific point is terminated"});
    return;
  }
  std::string t = padded(text, rv::kTextLength);
  int nchar = rv::kTextLength;
  DSXC1(JPUT, i.tab, row, i.txt, FText(t), nchar);
  std::array<float, 3> xyz{};
  // Missing coordinates become zero and surplus ones are ignored: (1, 2) is stored as (1, 2, 0).
  std::copy_n(coords.begin(), std::min<std::size_t>(3, coords.size()), xyz.begin());
  int nval = 3;
  DSXRA1(JPUT, i.tab, row, i.par, xyz, 3, nval);
  status = 0;
}

}  // namespace wr

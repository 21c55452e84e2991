// results/access/rspoints.cpp: specific and relative-motion points (SPP,
// RMP), the wave directions of the common data set (FWD), the
// speed-reduction curves (SPD) and their assignments to directions (SPC).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedyar.h"
#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace wr {
namespace {

using rsacc::FieldSet;

// Reads and writes named points, wave directions and speed-reduction curves held as rows of
// database tables. The entry points first have resolve fill in the table and field numbers of a
// field set, then find a row by name or direction key and move its fields one by one. Field sets
// are addressed by position, so the order of names in each initializer must match the ids[k] used
// below. The field sets live in one shared static state that can be reset. A curve's points and
// its directions sit in separate tables, tied by the curve name.
struct PointState {
  FieldSet<3> spp{{"SPP.NAM", "SPP.TXT", "SPP.PAR"}};
  FieldSet<3> rmp{{"RMP.NAM", "RMP.TXT", "RMP.PAR"}};
  // ids[0] is the integer key rows are searched by, ids[2] the angle derived from the direction,
  // and ids[5] and ids[6] the two fields sized when a row is reserved.
  FieldSet<7> fwd{{"FWD.DIR", "FWD.TXT", "FWD.ANG", "FWD.PRB", "FWD.STA", "FWD.OMG", "FWD.RES"}};
  FieldSet<4> spd{{"SPD.NAM", "SPD.TXT", "SPD.HS", "SPD.FRO"}};
  FieldSet<2> spc{{"SPC.NAM", "SPC.DIR"}};
};
PointState& state() {
  static PointState s;
  return s;
}

// Both point kinds share this reader because their field sets have the same layout: name, text,
// coordinates. An unknown name is reported and gives status -1, with text and coords left
// untouched.
void point(std::string_view routine, FieldSet<3>& f, std::string_view name, FText text,
           std::span<float> coords, int& status) {
  status = 0;
  if (!rsacc::resolve(routine, f)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(f.tables[0], f.ids[0], name);
  if (row == JNOADR) {
    MSGPUT("Specific point: $$$$$$$$ does not exist");
    MSGFTX(name);
    MSGUSE(2);
    status = -1;
    return;
  }
  std::string t(72, ' ');
  int nchar = 72;
  DSXC1(JGET, f.tables[0], row, f.ids[1], FText(t), nchar);
  putText(text, t);
  // Reading into a local array of three lets the caller pass a shorter span: with room for 2, only
  // the first two coordinates are copied.
  std::array<float, 3> c{};
  int n = 3;
  DSXRA1(JGET, f.tables[0], row, f.ids[2], c, 3, n);
  std::copy_n(c.begin(), std::min<std::size_t>(3, coords.size()), coords.begin());
}

int spcRow(const FieldSet<2>& f, std::string_view curve) {
  return rsacc::findByName(f.tables[0], f.ids[0], curve);
}

}  // namespace

namespace rsacc {
void resetPointState() { state() = PointState{}; }
}  // namespace rsacc

void RSSPPC(std::string_view name, FText text, std::span<float> coords, int& status) {
  point("RSSPPC", state().spp, name, text, coords, status);
}
void RSRMPC(std::string_view name, FText text, std::span<float> coords, int& status) {
  point("RSRMPC", state().rmp, name, text, coords, status);
}

// Any action other than GET stores. On a get, an unknown or non-finite direction gives -1 without
// a message, so callers can probe for a direction; a put of a non-finite one is reported and gives
// 2.
void RSFWDC(std::string_view action, float dir, FText text, float& probability,
            FText statistics, int& status) {
  status = 0;
  const rsacc::DirGuard guard;
  rsacc::selectDir(1);
  const bool get = trimmedView(action) == "GET";
  auto& f = state().fwd;
  if (!rsacc::resolve("RSFWDC", f)) {
    status = -1;
    return;
  }
  const int t = f.tables[0];
  // This has to precede DIRKEY, since a NaN or infinity has no meaningful integer key.
  if (!std::isfinite(dir)) {
    if (!get) {
      MSGPUT("Wave direction is not a number. No wave direction stored");
      MSGUSE(2);
      status = 2;
    } else {
      status = -1;
    }
    return;
  }
  int key = DIRKEY(dir);
  int ix = 0;
  int row = JNOADR;
  DSKIN1(t, f.ids[0], key, ix, row);
  if (get) {
    if (row == JNOADR) {
      status = -1;
      return;
    }
    DSXR1(JGET, t, row, f.ids[3], probability);
    int nc = 72;
    std::string tx(72, ' ');
    DSXC1(JGET, t, row, f.ids[1], FText(tx), nc);
    putText(text, tx);
    std::string st(8, ' ');
    nc = 8;
    DSXC1(JGET, t, row, f.ids[4], FText(st), nc);
    putText(statistics, st);
    return;
  }
  // Key and angle are written only when the row is new. A later put for the same key replaces
  // probability, text and statistics and keeps the first angle.
  if (row == JNOADR) {
    const std::array<int, 2> sizes{1, 1};
    const std::array<int, 2> fields{f.ids[5], f.ids[6]};
    int st = 0;
    DSRECV(t, 2, sizes, fields, row, st);
    if (st != 0 || row == JNOADR) {
      status = -1;
      return;
    }
    DSXI1(JPUT, t, row, f.ids[0], key);
    float ang = fwdAngle(dir);
    DSXR1(JPUT, t, row, f.ids[2], ang);
  }
  DSXR1(JPUT, t, row, f.ids[3], probability);
  // Padding to the full field width overwrites the whole stored text, so a shorter text leaves no
  // tail of a longer one.
  std::string tx = padded(view(text), 72);
  int nc = 72;
  DSXC1(JPUT, t, row, f.ids[1], FText(tx), nc);
  std::string st = padded(view(statistics), 8);
  nc = 8;
  DSXC1(JPUT, t, row, f.ids[4], FText(st), nc);
}

// On a get, count returns the number of Froude values; on a put it gives the number of points
// taken from both hs and froude. A put creates the curve if needed, but only after its name passes
// nameFits (status 2 otherwise).
void RSSPDC(std::string_view action, std::string_view name, TextArray text, int& count,
            std::span<float> hs, std::span<float> froude, int& status) {
  status = 0;
  const rsacc::DirGuard guard;
  rsacc::selectDir(1);
  const int op = trimmedView(action) == "GET" ? JGET : JPUT;
  auto& f = state().spd;
  if (!rsacc::resolve("RSSPDC", f)) {
    status = -1;
    return;
  }
  const int t = f.tables[0];
  int row = rsacc::findByName(t, f.ids[0], name);
  if (row == JNOADR) {
    if (op == JGET) {
      MSGPUT("Speed-reduction curve named $$$$$$$$ does not exist");
      MSGPUT("No speed reduction data returned");
      MSGFTX(name);
      MSGUSE(2);
      status = -1;
      return;
    }
    if (!rsacc::nameFits("Speed-reduction curve", name)) {
      status = 2;
      return;
    }
    row = rsacc::createNamedRow(t, f.ids[0], name);
    if (row == JNOADR) {
      status = -1;
      return;
    }
  }
  int nval = std::min(3, text.count());
  int nc = text.length();
  DSXCA1(op, t, row, f.ids[1], text, 3, nval, nc);
  if (op == JGET) {
    int nh = 0;
    DEDYAR(JGET, t, row, f.ids[2], 1, nh, hs);
    int nf = 0;
    DEDYAR(JGET, t, row, f.ids[3], 1, nf, froude);
    count = nf;
    return;
  }
  // A put writes the curve anew: fewer points than before leave none of
  // the old ones behind.
  int held = 0;
  DEDYLN(t, row, f.ids[2], held);
  const int action5 = held > 0 ? 5 : JPUT;
  rsacc::writeReals(t, row, f.ids[2], action5, count, hs);
  // The two arrays are measured separately, because each needs its own choice between replacing
  // held values (5) and a first put.
  held = 0;
  DEDYLN(t, row, f.ids[3], held);
  rsacc::writeReals(t, row, f.ids[3], held > 0 ? 5 : JPUT, count, froude);
}

// A get lists the curve's directions. A put assigns a single direction, the last one counted: with
// count 3, only dirs[2] is stored and the first two are ignored.
void RSSPCC(std::string_view action, std::string_view curve, int& count,
            std::span<float> dirs, int& status) {
  status = 0;
  const float tol = rsacc::tolDir();
  const bool get = trimmedView(action) == "GET";
  auto& f = state().spc;
  if (!rsacc::resolve("RSSPCC", f)) {
    status = -1;
    return;
  }
  const int t = f.tables[0];
  const int row = spcRow(f, curve);
  if (get) {
    if (row == JNOADR) {
      status = -1;
      return;
    }
    // The directions held, to the end of the array (n 0) within the room:
    // asking for more than is held would be reported as an error.
    const int room = std::clamp(count, 0, static_cast<int>(dirs.size()));
    int n = 0;
    if (room > 0) DEDYAR(JGET, t, row, f.ids[1], 1, n, dirs.first(static_cast<std::size_t>(room)));
    // With count 10, a span of 4 and 3 directions held, room is 4 and count returns 3.
    count = room > 0 ? std::min(room, n) : 0;
    return;
  }
  if (count < 1 || count > static_cast<int>(dirs.size())) {
    status = -1;
    return;
  }
  const float d = dirs[static_cast<std::size_t>(count - 1)];
  // A direction belongs to one curve: every other curve that holds it
  // loses that direction (only that one; a curve left with none loses its
  // assignment row).
  std::vector<std::string> names(1000, std::string(8, ' '));
  int nnames = 0;
  RSLNAM("SPD.NAM", " ", 1000, nnames, TextArray(std::span<std::string>(names)));
  std::vector<float> w(static_cast<std::size_t>(std::max(count, kRsMaxCases)));
  for (int k = 0; k < nnames; ++k) {
    const std::string& other = names[static_cast<std::size_t>(k)];
    if (trimmedView(other) == trimmedView(curve)) continue;
    const int orow = spcRow(f, other);
    if (orow == JNOADR) continue;
    int n = 0;
    DEDYAR(JGET, t, orow, f.ids[1], 1, n, std::span<float>(w).first(kRsMaxCases));
    n = std::clamp(n, 0, kRsMaxCases);
    // Survivors are packed to the front in their old order. Holding 0, 90, 180 and assigning 90
    // elsewhere leaves 0, 180 and kept = 2, which replaces the array.
    const auto end = std::remove_if(w.begin(), w.begin() + n,
                                    [&](float x) { return tol >= std::fabs(d - x); });
    const int kept = static_cast<int>(end - w.begin());
    if (kept == n) continue;
    if (kept == 0)
      DEDYRD(t, orow);
    else
      rsacc::writeReals(t, orow, f.ids[1], 5, kept, w);
  }
  if (row != JNOADR) {
    int n = 0;
    DEDYAR(JGET, t, row, f.ids[1], 1, n, std::span<float>(w).first(kRsMaxCases));
    // A direction already held within the tolerance ends the put with status 0, so repeating an
    // assignment adds no duplicate.
    for (int j = 0; j < n; ++j)
      if (tol >= std::fabs(d - w[static_cast<std::size_t>(j)])) return;
    int held = 0;
    DEDYLN(t, row, f.ids[1], held);
    if (held >= kRsMaxCases) {
      MSGPUT("Speed-reduction curve $$$$$$$$ holds 360 directions already.");
      MSGPUT("The direction is not assigned");
      MSGFTX(curve);
      MSGUSE(2);
      status = 2;
      return;
    }
    rsacc::appendReal(t, row, f.ids[1], d);
    return;
  }
  // The curve has no assignment row yet, so one is created with this direction as its first
  // element.
  const int nrow = rsacc::createNamedRow(t, f.ids[0], curve);
  if (nrow == JNOADR) {
    status = -1;
    return;
  }
  float first = d;
  int one = 1;
  DEDYAR(JPUT, t, nrow, f.ids[1], 1, one, std::span<float>(&first, 1));
  count = std::min(count, 1);
}

}  // namespace wr

// results/import/rsrbod.cpp: one body's characteristics, points, wave
// directions and first-order transfer functions (RSRBOD), and the text of
// a general response (RSRGTX).
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "common/datdef.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dsx.h"
#include "iffile/riffile.h"
#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"
#include "results/import/rsimport.h"
#include "results/import/rsimport_internal.h"
#include "results/schema/rsdatasets.h"

namespace wr {
namespace {

using rsimp::num;
using rsimp::pad;
using rsimp::Record;

// Labels for the 31 body values, written to BOD.PNM beside the values in BOD.PAR. The two match by
// position: label i belongs to par[i], so CLENG labels par[1]. Moving a label without its value
// would mislabel the stored data.
constexpr std::array<std::string_view, 31> kParNames{
    "BODY NUM", "CLENG", "BMASS", "WSAREA", "WPAREA", "VOL", "XCG", "YCG",
    "ZCG",      "XCB",   "YCB",   "ZCB",    "XRB",    "YRB", "ZRB", "T11",
    "T21",      "T31",   "T41",   "T12",    "T22",    "T32", "T42", "T13",
    "T23",      "T33",   "T43",   "T14",    "T24",    "T34", "T44"};

// The enumerators index kGroups and kItemWords, and RSRBOD loops over their values 0 to 8, so
// their order must stay that of both tables.
enum GroupKind { kSection, kExcitation, kMotion, kHDrift, kMDrift, kFluid, kGeneral, kPanel, kRelative };

// Layout of one result group's record. When the word at flagAt is nonzero, each component takes
// two words, real then imaginary; otherwise one. With flagAt 4, firstAt 5 and 6 components, real
// values fill words 5 to 10 and complex ones words 5 to 16.
struct GroupDef {
  std::string_view group;
  std::string_view type;
  int flagAt;   // 0: real values
  int firstAt;  // first value
  int comps;
};
constexpr std::array<GroupDef, 9> kGroups{{
    {"W1SFORCE", "SECTIONAL-FORCE", 5, 6, 6},
    {"W1EXFORC", "EXCITATION-FORCE", 4, 5, 6},
    {"W1MOTION", "RIGID-MOTION", 4, 5, 6},
    {"W2HDRIFT", "DRIFT-FORCE", 0, 4, 3},
    {"W2MDRIFT", "MEAN-DRIFT-FORCE", 0, 4, 6},
    {"WFLUIDKN", "SEA-SURFACE-ELEV", 4, 5, 4},
    {"WGRESPON", "GENERAL-RESPONSE", 5, 10, 1},
    {"W1PANPRE", "PANEL-PRESSURE", 6, 7, 1},
    {"W1RELMOT", "RELATIVE-MOTION", 5, 6, 3},
}};

constexpr std::array<std::string_view, 6> kExcNames{"FORCE1", "FORCE2", "FORCE3", "FORCE4", "FORCE5", "FORCE6"};
constexpr std::array<std::string_view, 6> kExcTexts{
    "First order excitation force in x-direction", "First order excitation force in y-direction",
    "First order excitation force in z-direction", "First order excitation moment about x-axis",
    "First order excitation moment about y-axis",  "First order excitation moment about z-axis"};
constexpr std::array<std::string_view, 6> kMotNames{"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"};
constexpr std::array<std::string_view, 6> kMotTexts{
    "Rigid body motion in x-direction", "Rigid body motion in y-direction",
    "Rigid body motion in z-direction", "Rigid body motion about x-axis",
    "Rigid body motion about y-axis",   "Rigid body motion about z-axis"};
constexpr std::array<std::string_view, 3> kHdrNames{"HDRFT1", "HDRFT2", "HDRFT6"};
constexpr std::array<std::string_view, 3> kHdrTexts{
    "Second order horisontal mean drift force in x-direction",
    "Second order horisontal mean drift force in y-direction",
    "Second order horisontal mean drift moment about z-axis"};
constexpr std::array<std::string_view, 6> kMdrNames{"DRIFT1", "DRIFT2", "DRIFT3", "DRIFT4", "DRIFT5", "DRIFT6"};
constexpr std::array<std::string_view, 6> kMdrTexts{
    "Second order mean drift force in x-direction", "Second order mean drift force in y-direction",
    "Second order mean drift force in z-direction", "Second order mean drift moment about x-axis",
    "Second order mean drift moment about y-axis",  "Second order mean drift moment about z-axis"};

struct Response {
  std::string name, text, unit;
};

// What one body transfer counts of its failures.
struct Tally {
  int failed = 0;
  void fail() { ++failed; }
};

struct Point {
  float f, re[6], im[6];
};

// Room for the elements of an array setting kept per data set.
constexpr int kRsMaxDataSetsOfSettings = 64;

// 0.7853982 is a quarter of pi, the same angle as 45 degrees, so 1.5707964 gives 90.
float degrees(float radians) { return radians * 45.0f / 0.7853982f; }

// Stores a TRC control row (when missing) and one case; false on a failure.
bool storeCase(const Response& r, std::string_view type, int cpx, float depth, float dir, float fn,
               std::vector<float>& f, std::vector<float>& re, std::vector<float>& im) {
  const std::string name = pad(r.name, 8);
  // The length is tested before anything is written, so a refused name leaves no control row
  // behind.
  if (r.name.size() > 8) {
    MSGPUT("Response variable name $$$$$$$$$$$$ is longer than 8 characters. Not stored");
    MSGFTX(r.name);
    MSGUSE(2);
    return false;
  }
  // Cases of the same name at other headings and speeds share one control row. The first case to
  // come writes its text, unit, depth and real or complex mark; later ones add only their values.
  if (!rsimp::exists("TRC.NAM", name)) {
    std::string t = pad(type, 16);
    std::vector<std::string> text{pad(r.text, 72), pad("Angular Frequency (rad/s)", 72), pad(r.unit, 72)};
    int c = cpx;
    float d = depth;
    int st = 0;
    RSTRCC("PUT", name, FText(t), TextArray(std::span<std::string>(text)), c, d, st);
    if (st != 0) return false;
  }
  int n = static_cast<int>(f.size());
  int st = 0;
  RSTRCP(name, dir, fn, n, f, re, im, st);
  return st == 0;
}

// Creates a point row (SPP or RMP) of that name when missing; the stored
// coordinates back in coords when it exists.
void pointRow(std::string_view table, std::string_view name, std::string_view text,
              std::array<float, 3>& coords, int dir) {
  const rsacc::DirGuard guard;
  rsacc::selectDir(dir);
  int idtab = 0, idnam = 0, idtxt = 0, idpar = 0, kind = 0, st = 0;
  DEDIGT(std::string(table) + ".NAM", idtab, idnam, kind, st);
  if (st == 0) DEDIGT(std::string(table) + ".TXT", idtab, idtxt, kind, st);
  if (st == 0) DEDIGT(std::string(table) + ".PAR", idtab, idpar, kind, st);
  // Without the table or one of its fields no point row is made, but the caller still stores the
  // transfer functions of the point.
  if (st != 0) return;
  int row = rsacc::findByName(idtab, idnam, name);
  if (row != JNOADR) {
    std::array<float, 3> stored{};
    int nv = 3;
    DSXRA1(JGET, idtab, row, idpar, stored, 3, nv);
    // An exact comparison of the three floats. The same point comes here again at the next heading
    // and passes quietly if they are equal. coords is not changed, so the caller goes on with the
    // coordinates read from the file.
    if (stored != coords) {
      MSGPUT("Point $$$$$$$$ exists with other coordinates: the point read keeps its own");
      MSGFTX(name);
      MSGPUT("coordinates, the stored point is not changed.");
      MSGUSE(1);
    }
    return;
  }
  row = rsacc::createNamedRow(idtab, idnam, name);
  if (row == JNOADR) return;
  std::string t = pad(text, 72);
  int nc = 72;
  DSXC1(JPUT, idtab, row, idtxt, FText(t), nc);
  int nv = 3;
  DSXRA1(JPUT, idtab, row, idpar, coords, 3, nv);
}

std::string panelName(int sym, int panel) {
  // From panel 1000 on the S is dropped, which leaves the panel number one more of the 8
  // characters that storeCase accepts.
  if (panel < 1000) return "PS" + num(sym) + "P" + num(panel);
  return "P" + num(sym) + "P" + num(panel);
}

// Creates the BOD row of the body; false when it cannot.
bool bodyRow(std::string_view name, std::string_view text, const std::array<float, 31>& par) {
  int idtab = 0, id[6] = {}, kind = 0, st = 0;
  const std::array<std::string_view, 6> f{"BOD.NAM", "BOD.TXT", "BOD.DAT", "BOD.TEX", "BOD.PNM", "BOD.PAR"};
  for (int i = 0; i < 6 && st == 0; ++i) DEDIGT(f[static_cast<std::size_t>(i)], idtab, id[i], kind, st);
  if (st != 0) return false;
  const int row = rsacc::createNamedRow(idtab, id[0], name, 16);
  if (row == JNOADR) return false;
  std::string t = pad(text, 72);
  int nc = 72;
  DSXC1(JPUT, idtab, row, id[1], FText(t), nc);
  // Reads up to room lines of a text group and stores the first keep of them: of 9 TEXT lines
  // read, 4 are stored. When the read fails or gives no lines the field is not written, and the
  // body row still counts as made.
  auto lines = [&](std::string_view group, int room, int keep, int fld) {
    std::vector<std::string> l(static_cast<std::size_t>(room), std::string(72, ' '));
    std::string tname(16, ' ');
    int flag = 0, nl = 0, s = 0;
    const std::array<int, 1> ref{1};
    GTXT73(pad(group, 8), ref, 1, FText(tname), flag, room, l, nl, s);
    if (s != 0 || nl <= 0) return;
    int nv = std::min(nl, keep), nch = 72;
    l.resize(static_cast<std::size_t>(nv));
    DSXCA1(JPUT, idtab, row, fld, TextArray(std::span<std::string>(l)), nv, nv, nch);
  };
  lines("DATE", 4, 4, id[2]);
  lines("TEXT", 15, 4, id[3]);
  std::vector<std::string> pn;
  for (std::string_view p : kParNames) pn.push_back(pad(p, 72));
  int nv = 31, nch = 72;
  DSXCA1(JPUT, idtab, row, id[4], TextArray(std::span<std::string>(pn)), 31, nv, nch);
  std::array<float, 31> p = par;
  nv = 31;
  DSXRA1(JPUT, idtab, row, id[5], p, 31, nv);
  return true;
}

// Sets element d of a real array setting, saying so when it held another
// value.
void putSetting(std::string_view key, int d, float value, bool report) {
  if (report) {
    std::vector<float> all(kRsMaxDataSetsOfSettings);
    int n = 0, st = 0;
    if (DAEXKY("RA", key)) DAGERA(key, kRsMaxDataSetsOfSettings, 1, n, all, st);
    // A setting that does not exist yet, or is shorter than d, counts as unchanged: with n = 2 and
    // d = 3, old is set equal to value.
    const float old = d >= 1 && d <= n ? all[static_cast<std::size_t>(d - 1)] : value;
    rsimp::reportChange(std::string(key) + " of data set " + std::to_string(d), old, value);
  }
  const std::array<float, 1> v{value};
  int st = 0;
  DAPURA(key, 1, v, d, st);
}

// State shared by the group transfers of one body. low and high start the wrong way round, so that
// the first positive frequency accepted replaces both; from then on they only widen.
struct BodyContext {
  int body = 0;
  int dir = 0;
  float gravity = 9.81f, density = 1025.0f, depth = 0;
  float low = 1.0e8f, high = 0;
  Tally tally;
};

// One group for one condition and heading: every item, or only item
// `only` (false when it does not exist).
bool transferGroup(BodyContext& bc, int k, int cond, float fn, float dirDeg,
                   const std::vector<int>& wrefs, const std::vector<float>& freqs, int only = 0) {
  const GroupDef& g = kGroups[static_cast<std::size_t>(k)];
  // These five groups hold numbered items, while the others have a single set of results for a
  // condition and heading.
  const bool items = k == kSection || k == kFluid || k == kGeneral || k == kPanel || k == kRelative;
  // General responses and panels are described in the result records themselves, so the
  // description is read from the record of the heading's first frequency.
  const int wfirst = wrefs.empty() ? 0 : wrefs.front();
  Record item, rec;
  std::string resultGroup(g.group);
  for (int it = only > 0 ? only : 1;; ++it) {
    // Ends the loop after one pass for a group without items or for a single requested item: with
    // only = 3, it is 3 once and the loop stops at 4.
    if ((!items || only > 0) && it > (only > 0 ? only : 1)) break;
    std::vector<Response> resp(static_cast<std::size_t>(g.comps));
    std::array<float, 3> xyz{};
    if (items) {
      int st = 0;
      switch (k) {
        case kSection: st = rsimp::read("WSECTION", {bc.body, it}, item); break;
        case kFluid: st = rsimp::read("WFKPOINT", {it}, item); break;
        case kGeneral: st = rsimp::read("WGRESPON", {cond, it, wfirst}, item); break;
        case kPanel:
          // Panel pressures come under one of two group names. The one that answered is kept in
          // resultGroup, so that the length checks and the reads at the other frequencies use the
          // same group.
          st = rsimp::read("W1PANPRE", {cond, wfirst, it}, item);
          if (st != 0) {
            st = rsimp::read("WPANPRE", {cond, wfirst, it}, item);
            resultGroup = "WPANPRE";
          } else {
            resultGroup = "W1PANPRE";
          }
          break;
        case kRelative: st = rsimp::read("WRMPOINT", {bc.body, it}, item); break;
        default: break;
      }
      if (st != 0) {
        if (only > 0) return false;
        break;
      }
      // The words the item's description below reads.
      constexpr std::array<int, 9> kItemWords{5, 0, 0, 0, 0, 5, 9, 10, 6};
      // The switch below reads description words by number, so the record must reach the highest
      // one used: for a panel that is word 10, the symmetry part.
      if (!rsimp::complete(k == kPanel ? resultGroup : k == kSection ? "WSECTION" : k == kFluid ? "WFKPOINT"
                                                   : k == kGeneral ? "WGRESPON" : "WRMPOINT",
                           {it}, item, kItemWords[static_cast<std::size_t>(k)])) {
        if (only > 0) return false;
        continue;
      }
    }
    switch (k) {
      case kSection: {
        // The section number comes from word 5, not from the item count: section 3 gives SECL31 to
        // SECL36, forces first, then moments.
        const std::string s = num(item.I(5));
        for (int c = 0; c < 6; ++c) {
          resp[c].name = "SECL" + s + num(c + 1);
          resp[c].text = pad(c < 3 ? "Sectional force in section" : "Sectional moment in section", 28) + s;
          resp[c].unit = c < 3 ? "Force" : "Moment";
        }
        break;
      }
      case kExcitation:
      case kMotion:
        for (int c = 0; c < 6; ++c) {
          resp[c].name = std::string(k == kMotion ? kMotNames[c] : kExcNames[c]);
          resp[c].text = std::string(k == kMotion ? kMotTexts[c] : kExcTexts[c]);
          resp[c].unit = k == kMotion ? (c < 3 ? "Displacement" : "Angle (rad)") : (c < 3 ? "Force" : "Moment");
        }
        break;
      case kHDrift:
        for (int c = 0; c < 3; ++c) {
          resp[c] = {std::string(kHdrNames[c]), std::string(kHdrTexts[c]), c < 2 ? "Force" : "Moment"};
        }
        break;
      case kMDrift:
        for (int c = 0; c < 6; ++c) {
          resp[c] = {std::string(kMdrNames[c]), std::string(kMdrTexts[c]), c < 3 ? "Force" : "Moment"};
        }
        break;
      case kFluid: {
        xyz = {item.R(3), item.R(4), item.R(5)};
        const std::string spp = "FKPT" + num(it).substr(0, 4);
        pointRow("SPP", spp, "Fluid kinematics reference point", xyz, 1);
        // Component 0 is the pressure and 1 to 3 are the velocities, in the order of the record's
        // values: point 12 gives PRES12, then PVE121 to PVE123.
        resp[0] = {"PRES" + num(it), pad("Pressure calculated in point", 31) + spp, "Pressure"};
        for (int c = 1; c < 4; ++c)
          resp[c] = {"PVE" + num(it) + num(c), pad("Particle velocity in point", 31) + spp, "Velocity"};
        break;
      }
      case kGeneral: {
        std::string t(72, ' ');
        RSRGTX(item.I(7), item.I(8), item.I(6), item.I(9), FText(t));
        resp[0] = {"GRES" + num(it), std::string(trimmedView(t)), ""};
        break;
      }
      case kPanel: {
        const int panel = item.I(9), sym = item.I(10);
        resp[0] = {panelName(sym, panel),
                   "Pressure on panel " + num(panel) + " on symmetry part " + num(sym), "Pressure"};
        break;
      }
      case kRelative: {
        xyz = {item.R(4), item.R(5), item.R(6)};
        const std::string rmp = "RMPT" + num(it);
        // Relative motion points go to the body's own data set, whereas fluid points are all kept
        // in directory 1.
        pointRow("RMP", rmp, "Relative motion point", xyz, bc.dir);
        // The three can share one name because only the last, z, is stored below.
        for (int c = 0; c < 3; ++c)
          resp[c] = {"RM-Z" + num(it), pad("Relative motion in Z calculated in point", 41) + rmp,
                     "Relative motion-z"};
        break;
      }
      default: break;
    }
    // The result records of every frequency of the heading.
    std::vector<Point> pts;
    pts.reserve(freqs.size());
    int cpx = 0;
    bool first = true;
    for (std::size_t q = 0; q < wrefs.size(); ++q) {
      const int w = wrefs[q];
      int st = 0;
      // The order of the keys differs by group. WFLUIDKN has no condition in its key, so with
      // several speeds the same records are stored again under each Froude number.
      switch (k) {
        case kSection: st = rsimp::read(g.group, {cond, it, w}, rec); break;
        case kFluid: st = rsimp::read(g.group, {w, it}, rec); break;
        case kGeneral: st = rsimp::read(g.group, {cond, it, w}, rec); break;
        case kPanel:
          st = rsimp::read(resultGroup == "WPANPRE" ? "WPANPRE" : "W1PANPRE", {cond, w, it}, rec);
          break;
        case kRelative: st = rsimp::read(g.group, {cond, w, it}, rec); break;
        default: st = rsimp::read(g.group, {cond, w}, rec); break;
      }
      if (st != 0) continue;
      const int flag = g.flagAt > 0 ? rec.I(g.flagAt) : 0;
      // The last word needed depends on the flag: for W1MOTION it is 5 + 2 * 6 - 1 = 16 when
      // complex and 5 + 6 - 1 = 10 when real. A shorter record is left out whole.
      if (!rsimp::complete(k == kPanel ? resultGroup : g.group, {cond, w}, rec,
                           std::max(g.flagAt, g.firstAt + (flag != 0 ? 2 : 1) * g.comps - 1)))
        continue;
      // The first accepted record decides whether the case is stored as real or complex, since the
      // case has one mark for all its frequencies.
      if (first) {
        cpx = flag != 0 ? 1 : 0;
        first = false;
      }
      Point p{};
      p.f = freqs[q];
      for (int c = 0; c < g.comps; ++c) {
        if (flag != 0) {
          p.re[c] = rec.R(g.firstAt + 2 * c);
          p.im[c] = rec.R(g.firstAt + 2 * c + 1);
        } else {
          p.re[c] = rec.R(g.firstAt + c);
          p.im[c] = 0;
        }
      }
      bc.low = std::min(bc.low, p.f);
      bc.high = std::max(bc.high, p.f);
      pts.push_back(p);
    }
    // Nothing at this heading, but the item exists: a call for a single item still returns true,
    // so that RSRBOD goes on to the next item.
    if (pts.empty()) continue;
    // Cases are stored by rising frequency, whatever the order in the file. Equal frequencies keep
    // the order they were read in.
    std::stable_sort(pts.begin(), pts.end(), [](const Point& a, const Point& b) { return a.f < b.f; });
    const std::size_t n = pts.size();
    std::vector<float> f(n), re(n), im(n);
    for (std::size_t q = 0; q < n; ++q) f[q] = pts[q].f;
    const bool above = xyz[2] >= 0.0f;
    for (int c = 0; c < g.comps; ++c) {
      if (k == kRelative && c != 2) continue;
      const Response& r = resp[static_cast<std::size_t>(c)];
      // With the kinematics flag at 0, velocities are dropped for every fluid point and pressure
      // for points at z >= 0; a point at z = -10 keeps its pressure.
      if (k == kFluid && rsimp::kinematicsFlag() == 0 &&
          (r.name.starts_with("PVE") || (r.name.starts_with("PRE") && above)))
        continue;
      for (std::size_t q = 0; q < n; ++q) {
        re[q] = pts[q].re[c];
        im[q] = pts[q].im[c];
      }
      // storeCase takes its arrays by non-const reference. The copy keeps f intact for the next
      // component, while re and im are filled anew.
      std::vector<float> fc = f;
      if (!storeCase(r, g.type, cpx, bc.depth, dirDeg, fn, fc, re, im)) bc.tally.fail();
    }
    // The elevation is the pressure divided by gravity times density: 9.81 * 1025 = 10055.25, so a
    // pressure of that size gives 1. It is computed from pts, so it is stored even when the flag
    // kept the pressure out. A zero product gives zeros instead of a division by zero.
    if (k == kFluid && above) {
      const float scale = bc.gravity * bc.density;
      for (std::size_t q = 0; q < n; ++q) {
        re[q] = scale != 0 ? pts[q].re[0] / scale : 0.0f;
        im[q] = scale != 0 ? pts[q].im[0] / scale : 0.0f;
      }
      const std::string spp = "FKPT" + num(it);
      const Response elev{"ELEV" + num(it), "Sea surface elevation in point " + spp, "Elevation"};
      std::vector<float> fc = f;
      if (!storeCase(elev, "SEA-SURFACE-ELEV", cpx, bc.depth, dirDeg, fn, fc, re, im)) bc.tally.fail();
    }
  }
  return true;
}

}  // namespace

// The kind decides what node and point mean: kinds 4 to 6 use node as the element number. A number
// of 0 is written N.N. Kind 4, element 12, point 3 without a component name gives
// Stress_Element_12_StrPt_3.
void RSRGTX(int kind, int component, int node, int point, FText text) {
  std::array<int, 1> comp{component};
  std::array<std::string, 1> cname{std::string(8, ' ')};
  int st = 0;
  // Displacement, velocity and acceleration share the component names of type 1.
  const int type = kind >= 1 && kind <= 3 ? 1 : kind;
  if (kind >= 1 && kind <= 7) CMPNAM(type, 1, comp, cname, st);
  const bool known = st == 0;
  const std::string c(trimmedView(cname[0]));
  const std::string nd = node != 0 ? num(node) : "N.N.";
  const std::string pt = point != 0 ? num(point) : "N.N.";
  std::string t;
  switch (kind) {
    case 1: t = (known ? "Dis_" + c + "_" : "Disp_") + "Node_" + nd; break;
    case 2: t = (known ? "Vel_" + c + "_" : "Disp_") + "Node_" + nd; break;
    case 3: t = (known ? "Acc_" + c + "_" : "Disp_") + "Node_" + nd; break;
    case 4: t = (known ? c + "_" : "Stress_") + "Element_" + nd + "_StrPt_" + pt; break;
    case 5: t = (known ? c + "_" : "Strain_") + "Element_" + nd + "_StrPt_" + pt; break;
    case 6: t = (known ? c + "_" : "Force_") + "Element_" + nd + "_Section_" + pt; break;
    case 7: t = (known ? c + "_" : "Force_") + "Node_" + nd; break;
    default: t = "General response variable"; break;
  }
  putText(text, t);
}

// The order of the steps matters: the characteristics come first because the Froude numbers need
// the length, and the steps that need the frequency range come after the groups that find it. A
// single failure is counted and the work goes on, with status 1 at the end; undefined Froude
// numbers or a failed database end it early.
void RSRBOD(std::string_view name, std::string_view text, int body, int n,
            std::span<const float> speeds, std::span<const int> conditions, float gravity,
            float density, float depth, int& status) {
  status = 0;
  BodyContext bc;
  bc.body = body;
  bc.dir = rsacc::currentDir();
  bc.gravity = gravity;
  bc.density = density;
  bc.depth = depth;
  const int d = bc.dir;
  // Cut to the shorter of the two lists, so that speeds[i] and conditions[i] both exist for every
  // i below n.
  n = std::min<int>({n, static_cast<int>(speeds.size()), static_cast<int>(conditions.size())});

  std::array<float, 31> par{};
  par[0] = static_cast<float>(body);
  Record wb;
  // Remembered so that only records refused during this call are added to the tally at the end.
  const int refusedBefore = rsimp::refusedRecords();
  // n > 0 must be tested first, as conditions[0] need not exist otherwise. Words 3 to 32 go to
  // par[1] to par[30], and par[0] keeps the body number.
  if (n > 0 && rsimp::read("WBODY", {conditions[0]}, wb) == 0 && rsimp::complete("WBODY", {conditions[0]}, wb, 32)) {
    for (int i = 3; i <= 32; ++i) par[static_cast<std::size_t>(i - 2)] = wb.R(i);
  } else {
    // Without characteristics a length of 1 stands in, which gives the Froude numbers a divisor:
    // speed 5 gives 5 / sqrt(9.81) = 1.596.
    par[1] = 1.0f;
  }
  putSetting("CHAR LENGTH", d, par[1], true);
  {
    // -1 marks a single zero speed; otherwise the count is stored. One speed of 0 gives -1, one of
    // 5 gives 1, and three speeds give 3.
    const std::array<int, 1> fs{n == 1 && speeds[0] == 0.0f ? -1 : n};
    int st = 0;
    DAPUIA("FORWARD SPEED", 1, fs, d, st);
  }
  if (!bodyRow(name, text, par)) {
    MSGPUT("S/R RSRBOD: the characteristics of body $$$$$$$$$$$$$$$$ cannot be stored");
    MSGFTX(trimmedView(name));
    MSGUSE(2);
    bc.tally.fail();
  }

  std::vector<float> fn(static_cast<std::size_t>(n));
  bool froudeOk = true;
  for (int i = 0; i < n; ++i) {
    // Speed over the root of gravity times length: 10 / sqrt(9.81 * 100) = 0.319. A zero or
    // negative length gives an infinity or NaN, which the next line finds.
    fn[static_cast<std::size_t>(i)] = speeds[static_cast<std::size_t>(i)] / std::sqrt(gravity * par[1]);
    if (!std::isfinite(fn[static_cast<std::size_t>(i)])) froudeOk = false;
  }
  if (!froudeOk) {
    MSGPUT("The characteristic length of body $$$$$$$$$$$$$$$$ is $$$$$$$$G$$$: its Froude");
    MSGFTX(trimmedView(name));
    MSGFRE(par[1]);
    MSGPUT("numbers are undefined. No transfer functions of the body are stored.");
    MSGUSE(2);
    status = 1;
    return;
  }

  std::vector<int> idx(kRsMaxHeadings);
  std::vector<float> hdg(kRsMaxHeadings);
  int nh = 0, hs = 0;
  RSRHDG("HEAD", kRsMaxHeadings, nh, idx, hdg, hs);
  // Status 1 means more headings than the arrays hold. On any nonzero status the transfers are
  // skipped, but the closing steps still run.
  if (hs != 0) {
    if (hs == 1) {
      MSGPUT("The file holds more than $$$ wave headings. No transfer functions are stored.");
      MSGFIN(kRsMaxHeadings);
    } else {
      MSGPUT("The wave headings of the file cannot be read. Status = $$$$$$");
      MSGFIN(hs);
    }
    MSGUSE(2);
    bc.tally.fail();
  } else {
    std::vector<int> order(static_cast<std::size_t>(nh));
    RSRORD(hdg, nh, order);
    for (int h = 0; h < nh; ++h) {
      float dir = degrees(hdg[static_cast<std::size_t>(h)]);
      std::string t(72, ' '), sta(8, ' ');
      float prob = 0;
      int st = 0;
      RSFWDC("GET", dir, FText(t), prob, FText(sta), st);
      if (st == 0) continue;  // an existing direction keeps what was assigned to it
      t = pad(" ", 72);
      sta = pad("NONE", 8);
      prob = 0;
      RSFWDC("PUT", dir, FText(t), prob, FText(sta), st);
      if (st != 0) bc.tally.fail();
    }
    // The frequencies of each heading, once.
    std::vector<std::vector<int>> wrefs(static_cast<std::size_t>(nh));
    std::vector<std::vector<float>> freqs(static_cast<std::size_t>(nh));
    std::vector<bool> usable(static_cast<std::size_t>(nh), false);
    for (int h = 0; h < nh; ++h) {
      // order holds positions counted from 1. h follows the order given by RSRORD, and hi finds
      // the same heading in idx and hdg: order[0] = 3 means hi = 2. wrefs, freqs and usable go by
      // h, not hi.
      const int hi = order[static_cast<std::size_t>(h)] - 1;
      std::vector<int> r(kRsMaxHeadingFrequencies);
      std::vector<float> f(kRsMaxHeadingFrequencies);
      int nf = 0, st = 0;
      RSRFRQ("HEAD", idx[static_cast<std::size_t>(hi)], kRsMaxHeadingFrequencies, nf, r, f, st);
      if (st != 0) {
        const float deg = degrees(hdg[static_cast<std::size_t>(hi)]);
        const std::string h = prettyApart(deg, deg).first;
        MSGPUT(st == 1 ? "Wave heading " + h + " has more than 1001 frequencies: it is skipped."
                       : "The frequencies of wave heading " + h + " cannot be read: it is skipped.");
        MSGUSE(2);
        bc.tally.fail();
        continue;
      }
      r.resize(static_cast<std::size_t>(nf));
      f.resize(static_cast<std::size_t>(nf));
      wrefs[static_cast<std::size_t>(h)] = std::move(r);
      freqs[static_cast<std::size_t>(h)] = std::move(f);
      usable[static_cast<std::size_t>(h)] = true;
    }
    // A database that cannot be written stops the transfers at once.
    for (int k = 0; k < 9 && !rsimp::databaseFailed(); ++k) {
      const std::string_view g = kGroups[static_cast<std::size_t>(k)].group;
      bool present = true;
      // General responses are not counted beforehand; without any, the first read of an item fails
      // and ends the group.
      if (k == kSection) present = rsimp::count("WSECTION") > 0;
      else if (k == kPanel) present = rsimp::count("W1PANPRE") > 0 || rsimp::count("WPANPRE") > 0;
      else if (k != kGeneral) present = rsimp::count(g) > 0;
      if (!present) continue;
      // Items that do not depend on the heading (sections, points) are
      // taken one at a time over every heading: the rows are made and the
      // cases stored in the same order as heading by heading, and each
      // item's records are read together.
      const bool byItem = k == kSection || k == kFluid || k == kRelative;
      for (int i = 0; i < n && !rsimp::databaseFailed(); ++i) {
        const int cond = conditions[static_cast<std::size_t>(i)];
        const float fni = fn[static_cast<std::size_t>(i)];
        auto heading = [&](int h, int only) {
          const int hi = order[static_cast<std::size_t>(h)] - 1;
          return transferGroup(bc, k, cond, fni, degrees(hdg[static_cast<std::size_t>(hi)]),
                               wrefs[static_cast<std::size_t>(h)], freqs[static_cast<std::size_t>(h)], only);
        };
        if (!byItem) {
          for (int h = 0; h < nh && !rsimp::databaseFailed(); ++h)
            if (usable[static_cast<std::size_t>(h)]) heading(h, 0);
          continue;
        }
        for (int it = 1; !rsimp::databaseFailed(); ++it) {
          bool found = false;
          // The call must stand before found in the expression: the other way round, || would skip
          // the remaining headings once one had the item. The item loop ends at the first number
          // for which no usable heading returns true.
          for (int h = 0; h < nh; ++h)
            if (usable[static_cast<std::size_t>(h)]) found = heading(h, it) || found;
          if (!found) break;
        }
      }
    }
    // Runs after all groups because low and high are complete only then.
    for (int i = 0; i < n && !rsimp::databaseFailed(); ++i) {
      int st = 0;
      RSRQTF(fn[static_cast<std::size_t>(i)], conditions[static_cast<std::size_t>(i)], depth, bc.low, bc.high, st);
      if (st != 0) bc.tally.fail();
    }
  }
  if (rsimp::databaseFailed()) {
    status = 1;
    return;
  }
  putSetting("LOWER FREQ", d, bc.low, false);
  putSetting("UPPER FREQ", d, bc.high, false);
  for (int r = refusedBefore; r < rsimp::refusedRecords(); ++r) bc.tally.fail();
  if (bc.tally.failed > 0) {
    MSGPUT("S/R RSRBOD: $$$$$$ transfers of body $$$$$$$$$$$$$$$$ failed or were cut.");
    MSGFIN(bc.tally.failed);
    MSGFTX(trimmedView(name));
    MSGUSE(2);
    status = 1;
  }
}

}  // namespace wr

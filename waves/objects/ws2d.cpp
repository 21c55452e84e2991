// waves/objects/ws2d.cpp: two-dimensional user wave spectra: the heading
// records (EFDWFP, EFDWFG), their creation from rows (heading, frequency,
// density) and the rotation of their reference frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/data_buffer.h"
#include "waves/grids.h"
#include "waves/objects/wscommon.h"
#include "waves/objects/wsobjects.h"
#include "waves/user_rows.h"
#include "waves/rows/tfwork.h"

// Creates two-dimensional spectra from user rows, reads and writes the arrays of one heading, and
// turns the stored headings. A spectrum is a DWC record holding two parallel arrays, the headings
// in radians and the numbers of the DWF records with their frequencies and densities, so entry i
// of one belongs to entry i of the other. Creation checks all rows, groups them by heading and
// passes each group to the same storing routine that EFDWFP uses. Every access finds its table and
// field numbers through one cached set, tied to the current unit and directory.
static_assert(wr::kWs2dMaxRows == wr::kUser2dSpectrumRows, "the dialog's row limit is the room read");

namespace wr {
namespace {

using namespace wsobj;

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.295776f;
// Mode given to DEDYAR where an array already holds values; JPUT is used for one still empty.
constexpr int kReplace = 5;

// Table and field numbers with the unit and directory they were looked up for. They may be used
// only while known is true, which findDwc checks.
struct DwcIds {
  int unit = -1;
  int dir = -1;
  bool known = false;
  int dwc = 0, nam = 0, hdg = 0, wfd = 0;
  int dwf = 0, frq = 0, dns = 0;
};

DwcIds& ids() {
  static DwcIds s;
  return s;
}

// Looks the numbers up again only when DSGDIR reports another unit or directory. The reference
// points at the shared static set, so a later call may change what it shows.
const DwcIds& currentIds() {
  DwcIds& s = ids();
  int unit = 0, dir = 0;
  DSGDIR(unit, dir);
  if (s.unit == unit && s.dir == dir) return s;
  s = DwcIds{};
  s.unit = unit;
  s.dir = dir;
  int kind = 0, st = 0, t = 0;
  bool ok = true;
  const auto get = [&](std::string_view name, int& table, int& field) {
    DEDIGT(name, t, field, kind, st);
    // One failed lookup is enough to leave known false, even if later ones succeed.
    ok = ok && st == 0;
    table = t;
  };
  get("DWC.NAM", s.dwc, s.nam);
  get("DWC.DIR", s.dwc, s.hdg);
  get("DWC.WFD", s.dwc, s.wfd);
  get("DWF.FRQ", s.dwf, s.frq);
  get("DWF.DNS", s.dwf, s.dns);
  s.known = ok;
  return s;
}

// Returns JNOADR for unknown ids and for a name longer than a key can be, so callers need just one
// test. Blanks around the name do not count towards its length.
int findDwc(const DwcIds& s, std::string_view name) {
  if (!s.known || trimmedView(name).size() > static_cast<std::size_t>(kNameLength)) return JNOADR;
  return efFindByKey(s.dwc, s.nam, trimmedView(name));
}

void reportMissing(std::string_view name, std::string_view second) {
  MSGPUT("Directional wave spectrum named $$$$$$$$ does not exist");
  MSGPUT(second);
  MSGFTX(name);
  MSGUSE(2);
}

// The stored headings in degrees (at most 360) and their records.
void headings(const DwcIds& s, int iarec, std::vector<float>& deg, std::vector<int>& wfd) {
  // The length of the record-number array decides how many headings are read. Clamping also turns
  // a negative length into zero, which would otherwise become a huge vector size.
  int m = 0;
  DEDYLN(s.dwc, iarec, s.wfd, m);
  m = std::clamp(m, 0, kWs2dMaxHeadings);
  deg.assign(static_cast<std::size_t>(m), 0.0f);
  wfd.assign(static_cast<std::size_t>(m), JNOADR);
  if (m == 0) return;
  int n = m;
  DEDYAR(JGET, s.dwc, iarec, s.hdg, 1, n, deg);
  n = m;
  DEDYIA(JGET, s.dwc, iarec, s.wfd, 1, n, wfd);
  // Storage is in radians while callers and the tolerance work in degrees.
  for (float& d : deg) d *= kRadToDeg;
}

// Returns the first index whose plain difference is within tol, the limit included, or -1. There
// is no wrap around the circle: -90 and 270 count as different headings.
int matchHeading(const std::vector<float>& deg, float heading, float tol) {
  for (std::size_t i = 0; i < deg.size(); ++i)
    if (std::fabs(heading - deg[i]) <= tol) return static_cast<int>(i);
  return -1;
}

// DEDYAR takes a mutable span for fetching and storing alike, so const input needs this cast
// before it can be stored. The caller must keep n within v.size(), as storeHeading does by
// clamping its count.
std::span<float> writable(std::span<const float> v, int n) {
  return {const_cast<float*>(v.data()), static_cast<std::size_t>(n)};
}

// Stores the arrays of a heading: into the first stored heading within
// "TOLER DIR DEG" when matchStored, else always as a new heading (a new
// spectrum's groups lie apart already; matching them again against
// headings rounded through radians could merge two of them).
void storeHeading(std::string_view name, int n, float heading, std::span<const float> frq,
                  std::span<const float> dns, bool matchStored, int& status) {
  status = 0;
  const float tol = realSetting("TOLER DIR DEG", 0.005f);
  const DwcIds& s = currentIds();
  const int iarec = findDwc(s, name);
  if (iarec == JNOADR) {
    reportMissing(name, "No Directional wave spectrum data stored");
    status = -1;
    return;
  }
  // A count beyond the shorter array is cut to it, and a negative one becomes zero: n = 12 with 10
  // frequencies and 8 densities stores 8 pairs.
  const int count = std::clamp(n, 0, static_cast<int>(std::min(frq.size(), dns.size())));
  std::vector<float> deg;
  std::vector<int> wfd;
  headings(s, iarec, deg, wfd);
  const int i = matchStored ? matchHeading(deg, heading, tol) : -1;
  int rec = JNOADR;
  if (i >= 0) {
    rec = wfd[static_cast<std::size_t>(i)];
  } else {
    // The limit is tested before a new DWF record number is requested, so a refused heading uses
    // none up.
    if (static_cast<int>(deg.size()) >= kWs2dMaxHeadings) {
      MSGPUT("Directional wave spectrum $$$$$$$$ holds $$$ headings already");
      MSGPUT("No Directional wave spectrum data stored");
      MSGFTX(name);
      MSGFIN(kWs2dMaxHeadings);
      MSGUSE(2);
      status = -1;
      return;
    }
    int st = 0;
    DEDYRN(s.dwf, rec, st);
    if (st != 0 || rec == JNOADR) {
      status = -1;
      return;
    }
    // Heading and record number are appended one after the other, which keeps both arrays equally
    // long and the new pair at the same index.
    float rad = heading * kDegToRad;
    int one = 1;
    DEDYAR(JAPP, s.dwc, iarec, s.hdg, 1, one, std::span<float>(&rad, 1));
    one = 1;
    DEDYIA(JAPP, s.dwc, iarec, s.wfd, 1, one, std::span<int>(&rec, 1));
  }
  // Frequencies and densities go through the same steps. With no values the field is handed to
  // DEDYFR; otherwise the length already stored selects between replacing and a first put.
  for (const auto& [field, values] : {std::pair{s.frq, frq}, std::pair{s.dns, dns}}) {
    int stored = 0;
    DEDYLN(s.dwf, rec, field, stored);
    int k = count;
    if (k == 0) {
      DEDYFR(s.dwf, rec, field);
    } else {
      DEDYAR(stored > 0 ? kReplace : JPUT, s.dwf, rec, field, 1, k, writable(values, count));
    }
  }
}

}  // namespace

void EFDWFP(std::string_view name, int n, float heading, std::span<const float> frq,
            std::span<const float> dns, int& status) {
  storeHeading(name, n, heading, frq, dns, true, status);
}

// Fetches the pairs of the first stored heading within tolerance. Status is -1 when the spectrum
// is missing and -2 when the heading is; n is set only once the spectrum has been found, so test
// status first. A heading without stored values gives status 0 and n = 0.
void EFDWFG(std::string_view name, float heading, int& n, std::span<float> frq,
            std::span<float> dns, int& status) {
  status = 0;
  const float tol = realSetting("TOLER DIR DEG", 0.005f);
  const DwcIds& s = currentIds();
  const int iarec = findDwc(s, name);
  if (iarec == JNOADR) {
    reportMissing(name, "No Directional wave spectrum data fetched");
    status = -1;
    return;
  }
  std::vector<float> deg;
  std::vector<int> wfd;
  headings(s, iarec, deg, wfd);
  const int i = matchHeading(deg, heading, tol);
  n = 0;
  if (i < 0) {
    status = -2;
    return;
  }
  const int rec = wfd[static_cast<std::size_t>(i)];
  int stored = 0;
  DEDYLN(s.dwf, rec, s.frq, stored);
  // The smallest of the storage limit, the stored length and both output spans bounds the fetch,
  // so neither span is overrun.
  const int room = std::min({kWs2dMaxFrequencies, stored, static_cast<int>(frq.size()),
                             static_cast<int>(dns.size())});
  if (room <= 0) return;
  int nf = room, nd = room;
  DEDYAR(JGET, s.dwf, rec, s.frq, 1, nf, frq);
  DEDYAR(JGET, s.dwf, rec, s.dns, 1, nd, dns);
  // Only complete pairs are reported if the two fetches return different counts.
  n = std::min(nf, nd);
}

// Builds a new spectrum in two stages: every check on rows, groups, limits and moments comes
// first, then the storing loop. Bad input is therefore refused before anything is written. Status
// is 0 on success and 1 on any failure.
void CRWU2D(int& status) {
  status = 0;
  InCommon common;
  clearUserWork();
  // A name of either table is refused: the new spectrum never merges into
  // a stored one.
  std::string name, descr;
  if (!readNewName(name, descr)) return void(status = 1);
  std::vector<float> head(kWs2dMaxRows), frq(kWs2dMaxRows), dns(kWs2dMaxRows);
  int nh = 0, nf = 0, n = 0, st = 0;
  XSGRVC("Head", kWs2dMaxRows, head, nh, st);
  // Status 1 is accepted like 0 for each column; the count tests below then decide whether the
  // rows are usable.
  if (st != 0 && st != 1) return void(status = 1);
  XSGRVC("Freq-2D", kWs2dMaxRows, frq, nf, st);
  if (st != 0 && st != 1) return void(status = 1);
  XSGRVC("Dens-2D", kWs2dMaxRows, dns, n, st);
  if (st != 0 && st != 1) return void(status = 1);
  const auto refuse = [&](std::string_view line) {
    MSGPUT(line);
    MSGPUT("The wave spectrum is not stored");
    MSGUSE(2);
    status = 1;
  };
  if (n == 0) return refuse("Density not given for any headings                  or frequencies");
  if (nh != n || nf != n) return refuse("The numbers of headings, frequencies and densities differ");
  for (int k = 0; k < n; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // The finite tests are needed because a NaN heading or density would pass the plain range
    // comparisons and then upset the sort order.
    if (!std::isfinite(head[i]) || !std::isfinite(frq[i]) || !std::isfinite(dns[i]) ||
        head[i] < -180.0f || head[i] > 360.0f || !(frq[i] > 0.0f) || dns[i] < 0.0f)
      return refuse("Headings must lie in -180 to 360, frequencies above 0, densities not below 0");
  }

  // Rows ordered by heading, then frequency; a group is the rows within
  // "TOLER DIR DEG" of its first heading, the tolerance the storing uses.
  const float tol = realSetting("TOLER DIR DEG", 0.005f);
  // Row indices are sorted instead of the three columns, so each heading, frequency and density
  // stays together.
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return head[static_cast<std::size_t>(a)] < head[static_cast<std::size_t>(b)];
  });
  // A run of positions in order, not in the input columns; row numbers are read through order.
  struct Group {
    std::size_t first, count;
  };
  std::vector<Group> groups;
  for (std::size_t k = 0; k < order.size();) {
    // Distance is measured from the group's first heading and not from its neighbour, so close
    // headings cannot chain. With a tolerance of 0.005, headings 0, 0.004 and 0.008 give two
    // groups: the first two rows, then 0.008 alone.
    const float h0 = head[static_cast<std::size_t>(order[k])];
    std::size_t j = k + 1;
    while (j < order.size() && head[static_cast<std::size_t>(order[j])] - h0 <= tol) ++j;
    // Rows of one group may differ slightly in heading, so the frequency order has to be made
    // after the group is known. Equal frequencies keep their previous order.
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(k),
                     order.begin() + static_cast<std::ptrdiff_t>(j), [&](int a, int b) {
                       return frq[static_cast<std::size_t>(a)] < frq[static_cast<std::size_t>(b)];
                     });
    groups.push_back({k, j - k});
    k = j;
  }
  if (groups.size() > static_cast<std::size_t>(kWs2dMaxHeadings)) {
    MSGPUT("The spectrum has $$$$$$ headings; at most $$$ are stored");
    MSGPUT("The wave spectrum is not stored");
    MSGFIN(static_cast<int>(groups.size()));
    MSGFIN(kWs2dMaxHeadings);
    MSGUSE(2);
    return void(status = 1);
  }
  // This must come before take, which copies g.count values into fixed arrays without a bound
  // check of its own.
  for (const Group& g : groups) {
    if (g.count > static_cast<std::size_t>(kWs2dMaxFrequencies)) {
      MSGPUT("Heading $$$$$F$$$ has $$$$$$ frequencies; at most $$$$ are stored");
      MSGPUT("The wave spectrum is not stored");
      MSGFRE(head[static_cast<std::size_t>(order[g.first])]);
      MSGFIN(static_cast<int>(g.count));
      MSGFIN(kWs2dMaxFrequencies);
      MSGUSE(2);
      return void(status = 1);
    }
  }

  std::string typ = padded("WAV-SPC-US2D", 16);
  std::vector<std::string> txt{padded(descr, kDescrLength), padded(kAxisLine, kDescrLength),
                               padded(kDensityLine, kDescrLength)};
  std::array<int, 2> scl{1, 1};
  // Work arrays reused for every group. Entries past the current count may be left from an earlier
  // group, so the count must go with them.
  std::array<float, kWs2dMaxFrequencies> gf{}, gd{};
  const auto take = [&](const Group& g) {
    for (std::size_t k = 0; k < g.count; ++k) {
      const std::size_t r = static_cast<std::size_t>(order[g.first + k]);
      gf[k] = frq[r];
      gd[k] = dns[r];
    }
  };
  // Every heading's moments are checked before the first is stored.
  for (const Group& g : groups) {
    take(g);
    float hs = 0, tz = 0;
    if (!userMoments(static_cast<int>(g.count), gf, gd, hs, tz))
      return refuse("The spectral moments of the densities are not finite numbers");
  }
  for (const Group& g : groups) {
    const int j = static_cast<int>(g.count);
    take(g);
    const float h = head[static_cast<std::size_t>(order[g.first])];
    float hs = 0, tz = 0;
    userMoments(j, gf, gd, hs, tz);
    std::array<float, 3> par{static_cast<float>(j), hs, tz};
    int npar = 3;
    // The spectrum record has to be put before storeHeading, which looks it up by name and fails
    // if it is absent.
    EFDWCD("PUT", padded(name, kNameLength), FText(typ), TextArray(std::span<std::string>(txt)), scl,
           npar, par, st);
    if (st != 0) return void(status = 1);
    storeHeading(padded(name, kNameLength), j, h, gf, gd, false, st);
    if (st != 0) return void(status = 1);
  }
  MSGPUT("Created user defined 2D wave spectrum:");
  MSGAPT(1, name);
  MSGUSE(0);
}

// Changes only the heading array; the frequency and density records stay as they are. A spectrum
// without headings is left alone with status 0.
void CHWU2D(int& status) {
  status = 0;
  InCommon common;
  std::string name;
  float rot = 0.0f;
  if (!readText("Name", kNameLength, name) || !readReal("Rot", rot)) return void(status = 1);
  const DwcIds& s = currentIds();
  const int iarec = findDwc(s, name);
  if (iarec == JNOADR) {
    reportMissing(name, "No Directional wave spectrum data fetched");
    return void(status = 1);
  }
  if (!std::isfinite(rot)) {
    MSGPUT("The rotation of the reference frame is not a number");
    MSGUSE(2);
    return void(status = 1);
  }
  std::vector<float> deg;
  std::vector<int> wfd;
  headings(s, iarec, deg, wfd);
  if (deg.empty()) return;
  // A turned heading is brought back once into 0 to 360 from either side:
  // one of 360 or more would match no direction of a transfer function.
  for (float& d : deg) {
    d -= rot;
    // With rot = 30 a heading of 10 becomes -20 and then 340; with rot = -20, 350 becomes 370 and
    // then 10. The second test is no else branch, because a tiny negative value plus 360 can round
    // to exactly 360 and must then become 0.
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    d *= kDegToRad;
  }
  int n = static_cast<int>(deg.size());
  // Written back in the order read, so each heading still matches its entry in the untouched
  // record-number array.
  DEDYAR(kReplace, s.dwc, iarec, s.hdg, 1, n, deg);
}

// Clears the cached unit and directory along with the numbers, so that a test does not inherit
// those of an earlier database.
void resetWsObjectsForTest() { ids() = DwcIds{}; }

}  // namespace wr

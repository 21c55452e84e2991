// wamit/rwdriver.cpp: the import driver: the first scan that makes the
// reference tables and records (RWDRES), and the conversion of every
// selected file in its order (RWFILE); the installation into the results
// import.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "iffile/riffile.h"
#include "platform/fixed_text.h"
#include "platform/record_io.h"
#include "results/import/rsimport.h"
#include "results/import/rsinput.h"
#include "wamit/rw_internal.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace wr {
namespace {

// The position of x in list within tol (the nearest; the first on a tie),
// -1 when none is.
int listed(const std::vector<float>& list, float x, float tol) {
  int best = -1;
  float bestDist = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const float d = std::fabs(list[i] - x);
    // The strict comparison keeps the earlier of two equally near entries. With the list 0.50,
    // 0.52 and a tolerance of 0.02, x = 0.515 lies 0.015 and 0.005 away, so position 1 is
    // returned.
    if (d <= tol && (best < 0 || d < bestDist)) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

}  // namespace

// Scans the file once, gathers its distinct headings and frequencies, and makes one reference for
// each combination of the two. On failure nref stays 1 and ref is left as it was handed in.
void RWDRES(int unit, float tolDir, float tolFr, int nmax, int& nref, std::vector<float>& ref, int& status) {
  status = 0;
  nref = 1;
  // Reports and sets the status but cannot leave the scan itself, so each use is written as return
  // fail(...). An empty cause gives the general lines alone.
  auto fail = [&](const std::string& cause) {
    if (!cause.empty()) MSGPUT(cause);
    MSGPUT("Error detected when establishing");
    MSGPUT("WDRESREF records based on WAMIT files.");
    MSGPUT("The operation has been aborted.");
    MSGUSE(2);
    status = -1;
  };
  // Headings are compared in radians below, so the tolerance in degrees has to be converted as
  // well.
  const float tolRad = rw::radians(tolDir);
  // An import starts here: its files' missing line ends are reported anew.
  rw::state().unended.clear();
  rw::Lines in(unit);
  std::vector<float> dirs, freqs;
  std::set<float> periods;
  float lastDir = 0, lastFreq = 0;
  bool any = false, haveLast = false;
  for (;;) {
    const rw::Lines::Got g = in.next(7, 7);
    if (g == rw::Lines::kEnd) break;
    int mode = 0;
    if (g == rw::Lines::kBad || !in.whole(2, mode)) return fail(rw::badLine(in));
    // Set before the mode is tested, so a file holding nothing but modes above 6 is not called
    // empty; it fails later for lack of a direction and frequency.
    any = true;
    if (mode > 6) {
      // Reported for each line.
      MSGPUT("Multi body results from WAMIT cannot be");
      MSGPUT("converted. Mode number $$$ is skipped");
      MSGFIN(mode);
      MSGUSE(2);
      continue;
    }
    const float freq = rw::frequencyOfPeriod(in.f(0), tolFr);
    const float dir = rw::radians(in.f(1));
    // Consecutive lines that differ only in mode need no new search. haveLast is needed because
    // the remembered values start at 0: a first line with heading 0 and frequency 0 would
    // otherwise pass for a repeat, and its heading would be lost.
    if (haveLast && dir == lastDir && freq == lastFreq) continue;
    haveLast = true;
    lastDir = dir;
    lastFreq = freq;
    // An entry keeps the value first met, and later values are compared with that one only. With a
    // tolerance of 1 degree, the headings 0, 0.8 and 1.6 give two entries: 0.8 joins 0, but 1.6 is
    // too far from 0 and is added.
    if (listed(dirs, dir, tolRad) < 0) {
      if (static_cast<int>(dirs.size()) >= rw::kMaxDirections)
        return fail("The WAMIT file holds more than 360 wave directions.");
      dirs.push_back(dir);
    }
    // The zero- and infinite-frequency limits have references of their own.
    if (freq >= tolFr) {
      // Periods are kept exactly as read, while frequencies are merged within the tolerance. The
      // difference between the two counts shows afterwards how many periods were merged.
      periods.insert(in.f(0));
      if (listed(freqs, freq, tolFr) < 0) {
        if (static_cast<int>(freqs.size()) >= rw::kMaxFrequencies)
          return fail("The WAMIT file holds more than 1152 wave frequencies.");
        freqs.push_back(freq);
      }
    }
  }
  if (!any) return fail(rw::emptyFile(in));
  if (dirs.empty() || freqs.empty()) return fail("The WAMIT file holds no wave direction and frequency of one body.");
  // Each heading is combined with every listed frequency, so the limit for one heading applies to
  // the whole list, and naming the first heading is enough.
  if (static_cast<int>(freqs.size()) > kRsMaxHeadingFrequencies) {
    const float deg = RWANGL("R2D", dirs.front());
    return fail("Wave heading " + prettyApart(deg, deg).first + " of " + rw::fileName(in) + " has " +
                std::to_string(freqs.size()) + " frequencies: at most " + std::to_string(kRsMaxHeadingFrequencies) +
                " can be stored.");
  }
  // The product is formed in 64 bits so that it cannot overflow before the test against nmax. It
  // counts the full grid, including combinations that have no line in the file.
  const long long count = static_cast<long long>(dirs.size()) * static_cast<long long>(freqs.size());
  if (count > nmax) return fail("The WAMIT file holds more directions and frequencies than the import has room for.");
  // Three distinct periods that gave two listed frequencies are reported as 1 of the 3 periods.
  if (periods.size() > freqs.size()) {
    // Periods whose frequencies lie within the tolerance of one listed
    // before share its reference: their lines are read as that one's.
    MSGPUT(std::to_string(periods.size() - freqs.size()) + " of the " + std::to_string(periods.size()) + " periods of " +
           rw::fileName(in) + " lie within the frequency tolerance");
    const float tol = tolFr;
    MSGPUT("(TOLERANCE FR " + prettyApart(tol, tol).first + " rad/s) of another and are merged with it.");
    MSGUSE(1);
  }
  // Every import makes its tables anew.
  rw::makeTables(dirs, freqs);
  // The tables are replaced only after all the checks above, so a file refused by one of them
  // leaves the earlier tables in place.
  rw::state().tables.source = rw::fileName(in);
  rw::state().secondTables = false;
  if (rw::writeFirstOrderRecords() < 0) return fail("");
  const rw::Tables& t = rw::state().tables;
  ref.assign(static_cast<std::size_t>(2 * count), 0.0f);
  for (int m = 1; m <= t.ndir; ++m)
    for (int c = 1; c <= t.nfrq; ++c) {
      // Frequency runs fastest within a heading, and each reference takes two places: heading,
      // then frequency. With three frequencies, heading 2 and frequency 1 give n = 3 and fill
      // ref[6] and ref[7]. convertFiles reads the same layout back.
      const std::size_t n = static_cast<std::size_t>((m - 1) * t.nfrq + c - 1);
      ref[2 * n] = t.dirs.values[static_cast<std::size_t>(m - 1)];
      ref[2 * n + 1] = t.freqs.values[static_cast<std::size_t>(c - 1)];
    }
  nref = static_cast<int>(count);
}

namespace {

// The files of one run and how they are opened and reported.
class RunFiles {
 public:
  // Prefix and name are joined without a separator, so a directory prefix must bring its own:
  // "run/" and "ship" give "run/ship", to which the extensions are added.
  RunFiles(const RwFileRun& run, std::string_view prefix, std::string_view name)
      : run_(run), base_(std::string(trimmedView(prefix)) + std::string(trimmedView(name))) {}
  // Opens base + ext on unit k (0, 1, 2); false when it cannot be opened.
  bool open(int k, std::string_view ext) { return rw::openRunFile(unit(k), base_, ext); }
  // The status of closing is dropped. Callers also use this on units whose file could not be
  // opened.
  void close(int k) {
    int io = 0;
    CLSFIL(unit(k), io);
  }
  int unit(int k) const { return run_.units[static_cast<std::size_t>(k)]; }
  // The file open on unit k, as it was found (ignoring case).
  std::string fileName(int k) const { return rio::fileOf(unit(k)).substr(0, 50); }
  // The note on the file read on unit 0, with the option "R".
  void reading() const {
    if (run_.opt != 'R') return;
    MSGPUT("Now reading results from WAMIT file:");
    MSGPUT(fileName(0));
    MSGUSE(1);
  }
  const std::string& base() const { return base_; }

 private:
  // Held by reference, so the run description must outlive this object.
  const RwFileRun& run_;
  std::string base_;
};

// Converts the kinds of file in a fixed order and stops at the first failure, so later kinds are
// then not written. A file that cannot be opened is passed over without failing. Exciting forces
// and matrices fail with -10, the other steps with -1.
void convertFiles(const RwFileRun& run, std::string_view prefix, std::string_view name, int nref,
                  std::span<const float> ref, int& npan, int& npt, int& status) {
  status = 0;
  // The options are read below by number up to 16 with no further range check, so a shorter array
  // has to be refused first.
  if (run.iop.size() < 16) {
    rw::report({"Array IOP does not have the required length"});
    status = -1;
    return;
  }
  // Options are numbered from 1: iop(1) reads element 0.
  auto iop = [&](int k) { return run.iop[static_cast<std::size_t>(k - 1)]; };
  rw::State& s = rw::state();
  // The references handed in are used only here; when first-order tables already exist, nref and
  // ref have no effect.
  if (!s.tables.first) {
    // Tables from the references handed in.
    const int nfq = std::max(run.nfq, 1);
    // The count is either the full grid or the grid plus two more references. With nfq = 4 and ndf
    // = 3, nref = 12 gives 3 directions, and nref = 14 gives (14 - 2) / 4 = 3 as well.
    const int ndir = run.ndf * nfq == nref ? nref / nfq : (nref - 2) / nfq;
    std::vector<float> dirs, freqs;
    // Frequencies come from the pairs of the first heading, and each direction from the first pair
    // of its block. With nfq = 4 these are elements 1, 3, 5, 7 and elements 0, 8, 16. The size
    // tests end both loops early when ref is short.
    for (int c = 1; c <= nfq && 2 * c <= static_cast<int>(ref.size()); ++c)
      freqs.push_back(ref[static_cast<std::size_t>(2 * (c - 1) + 1)]);
    for (int m = 1; m <= ndir && 2 * ((m - 1) * nfq + 1) <= static_cast<int>(ref.size()); ++m)
      dirs.push_back(ref[static_cast<std::size_t>(2 * (m - 1) * nfq)]);
    rw::makeTables(dirs, freqs);
  }
  RWDIMI(run.rho, run.chlen, 1.0f, run.grav, run.vol);
  s.secondTables = false;
  // A current of magnitude 1e-5 or less counts as none.
  const bool speed = std::hypot(run.vel[0], run.vel[1]) > 1e-5f;
  const bool withUV = speed && run.ibd == 1;
  const float u = run.vel[0], v = run.vel[1], g = run.grav, tolDir = run.tolDir, tolFr = run.tolFr;
  RunFiles files(run, prefix, name);
  int st = 0;

  // Reads one file on unit 0 with its transfer; false when it failed (the
  // status of the driver then set to `failed`).
  auto one = [&](std::string_view ext, int failed, auto transfer) -> bool {
    // A file that cannot be opened counts as success, so a true result does not show that anything
    // was converted.
    if (!files.open(0, ext)) return true;
    files.reading();
    int ts = 0;
    transfer(files.unit(0), ts);
    files.close(0);
    if (ts < 0) status = failed;
    return ts >= 0;
  };
  // Reads a base file with its U and V files on the three units.
  auto three = [&](std::string_view e0, std::string_view e1, std::string_view e2, int failed, auto transfer) -> bool {
    // All three opens are tried even if the first fails. An incomplete set is skipped without an
    // error, and the units are closed either way.
    const bool a = files.open(0, e0), b = files.open(1, e1), c = files.open(2, e2);
    const bool all = a && b && c;
    int ts = 0;
    if (all) {
      files.reading();
      transfer(files.unit(0), files.unit(1), files.unit(2), ts);
    }
    for (int k = 0; k < 3; ++k) files.close(k);
    if (ts < 0) status = failed;
    return ts >= 0;
  };

  // Exciting forces.
  bool ok = true;
  // Option 3 goes before option 2. The set with U and V files is tried only when neither is 1 and
  // there is a current.
  if (iop(3) == 1) {
    ok = one(".3", -10, [&](int un, int& ts) { RW1EXF(un, "W1EXFORC", tolDir, tolFr, ts); });
  } else if (iop(2) == 1) {
    ok = one(".2", -10, [&](int un, int& ts) { RW1EXF(un, "W1EXFORC", tolDir, tolFr, ts); });
  } else if (speed) {
    // The base file that exists decides the whole set, so .2 and .3 files are never mixed.
    const bool three3 = rsInputExists(files.base() + ".3");
    ok = three(three3 ? ".3" : ".2", three3 ? ".3U" : ".2U", three3 ? ".3V" : ".2V", -10,
               [&](int a, int b, int c, int& ts) { RW1EXC(a, b, c, "W1EXFORC", tolDir, tolFr, g, u, v, ts); });
  }
  if (!ok) return;
  // Added mass and damping, then the tank matrices.
  if (iop(1) == 1) {
    if (!one(".1", -10, [&](int un, int& ts) { RW1MAT(un, "W1MATRIX", tolDir, tolFr, ts); })) return;
    // Runs even when the .1 file could not be opened. Unit 0 is free again because one() has
    // closed it.
    RW1MAT_TNK(run.opt, "", files.base(), files.unit(0), tolFr, st);
    if (st < 0) return void(status = -10);
  }
  // Motions.
  if (iop(4) > 0) {
    // A current without ibd = 1 takes neither branch, and no motions are converted.
    if (!speed) {
      if (!one(".4", -1, [&](int un, int& ts) { RW1MOT(un, "W1MOTION", tolDir, tolFr, ts); })) return;
    } else if (withUV) {
      if (!three(".4", ".4U", ".4V", -1, [&](int a, int b, int c, int& ts) {
            RW1MOC(a, b, c, "W1MOTION", tolDir, tolFr, g, u, v, ts);
          }))
        return;
    }
  }
  // Panel pressures.
  const int p = iop(5);
  // All four values read .5p; 1 and 3 then add the tank files, 11 and 13 the .5pd and .5pr files.
  if (p == 1 || p == 3 || p == 11 || p == 13) {
    int found = 0;
    if (withUV) {
      if (!three(".5p", ".5pU", ".5pV", -1, [&](int a, int b, int c, int& ts) {
            RW1PAC(a, b, c, "W1PANPRE", tolDir, tolFr, found, g, u, v, ts);
          }))
        return;
    } else if (!one(".5p", -1, [&](int un, int& ts) { RW1PAP(un, "W1PANPRE", tolDir, tolFr, found, ts); })) {
      return;
    }
    // Zero means that no count was obtained, for instance because the file is absent; the earlier
    // npan is then kept.
    if (found != 0) npan = found;
    if (p == 1 || p == 3) {
      RW1PAP_TNK(files.unit(0), "", files.base(), "W1PANPRE", st);
      if (st < 0) return void(status = -1);
    } else {
      found = 0;
      if (!one(".5pd", -1, [&](int un, int& ts) { RW1PAP(un, "W1DPANPR", tolDir, tolFr, found, ts); })) return;
      if (found != 0) npan = found;
      found = 0;
      if (!one(".5pr", -1, [&](int un, int& ts) {
            RW1RPP(un, "W1RPANPR", s.tables.nfrq, tolDir, tolFr, found, ts);
          }))
        return;
      if (found != 0) npan = found;
    }
  }
  // Field points and the fluid pressure at them.
  if (iop(6) > 0) {
    if (files.open(1, ".fpt")) {
      if (run.opt == 'R') {
        MSGPUT("and WAMIT file containing coordinates:");
        MSGPUT(files.fileName(1));
        MSGUSE(0);
      }
      RWFKPT(files.unit(1), npt, st);
      files.close(1);
      if (st < 0) return void(status = -1);
    }
    if (withUV) {
      if (!three(".6", ".6U", ".6V", -1, [&](int a, int b, int c, int& ts) {
            RWFLKC(a, b, c, "WFLUIDKN", tolDir, tolFr, g, u, v, npt, ts);
          }))
        return;
    } else {
      int nrec = 0, nr = 0, gs = 0;
      std::array<int, 3> maxref{};
      GNRC73("WFLUIDKN", nrec, maxref, nr, gs);
      // The file is opened only to learn whether it is there, and closed at once because one()
      // opens it again. Without a .6 file, DTAB73 is not called and the existing records stay.
      if (gs == 0 && nrec != 0 && files.open(0, ".6")) {
        files.close(0);
        DTAB73("WFLUIDKN", gs);
      }
      if (!one(".6", -1, [&](int un, int& ts) { RWFLKN(un, "WFLUIDKN", tolDir, tolFr, npt, ts); })) return;
    }
  }
  // Fluid velocities.
  if (iop(7) > 0) {
    // These records go to WFLUIDKN, the group on which the step before may call DTAB73, so the
    // velocities have to come after it.
    const bool x = files.open(0, ".7x"), y = files.open(1, ".7y"), z = files.open(2, ".7z");
    const bool all = x && y && z;
    int ts = 0;
    if (all) {
      if (run.opt == 'R') {
        MSGPUT("Now reading results from WAMIT files:");
        for (int k = 0; k < 3; ++k) MSGPUT(files.fileName(k));
        MSGUSE(1);
      }
      RWFLVE(files.unit(0), files.unit(1), files.unit(2), "WFLUIDKN", tolDir, tolFr, npt, ts);
    }
    for (int k = 0; k < 3; ++k) files.close(k);
    if (ts < 0) return void(status = -1);
  }
  // Horizontal drift, with the wave-drift damping of a current.
  if (iop(8) > 0) {
    if (withUV) {
      if (files.open(0, ".8")) {
        int ts = 0;
        // The correction needs both files. Without .8BD nothing is converted from .8, and this is
        // not a failure.
        if (files.open(1, ".8BD")) {
          files.reading();
          RWHDRU(files.unit(0), files.unit(1), "W2HDRIFT", tolDir, tolFr, g, u, v, ts);
        }
        files.close(0);
        files.close(1);
        if (ts < 0) return void(status = -1);
      }
    } else if (!one(".8", -1, [&](int un, int& ts) { RWHDRF(un, "W2HDRIFT", tolDir, tolFr, ts); })) {
      return;
    }
    // With a current this reads .8BD a second time, now from its start, to store the damping
    // itself in W2WDDMAT.
    if (run.ibd == 1 && !one(".8BD", -1, [&](int un, int& ts) { RWWDDM(un, "W2WDDMAT", tolDir, tolFr, ts); }))
      return;
  }
  // Mean drift in six degrees of freedom.
  if (iop(9) > 0 && !one(".9", -1, [&](int un, int& ts) { RWMDRF(un, "W2MDRIFT", tolDir, tolFr, ts); })) return;

  // Second order: the pair references, then forces, pressures, elevations
  // and motions.
  const bool pairs = run.isum != 0 || run.idif != 0;
  // Options 13 and 15 are tested on their own because their transfers below run without regard to
  // isum and idif.
  if (pairs || iop(13) == 1 || iop(15) == 1) {
    RWDRS2(st);
    if (st < 0) return void(status = -1);
  }
  // Options 11 = 0 and 12 = 1 select .12; 11 = 1 and 16 = 0 select .11; 11 = 1, 12 = 1 and 16 = 2
  // select .12 again. The option of the chosen family must then be above 0 for anything to be
  // read.
  const bool fam12 = iop(11) == 0 || (iop(12) > 0 && iop(16) == 2);
  const std::string fam = fam12 ? ".12" : ".11";
  if ((fam12 ? iop(12) : iop(11)) > 0) {
    if (run.isum != 0 && !one(fam + "s", -1, [&](int un, int& ts) { RWQTF2(un, "W2EXFSUM", ts); })) return;
    if (run.idif != 0) {
      // one() returns true for an absent file too, so a separate trial opening is needed: the .9
      // file is added to W2EXFDIF only when the difference file was there.
      const bool opened = files.open(0, fam + "d");
      if (opened) files.close(0);
      if (!one(fam + "d", -1, [&](int un, int& ts) { RWEXFD(un, "W2EXFDIF", ts); })) return;
      if (opened && iop(9) > 0 && !one(".9", -1, [&](int un, int& ts) { RWEXF9(un, "W2EXFDIF", tolDir, ts); }))
        return;
    }
  }
  // Pressures and elevations: the "d" file only when the "s" file opened;
  // no note on either.
  auto pair = [&](std::string_view es, std::string_view ed, auto transfer) -> bool {
    if (!files.open(0, es)) return true;
    int ts = 0;
    transfer(files.unit(0), true, ts);
    files.close(0);
    if (ts >= 0 && files.open(0, ed)) {
      transfer(files.unit(0), false, ts);
      files.close(0);
    }
    if (ts < 0) status = -1;
    return ts >= 0;
  };
  if (iop(13) == 1 && !pair(".13s", ".13d", [&](int un, bool sum, int& ts) {
        int found = 0;
        RWPAN2(un, sum ? "W2PANSUM" : "W2PANDIF", found, ts);
        if (found != 0) npan = found;
      }))
    return;
  if (iop(15) == 1 && !pair(".15s", ".15d", [&](int un, bool sum, int& ts) {
        int found = 0;
        RWFLU2(un, sum ? "W2FLUSUM" : "W2FLUDIF", found, ts);
        if (found != 0) npt = found;
      }))
    return;
  if (iop(16) > 0) {
    if (run.isum != 0 && !one(".16s", -1, [&](int un, int& ts) { RWQTF2(un, "W2MOTSUM", ts); })) return;
    if (run.idif != 0) {
      const bool opened = files.open(0, ".16d");
      if (opened) files.close(0);
      // The difference motions use the same transfer as the sums; as with the forces, .9 follows
      // only if the difference file could be opened.
      if (!one(".16d", -1, [&](int un, int& ts) { RWQTF2(un, "W2MOTDIF", ts); })) return;
      if (opened && iop(9) > 0 && !one(".9", -1, [&](int un, int& ts) { RWMOT9(un, "W2MOTDIF", tolDir, ts); }))
        return;
    }
  }
}

}  // namespace

// A refused file looks like an absent one to the conversion, which passes over it. Comparing the
// refusal count before and after brings the failure out, while a status that is already negative
// keeps its value.
void RWFILE(const RwFileRun& run, std::string_view prefix, std::string_view name, int nref,
            std::span<const float> ref, int& npan, int& npt, int& status) {
  // A file whose name fits more than one file ignoring case is refused
  // (and said) where it is opened; the conversion then fails as a whole.
  const int refused = rsInputRefusals();
  convertFiles(run, prefix, name, nref, ref, npan, npt, status);
  if (rsInputRefusals() != refused && status >= 0) status = -1;
}

namespace {

void importReferences(int unit, float tolDir, float tolFreq, int capacity, int& count, std::vector<float>& refs,
                      int& status) {
  RWDRES(unit, tolDir, tolFreq, capacity, count, refs, status);
}

// Fields of the run that are not set here keep their defaults. Each reference is two numbers,
// hence the halved size, and the panel and point counts are dropped on return.
void importFiles(std::string_view prefix, std::string_view name, std::span<const int> units,
                 std::span<const int> options, const std::vector<float>& refs, float tolDir, float tolFreq,
                 float density, float gravity, float length, float scale, int& status) {
  RwFileRun run;
  for (std::size_t k = 0; k < 3 && k < units.size(); ++k) run.units[k] = units[k];
  run.iop.assign(options.begin(), options.end());
  run.tolDir = tolDir;
  run.tolFr = tolFreq;
  run.rho = density;
  run.grav = gravity;
  run.chlen = length;
  run.vol = scale;
  int npan = 0, npt = 0;
  RWFILE(run, prefix, name, static_cast<int>(refs.size() / 2), refs, npan, npt, status);
}

}  // namespace

// Hands the two functions above to the results import, which reaches this reader through them.
void installWamit() { installWamitImport(WamitImport{&importReferences, &importFiles}); }

}  // namespace wr

// session/commands/pcread.cpp: the FILE READ command (PCREAD) and its read
// options (PCRDOP): a results interface file in one of its three forms, or
// the output of one WAMIT run, read into one new data set per body, its
// coupled matrices and its scatter diagrams.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ai_services.h"
#include "common/banner.h"
#include "common/messag.h"
#include "common/numfmt.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/wsimport.h"
#include "iffile/riffile.h"
#include "results/import/rsimport.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"
#include "session/commands/pccmds.h"
#include "ui/framework/base/binding.h"

namespace wr {
namespace {

constexpr int kMaxDataSets = 50;
constexpr int kMaxConditions = 10;
constexpr std::string_view kEarlierBodiesDropped = "None of the bodies the command read before is kept.";
constexpr std::string_view kNothingKept = "Nothing the command read is kept.";

struct BodyEntry {
  int number = 0;
  std::vector<int> records;
  std::vector<float> speeds;
};

std::string pad(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, std::min(text.size(), width)));
  s.resize(width, ' ');
  return s;
}

// The toolkit's reads as the scatter-diagram import takes them.
void wsGres73(std::string_view group, int& delivered, std::span<const int> refs, std::span<float> buffer,
              int& status) {
  GRES73(pad(group, 8), delivered, refs, static_cast<int>(refs.size()), buffer, static_cast<int>(buffer.size()),
         status);
}
void wsGrem73(std::string_view group, int& delivered, std::span<const int> refs, int first,
              std::span<float> buffer, int& status) {
  GREM73(pad(group, 8), delivered, refs, static_cast<int>(refs.size()), first, buffer,
         static_cast<int>(buffer.size()), status);
}
void wsGtxt73(std::string_view group, std::span<const int> refs, FText name, int& nnames, int maxLines,
              TextArray lines, int& nlines, int& status) {
  const int room = std::max(0, std::min(maxLines, lines.count()));
  std::vector<std::string> l(static_cast<std::size_t>(std::max(room, 1)),
                             std::string(static_cast<std::size_t>(lines.length()), ' '));
  GTXT73(pad(group, 8), refs, static_cast<int>(refs.size()), name, nnames, room, l, nlines, status);
  for (int i = 0; i < nlines && i < room; ++i) putText(lines.element(i), l[static_cast<std::size_t>(i)]);
}

void closeFile(int file) {
  int st = 0;
  CLOS73(file, st);
  rsForgetReferences();
}

// A database that could not be written stops the read: nothing more is
// stored, and the command's end reports it as not saved and takes back
// what it stored.
bool stopsAtDatabaseFailure(int file) {
  if (!dsWriteFailure()) return false;
  closeFile(file);
  return true;
}

int storedDataSets() {
  int idtab = 0, idfld = 0, kind = 0, st = 0, n = 0;
  DEDIGT("SUP.NAM", idtab, idfld, kind, st);
  if (st == 0) DSNREC(idtab, n);
  return n;
}

bool nameTaken(const std::string& name16) {
  int saved = 0, st = 0;
  RSGDIR(saved);
  RSSBOD(name16, st);
  int back = 0;
  RSSDIR(saved, back);
  return st == 0;
}

// A body name not yet registered: the name itself, else the name with "_2",
// "_3", ... (cut to leave room), reported.
std::string freeName(const std::string& wanted) {
  const std::string base(trimmedView(wanted));
  if (!nameTaken(pad(base, 16))) return pad(base, 16);
  for (int k = 2; k < 1000; ++k) {
    const std::string tail = "_" + std::to_string(k);
    const std::string cand = base.substr(0, std::min(base.size(), 16 - tail.size())) + tail;
    if (!nameTaken(pad(cand, 16))) {
      MSGPUT("A data set named $$$$$$$$$$$$$$$$ exists already: the body is stored as");
      MSGFTX(base);
      MSGAPT(1, cand);
      MSGUSE(1);
      return pad(cand, 16);
    }
  }
  return {};
}

int readKinematics() { return RDOPTS().includeKinematics; }

void failureExit(int& status) {
  int st = 0;
  RSSDIR(1, st);
  status = 1;
}

// A read that fails keeps nothing of what it stored (the data sets of the
// bodies read before, the settings it changed): the database is as the last
// command left it, which the journal, where the read is not, replays.
void refuseRead(int& status) {
  int st = 0;
  dsTakeBackUncommitted(st);
  failureExit(status);
}

// A write or read of a file the read goes through (the scratch copy of the
// results file, above all, on a disc that filled as it ran) failed: the
// records behind it would count as missing, so the read ends, keeping
// nothing, with the results file, the file that failed and the reason.
// The file is closed when it is still open.
bool refusedOnFailedTransfer(std::string_view resultsFile, std::optional<int> file, int& status) {
  if (!rsTransfersFailed()) return false;
  rsReportTransferFailure("The Result Interface File cannot be read to its end", resultsFile);
  MSGPUT(kNothingKept);
  MSGPUT("The FILE READ command is terminated");
  MSGUSE(2);
  if (file) closeFile(*file);
  refuseRead(status);
  return true;
}

void reportChange(std::string_view key, float value) {
  float old = value;
  DAGERC(key, old);
  if (old != value) {
    const auto [from, to] = prettyApart(old, value);
    MSGPUT("FILE READ changes " + std::string(key) + " from " + from + " to " + to);
    MSGUSE(1);
  }
  DACHRC(key, value);
}

}  // namespace

void PCREAD(FText action, int& status) {
  status = 0;
  int entered = 0;
  RSGDIR(entered);
  const std::string code = view(action).size() >= 11 ? std::string(view(action).substr(8, 3)) : std::string();
  if (code == "Upd") {
    std::string prefix(72, ' ');
    DAGETC("FIL RIF PRFX", FText(prefix));
    int st = 0;
    XSPTXT("Prefix", prefix, st);
    int st2 = 0;
    XSPTXT("Name", pad("G1", 72), st2);
    if (st != 0 || st2 != 0) failureExit(status);
    return;
  }
  if (code != "Acc") {
    refuseActionCode("PCREAD", action, status);
    failureExit(status);
    return;
  }
  int dbunit = RSDBUN();
  DAGEIC("FIL DBS UNIT", dbunit);
  std::string format(20, ' '), prefix(72, ' '), name(72, ' ');
  int s1 = 0, s2 = 0, s3 = 0;
  XSGALT("Format", FText(format), s1);
  XSGTXT("Prefix", FText(prefix), s2);
  XSGTXT("Name", FText(name), s3);
  if (s1 != 0 || s2 != 0 || s3 != 0) {
    failureExit(status);
    return;
  }
  std::string form = format.substr(0, 3);
  if (form != "OIF" && form != "OIN" && form != "OIU") form = "MIT";
  int file = 1, st = 0;
  rsBeginTransfers();
  if (form == "MIT") RSRWAM(prefix, name, file, st);
  else RSRRIF(prefix, name, pad(form, 20), file, st);
  if (st < 0) {
    refuseRead(status);
    return;
  }
  // The file read, as it was found (its name may differ in case from the
  // one typed).
  const std::string resultsFile = rsOpenedInput();
  installKinematicsFlag(&readKinematics);
  installWsToolkit({wsGres73, wsGrem73, wsGtxt73});

  std::vector<BodyEntry> bodies;
  int nrec = 0, nref = 0, gst = 0;
  std::array<int, 3> maxref{};
  GNRC73("WBODCON ", nrec, maxref, nref, gst);
  float gravity = 9.81f, density = 1025.0f, depth = 0.0f;
  int read = 0;
  bool done = nrec <= 0;
  if (!done) {
    std::vector<float> rec(kRsRecordRoom);
    float speed = 0.0f;
    for (int r = 1;; ++r) {
      int nw = 0, rs = 0;
      const std::array<int, 1> ref{r};
      GRES73("WBODCON ", nw, ref, 1, rec, kRsRecordRoom, rs);
      if (rs != 0 && rs != 7304) break;
      auto R = [&](int i) { return i >= 1 && i <= nw ? rec[static_cast<std::size_t>(i - 1)] : 0.0f; };
      const int body = static_cast<int>(std::lround(R(3)));
      const int triplets = static_cast<int>(std::lround(R(4)));
      for (int j = 1; j <= triplets && 3 * j + 4 <= nw; ++j)
        if (std::lround(R(3 * j + 2)) == 1) speed = R(3 * j + 4);
      auto it = std::find_if(bodies.begin(), bodies.end(), [&](const BodyEntry& b) { return b.number == body; });
      if (it == bodies.end()) {
        if (bodies.size() >= static_cast<std::size_t>(kMaxDataSets)) {
          MSGPUT("The file holds more than $$$ bodies. The FILE READ command is terminated");
          MSGFIN(kMaxDataSets);
          MSGUSE(2);
          closeFile(file);
          refuseRead(status);
          return;
        }
        bodies.push_back(BodyEntry{body, {}, {}});
        it = bodies.end() - 1;
      }
      if (it->records.size() >= static_cast<std::size_t>(kMaxConditions)) {
        MSGPUT("Body $$$$$$ has more than $$ forward-speed conditions. The FILE READ command");
        MSGFIN(body);
        MSGFIN(kMaxConditions);
        MSGPUT("is terminated");
        MSGUSE(2);
        closeFile(file);
        refuseRead(status);
        return;
      }
      it->records.push_back(r);
      it->speeds.push_back(speed);
    }
    int multiple = 0;
    DAGEIC("MULTIPLE BODY", multiple);
    if (multiple > 0) {
      MSGPUT("Warning from routine PCREAD... ");
      MSGPUT("more than one G file containing multibody results,");
      MSGPUT("make sure that forward speed conditions are consistent.");
      MSGUSE(2);
    }
    int here = 0;
    RSGDIR(here);
    RSSDIR(1, st);
    const int stored = storedDataSets();
    const int nb = static_cast<int>(bodies.size());
    if (stored + nb > kMaxDataSets) {
      MSGPUT("Number of bodies or data sets stored in the same data base");
      MSGPUT("is too large. Maximum number including common area is $$$");
      MSGFIN(kMaxDataSets);
      MSGPUT("The FILE READ command is terminated");
      MSGUSE(2);
      closeFile(file);
      refuseRead(status);
      return;
    }
    RSSDIR(here, st);
    // The motion reference point of the data set current at the start.
    std::array<float, 3> mrp{};
    int mrpRecords = 0;
    {
      int k = 0, s = 0;
      std::array<int, 3> m{};
      GNRC73("WMRPOINT", mrpRecords, m, k, s);
    }
    if (mrpRecords > 0) {
      for (int r = 1;; ++r) {
        int nw = 0, rs = 0;
        const std::array<int, 1> ref{r};
        GRES73("WMRPOINT", nw, ref, 1, rec, kRsRecordRoom, rs);
        if (rs != 0 && rs != 7304) break;
        if (!rsRecordComplete("WMRPOINT", {r}, nw, 5)) continue;
        for (int i = 0; i < 3; ++i) mrp[static_cast<std::size_t>(i)] = rec[static_cast<std::size_t>(2 + i)];
      }
    }
    int ms = 0;
    DAPURA("MRP", 3, mrp, 3 * std::max(entered, 1) - 2, ms);
    if (ms != 0) {
      done = true;
    } else {
      // Bodies stored while no file of several bodies was read came from
      // single-body files; once one was, the warning above has been given.
      if (stored > 1 && nb > 1 && multiple == 0) {
        MSGPUT("Warning from routine PCREAD... ");
        MSGPUT("Multibody solution and single body solution are loaded");
        MSGPUT("into the same data base,");
        MSGPUT("make sure that forward speed conditions are consistent.");
        MSGUSE(2);
      }
      int nw = 0, rs = 0;
      const std::array<int, 1> one{1};
      GRES73("WGLOBDEF", nw, one, 1, rec, kRsRecordRoom, rs);
      if (rs == 0 || rs == 7304) {
        gravity = nw >= 2 ? rec[1] : gravity;
        density = nw >= 3 ? rec[2] : density;
        reportChange("GRAVITY", gravity);
        reportChange("WATER DENSITY", density);
        depth = nw >= 5 && std::lround(rec[3]) != 0 ? rec[4] : 0.0f;
      } else {
        DAGERC("GRAVITY", gravity);
        DAGERC("WATER DENSITY", density);
      }
      if (nb > 1) DACHIC("MULTIPLE BODY", 1);
      if (refusedOnFailedTransfer(resultsFile, file, status)) return;
      std::string lastName;
      int failedBodies = 0;
      for (BodyEntry& b : bodies) {
        // An interrupt (or a signal ending the session) between two bodies.
        if (aiInterrupted()) {
          MSGPUT("The FILE READ command is interrupted");
          if (read > 0) MSGPUT(kEarlierBodiesDropped);
          MSGUSE(2);
          closeFile(file);
          refuseRead(status);
          return;
        }
        RSSDIR(1, st);
        const int count = storedDataSets();
        std::string bname(16, ' '), btext(72, ' ');
        {
          std::vector<std::string> lines(1, std::string(72, ' '));
          int flag = 0, nl = 0, ts = 0;
          const std::array<int, 1> ref{b.number};
          GTXT73("TDBODNAM", ref, 1, FText(bname), flag, 1, lines, nl, ts);
          if (ts != 0 || flag == 0 || trimmedView(bname).empty()) {
            const std::string n4 = pad(std::to_string(count), 4);
            bname = pad("BODY" + n4, 16);
            btext = pad("Body stored in data set " + n4, 72);
          } else if (nl > 0) {
            btext = pad(lines[0], 72);
          }
        }
        UPCASE(FText(bname));
        bname = freeName(bname);
        if (bname.empty()) {
          closeFile(file);
          refuseRead(status);
          return;
        }
        MSGPUT(" ");
        MSGPUT("Transferring data for body $$$$$$$$$$$$$$$$");
        MSGFTX(trimmedView(bname));
        MSGPUT(" ");
        MSGUSE(0);
        const int dir = count + 1;
        std::string dtext = pad("Body directory: " + std::string(trimmedView(bname)), 72);
        int mxtab = 96, mxfld = 288, msdir = RDOPTS().storageSize * (1 << 24);
        int ds = 0;
        // The steps of a new body directory, in order; the first that
        // fails stops the others.
        const std::array<std::pair<const char*, std::function<void(int&)>>, 7> steps{{
            {"DSDIRO", [&](int& x) { DSDIRO(dbunit, dir, JNEWRW, 0, JCOMON, FText(dtext), mxtab, mxfld, msdir, x); }},
            {"DEDIDT", [](int& x) { DEDIDT(x); }},
            {"DEDYDT", [](int& x) { DEDYDT(x); }},
            {"RSDBTB", [](int& x) { RSDBTB(x); }},
            {"RSDFUN", [](int& x) { RSDFUN(x); }},
            {"DSDIRU", [&](int& x) { DSDIRU(dbunit, dir, 0, "      ", x); }},
            {"DEDCID", [](int& x) { DEDCID(x); }},
        }};
        std::string step;
        for (const auto& [routine, call] : steps) {
          step = routine;
          call(ds);
          if (ds != 0) break;
        }
        if (ds != 0) {
          MSGPUT("S/R PCREAD, Call to $$$$$$, Status = $$$$$");
          MSGFTX(step);
          MSGFIN(ds);
          MSGPUT(step != "DSDIRO" ? "The data set made for body $$$$$$$$$$$$$$$$"
                                  : "No data set can be made for body $$$$$$$$$$$$$$$$");
          MSGFTX(trimmedView(bname));
          if (step != "DSDIRO") MSGPUT("is removed.");
          if (read > 0) MSGPUT(kEarlierBodiesDropped);
          MSGPUT("The FILE READ command is terminated");
          MSGUSE(2);
          closeFile(file);
          refuseRead(status);
          return;
        }
        int bs = 0, mst = 0;
        RSRBOD(bname, btext, b.number, static_cast<int>(b.records.size()), b.speeds, b.records, gravity, density,
               depth, bs);
        const int k = static_cast<int>(&b - bodies.data()) + 1;
        RSRMAT(k, k, b.records, b.records, depth, mst);
        if (bs != 0 || mst != 0) ++failedBodies;
        if (refusedOnFailedTransfer(resultsFile, file, status)) return;
        RSSDIR(1, st);
        std::string date(11, ' ');
        DATTXT(FText(date));
        int sup = 0;
        RSSUPP(bname, -1, -1, btext, -1, dir, date, 0, sup);
        if (sup != 0) ++failedBodies;
        if (stopsAtDatabaseFailure(file)) return;
        MSGPUT("Transfer of body data completed");
        MSGPUT(" ");
        MSGUSE(0);
        lastName = bname;
        ++read;
      }
      if (nb > 1) {
        MSGPUT("Transferring matrices for coupled bodies");
        MSGPUT(" ");
        MSGUSE(0);
        for (int j = 1; j <= nb; ++j)
          for (int k = 1; k <= nb; ++k) {
            if (j == k) continue;
            int mst = 0;
            RSRMAT(j, k, bodies[static_cast<std::size_t>(j - 1)].records,
                   bodies[static_cast<std::size_t>(k - 1)].records, depth, mst);
            if (mst != 0) ++failedBodies;
          }
        if (refusedOnFailedTransfer(resultsFile, file, status)) return;
      }
      RSSDIR(1, st);
      RSSDIR(storedDataSets(), st);
      DACHTC("BODY NAME", lastName);
      MSGPUT("Current body is now: $$$$$$$$$$$$$$$$");
      MSGFTX(trimmedView(lastName));
      MSGUSE(0);
      if (failedBodies > 0) {
        MSGPUT("FILE READ: $$$$ of the transfers reported a failure (see above).");
        MSGFIN(failedBodies);
        MSGUSE(2);
      }
    }
  }
  int scat = 0;
  {
    int c = 0, k = 0, s = 0;
    std::array<int, 3> m{};
    GNRC73("WSCATTER", c, m, k, s);
    scat = c;
  }
  int scatterStatus = 0;
  if (stopsAtDatabaseFailure(file)) return;
  if (scat > 0) {
    MSGPUT(" ");
    MSGPUT("Transferring scatter diagrams");
    MSGPUT(" ");
    MSGUSE(0);
    int here = 0;
    RSGDIR(here);
    RSSDIR(1, st);
    EFWSRI(scatterStatus);
    RSSDIR(here, st);
    if (scatterStatus != 0) {
      MSGPUT("FILE READ: not every scatter diagram was stored (see above).");
      MSGUSE(2);
    }
  }
  // The close writes the scratch copy's modified buffers back: a failure
  // there fails the read as one before it.
  closeFile(file);
  if (refusedOnFailedTransfer(resultsFile, std::nullopt, status)) return;
  // A signal that came after the last body: the session ends without the
  // read, which is said here rather than its success.
  if (aiInterrupted()) {
    MSGPUT("The FILE READ command is interrupted");
    MSGPUT(kNothingKept);
    MSGUSE(2);
    refuseRead(status);
    return;
  }
  MSGPUT("FILE READ: $$ bodies and $$$$ scatter-diagram records read from");
  MSGFIN(read);
  MSGFIN(scat);
  MSGAPT(1, resultsFile);
  MSGUSE(0);
}

void PCRDOP(FText action, int& status) {
  const std::string_view a = view(action);
  if (a.size() < 11 || a.substr(8, 3) != "Acc") return;
  std::string kin(3, ' ');
  int s1 = 0, s2 = 0;
  XSGALT("KinMatI", FText(kin), s1);
  int size = RDOPTS().storageSize;
  if (s1 == 0) XSGINT("StoSiz", size, s2);
  // The options change only once both are read: a refused command, which
  // is not journalled, leaves them as they were.
  if (s1 != 0 || s2 != 0) {
    failureExit(status);
    return;
  }
  if (kin == "Yes") RDOPTS().includeKinematics = 1;
  else if (kin.starts_with("No")) RDOPTS().includeKinematics = 0;
  RDOPTS().storageSize = std::clamp(size, 1, 16);
  status = s2;
}

}  // namespace wr

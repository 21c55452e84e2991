// results/import/rsrwam.cpp: the frame around the conversion of the output
// files of one WAMIT run into a scratch results file (RSRWAM). The
// conversion itself is the WAMIT import's (WamitImport); until it is
// installed the form is refused as not available.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "iffile/riffile.h"
#include "platform/record_io.h"
#include "results/import/rsimport.h"
#include "results/import/rsimport_internal.h"
#include "results/import/rsinput.h"

namespace wr {
namespace {

WamitImport& wamit() {
  static WamitImport w;
  return w;
}

bool put(std::string_view group, std::vector<float> values) {
  values.insert(values.begin(), static_cast<float>(values.size() + 1));
  int len = static_cast<int>(values.size()), st = 0;
  PRES73(rsimp::pad(group, 8), len, values, len, st);
  return st >= 0;
}

// The conversion of the run (prefix + name) failed; where a write of the
// scratch file failed (a full disc, a size limit), the run, that file and
// the reason are named.
void aborted(std::string_view run) {
  MSGPUT("Error detected when transferring");
  if (rsTransfersFailed()) rsReportTransferFailure("data from WAMIT files.", run);
  else MSGPUT("data from WAMIT files.");
  MSGPUT("The operation has been aborted.");
  MSGUSE(2);
}

// "GRAVITY" and "CHAR LENGTH"(1) as they were before the geometry file
// was read, put back by a failed import.
class SavedConstants {
 public:
  void save() {
    DAGERC("GRAVITY", gravity_);
    std::array<float, 1> v{0.0f};
    int n = 1, st = 0;
    if (DAEXKY("RA", "CHAR LENGTH")) DAGERA("CHAR LENGTH", 1, 1, n, v, st);
    else n = 0;
    hadLength_ = n == 1 && st >= 0;
    length_ = v[0];
    saved_ = true;
  }
  void restore() const {
    if (!saved_) return;
    DACHRC("GRAVITY", gravity_);
    if (hadLength_) {
      const std::array<float, 1> v{length_};
      int st = 0;
      DAPURA("CHAR LENGTH", 1, v, 1, st);
    } else {
      DADLRA("CHAR LENGTH");
    }
    MSGPUT("GRAVITY and CHAR LENGTH keep the values they had before the command.");
    MSGUSE(1);
  }

 private:
  bool saved_ = false, hadLength_ = false;
  float gravity_ = 9.81f, length_ = 1.0f;
};

}  // namespace

void installWamitImport(const WamitImport& w) { wamit() = w; }

void RSRWAM(std::string_view prefix, std::string_view name, int& file, int& status) {
  status = 0;
  file = 1;
  rsForgetReferences();
  rsimp::setOpenedInput("");
  if (wamit().rwdres == nullptr || wamit().rwfile == nullptr) {
    MSGPUT("The form \"WAMIT Results\" cannot be read yet: the WAMIT import is not");
    MSGPUT("available in this version. Nothing was read.");
    MSGUSE(2);
    status = -1;
    return;
  }
  std::array<int, 16> options{1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  float tolDir = 0.005f, tolFreq = 0.001f, density = 1025.0f, gravity = 9.81f;
  DAGERC("TOLER DIR DEG", tolDir);
  DAGERC("TOLERANCE FR", tolFreq);
  DAGERC("WATER DENSITY", density);
  const std::string pre(trimmedView(prefix)), nam(trimmedView(name));
  constexpr int kUnit = 36;
  float length = 1.0f;
  int io = 0;
  std::string geometry = pre + nam + ".GDF";  // found ignoring case
  if (!rsInputFile(geometry)) {
    status = -1;
    return;
  }
  FILOPN(kUnit, "", geometry, "", "OLD", "FORMATTED", io);
  bool fromFile = false;
  if (io == 0) {
    std::string title, line;
    int rs = rio::readLine(kUnit, title);
    if (rs == 0) rs = rio::readLine(kUnit, line);
    // Blanks, tabs and commas separate the numbers alike.
    for (char& c : line)
      if (c == '\t' || c == ',') c = ' ';
    float l = 0, g = 0;
    if (rs == 0 && std::sscanf(line.c_str(), " %f %f", &l, &g) == 2) {
      length = l;
      gravity = g;
      fromFile = true;
    }
    CLSFIL(kUnit, io);
  }
  // What the geometry file changes is put back when the import fails.
  SavedConstants saved;
  if (fromFile) {
    saved.save();
    float oldG = gravity;
    DAGERC("GRAVITY", oldG);
    rsimp::reportChange("GRAVITY", oldG, gravity);
    DACHRC("GRAVITY", gravity);
    const std::array<float, 1> v{length};
    int st = 0;
    DAPURA("CHAR LENGTH", 1, v, 1, st);
    MSGPUT(" ");
    MSGPUT("Gravity and characteristic length read from WAMIT files.");
  } else {
    DAGERC("GRAVITY", gravity);
    std::array<float, 1> v{1.0f};
    int n = 0, st = 0;
    DAGERA("CHAR LENGTH", 1, 1, n, v, st);
    length = v[0];
    MSGPUT(" ");
    MSGPUT("Default values for gravity and characteristic length used.");
  }
  MSGPUT("Gravity:               $$$$$$$$G$$$");
  MSGFRE(gravity);
  MSGPUT("Characteristic length: $$$$$$$$G$$$");
  MSGFRE(length);
  MSGPUT("Water density:         $$$$$$$$G$$$");
  MSGFRE(density);
  MSGUSE(0);

  bool open = false;
  for (const char* ext : {".3", ".2", ".4"}) {
    std::string reference = pre + nam + ext;  // found ignoring case
    if (!rsInputFile(reference)) {
      saved.restore();
      status = -1;
      return;
    }
    FILOPN(kUnit, "", reference, "", "OLD", "FORMATTED", io);
    if (io == 0) {
      // The run as its files are named (found ignoring case).
      rsimp::setOpenedInput(reference.substr(0, reference.size() - std::string_view(ext).size()));
      if (std::string_view(ext) == ".3") {
        options[1] = 0;
        options[2] = 1;
      } else if (std::string_view(ext) == ".2") {
        options[1] = 1;
        options[2] = 0;
      }
      open = true;
      break;
    }
  }
  if (!open) {
    // Every file looked for, not only the last.
    const std::string base = pre + nam;
    std::string tried = base + ".3, " + base + ".2 or " + base + ".4";
    if (tried.size() > 90) tried = base + ".3, .2 or .4";
    MSGPUT("Error locating WAMIT results file:");
    MSGPUT(tried.substr(0, 90));
    MSGPUT("Transfer of data requires that FORCES or MOTIONS exist");
    MSGUSE(2);
    saved.restore();
    status = -1;
    return;
  }
  if (!rsimp::openScratchCopy("Cannot open scratch OIN file")) {
    CLSFIL(kUnit, io);
    saved.restore();
    status = -1;
    return;
  }
  int in = 1, out = 1, sel = 0;
  MDCI02(in, "VALDOR", out, "VALDOR", 0, sel);
  bool ok = sel >= 0;
  if (ok) {
    int rec = 0;
    RSRREC(rec);
    ok = rec >= 0 && put("IDENT", {1, 1, 0, 0}) && put("WGLOBDEF", {gravity, density, 0, 0}) &&
         put("WBODCON", {1, 1, 1, 1, 1, 0});
    if (ok) {
      std::vector<float> body(31, 0.0f);
      body[0] = 1;
      body[1] = length;
      body[5] = 1;
      ok = put("WBODY", body);
    }
  }
  std::vector<float> refs;
  if (ok) {
    int count = 0, rs = 0;
    wamit().rwdres(kUnit, tolDir, tolFreq, 73000, count, refs, rs);
    ok = rs >= 0;
  }
  CLSFIL(kUnit, io);
  if (ok) {
    const std::array<int, 3> units{36, 37, 38};
    int rs = 0;
    wamit().rwfile(pre, nam, units, options, refs, tolDir, tolFreq, density, gravity, length, 1.0f, rs);
    ok = rs >= 0 && put("IEND", {2, 0, 0, 0}) && !rsTransfersFailed();
  }
  if (!ok) {
    aborted(rsOpenedInput());
    int closed = 0;
    CLOS73(1, closed);
    saved.restore();
    status = -1;
  }
}

}  // namespace wr

// stats/response/crersp.cpp: the CREATE commands of response spectra,
// co-spectra, multi-spectra response spectra, short-term responses and
// user speed-reduction curves: the dialog read and checked, the
// computations started, every failure reported and the command refused.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "fatigue/efroom.h"
#include "results/access/rsaccess.h"
#include "stats/response/rsdb_internal.h"
#include "ui/framework/base/binding.h"
#include "waves/rows/tfwork.h"

namespace wr {
namespace {

using namespace rsp;

constexpr int kMaxList = 1001;

void refused(std::string_view routine, std::string_view callee, int st) {
  reportCall(routine, callee, st);
}

void severity2(std::string_view text) {
  MSGPUT(text);
  MSGUSE(2);
}

// A message of two lines of severity 2; the command's status set to 1.
void refuse(std::string_view first, std::string_view second, int& status) {
  MSGPUT(first);
  MSGPUT(second);
  MSGUSE(2);
  status = 1;
}

// A real list: false (reported) on a read failure; an empty list gives
// true with no values.
bool realList(std::string_view routine, std::string_view key, int capacity,
              std::vector<float>& values) {
  values.assign(static_cast<std::size_t>(capacity), 0.0f);
  int n = 0, st = 0;
  XSGRVC(key, capacity, values, n, st);
  if (st == 1) n = 0;  // nothing under the key: an empty list
  else if (st != 0) {
    refused(routine, "XSGRVC", st);
    return false;
  }
  values.resize(static_cast<std::size_t>(std::max(n, 0)));
  return true;
}

bool textList(std::string_view routine, std::string_view key, std::size_t length,
              std::vector<std::string>& values) {
  values.assign(kMaxList, std::string(length, ' '));
  int n = 0, st = 0;
  XSGTVC(key, kMaxList, values, n, st);
  if (st == 1) n = 0;
  else if (st != 0) {
    refused(routine, "XSGTVC", st);
    return false;
  }
  values.resize(static_cast<std::size_t>(std::max(n, 0)));
  return true;
}

bool text(std::string_view routine, std::string_view key, std::size_t length, std::string& value) {
  value.assign(length, ' ');
  int st = 0;
  XSGTXT(key, FText(value), st);
  if (st != 0) {
    refused(routine, "XSGTXT", st);
    return false;
  }
  return true;
}

std::string upper(std::string s) {
  for (char& ch : s) ch = upperAscii(ch);
  return s;
}

// A spreading function that is not "NONE" must be a function of the
// common data set.
bool spreadingExists(std::string_view spreading) {
  if (isNone(spreading)) return true;
  bool found = false;
  {
    DataSetGuard guard;
    guard.common();
    found = EFEXIS("FUN.NAM", "", name8(spreading));
  }
  if (!found) {
    MSGPUT("Wave spreading function");
    MSGAPT(1, trimmedView(spreading));
    MSGAPT(1, "does not exist.");
    MSGUSE(2);
  }
  return found;
}

// The number of entries of "ResNam"; -1 (reported) when it cannot be
// read, 0 (reported) when none is selected.
int variableCount(std::string_view routine) {
  int count = 0, length = 0, st = 0;
  XSGSIZ("ResNam", count, length, st);
  if (st == 1) count = 0;
  else if (st != 0) {
    refused(routine, "XSGSIZ", st);
    return -1;
  }
  if (count < 1) severity2("No response variable is selected.");
  return count;
}

bool variableName(std::string_view routine, int index, std::string& name) {
  name.assign(8, ' ');
  int st = 0;
  XSGTV1("ResNam", index, FText(name), st);
  if (st != 0) {
    refused(routine, "XSGTV1", st);
    return false;
  }
  return true;
}

void notEveryObject(std::string_view what) {
  MSGPUT("Not every");
  MSGAPT(1, what);
  MSGAPT(1, "could be created; the command is refused.");
  MSGUSE(2);
}

// "WavDir": false (reported) on a read failure or when empty.
bool selectedDirections(std::string_view routine, std::vector<float>& dirs) {
  if (!realList(routine, "WavDir", kRspMaxDirections, dirs)) return false;
  if (dirs.empty()) {
    severity2("No wave directions selected.");
    return false;
  }
  return true;
}

// The counter of the objects of one kind in the current data set (-1 when
// it cannot be read; the runs report it). The objects a command made, how
// far it moved the counter, stay when it is refused after them.
int madeCounter(std::string_view key) {
  int value = 0;
  MSGLVL("OFF", 2);
  const bool read = readCounter(key, value);
  MSGLVL("ON", 2);
  return read ? value : -1;
}

// Runs the computation for each of the count entries of "ResNam"; status
// 1 (with a closing message) when a name could not be read or any run
// failed: every failure refuses the command, objects already made stay.
template <typename Run>
void eachVariable(std::string_view routine, int count, std::string_view what, Run run,
                  int& status) {
  bool failed = false;
  for (int i = 1; i <= count; ++i) {
    std::string name;
    int st = 0;
    if (variableName(routine, i, name))
      run(name, st);
    else
      st = 1;
    failed = failed || st != 0;
  }
  if (failed) {
    notEveryObject(what);
    status = 1;
  }
}

}  // namespace

void CRERSP(std::string_view action, int& status) {
  status = 0;
  const std::string_view counter = action.find("RCS") != std::string_view::npos ? "MAX_CO_SPEC" : "MAX_RE_SPEC";
  const int before = madeCounter(counter);
  const AiKeptIfRefused made(status, [&] { return before < 0 ? 0 : madeCounter(counter) - before; });
  constexpr std::string_view me = "CRERSP";
  std::vector<float> dirs;
  if (!selectedDirections(me, dirs)) {
    status = 1;
    return;
  }
  std::vector<std::string> spectra;
  if (!textList(me, "WavSpc", 72, spectra)) {
    status = 1;
    return;
  }
  if (spectra.empty()) {
    severity2("No wave spectra selected.");
    status = 1;
    return;
  }
  std::string spreading;
  if (!text(me, "WavSpr", 8, spreading) || !spreadingExists(spreading)) {
    status = 1;
    return;
  }
  const bool co = action.find("RCS") != std::string_view::npos;
  const bool multi = action.find("RSM") != std::string_view::npos;
  if (co) {
    std::string r1, r2;
    if (!text(me, "Resp1", 8, r1) || !text(me, "Resp2", 8, r2)) {
      status = 1;
      return;
    }
    int st = 0;
    RSCRSP(2, r1, r2, static_cast<int>(dirs.size()), dirs, static_cast<int>(spectra.size()),
           spectra, spreading, st);
    if (st != 0) {
      notEveryObject("response co-spectrum");
      status = 1;
    }
    return;
  }
  const int count = variableCount(me);
  if (count < 1) {
    status = 1;
    return;
  }
  if (!multi) {
    eachVariable(me, count, "response spectrum", [&](const std::string& name, int& st) {
      RSCRSP(1, name, {}, static_cast<int>(dirs.size()), dirs, static_cast<int>(spectra.size()),
             spectra, spreading, st);
    }, status);
    return;
  }

  // Several wave systems: the main triple and the further ones.
  const float dir0 = dirs.front();
  const std::string spc0 = name8(spectra.front());
  std::string first;
  if (!variableName(me, 1, first)) {
    status = 1;
    return;
  }
  TfWork& tw = TFWORK();
  int nd = 0, nfn = 0, st = 0;
  RSTRCW(name8(first), nd, tw.TFWDIR, nfn, tw.TFWFWS, st);
  if (st != 0) {
    status = 1;
    return;
  }
  const std::vector<float> tfDirs(tw.TFWDIR.begin(), tw.TFWDIR.begin() + nd);
  std::vector<float> other;
  if (!realList(me, "WavDO", kRspMaxDirections + 1, other)) {
    status = 1;
    return;
  }
  if (other.empty()) {
    refuse("No secondary wave spectrum given", "Operation terminated", status);
    return;
  }
  if (other.size() > static_cast<std::size_t>(kRspMaxDirections)) {
    refuse("At most 360 other contributing wave spectra can be given.",
           "Operation terminated", status);
    return;
  }
  const float tol = setting("TOLER DIR DEG", 0.005f);
  for (float d : other) {
    bool found = false;
    for (float t : tfDirs) found = found || std::fabs(d - t) <= tol;
    if (!found) {
      MSGPUT("Direction $$$$$$$$ is not the list");
      MSGFRE(d);
      MSGPUT("Operation terminated");
      MSGUSE(2);
      status = 1;
      return;
    }
  }
  std::vector<std::string> otherSpc, otherSpr;
  if (!textList(me, "WavSO", 72, otherSpc) || !textList(me, "WaveSFO", 8, otherSpr)) {
    status = 1;
    return;
  }
  for (auto& s : otherSpc) s = upper(s);
  for (auto& s : otherSpr) s = upper(s);
  const std::size_t triples = otherSpr.size();
  if (otherSpc.size() < triples || other.size() < triples) {
    refuse("Each other contributing wave spectrum needs a direction, a spectrum and a",
           "spreading function. Operation terminated", status);
    return;
  }
  for (const auto& s : otherSpr)
    if (!spreadingExists(s)) {
      status = 1;
      return;
    }
  // A name that cannot be read refuses at once.
  for (int i = 1; i <= count; ++i) {
    std::string name;
    if (!variableName(me, i, name)) {
      status = 1;
      return;
    }
  }
  eachVariable(me, count, "response spectrum", [&](const std::string& name, int& st2) {
    RSPMUL(name, dir0, spc0, spreading, static_cast<int>(triples), other, otherSpc, otherSpr, st2);
  }, status);
}

void CRESTR(std::string_view, int& status) {
  status = 0;
  const int before = madeCounter("MAX_ST_RESP");
  const AiKeptIfRefused made(status, [&] { return before < 0 ? 0 : madeCounter("MAX_ST_RESP") - before; });
  constexpr std::string_view me = "CRESTR";
  std::vector<float> dirs;
  if (!selectedDirections(me, dirs)) {
    status = 1;
    return;
  }
  std::string prefix;
  int minS = 0, maxS = 0, st = 0;
  if (!text(me, "Prefix", 4, prefix)) {
    status = 1;
    return;
  }
  XSGINT("MinS", minS, st);
  if (st == 0) XSGINT("MaxS", maxS, st);
  if (st != 0) {
    refused(me, "XSGINT", st);
    status = 1;
    return;
  }
  if (minS > maxS) {
    severity2("No wave spectra selected.");
    status = 1;
    return;
  }
  std::vector<std::string> family;
  for (int i = minS; i <= maxS; ++i) {
    const std::string name = std::string(trimmedView(prefix)) + std::to_string(i);
    if (name.size() > 8) {
      // A longer name would be cut to another spectrum's name.
      MSGPUT("The wave spectrum name");
      MSGAPT(1, name);
      MSGAPT(1, "is longer than 8 characters.");
      MSGUSE(2);
      status = 1;
      return;
    }
    family.push_back(padded(name, 72));
  }
  std::string spreading;
  if (!text(me, "WavSpr", 8, spreading) || !spreadingExists(spreading)) {
    status = 1;
    return;
  }
  const int count = variableCount(me);
  if (count < 1) {
    status = 1;
    return;
  }
  eachVariable(me, count, "short term response", [&](const std::string& name, int& st2) {
    RSCSTR(name, static_cast<int>(dirs.size()), dirs, static_cast<int>(family.size()), family,
           spreading, st2);
  }, status);
}

void CRESPD(std::string_view name, std::string_view description, int& status) {
  status = 0;
  constexpr std::string_view me = "CRESPD";
  std::vector<std::string> text{padded(description, 72), padded("Significant wave height", 72),
                                padded("Froude number", 72)};
  std::vector<float> hs, fro;
  if (!realList(me, "UHs", 10, hs) || !realList(me, "UFro", 10, fro)) {
    status = 1;
    return;
  }
  if (fro.empty()) {
    refuse("No values for a user specifed Speed-reduction",
           "curve given. The curve is not stored", status);
    return;
  }
  if (hs.size() != fro.size()) {
    refuse("A Speed-reduction curve needs as many significant wave heights",
           "as Froude numbers. The curve is not stored", status);
    return;
  }
  bool fresh = true;
  {
    DataSetGuard guard;
    guard.common();
    fresh = !EFEXIS("SPD.NAM", " ", name8(name));
  }
  if (fresh && !efListHasRoom(EfNamed::SpeedCurve, 1)) {
    status = 1;
    return;
  }
  int n = static_cast<int>(fro.size()), st = 0;
  RSSPDC("PUT", name8(name), TextArray(std::span<std::string>(text)), n, hs, fro, st);
  if (st != 0) {
    refused(me, "RSSPDC", st);
    status = 1;
  }
}

}  // namespace wr

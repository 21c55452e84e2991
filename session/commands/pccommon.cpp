// session/commands/pccommon.cpp: the callbacks' shared work arrays and
// helpers.
#include "session/commands/pccommon.h"

#include <algorithm>
#include <span>

#include "common/messag.h"
#include "database/dsx.h"
#include "results/schema/rsdatasets.h"
#include "common/messag.h"
#include "ui/framework/base/binding.h"

namespace wr::pc {

// Callbacks share one set of large arrays, built on the first call and handed out again with
// whatever the last user left in them. listNames fills the names array and putNames sends its
// leading entries to a dialog field, so a second listing in between replaces the first. Data set
// switches go through RSGDIR and RSSDIR, and KeepDataSet undoes them at scope end. matrixBody
// reads a dialog field and leaves resolving it to matrixBodyOf.
Work& PCWORK() {
  static Work w = [] {
    Work x;
    x.reals.assign(kWorkRoom, 0.0f);
    x.ints.assign(kWorkRoom, 0);
    x.names.assign(kWorkRoom, std::string(72, ' '));
    return x;
  }();
  return w;
}

KeepDataSet::KeepDataSet() { RSGDIR(dir_); }
KeepDataSet::~KeepDataSet() {
  int now = 0;
  RSGDIR(now);
  // Nothing is selected when no data set was current on entry or keepNew zeroed dir_.
  if (dir_ > 0 && now != dir_) select(dir_);
}
void KeepDataSet::select(int dir) {
  int st = 0;
  RSSDIR(dir, st);
}

std::string actionOf(FText action) { return std::string(trimmedView(view(action))); }

std::string part(std::string_view code, std::size_t from, std::size_t count) {
  std::string r(count, ' ');
  // Position from is 1-based: part("AB-Upd", 4, 5) copies indexes 3 to 5 and leaves two trailing
  // blanks.
  for (std::size_t i = 0; i < count; ++i)
    if (from - 1 + i < code.size()) r[i] = code[from - 1 + i];
  return r;
}
bool endsWith(std::string_view code, std::string_view tail) { return code.ends_with(tail); }
bool contains(std::string_view code, std::string_view piece) {
  return code.find(piece) != std::string_view::npos;
}

int currentDataSet() {
  int d = 0;
  RSGDIR(d);
  return d;
}

int listNames(std::string_view field, std::string_view filter, int dir) {
  KeepDataSet keep;
  // The guard switches back on return; the names stay available because they are in PCWORK.
  if (dir > 0 && dir != keep.remembered()) KeepDataSet::select(dir);
  auto& names = PCWORK().names;
  int count = 0;
  const std::string f = padded(filter.empty() ? std::string_view(" ") : filter, 16);
  RSLNAM(field, f, kWorkRoom, count, TextArray(std::span<std::string>(names)));
  return std::clamp(count, 0, kWorkRoom);
}

int putNames(std::string_view key, int count) {
  int put = 0;
  int st = 0;
  XSPTVC(key, std::span<const std::string>(PCWORK().names), count, put, st);
  return st;
}

bool matrixBody(bool multiple, std::string& body, bool report, int& status) {
  body.assign(8, ' ');
  if (!multiple) return true;
  std::string text(72, ' ');
  int st = 0;
  XSGTXT("Body", FText(text), st);
  if (st != 0) {
    status = 1;
    return false;
  }
  return matrixBodyOf(text, body, report, status);
}

bool matrixBodyOf(std::string_view text, std::string& body, bool report, int& status) {
  // The text must not view body itself, which is blanked here before the text is resolved.
  body.assign(8, ' ');
  int st = 0;
  std::string pair(8, ' '), first(16, ' '), second(16, ' ');
  RSLBOD(text, FText(pair), FText(first), FText(second), st);
  if (st != 0) {
    if (report) {
      MSGPUT("Cannot find body specification:");
      MSGAPT(1, trimmedView(text));
      MSGUSE(2);
    }
    status = 1;
    return false;
  }
  // A blank second name means a single body. RSSBOD then changes the current data set and nothing
  // here restores it, so a caller that needs the old one holds a KeepDataSet.
  if (trimmedView(second).empty()) {
    RSSBOD(first, st);
    body = first.substr(0, 8);
  } else {
    body = pair;
  }
  return true;
}

int readPoint(PointFields& p) {
  int st = 0;
  XSGTXT("Name", FText(p.name), st);
  // After a failed read the remaining fields are skipped and keep the values they had on entry.
  if (st == 0) XSGTXT("Descr", FText(p.text), st);
  if (st == 0) XSGREA("XCoor", p.xyz[0], st);
  if (st == 0) XSGREA("YCoor", p.xyz[1], st);
  if (st == 0) XSGREA("ZCoor", p.xyz[2], st);
  return st;
}

void noneExist(std::string_view what, int severity) {
  MSGPUT("No");
  MSGAPT(1, what);
  MSGAPT(1, "exist");
  MSGUSE(severity);
}
void noneSelected(std::string_view what, int severity) {
  MSGPUT("No");
  MSGAPT(1, what);
  MSGAPT(1, "has been selected");
  MSGUSE(severity);
}

}  // namespace wr::pc

// session/commands/pccommon.cpp: the callbacks' shared work arrays and
// helpers.
#include "session/commands/pccommon.h"

#include <algorithm>
#include <span>

#include "common/messag.h"
#include "database/dsx.h"
#include "results/schema/rsdatasets.h"
#include "ui/framework/base/binding.h"

namespace wr::pc {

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
  if (dir_ > 0 && now != dir_) select(dir_);
}
void KeepDataSet::select(int dir) {
  int st = 0;
  RSSDIR(dir, st);
}

std::string actionOf(FText action) { return std::string(trimmedView(view(action))); }

std::string part(std::string_view code, std::size_t from, std::size_t count) {
  std::string r(count, ' ');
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

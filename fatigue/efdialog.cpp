// fatigue/efdialog.cpp: the column, list and report helpers of the module's
// command routines.
#include "fatigue/efdialog.h"

#include <algorithm>

#include "common/messag.h"
#include "fatigue/efaccess.h"

namespace wr {
namespace {

template <typename T, typename Get>
bool getColumn(std::string_view ident, int max, std::vector<T>& values, Get get) {
  values.clear();
  int count = 0;
  int length = 0;
  int st = 0;
  XSGSIZ(ident, count, length, st);
  if (st != 0 || count == 0) return true;
  values.assign(static_cast<std::size_t>(std::max(max, 0)), T{});
  int n = 0;
  get(ident, max, values, n, st);
  values.resize(static_cast<std::size_t>(std::clamp(n, 0, max)));
  return st == 0;
}

}  // namespace

bool efGetReals(std::string_view ident, int max, std::vector<float>& values) {
  return getColumn(ident, max, values, [](std::string_view id, int m, std::span<float> v, int& n,
                                          int& st) { XSGRVC(id, m, v, n, st); });
}

bool efGetInts(std::string_view ident, int max, std::vector<int>& values) {
  return getColumn(ident, max, values, [](std::string_view id, int m, std::span<int> v, int& n,
                                          int& st) { XSGIVC(id, m, v, n, st); });
}

bool efPutReals(std::string_view ident, const std::vector<float>& values) {
  int put = 0;
  int st = 0;
  XSPRVC(ident, values, static_cast<int>(values.size()), put, st);
  return st == 0;
}

bool efPutInts(std::string_view ident, const std::vector<int>& values) {
  int put = 0;
  int st = 0;
  XSPIVC(ident, values, static_cast<int>(values.size()), put, st);
  return st == 0;
}

bool efGetNames(std::string_view ident, int max, std::size_t length,
                std::vector<std::string>& names) {
  names.assign(static_cast<std::size_t>(std::max(max, 0)), std::string(length, ' '));
  int n = 0;
  int st = 0;
  XSGTVC(ident, max, names, n, st);
  names.resize(static_cast<std::size_t>(std::clamp(n, 0, max)));
  return st == 0;
}

bool efPutNames(std::string_view ident, const std::vector<std::string>& names) {
  int put = 0;
  int st = 0;
  XSPTVC(ident, names, static_cast<int>(names.size()), put, st);
  return st == 0;
}

std::vector<std::string> efListNames(std::string_view field, std::string_view type, int room,
                                     int length) {
  std::vector<std::string> names(static_cast<std::size_t>(std::max(room, 0)),
                                 std::string(static_cast<std::size_t>(length), ' '));
  int n = 0;
  if (room > 0) EFFLNA(field, type, room, n, TextArray(std::span<std::string>(names)), false);
  names.resize(static_cast<std::size_t>(std::clamp(n, 0, room)));
  return names;
}

void efReportIllegal(std::string_view routine, std::string_view action) {
  MSGPUT("Callback to S/R " + std::string(routine) + " is illegal. Action code:");
  MSGPUT(trimmedView(action));
  MSGUSE(5);
}

void efServe(std::string_view routine, std::string_view action, std::span<const EfAction> table,
             int& status) {
  status = 0;
  const std::string_view code = trimmedView(action);
  for (const EfAction& a : table) {
    if (a.code != code) continue;
    a.work(status);
    return;
  }
  efReportIllegal(routine, code);
  status = 1;
}

}  // namespace wr

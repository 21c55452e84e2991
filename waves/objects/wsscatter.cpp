// waves/objects/wsscatter.cpp: the period classes of a scatter diagram for
// the families of spectra made from it.
#include <array>
#include <string>

#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/wstat.h"
#include "waves/objects/wscommon.h"

namespace wr::wsobj {

int periodClasses(std::string_view diagram, std::span<float> tz, int& ntz, PeriodKind& kind) {
  std::array<float, kMaxClasses> hs{};
  // EFWSGT fills the heights and probabilities too; they are dropped on return. The caller's tz
  // must have room for kMaxClasses values, the limit passed on.
  std::array<float, kMaxClasses * kMaxClasses> prob{};
  int nhs = 0, st = 0;
  ntz = 0;
  const float tolHs = realSetting("TOLERANCE HS", 0.01f);
  const float tolTz = realSetting("TOLERANCE TZ", 0.01f);
  EFWSGT(padded(diagram, kNameLength), kMaxClasses, tolHs, tolTz, nhs, hs, ntz, tz, prob, st);
  // Set before the early return, so kind is defined even when the diagram has no row.
  kind = PeriodKind::Tz;
  const int iarec = wsFindRow(diagram);
  const WstFields* f = wstFields();
  if (iarec == JNOADR || f == nullptr) return st;
  std::string t(16, ' ');
  int nchar = 16;
  DSXC1(JGET, f->table, iarec, f->typ, FText(t), nchar);
  // The type arrives in a 16-character blank-padded buffer, so it is trimmed before comparison.
  // Other types keep Tz.
  const std::string_view type = trimmedView(t);
  if (type == kWsIssc) kind = PeriodKind::T1;
  if (type == kWsHsTp) kind = PeriodKind::Tp;
  return st;
}

}  // namespace wr::wsobj

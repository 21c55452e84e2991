// commands/present/print/prtpts.cpp: the point and speed-reduction prints:
// the motion reference point of the current data set ("MPOINT", PRTMRP),
// specific and relative-motion points ("POINTS", PRTSPP), the wave
// directions each speed-reduction curve is assigned to ("SPCCOR", PRTSCC)
// and the points of the curves ("SPCURV", PRTSPC).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/print/prtcommon.h"
#include "platform/fixed_text.h"
#include "print/printing.h"
#include "results/access/rsaccess.h"

namespace wr {

namespace {

using prt::Column;

// Prints points and curves in tables that, except for the motion reference point, stay open over
// several calls. The caller passes op 1 to open the table, op 2 once per point or curve, and op 3
// to remove it; any other op gives status -1, but for op 4, a second kind of point in PRTSPP. The
// slot from op 1 is kept in one static PointsState, so op 1 must come before the rows. A row call
// gives status -1 when a table call fails, which tells the caller to stop.
constexpr int kMaxPoints = 1001;

struct PointsState {
  int spp = 0, scc = 0, spc = 0;  // the slots of the three-phase prints
};
PointsState& points() {
  static PointsState s;
  return s;
}

std::vector<Column> pointColumns(std::string_view what) {
  // Orientation 2 leaves less room across the page, so only the description shrinks: the columns
  // add up to 68 characters instead of 108, without the spacing.
  const int width = prt::orientation() == 2 ? 30 : 70;
  return {{"Name", "Name of the " + std::string(what), "A", 8, 0},
          {"X-coord", "X-coordinate of the point", "E", 10, 3},
          {"Y-coord", "Y-coordinate of the point", "E", 10, 3},
          {"Z-coord", "Z-coordinate of the point", "E", 10, 3},
          {"Description", "Description of the " + std::string(what), "A", width, 0}};
}

// The start of the point and curve prints: the table and its head, the
// nomenclature when asked, two blank lines and the line advance. The slot,
// 0 when the table cannot print.
int begin(std::string_view name, std::string_view title, const std::vector<Column>& columns, bool nomenclature,
          int& status) {
  // Only the slot number outlives this call. Later steps build a new Table from the same name and
  // that number.
  return prt::openTable(name, {std::string(title)}, columns, {nomenclature, true, false, true}, status).slot();
}

// Op 1 of PRTSCC and PRTSPC copies this list before adding columns, so the shared one keeps its
// single entry.
const std::vector<Column> kCurveName{{"Name", "Name of the Speed-Reduction Curve", "A", 8, 0}};

}  // namespace

void PRTMRP(std::span<const float> coords, int& status) {
  const int slot = begin("MPOINT", "Motion Reference Point", pointColumns("motion reference point"), false, status);
  if (slot == 0) return;
  prt::Table t("MPOINT", slot);
  t.cell(1, "MRP");
  // The coordinates go to columns 2 to 4. A span shorter than three leaves the other cells unset
  // and is not read past its end.
  for (int i = 0; i < 3 && i < static_cast<int>(coords.size()); ++i) t.real(i + 2, coords[static_cast<std::size_t>(i)]);
  t.cell(5, "Motion Reference Point");
  if (t.endRow()) t.remove();
}

void PRTSPP(int op, std::string_view name, int& status) {
  PointsState& s = points();
  if (op == 1) {
    s.spp = begin("POINTS", "Specific Points", pointColumns("specific point"), false, status);
  } else if (op == 2 || op == 4) {
    std::string text(72, ' ');
    std::array<float, 3> xyz{};
    int st = 0;
    // Both point kinds fill the same columns of the same table; only the reading routine differs.
    if (op == 2) RSSPPC(name, FText(text), xyz, st);
    else RSRMPC(name, FText(text), xyz, st);
    // A point that cannot be read gives no row and leaves status as it was, so it does not look
    // like a break to the caller.
    if (st != 0) return;
    prt::Table t("POINTS", s.spp);
    t.cell(1, name);
    for (int i = 0; i < 3; ++i) t.real(i + 2, xyz[static_cast<std::size_t>(i)]);
    t.cell(5, text);
    if (!t.endRow()) status = -1;
  } else if (op == 3) {
    prt::Table("POINTS").remove();
  } else {
    status = -1;
  }
}

void PRTSCC(int op, std::string_view curve, int& status) {
  PointsState& s = points();
  if (op == 1) {
    std::vector<Column> columns = kCurveName;
    columns.push_back({"WaveDir", "Assigned wave direction, in degrees", "F", 7, 2});
    s.scc = begin("SPCCOR", "Speed-Reduction Curve Correspondence ", columns, true, status);
  } else if (op == 2) {
    std::vector<float> dirs(kRsMaxCases);
    // Goes in as the room in dirs and comes back as the number of directions.
    int count = kRsMaxCases, st = 0;
    RSSPCC("GET", curve, count, dirs, st);
    if (st != 0) return;
    prt::Table t("SPCCOR", s.scc);
    // The clamp keeps the index inside dirs whatever count comes back; a negative count gives no
    // rows.
    for (int i = 0; i < std::clamp(count, 0, kRsMaxCases); ++i) {
      // The curve name stands only in the first of its rows.
      if (i == 0) t.cell(1, curve);
      t.real(2, dirs[static_cast<std::size_t>(i)]);
      if (!t.endRow()) {
        status = -1;
        return;
      }
    }
    // The blank line separates this curve from the next and is printed even when the curve has no
    // directions.
    if (!t.blank()) status = -1;
  } else if (op == 3) {
    prt::Table("SPCCOR").remove();
  } else {
    status = -1;
  }
}

void PRTSPC(int op, std::string_view curve, int& status) {
  PointsState& s = points();
  if (op == 1) {
    std::vector<Column> columns = kCurveName;
    columns.push_back({"HS", "Significant wave height", "F", 8, 3});
    columns.push_back({"Froudeno.", "Froude number", "E", 10, 3});
    s.spc = begin("SPCURV", "Speed-Reduction Curve", columns, true, status);
  } else if (op == 2) {
    std::vector<std::string> text(3, std::string(72, ' '));
    std::vector<float> hs(kMaxPoints), froude(kMaxPoints);
    int count = 0, st = 0;
    RSSPDC("GET", curve, TextArray(std::span<std::string>(text)), count, hs, froude, st);
    if (st != 0) return;
    prt::Table t("SPCURV", s.spc);
    // Limited to the length of hs and froude, which are both kMaxPoints long.
    for (int i = 0; i < std::clamp(count, 0, kMaxPoints); ++i) {
      if (i == 0) t.cell(1, curve);
      t.real(2, hs[static_cast<std::size_t>(i)]);
      t.real(3, froude[static_cast<std::size_t>(i)]);
      if (!t.endRow()) {
        status = -1;
        return;
      }
    }
    if (!t.blank()) status = -1;
  } else if (op == 3) {
    prt::Table("SPCURV").remove();
  } else {
    status = -1;
  }
}

namespace prt {
// Sets the three slots back to 0, so a slot from an earlier run of prints is not used again.
void resetPointPrints() { points() = PointsState{}; }
}  // namespace prt

}  // namespace wr

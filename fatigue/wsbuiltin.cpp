// fatigue/wsbuiltin.cpp: the built-in scatter diagrams and their storing.
#include "fatigue/wsbuiltin.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "database/ds.h"
#include "fatigue/wstat.h"

namespace wr {
namespace {

// The diagrams as tabulated: one row per Hs class, one column per Tz class,
// 0 for an empty cell. "HLX-NA" in occurrences per 100 000 sea states.
// clang-format off
constexpr std::array<std::array<float, 16>, 17> kNorthAtlantic{{
    {1.3f, 133.7f, 865.6f, 1186.0f, 634.2f, 186.3f, 36.9f, 5.6f, 0.7f, 0.1f, 0, 0, 0, 0, 0, 0},  // Hs 0.5
    {0, 29.3f, 986.0f, 4976.0f, 7738.0f, 5569.7f, 2375.7f, 703.5f, 160.7f, 30.5f, 5.1f, 0.8f, 0.1f, 0, 0, 0},  // Hs 1.5
    {0, 2.2f, 197.5f, 2158.8f, 6230.0f, 7449.5f, 4860.4f, 2066.0f, 644.5f, 160.2f, 33.7f, 6.3f, 1.1f, 0.2f, 0, 0},  // Hs 2.5
    {0, 0.2f, 34.9f, 695.5f, 3226.5f, 5675.0f, 5099.1f, 2838.0f, 1114.4f, 337.7f, 84.3f, 18.2f, 3.5f, 0.6f, 0.1f, 0},  // Hs 3.5
    {0, 0, 6.0f, 196.1f, 1354.3f, 3288.5f, 3857.5f, 2685.5f, 1275.2f, 455.1f, 130.9f, 31.9f, 6.9f, 1.3f, 0.2f, 0},  // Hs 4.5
    {0, 0, 1.0f, 51.0f, 498.4f, 1602.9f, 2372.7f, 2008.3f, 1126.0f, 463.6f, 150.9f, 41.0f, 9.7f, 2.1f, 0.4f, 0.1f},  // Hs 5.5
    {0, 0, 0.2f, 12.6f, 167.0f, 690.3f, 1257.9f, 1268.6f, 825.9f, 386.8f, 140.8f, 42.2f, 10.9f, 2.5f, 0.5f, 0.1f},  // Hs 6.5
    {0, 0, 0, 3.0f, 52.1f, 270.1f, 594.4f, 703.2f, 524.9f, 276.7f, 111.7f, 36.7f, 10.2f, 2.5f, 0.6f, 0.1f},  // Hs 7.5
    {0, 0, 0, 0.7f, 15.4f, 97.9f, 255.9f, 350.6f, 296.9f, 174.6f, 77.6f, 27.7f, 8.4f, 2.2f, 0.5f, 0.1f},  // Hs 8.5
    {0, 0, 0, 0.2f, 4.3f, 33.2f, 101.9f, 159.9f, 152.2f, 99.2f, 48.3f, 18.7f, 6.1f, 1.7f, 0.4f, 0.1f},  // Hs 9.5
    {0, 0, 0, 0, 1.2f, 10.7f, 37.9f, 67.5f, 71.7f, 51.5f, 27.3f, 11.4f, 4.0f, 1.2f, 0.3f, 0.1f},  // Hs 10.5
    {0, 0, 0, 0, 0.3f, 3.3f, 13.3f, 26.6f, 31.4f, 24.7f, 14.2f, 6.4f, 2.4f, 0.7f, 0.2f, 0.1f},  // Hs 11.5
    {0, 0, 0, 0, 0.1f, 1.0f, 4.4f, 9.9f, 12.8f, 11.0f, 6.8f, 3.3f, 1.3f, 0.4f, 0.1f, 0},  // Hs 12.5
    {0, 0, 0, 0, 0, 0.3f, 1.4f, 3.5f, 5.0f, 4.6f, 3.1f, 1.6f, 0.7f, 0.2f, 0.1f, 0},  // Hs 13.5
    {0, 0, 0, 0, 0, 0.1f, 0.4f, 1.2f, 1.8f, 1.8f, 1.3f, 0.7f, 0.3f, 0.1f, 0, 0},  // Hs 14.5
    {0, 0, 0, 0, 0, 0, 0.1f, 0.4f, 0.6f, 0.7f, 0.5f, 0.3f, 0.1f, 0.1f, 0, 0},  // Hs 15.5
    {0, 0, 0, 0, 0, 0, 0, 0.1f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0, 0, 0},  // Hs 16.5
}};
// The values are fractions already, so its diagram divides by 1. A cell's position gives its sea
// state: row 1, column 3 (0.08841) is Hs 1 + 1 = 2 m and Tz 3.5 + 3 = 6.5 s.
constexpr std::array<std::array<float, 14>, 14> kWorldWide{{
    {0.00311f, 0.02734f, 0.06402f, 0.07132f, 0.05071f, 0.02711f, 0.01202f, 0.00470f, 0.00169f, 0.00057f, 0.00019f, 0.00006f, 0.00002f, 0.00001f},  // Hs 1
    {0.00020f, 0.00764f, 0.04453f, 0.08841f, 0.09045f, 0.06020f, 0.03000f, 0.01225f, 0.00435f, 0.00140f, 0.00042f, 0.00012f, 0.00003f, 0.00001f},  // Hs 2
    {0, 0.00057f, 0.00902f, 0.03474f, 0.05549f, 0.04973f, 0.03004f, 0.01377f, 0.00518f, 0.00169f, 0.00050f, 0.00014f, 0.00004f, 0.00001f},  // Hs 3
    {0, 0.00004f, 0.00150f, 0.01007f, 0.02401f, 0.02881f, 0.02156f, 0.01154f, 0.00485f, 0.00171f, 0.00053f, 0.00015f, 0.00004f, 0.00001f},  // Hs 4
    {0, 0, 0.00025f, 0.00258f, 0.00859f, 0.01338f, 0.01230f, 0.00776f, 0.00372f, 0.00146f, 0.00049f, 0.00015f, 0.00004f, 0.00001f},  // Hs 5
    {0, 0, 0.00004f, 0.00063f, 0.00277f, 0.00540f, 0.00597f, 0.00440f, 0.00240f, 0.00105f, 0.00039f, 0.00013f, 0.00004f, 0.00001f},  // Hs 6
    {0, 0, 0.00001f, 0.00015f, 0.00084f, 0.00198f, 0.00258f, 0.00219f, 0.00136f, 0.00066f, 0.00027f, 0.00010f, 0.00003f, 0.00001f},  // Hs 7
    {0, 0, 0, 0.00004f, 0.00025f, 0.00069f, 0.00103f, 0.00099f, 0.00069f, 0.00037f, 0.00017f, 0.00006f, 0.00002f, 0.00001f},  // Hs 8
    {0, 0, 0, 0.00001f, 0.00007f, 0.00023f, 0.00039f, 0.00042f, 0.00032f, 0.00019f, 0.00009f, 0.00004f, 0.00001f, 0.00001f},  // Hs 9
    {0, 0, 0, 0, 0.00002f, 0.00007f, 0.00014f, 0.00016f, 0.00014f, 0.00009f, 0.00005f, 0.00002f, 0.00001f, 0},  // Hs 10
    {0, 0, 0, 0, 0.00001f, 0.00002f, 0.00005f, 0.00006f, 0.00006f, 0.00004f, 0.00002f, 0.00001f, 0.00001f, 0},  // Hs 11
    {0, 0, 0, 0, 0, 0.00001f, 0.00002f, 0.00002f, 0.00002f, 0.00002f, 0.00001f, 0.00001f, 0, 0},  // Hs 12
    {0, 0, 0, 0, 0, 0, 0.00001f, 0.00001f, 0.00001f, 0.00001f, 0, 0, 0, 0},  // Hs 13
    {0, 0, 0, 0, 0, 0, 0, 0, 0.00001f, 0, 0, 0, 0, 0},  // Hs 14
}};
// clang-format on

struct Diagram {
  std::string_view name;
  std::string_view text;
  // Class value at index 0 and the step between classes: with 0.5 and 1, row 2 stands for Hs 2.5
  // m. They must fit the rows and columns of the table passed along with the diagram.
  float hs0, hsStep;
  float tz0, tzStep;
  float divisor;  // the tabulated value divided by it is the probability
};

// The sea states of a table: its non-empty cells by Tz ascending and,
// within one Tz, by Hs ascending.
template <std::size_t NT, std::size_t NH>
void cellsOf(const std::array<std::array<float, NT>, NH>& table, const Diagram& d,
             std::vector<float>& hs, std::vector<float>& tz, std::vector<float>& prb) {
  // The table is indexed Hs first, so the column loop has to be the outer one to give Tz
  // ascending. For the North Atlantic, Tz 3.5 yields one cell (Hs 0.5), then Tz 4.5 yields four
  // (Hs 0.5 to 3.5).
  for (std::size_t j = 0; j < NT; ++j) {
    for (std::size_t i = 0; i < NH; ++i) {
      const float v = table[i][j];
      // An exact comparison will do, because empty cells are written as literal zeros. Skipping
      // before the three appends keeps hs, tz and prb of equal length, index by index.
      if (v == 0.0f) continue;
      hs.push_back(d.hs0 + d.hsStep * static_cast<float>(i));
      tz.push_back(d.tz0 + d.tzStep * static_cast<float>(j));
      // The first North Atlantic cell becomes 1.3 / 100000 = 0.000013.
      prb.push_back(v / d.divisor);
    }
  }
}

// Stores one diagram; false (after the report) when it cannot be stored.
bool storeDiagram(const Diagram& d, std::vector<float> hs, std::vector<float> tz,
                  std::vector<float> prb) {
  // The name is tested before anything is reported or written, so a diagram already in the table
  // is left as it is.
  if (wsFindRow(d.name) != JNOADR) {
    MSGPUT("Wave statistics $$$$$$$$$$$$ already exists");
    MSGFTX(d.name);
    MSGUSE(2);
    return false;
  }
  // Summed before prb is moved away below. The tabulated values are rounded, so the total may
  // differ slightly from 1; it is reported and handed to the store as it comes, without scaling
  // the cells.
  float total = 0.0f;
  for (const float p : prb) total += p;
  MSGPUT("Total probability of the scatter diagram is: $$$$$$G$$$");
  MSGFRE(total);
  MSGUSE(0);
  if (prb.empty()) {
    MSGPUT("No cells in the diagram specified. The");
    MSGPUT("scatter diagram is not stored");
    MSGUSE(2);
    return false;
  }
  int status = 0;
  // The three vectors are given up here and must not be used afterwards. JNOADR means that no row
  // was made, and status then goes into the report.
  if (wsStoreScatter(d.name, d.text, std::move(hs), std::move(tz), std::move(prb), total, status) ==
      JNOADR) {
    wsReportNotEstablished(d.name, status);
    return false;
  }
  // Reached only once the row exists, so the hook is not called for a diagram that was refused.
  wsCallNewHook(d.name);
  return true;
}

}  // namespace

// Works strictly in order: North Atlantic, world-wide, shape row. The first failure returns at
// once, so if "HLX-NA" already exists, "HLX-WW" is not tried and the shape row is not looked at.
void EFWSBI(int& status) {
  status = 0;
  // Both tables are needed, WST for the diagrams and FUN for the shape. The report names the first
  // diagram and passes -1 in place of a status from a store.
  if (wstFields() == nullptr || funFields() == nullptr) {
    wsReportNotEstablished(kWsNorthAtlantic, -1);
    status = 1;
    return;
  }
  // With 17 rows and 16 columns these origins give Hs 0.5 to 16.5 m and Tz 3.5 to 18.5 s.
  constexpr Diagram kNa{kWsNorthAtlantic, "HLX North Atlantic", 0.5f, 1.0f, 3.5f, 1.0f, 100000.0f};
  // With 14 rows and 14 columns these origins give Hs 1 to 14 m and Tz 3.5 to 16.5 s.
  constexpr Diagram kWw{kWsWorldWide, "HLX World Wide trade", 1.0f, 1.0f, 3.5f, 1.0f, 1.0f};
  {
    // cellsOf appends, so each diagram starts from its own empty vectors.
    std::vector<float> hs, tz, prb;
    cellsOf(kNorthAtlantic, kNa, hs, tz, prb);
    if (!storeDiagram(kNa, std::move(hs), std::move(tz), std::move(prb))) {
      status = 1;
      return;
    }
  }
  {
    std::vector<float> hs, tz, prb;
    cellsOf(kWorldWide, kWw, hs, tz, prb);
    if (!storeDiagram(kWw, std::move(hs), std::move(tz), std::move(prb))) {
      status = 1;
      return;
    }
  }
  wsEnsureShape(kWsPmShape, kWsPmType);
}

}  // namespace wr

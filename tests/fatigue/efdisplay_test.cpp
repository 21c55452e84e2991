// tests/fatigue/efdisplay_test.cpp: the module's DISPLAY callback and the
// repeat of its last display: the fields its dialogs are given, the
// drawing every accepted display opens and ends, the record of a display
// that succeeded (and of none that failed), the list field of a society,
// and PLOT and Refresh on the plot and the display device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

class EfDisplayTest : public DisplayTest {
 protected:
  static int display(const std::vector<Field>& dialog, std::string_view action) {
    return runWith(EFCDIS, dialog, action);
  }
  static int repeat(std::string_view action) {
    int st = 99;
    EFCPLO(action, st);
    return st;
  }
  static std::string setting(std::string_view key) {
    std::string t(80, ' ');
    DAGETC(key, FText(t));
    return std::string(trimmedView(t));
  }
  static int destination() {
    int v = 0;
    DAGEIC("DISP DESTINA", v);
    return v;
  }
  static Lines recordedNames() {
    std::vector<std::string> names(10, std::string(16, ' '));
    int n = 0, st = 0;
    DAGETA("DISPLAY ID Mname", 10, 1, n, TextArray(std::span<std::string>(names)), st);
    return trimmed(names, n);
  }
  // Whether a picture was ended on the device since it was last cleared
  // (which clears it).
  static bool drew(CaptureDriver& d) {
    bool any = false;
    for (const CapturedCall& c : d.commands()) any = any || c.command() == picCommand(pic::kPicture, 0);
    d.clear();
    return any;
  }
  static bool drawingOpen() { return dw::dwState().drawing != -1; }
  void SetUp() override {
    DisplayTest::SetUp();
    function("COS2", "WAV-SPR-COS", {2}, {}, {}, {"cos squared", "", ""});
    function("USR", "WAV-SPR-USER", {2}, {-0.5f, 0.5f}, {0.4f, 0.6f});
    function("WS1", "WAV-SPC-PM", {3, 2, 8, 0.555f}, {0.4f, 0.8f, 1.2f}, {0.1f, 0.5f, 0.2f});
    snCurve("C1", {3, 100, 7, 13, 0, 0, 0, 0, 0, 0});
    snCurve("B1-AIR", {3, 100, 7, 13, 5, 0, 0, 17, 0, 0});
  }
};

TEST_F(EfDisplayTest, ChoosingASpreadingFunctionSetsUpTheSpacing) {
  EXPECT_EQ(display({{"Name", std::string("COS2")}}, "Dis+WSF+Nam+Upd"), 0);
  EXPECT_EQ(real("Space"), 30.0f);
  EXPECT_EQ(VkAiValidity("Space"), -1);
  EXPECT_EQ(display({{"Name", std::string("USR")}, {"Space", 30.0f}}, "Dis+WSF+Nam+Upd"), 0);
  EXPECT_EQ(VkAiValidity("Space"), 0);
  EXPECT_EQ(display({{"Name", std::string("NONE")}}, "Dis+WSF+Nam+Upd"), 1);
  EXPECT_EQ(shownLines(), (Lines{"There is no Wave Spreading Function called NONE", ""}));
  EXPECT_EQ(retry(), 1);
  // Opening the dialog empties the spacing and switches its check off.
  EXPECT_EQ(display({{"Space", 10.0f}}, "Dis+WSF+Upd"), 0);
  EXPECT_TRUE(undefined("Space"));
  EXPECT_EQ(VkAiValidity("Space"), 0);
  EXPECT_FALSE(drawingOpen());
}

TEST_F(EfDisplayTest, ADisplayThatSucceedsIsRecorded) {
  ASSERT_EQ(display({{"Name", std::string("COS2")}, {"Space", 45.0f}}, "Dis+WSF+Acc"), 0);
  EXPECT_FALSE(drawingOpen());
  EXPECT_TRUE(drew(displayDevice()));
  EXPECT_EQ(curves()[0].x, (std::vector<float>{-90, -45, 0, 45, 90}));
  EXPECT_EQ(setting("DISPLAY ACTION"), "Dis+WSF+Acc");
  EXPECT_EQ(setting("DISPLAY ORIGIN"), "EFLIB");
  EXPECT_EQ(setting("DISPLAY ID Name"), "COS2");
  float space = 0;
  DAGERC("DISPLAY ID Space", space);
  EXPECT_EQ(space, 45.0f);
  EXPECT_EQ(texts("SetAppFlag"), (Lines{"AllowPlot", "Plot"}));

  // A user function: the spacing is neither read nor recorded.
  ASSERT_EQ(display({{"Name", std::string("USR")}}, "Dis+WSF+Acc"), 0);
  DAGERC("DISPLAY ID Space", space);
  EXPECT_EQ(space, 45.0f);
  EXPECT_EQ(curves().size(), 1u);

  // Spectra: nothing displayable is refused and leaves the record; the
  // names shown are recorded from position 1.
  ASSERT_EQ(display({{"MName", std::string("WS1")}}, "Dis+WSP+Acc"), 0);
  EXPECT_EQ(recordedNames(), (Lines{"WS1"}));
  EXPECT_EQ(display({{"MName", std::string("GONE")}}, "Dis+WSP+Acc"), 1);
  EXPECT_EQ(setting("DISPLAY ACTION"), "Dis+WSP+Acc");
  EXPECT_EQ(recordedNames(), (Lines{"WS1"}));
  EXPECT_EQ(display({}, "Dis+WSP+Acc"), 1);
  EXPECT_EQ(shownLines().back(), "");
  EXPECT_EQ(retry(), 1);
  EXPECT_FALSE(drawingOpen());
}

TEST_F(EfDisplayTest, StatisticsAndUnknownCodesOpenAnEmptyDrawing) {
  EXPECT_EQ(display({}, "Dis+WST+Acc"), 0);
  EXPECT_EQ(shownLines(), (Lines{"Sorry, display of wave statistics not programmed"}));
  EXPECT_EQ(setting("DISPLAY ACTION"), "Dis+WST+Acc");
  EXPECT_TRUE(drew(displayDevice()));
  EXPECT_EQ(display({}, "Dis+XYZ+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Callback to S/R EFCDIS is illegal. Action code:", "Dis+XYZ+Acc"}));
  EXPECT_TRUE(drew(displayDevice()));
  EXPECT_FALSE(drawingOpen());
  EXPECT_EQ(setting("DISPLAY ACTION"), "Dis+WST+Acc");
}

TEST_F(EfDisplayTest, CurvesBySocietyFindTheirListAndPassOverUnknownNames) {
  struct Case {
    std::string society, group;
    const char* field;
    const char* stored;
  };
  const std::vector<Case> cases{
      {"HLX", "RP-K417-2010", "NameRP-K417-2010", "RP-K417-2010"},
      {"HLX", "Older", "NameHLX", "HLX"},
      {"User", "Older", "NameUser", "User"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::vector<Field> dialog{{"SNSoc", c.society}, {"SNGrpHLX", c.group},
                                    {c.field, std::string("B1-AIR")}};
    ASSERT_EQ(display(dialog, "Dis+SNG+Acc"), 0);
    EXPECT_EQ(setting("SN CURVE SOCIETY"), c.stored);
    EXPECT_EQ(curves().size(), 1u);
  }
  EXPECT_EQ(setting("SN CURVE GROUP"), "Older");
  // A field the dialog does not give keeps the society read last.
  EXPECT_EQ(display({{"NameUser", std::string("C1")}}, "Dis+SNG+Acc"), 0);
  EXPECT_EQ(curves()[0].legend, "C1");

  // Three names, one in no table: two curves, no word of the third, all
  // three recorded.
  VkAiClear();
  putFields({});
  std::vector<std::string> names{"C1", "GONE", "B1-AIR"};
  int put = 0, st = 0;
  XSPTVC("MName", names, 3, put, st);
  ASSERT_EQ(run(EFCDIS, "Dis+SNC+Acc"), 0);
  EXPECT_EQ(shownLines(), Lines{});
  EXPECT_EQ(curves().size(), 2u);
  EXPECT_EQ(recordedNames(), names);
  EXPECT_EQ(display({{"MName", std::string("GONE")}}, "Dis+SNC+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No SN curve is displayed"}));
}

TEST_F(EfDisplayTest, PlotRepeatsOnThePlotDeviceRefreshOnTheDisplay) {
  EXPECT_EQ(repeat("Plo+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"No display has been performed"}));
  EXPECT_EQ(repeat("Xyz+Acc"), 1);
  EXPECT_EQ(shownLines(), (Lines{"Callback to S/R EFCPLO is illegal. Action code:", "Xyz+Acc"}));

  ASSERT_EQ(display({{"Name", std::string("COS2")}, {"Space", 45.0f}}, "Dis+WSF+Acc"), 0);
  drew(displayDevice());
  drew(plotDevice());
  VkAiClear();
  ASSERT_EQ(repeat("Plo+Acc"), 0);
  EXPECT_TRUE(drew(plotDevice()));
  EXPECT_FALSE(drew(displayDevice()));
  EXPECT_EQ(destination(), 1);
  EXPECT_EQ(curves()[0].x, (std::vector<float>{-90, -45, 0, 45, 90}));
  ASSERT_EQ(repeat("Dis+Ref+Acc"), 0);
  EXPECT_TRUE(drew(displayDevice()));
  EXPECT_FALSE(drew(plotDevice()));

  // A display by society is repeated from the names it showed.
  ASSERT_EQ(display({{"SNSoc", std::string("User")}, {"NameUser", std::string("C1")}}, "Dis+SNG+Acc"), 0);
  drew(displayDevice());
  ASSERT_EQ(repeat("Fil+Plo+Acc"), 0);
  EXPECT_EQ(curves()[0].legend, "C1");
  EXPECT_TRUE(drew(plotDevice()));
  EXPECT_FALSE(drew(displayDevice()));
  EXPECT_EQ(destination(), 1);
}

}  // namespace
}  // namespace wr::test

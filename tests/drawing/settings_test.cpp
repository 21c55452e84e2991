// tests/drawing/settings_test.cpp: the named drawing settings applied by
// DWSSET from a settings store with the program's defaults.
#include "database/dalib_fixture.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/kernel.h"

namespace wr::test {
namespace {

// Changes entries of a settings store, applies them all with DWSSET and looks at what reached the
// drawing library's state. SetUp needs its order: the store gets its defaults, the library is
// initialised, and then two graph displays are made for DWSSET to fill in. A setting that cannot
// be used gives status 1 and a warning, and the library keeps its former value.
class Settings : public SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    newDatabase();
    int st = 99;
    // The prefix "plots/" and the name "SHIP" stored here come back in the first test as the plot
    // file plots/SHIP.PS for device 90.
    DAINCD(padded("plots/", 32), padded("SHIP", 32), padded("WAVEREST", 11), padded("6.9-02", 11),
           padded("19-FEB-2020", 11), 0, kDbUnit, st);
    ASSERT_EQ(st, 0);
    DWINIT("WAVEREST", "6.9-02", "OMBRA PROG VERS DATE", 20, st);
    ASSERT_EQ(st, 0);
    DWNDIS("GRAPH", "WAVEREST GRAPH", st);
    DWNDIS("GRAPH", "PHASE", st);
    // Drops the messages of the setup, so that said() finds only those of the test.
    messageLog() = MessageLog{};
  }
  // The state of the drawing library and of the kernel is global, and would otherwise pass from
  // one test to the next.
  void resetModules() override {
    SettingsStoreTest::resetModules();
    resetDrawingForTest();
    resetGraphicsKernelForTest();
  }
  // Numbers count from 1, the reserved display; SetUp's own two are 2 and 3. No display has to be
  // selected for this.
  static const dw::GraphOptions& graph(int number) { return dw::dwState().displays[dw::kGraph][static_cast<std::size_t>(number)].graph; }
  // A line must match in full; part of one is not enough.
  static bool said(std::string_view line) {
    for (const auto& m : messageLog().shown) {
      for (const auto& l : m) {
        if (l == line) return true;
      }
    }
    return false;
  }
};

TEST_F(Settings, TheDefaultsReachTheLibrary) {
  int st = 0;
  DWSSET(st);
  EXPECT_EQ(st, 0);
  const dw::DwState& s = dw::dwState();
  int device = 0;
  DAGEIC("DISP DEVICE", device);
  EXPECT_EQ(s.device, device);
  EXPECT_EQ(s.wsWindow, (std::array<int, 4>{60, 120, 40, 100}));
  EXPECT_EQ(trimmedView(s.filePrefix), "plots/");
  EXPECT_EQ(trimmedView(s.fileName), "SHIP");
  EXPECT_EQ(trimmedView(plotFileNameOf(90)), "plots/SHIP.PS");
  EXPECT_EQ(s.pageIndex, 4);
  EXPECT_EQ(s.fillHistogram, dw::kFillSolid);  // setting 0
  EXPECT_EQ(s.fillBar, dw::kFillHollow);       // setting -1
  // Every graph display created so far, the reserved one too.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(graph(n).grid, 3) << n;  // "DRAW GRID" 1 is grid 3
    EXPECT_EQ(graph(n).slots[1].lineType, -1) << n;
    EXPECT_TRUE(graph(n).markers) << n;
    EXPECT_FALSE(graph(n).axes[0].fixed) << n;
  }
}

TEST_F(Settings, AxesTakeFixedLimitsSpacingAndALockedTitle) {
  DACHIC("GRA Y FIX/FR", 1);
  DACHRC("GRA Y MIN", 2);
  DACHRC("GRA Y MAX", 12);
  DACHIC("GRA X LOGLIN", 2);
  DACHIC("GRA X TITLE", 0);
  DACHTC("GRA X TITLE", "Period (s)");
  // One line type for each curve in turn. Slots count from 1, so slot 2 gets the second value, 3.
  const std::array<int, 3> types{4, 3, 1};
  int st = 0;
  DAPUIA("GRA LIN L-TY", 3, types, 1, st);
  DACHIC("GRA LIN MARK", 0);
  DWSSET(st);
  for (int n : {2, 3}) {
    const dw::AxisOptions& y = graph(n).axes[1];
    EXPECT_TRUE(y.fixed);
    EXPECT_EQ(y.min, 2.0f);
    EXPECT_EQ(y.max, 12.0f);
    // The test stores no step; the expected 1 divides the range 2 to 12 into ten.
    EXPECT_FLOAT_EQ(y.step, 1.0f);
    const dw::AxisOptions& x = graph(n).axes[0];
    EXPECT_TRUE(x.log);
    EXPECT_TRUE(x.locked);
    EXPECT_EQ(trimmedView(x.title), "Period (s)");
    EXPECT_EQ(graph(n).slots[2].lineType, 3);
    EXPECT_FALSE(graph(n).markers);
  }
}

TEST_F(Settings, ABadWorkstationWindowIsAWarningAndTheOldOneStays) {
  // A left edge of 130 lies beyond the 120 of the default window. The page size is wrong as well,
  // and both are reported in one call.
  DACHIC("DISP WI LEFT", 130);
  DACHIC("PLOT PAGE-SI", 6);
  int st = 0;
  DWSSET(st);
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(said("WARNING: Workstation-Window setting is in error"));
  EXPECT_TRUE(said("DWOPSC called with illegal plot scale: 6"));
  // The window from before DWSSET, not the stored defaults 60 and 40: one bad edge refuses all
  // four values.
  EXPECT_EQ(dw::dwState().wsWindow, (std::array<int, 4>{50, 120, 30, 100}));
  EXPECT_EQ(dw::dwState().pageIndex, 4);
}

// A stored display device the session cannot offer is stood in for while
// the setting holds it; the setting itself is left alone.
TEST_F(Settings, AStoredDisplayDeviceNotOfferedIsStoodInFor) {
  // Device 1 stands in for 72 only, so a stored 90 passes unchanged.
  dwDisplayDeviceInstead(72, 1);
  for (const auto& [stored, drawn] : {std::pair{72, 1}, std::pair{90, 90}}) {
    DACHIC("DISP DEVICE", stored);
    int st = 0;
    DWSSET(st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(dw::dwState().device, drawn) << stored;
    int kept = 0;
    DAGEIC("DISP DEVICE", kept);
    EXPECT_EQ(kept, stored);
  }
  // The plot device is not stood in for.
  DACHIC("DISP DESTINA", 2);
  DACHIC("PLOT DEVICE", 72);
  int st = 0;
  DWSSET(st);
  EXPECT_EQ(dw::dwState().device, 72);
}

TEST_F(Settings, ThePlotDeviceServesWhenTheDestinationIsThePlot) {
  DACHIC("DISP DESTINA", 2);
  DACHIC("PLOT DEVICE", 335);
  int st = 0;
  DWSSET(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(dw::dwState().device, 335);
  EXPECT_TRUE(dw::dwState().hardcopy);
  // While a drawing is open the device cannot change.
  dw::dwState().drawing = 0;
  DACHIC("PLOT DEVICE", 90);
  DWSSET(st);
  EXPECT_EQ(st, 1);
  EXPECT_TRUE(said("WARNING: Display device setting is in error"));
  EXPECT_EQ(dw::dwState().device, 335);
  // Back to no open drawing. The checks above are all EXPECT, so this line is reached even when
  // one fails.
  dw::dwState().drawing = -1;
}

}  // namespace
}  // namespace wr::test

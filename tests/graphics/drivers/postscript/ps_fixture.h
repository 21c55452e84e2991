// tests/graphics/drivers/postscript/ps_fixture.h: the PostScript driver fed
// with picture code; every file a test writes is checked by Ghostscript
// when the test ends: it must run without error, and what it draws must
// lie inside the file's own %%BoundingBox (widened by the test's allowance
// for line widths, markers and text, which reach beyond the points the box
// is made of).
#pragma once

#include <filesystem>
#include <memory>

#include "graphics/drivers/driver_harness.h"
#include "graphics/drivers/postscript/postscript.h"

namespace wr::test {

class PsTest : public ::testing::Test {
 public:
  // The page body: what follows the prolog.
  static std::string body(const std::string& file) {
    const std::size_t at = file.find("%%EndProlog\n");
    return at == std::string::npos ? std::string() : file.substr(at + 12);
  }

 protected:
  void TearDown() override {
    harness_.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      if (entry.path().extension() == ".PS") checkWithGhostscript(entry.path().string());
    }
  }

  // Opens a new plot file with option words 2 on.
  DriverHarness& open(std::vector<int> options = {}, const std::string& name = "plot.PS") {
    harness_ = std::make_unique<DriverHarness>(kPostscriptDriver, kPostscriptDevice);
    harness_->open(dir_.file(name), std::move(options));
    return *harness_;
  }
  DriverHarness& h() { return *harness_; }

  // Begins picture 1 with a window that makes one window unit one device
  // unit of the default A4 landscape page (2312 device units a side).
  void beginInDeviceUnits(float unit = 2312) {
    h().reals(picCommand(4, 11, 6), {unit, unit / 2, unit, unit / 2, 1, 0.5f});
    h().command(picCommand(10, 1));
  }
  // Ends the picture and the file (the trailer) and closes it.
  std::string finish() {
    h().command(picCommand(10, 0));
    h().command(picCommand(8, 4, 255));
    h().closeFile();
    return h().contents();
  }
  void checkWithGhostscript(const std::string& path) {
    const std::string eps = readFile(path);
    const std::optional<Box> own = trailerBox(eps);
    ASSERT_TRUE(own) << path << " has no trailer";
    const auto boxes = ghostscriptBoxes(path);
    ASSERT_TRUE(boxes) << path;
    for (const Box& b : *boxes) {
      if (b.llx >= b.urx || b.lly >= b.ury) continue;  // an empty page
      EXPECT_GE(b.llx, own->llx - allowance_) << path;
      EXPECT_GE(b.lly, own->lly - allowance_) << path;
      EXPECT_LE(b.urx, own->urx + allowance_) << path;
      EXPECT_LE(b.ury, own->ury + allowance_) << path;
    }
  }

  TempDir dir_;
  std::unique_ptr<DriverHarness> harness_;
  double allowance_ = 0;  // points the ink may reach beyond the box (glyphs, markers)
};

}  // namespace wr::test

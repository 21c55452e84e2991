// tests/drawing/views_test.cpp: windows fitted to viewports, frame and
// current windows, the bounding-box control and the views of displays.
#include "drawing_fixture.h"

namespace wr::test {
namespace {

using Views = DrawingTest;

TEST_F(Views, AWindowIsWidenedToTheViewportsShape) {
  struct Case {
    std::array<float, 4> viewport;
    dw::Window window, fitted;
  };
  for (const Case& c : {
           Case{{0, 1, 0, 0.5f}, {0, 1, 0, 1, 0, 1}, {-0.5f, 1.5f, 0, 1, -0.5f, 1.5f}},
           Case{{0, 0.5f, 0, 1}, {0, 1, 0, 1, 0, 1}, {0, 1, -0.5f, 1.5f, -0.5f, 1.5f}},
           Case{{0, 1, 0, 1.0005f}, {0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 0, 1}},  // within 0.001: as it is
       }) {
    dw::Window w = c.window;
    DWWSWI(c.viewport, w);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(w[k], c.fitted[k], 1e-6) << k;
  }
}

TEST_F(Views, AnEmptyViewportStopsTheProgramWithTheTable) {
  const std::array<float, 4> viewport{0, 1, 0.5f, 0.5f};
  dw::Window w{0, 1, 0, 1, 0, 1};
  EXPECT_EQ(exitCodeOf([&] { DWWSWI(viewport, w); }), 1);
}

TEST_F(Views, FrameWindowsAreStoredSorted) {
  init();
  int st = 99;
  DWNDIS("GRAPH", "G", st);
  DWSDIS("GRAPH", "G", st);
  std::array<float, 6> w{5, 2, 0, 1, 3, -3};
  DWWIND("PUTframe", w);
  std::array<float, 6> frame{}, current{};
  DWWIND("GETframe", frame);
  DWWIND("GETt", current);
  EXPECT_EQ(frame, (std::array<float, 6>{2, 5, 0, 1, -3, 3}));
  EXPECT_EQ(current, frame);
  DWWIND("SWAP", w);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Programming error detected in DWWIND.",
                                                     "Action code unknown : SWAP"}));
}

TEST_F(Views, TheBoundingBoxControlMustBeStartedFirst) {
  int n = 1;
  std::array<float, 2> x{}, y{}, z{};
  EXPECT_EQ(exitCodeOf([&] { DWWCTR("CENTER", n, x, y, z); }), 1);
  EXPECT_EQ(exitCodeOf([&] { DWWCTR("ADD", n, x, y, z); }), 1);
  EXPECT_EQ(exitCodeOf([&] { DWWCTR("GROW", n, x, y, z); }), 1);
  // Started, the centre is that of what was set; disabled, nothing is added.
  std::array<float, 2> sx{0, 4}, sy{0, 2}, sz{0, 0};
  n = 2;
  DWWCTR("SET", n, sx, sy, sz);
  DWWCTR("DISABLE", n, sx, sy, sz);
  std::array<float, 1> far{100};
  n = 1;
  DWWCTR("ADD", n, far, far, far);
  DWWCTR("CENTER", n, x, y, z);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(x[0], 2.0f);
  EXPECT_EQ(y[0], 1.0f);
}

TEST_F(Views, AGraphLooksStraightAtItsPlane) {
  // The view of a graph display is the plain one: a line drawn in it
  // reaches the device where it was drawn.
  initWithGraph();
  Mat4 view{};
  (void)SAVTRN(view);
  Mat4 identity{};
  G1IDEN(identity);
  for (std::size_t k = 0; k < 16; ++k) EXPECT_NEAR(view[k], identity[k], 1e-6) << k;
  begin();
  const std::array<float, 2> x{0.2f, 0.8f}, y{0.3f, 0.7f}, z{0, 0};
  int st = 99;
  DWDLIN(0, x, y, z, 1, st);
  const Drawing d = decode(*ps_);
  ASSERT_EQ(d.segs.size(), 1u);
  EXPECT_NEAR(d.segs[0].y1, 0.3f, 1e-6);
  EXPECT_NEAR(d.segs[0].y2, 0.7f, 1e-6);
  end();
}

TEST_F(Views, AViewDirectionTurnsA3DDisplay) {
  // Looking from straight above (0, 0, 1) is the plain view; from the
  // front (0, -1, 0) the Z axis points up on the screen.
  init();
  int st = 99;
  DWNDIS("3D", "V", st);
  DWSDIS("3D", "V", st);
  struct Case {
    std::array<float, 3> eye;
    std::array<float, 3> zAxis;  // where the point (0, 0, 1) is seen, from the centre
  };
  for (const Case& c : {Case{{0, 0, 1}, {0, 0, 1}}, Case{{0, -1, 0}, {0, 1, 0}}}) {
    DWSPOS(2, c.eye);
    float wx = 0, wy = 0, wz = 0;
    (void)USRWIN(0, 0, 1, wx, wy, wz);
    EXPECT_NEAR(wx, c.zAxis[0], 1e-5) << c.eye[1];
    EXPECT_NEAR(wy, c.zAxis[1], 1e-5) << c.eye[1];
    EXPECT_NEAR(wz, c.zAxis[2], 1e-5) << c.eye[1];
  }
  const std::array<float, 3> none{};
  DWSPOS(3, none);
  EXPECT_EQ(lastMessage(), (std::vector<std::string>{"Error detected in DWSPOS.", "Unrecognized position option :   3"}));
}

}  // namespace
}  // namespace wr::test

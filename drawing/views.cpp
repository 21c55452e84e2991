// drawing/views.cpp: the views of displays: set from angles or a view
// direction, rotated about their centre point, their frame and current
// windows, windows widened to a viewport's shape, and the bounding-box
// control that records the extent of what is drawn.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/messag.h"
#include "common/txtlib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/transform.h"

namespace wr {

using namespace dw;

namespace {

// Sets how displays are seen and measures what is drawn. DWSPOS turns angles or a direction into
// calls of DWWROT, which builds up the kernel's transformation about the selected display's
// centre; the turns add to one another, so their order counts. DWWIND stores and fetches a
// display's frame and current windows. DWWCTR keeps a bounding box in the shared state: RESET or
// SET has to start it before ADD enlarges it and CENTER or FRAME reads from it, FRAME passing its
// window through DWWSWI to fit the viewport's shape.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The centre point of the selected display in window coordinates, with its
// current window set in the kernel.
Point windowCentre(Display& d) {
  (void)WINDW3(d.current);
  Point c{};
  (void)USRWIN(d.centre[0], d.centre[1], d.centre[2], c[0], c[1], c[2]);
  return c;
}

// The limits of an axis may come in either order: 8 and 2 are stored as 2 and 8, so the low limit
// always stands first.
void sortedInto(std::span<const float, 6> from, Window& to) {
  for (std::size_t k = 0; k < 3; ++k) {
    to[2 * k] = std::min(from[2 * k], from[2 * k + 1]);
    to[2 * k + 1] = std::max(from[2 * k], from[2 * k + 1]);
  }
}

// Can only grow the box, so the box has to start from real limits; zeros at the start would pull
// the origin into it.
void enlarge(Window& box, float x, float y, float z) {
  box[0] = std::min(box[0], x);
  box[1] = std::max(box[1], x);
  box[2] = std::min(box[2], y);
  box[3] = std::max(box[3], y);
  box[4] = std::min(box[4], z);
  box[5] = std::max(box[5], z);
}

// The attribute promises that control does not come back, which rests on MSGSYS ending the run.
[[noreturn]] void notStarted(std::string_view option) {
  MSGPUT("DWWCTR must be called with the SET or RESET");
  MSGPUT(option);
  MSGSYS("DWWCTR");
}

}  // namespace

void DWSPOS(int option, std::span<const float, 3> vector) {
  if (DWWCHK("Selected DIS", false, 1, "DWSPOS")) return;
  if (option == 1) {
    // Back to the plain view first, so that the angles are absolute and repeated calls do not add
    // up.
    DWWROT(2, 0, 0, 0);
    DWWROT(1, vector[0], vector[1], vector[2]);
  } else if (option == 2) {
    const float x = vector[0], y = vector[1], z = vector[2];
    const float horizontal = std::sqrt(x * x + y * y);
    float azimuth = 0;
    if (x != 0 || y != 0) {
      // The angle is brought into 0 to 360 and then given a quarter turn. The direction (0.6, -1,
      // 0.5) that DWINIT sets gives about -59, then 301, then 391 degrees, with an elevation of
      // about -23. A direction straight along Z skips this and keeps azimuth 0.
      azimuth = std::atan2(y, x) * kDegrees;
      if (azimuth < 0) azimuth += 360;
      azimuth += 90;
    }
    const float elevation = (z != 0 || horizontal != 0) ? -std::atan2(z, horizontal) * kDegrees : 0.0f;
    DWWROT(2, 0, 0, 0);
    // No direction, no turn: the view stays the plain one of a graph,
    // which the quarter turn below would fold onto its X axis.
    if (x == 0 && y == 0 && z == 0) return;
    // Each turn acts on the result of the one before. The quarter turn about X brings the Z axis
    // onto the window's Y axis, so that the azimuth then turns the model about its own Z; the
    // elevation comes last.
    DWWROT(1, 90, 0, 0);
    DWWROT(1, 0, azimuth, 0);
    DWWROT(1, elevation, 0, 0);
  } else {
    MSGPUT("Error detected in DWSPOS.");
    MSGPUT("Unrecognized position option : $$$ ");
    MSGFIN(option);
    MSGUSE(2);
  }
}

// Option 2 ignores the angles and goes back to the identity, option 1 rotates, and other values
// rotate backwards. The call is refused while a display is being drawn.
void DWWROT(int option, float ax, float ay, float az) {
  if (DWWCHK("Drawing DIS", true, 1, "DWWROT") || DWWCHK("Selected DIS", false, 1, "DWWROT")) return;
  Display& d = *selectedDisplay();
  const Point c = windowCentre(d);
  if (option == 2) {
    (void)MODTRN(0);
    (void)IDEN();
  } else {
    // The rotation acts after the view, about the centre's place in the
    // window: translate it to the origin, rotate, translate it back.
    (void)MODTRN(1);
    (void)XLAT3(-c[0], -c[1], -c[2]);
    // Undoing needs both the signs and the order reversed: X, Y, Z with negated angles here, Z, Y,
    // X with plain ones in the other branch. A change to one branch has to be mirrored in the
    // other.
    if (option == 1) {
      (void)ROTAD(-ax, 1);
      (void)ROTAD(-ay, 2);
      (void)ROTAD(-az, 3);
    } else {
      // the other way: undoes option 1 with the same angles
      (void)ROTAD(az, 3);
      (void)ROTAD(ay, 2);
      (void)ROTAD(ax, 1);
    }
    (void)XLAT3(c[0], c[1], c[2]);
    (void)MODTRN(0);
  }
  (void)WINDW(std::span<const float, 4>(d.current.data(), 4));
}

void DWWIND(std::string_view option, std::span<float, 6> window) {
  constexpr std::array<std::string_view, 4> kOptions{"PUTframe", "GETframe", "PUTtemp", "GETtemp"};
  // A blank option becomes 0 without a search and ends in the error report of the default branch.
  const int o = trimmedView(option).empty()
                    ? 0
                    : TXFIND(trimmedView(option), std::span<const std::string_view>(kOptions), 4);
  // Just the two puts are refused during a drawing; the windows can still be read.
  if ((o == 1 || o == 3) && dwState().drawing > 0) {
    MSGPUT("The window of a display cannot be changed while it");
    MSGPUT("is being drawn.");
    MSGUSE(2);
    return;
  }
  if (DWWCHK("Selected DIS", false, 1, "DWWIND")) return;
  Display& d = *selectedDisplay();
  switch (o) {
    case 1:
      sortedInto(window, d.frame);
      // A new frame also replaces the current window, whereas PUTtemp leaves the frame alone, so
      // the frame can serve to restore the view.
      d.current = d.frame;
      break;
    case 2: std::copy(d.frame.begin(), d.frame.end(), window.begin()); break;
    case 3: sortedInto(window, d.current); break;
    case 4: std::copy(d.current.begin(), d.current.end(), window.begin()); break;
    default:
      MSGPUT("Programming error detected in DWWIND.");
      MSGPUT("Action code unknown : $$$$$$$$$$$$$$");
      MSGFTX(option);
      MSGUSE(2);
      break;
  }
}

// Widens the window in place, in X or in Y about its middle, until both axes have the same scale.
// Z is made 1 / scale deep, which may also narrow it.
void DWWSWI(std::span<const float, 4> viewport, std::span<float, 6> window) {
  const float vx = viewport[1] - viewport[0], vy = viewport[3] - viewport[2];
  const float wx = window[1] - window[0], wy = window[3] - window[2], wz = window[5] - window[4];
  // These extents are divisors below, so zero or reversed limits have to stop here.
  if (vx <= 0 || vy <= 0 || wx <= 0 || wy <= 0 || wz <= 0) {
    MSGPUT("DWWSWI called with illegal window or viewport");
    MSGPUT("         Window       Viewport");
    for (const char* label : {" Xlo", " Xup", " Ylo", " Yup"}) {
      MSGPUT(std::string(label) + "   $$$$$$G$$$$  $$$$$$G$$$$");
    }
    MSGPUT(" Zlo   $$$$$$G$$$$");
    MSGPUT(" Zup   $$$$$$G$$$$");
    for (std::size_t k = 0; k < 4; ++k) {
      MSGFRE(window[k]);
      MSGFRE(viewport[k]);
    }
    MSGFRE(window[4]);
    MSGFRE(window[5]);
    MSGSYS("DWWSWI");
  }
  const float sx = vx / wx, sy = vy / wy;
  // The margin leaves a window alone, Z included, when its two scales already agree to within
  // 0.001.
  if (sy > sx + 0.001f) {
    const float dy = (vy / sx - wy) / 2, dz = (1 / sx - wz) / 2;
    window[2] -= dy;
    window[3] += dy;
    window[4] -= dz;
    window[5] += dz;
  } else if (sx > sy + 0.001f) {
    // For a viewport 1 wide and 0.5 high and a window of 0 to 10 in X and Y, sx is 0.1 and sy
    // 0.05. So dx = (1 / 0.05 - 10) / 2 = 5, and X becomes -5 to 15.
    const float dx = (vx / sy - wx) / 2, dz = (1 / sy - wz) / 2;
    window[0] -= dx;
    window[1] += dx;
    window[4] -= dz;
    window[5] += dz;
  }
}

// The arrays are input for SET and ADD but output for CENTER and FRAME, which need room for one
// and two points and set count to match.
void DWWCTR(std::string_view option, int& count, std::span<float> x, std::span<float> y,
            std::span<float> z) {
  DwState& s = dwState();
  BoxControl& b = s.box;
  const std::string_view o = trimmedView(option);
  if (o == "RESET") {
    b.overall = b.visible = s.kernelWindow;
    // A count of 0 marks the box as started; ADD and CENTER stop the run while it is negative.
    b.overallCount = b.visibleCount = 0;
  } else if (o == "SET") {
    // At least one point is read, so the arrays must not be empty for SET.
    const int n = std::max(1, std::min({count, static_cast<int>(x.size()), static_cast<int>(y.size()),
                                        static_cast<int>(z.size())}));
    Window box{x[0], x[0], y[0], y[0], z[0], z[0]};
    for (int k = 1; k < n; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      enlarge(box, x[i], y[i], z[i]);
    }
    b.overall = b.visible = box;
    b.overallCount = b.visibleCount = count;
  } else if (o == "ADD") {
    // Tested first, so that a disabled box takes ADD quietly even when it has not been started.
    if (!b.enabled) return;
    if (b.overallCount < 0) notStarted("before ADD.");
    const int n = std::min({count, static_cast<int>(x.size()), static_cast<int>(y.size()),
                            static_cast<int>(z.size())});
    for (int k = 0; k < n; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      enlarge(b.overall, x[i], y[i], z[i]);
      ++b.overallCount;
      float wx = 0, wy = 0, wz = 0;
      (void)USRWIN(x[i], y[i], z[i], wx, wy, wz);
      const Window& w = s.kernelWindow;
      // The window coordinates just decide whether a point is visible, by X and Y without depth;
      // both boxes grow by the coordinates as given.
      if (wx >= w[0] && wx <= w[1] && wy >= w[2] && wy <= w[3]) {
        enlarge(b.visible, x[i], y[i], z[i]);
        ++b.visibleCount;
      }
    }
  } else if (o == "CENTER") {
    if (b.overallCount < 0) notStarted("before CENTER.");
    count = 1;
    x[0] = (b.visible[0] + b.visible[1]) / 2;
    y[0] = (b.visible[2] + b.visible[3]) / 2;
    z[0] = (b.visible[4] + b.visible[5]) / 2;
  } else if (o == "FRAME") {
    count = 2;
    Window w = s.kernelWindow;
    const float dx = b.overall[1] - b.overall[0], dy = b.overall[3] - b.overall[2],
                dz = b.overall[5] - b.overall[4];
    // The diagonal becomes the edge of a cube about the box's middle, so the contents fit however
    // they are turned about it. A box of 3 by 4 by 12 has d = 13, and X from 0 to 3 becomes -5 to
    // 8.
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // With two points or fewer, or no extent, the kernel window is the answer.
    if (b.overallCount > 2 && d != 0) {
      for (std::size_t k = 0; k < 3; ++k) {
        const float mid = (b.overall[2 * k] + b.overall[2 * k + 1]) / 2;
        w[2 * k] = mid - d / 2;
        w[2 * k + 1] = mid + d / 2;
      }
      const Display* sel = selectedDisplay();
      const Viewport vp = sel != nullptr ? sel->viewport : Viewport{0, 1, 0, 1};
      DWWSWI(vp, w);
    }
    x[0] = w[0];
    x[1] = w[1];
    y[0] = w[2];
    y[1] = w[3];
    z[0] = w[4];
    z[1] = w[5];
  } else if (o == "DISABLE") {
    // The switch affects ADD alone; the other options go on working.
    b.enabled = false;
  } else if (o == "ENABLE") {
    b.enabled = true;
  } else {
    MSGPUT("DWWCTR called with illegal OPTION:");
    MSGAPT(1, option);
    MSGSYS("DWWCTR");
  }
}

}  // namespace wr

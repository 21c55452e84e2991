// drawing/displays.cpp: the named displays (creation, reset, selection,
// viewports) and the drawing cycle: the begin and end of a drawing on the
// current device and of each display drawn in it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/messag.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"

namespace wr {

using namespace dw;

namespace {

constexpr std::array<std::string_view, 4> kKindWords{"", "GRAPH", "2D", "3D"};
constexpr std::string_view kReservedName = "PLOVEN RESERVED";

int kindOf(std::string_view kind) {
  const std::string_view k = trimmedView(kind);
  for (int c = 1; c <= 3; ++c) {
    if (k == kKindWords[static_cast<std::size_t>(c)]) return c;
  }
  return 0;
}

Display& displayAt(int kind, int number) {
  return dwState().displays[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)];
}

// The display's lookup with the messages of the calling routine.
bool locate(std::string_view routine, std::string_view kind, std::string_view name, int& code, int& number,
            int& status) {
  int st = 0;
  DWWLOC(kind, name, code, number, st);
  if (st == 4) {
    MSGPUT("ERROR: " + std::string(routine) + " called with illegal display type:");
    MSGAPT(1, kind);
    MSGUSE(2);
    status = 4;
    return false;
  }
  if (st == 2) {
    MSGPUT("There is no");
    MSGAPT(1, kind);
    MSGAPT(1, "display with name:");
    MSGAPT(1, name);
    MSGPUT("Please call DWNDIS before " + std::string(routine) + ".");
    MSGUSE(2);
    status = 2;
    return false;
  }
  return true;
}

bool isDrawn(int kind, int number) {
  const DwState& s = dwState();
  return s.drawing > 0 && s.selKind == kind && s.selNumber == number;
}

Window initialWindow(int kind) {
  return kind == kGraph ? Window{0, 1, 0, 1, 0, 1} : Window{-1, 1, -1, 1, -1, 1};
}

// Selects the display (kind, number); DWSDIS after its checks.
void select(int kind, int number) {
  DwState& s = dwState();
  if (Display* old = selectedDisplay()) (void)SAVTRN(old->view);
  s.selKind = kind;
  s.selNumber = number;
  Display& d = displayAt(kind, number);
  (void)TRAN(d.view);
  const bool reserved = kind == kGraph && number == s.reserved;
  const float sx = reserved ? 1.0f : s.scaleX, sy = reserved ? 1.0f : s.scaleY;
  const Viewport vp{d.viewport[0] * sx, d.viewport[1] * sx, d.viewport[2] * sy, d.viewport[3] * sy};
  Window w = d.current;
  DWWSWI(vp, w);
  d.current = w;
  s.kernelWindow = w;
  (void)WINDW3(w);
  (void)WINDW(std::span<const float, 4>(w.data(), 4));
  // The display being drawn keeps its place on the device.
  if (!isDrawn(kind, number)) {
    s.kernelViewport = vp;
    (void)VPORT(vp);
  }
  int one = 1;
  DWWCTR("SET", one, std::span<float>(d.centre.data(), 1), std::span<float>(d.centre.data() + 1, 1),
         std::span<float>(d.centre.data() + 2, 1));
  if ((kind == k2D || kind == k3D) && s.eyePending[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)]) {
    DWSPOS(2, s.eye[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)]);
    s.eyePending[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number)] = false;
  }
}

// Leaves no display selected (the view of the one that was is kept).
void unselect() {
  DwState& s = dwState();
  if (Display* old = selectedDisplay()) (void)SAVTRN(old->view);
  s.selKind = 0;
  s.selNumber = 0;
}

void restoreSelection(int kind, int number) {
  if (kind > 0) {
    select(kind, number);
  } else {
    unselect();
  }
}

// A refused begin or end of a picture, in the library's words.
void pictureRefused(std::string_view what, int status) {
  MSGPUT("The graphics device refused to " + std::string(what) + " the picture of the display.");
  MSGPUT("Graphics status = $$$$$$");
  MSGFIN(status);
  MSGUSE(2);
}

// The axis symbol of a 2D or 3D display in the lower left corner.
void axisSymbol(int kind) {
  const DwState& s = dwState();
  const Viewport& v = s.kernelViewport;
  const float px = v[0] + 0.05f * (v[1] - v[0]), py = v[2] + 0.05f * (v[3] - v[2]);
  auto toUser = [](float nx, float ny, Point& u) {
    float wx = 0, wy = 0, wz = 0;
    (void)NDCWIN(nx, ny, 0.5f, wx, wy, wz);
    (void)WINUSR(1, wx, wy, wz, u[0], u[1], u[2]);
  };
  Point o{}, e{};
  toUser(px, py, o);
  toUser(px + 0.03f * (v[1] - v[0]), py, e);
  const float length =
      std::sqrt((e[0] - o[0]) * (e[0] - o[0]) + (e[1] - o[1]) * (e[1] - o[1]) + (e[2] - o[2]) * (e[2] - o[2]));
  constexpr std::array<std::string_view, 3> kLetters{"X", "Y", "Z"};
  for (int axis = 0; axis < (kind == k3D ? 3 : 2); ++axis) {
    Point end = o;
    end[static_cast<std::size_t>(axis)] += length;
    (void)LINE3(o[0], o[1], o[2], 0);
    (void)LINE3(end[0], end[1], end[2], 1);
    DW2TXT(kLetters[static_cast<std::size_t>(axis)], 1);
  }
}

}  // namespace

void DWWLOC(std::string_view kind, std::string_view name, int& code, int& number, int& status) {
  const int k = kindOf(kind);
  if (k == 0) {
    status = 4;
    return;
  }
  const DwState& s = dwState();
  const std::string key = padded(trimmedView(name), kNameLength);
  for (int n = 1; n <= kKindLimit[static_cast<std::size_t>(k)]; ++n) {
    const Display& d = s.displays[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)];
    if (d.exists && d.name == key) {
      code = k;
      number = n;
      return;
    }
  }
  status = 2;
}

void DWNDIS(std::string_view kind, std::string_view name, int& status) {
  int code = 0, number = 0, st = 0;
  DWWLOC(kind, name, code, number, st);
  if (st == 4) {
    MSGPUT("ERROR: DWNDIS called with illegal display type:");
    MSGAPT(1, kind);
    MSGUSE(2);
    status = 4;
    return;
  }
  if (st == 0) {
    MSGPUT("Cannot initialize new");
    MSGAPT(1, kind);
    MSGAPT(1, "display with name:");
    MSGAPT(1, name);
    MSGPUT("There is another display with the same name.");
    MSGUSE(2);
    status = 6;
    return;
  }
  DwState& s = dwState();
  const int k = kindOf(kind);
  const int next = s.next[static_cast<std::size_t>(k)];
  if (next > kKindLimit[static_cast<std::size_t>(k)]) {
    MSGPUT("No more");
    MSGAPT(1, kind);
    MSGAPT(1, "displays available.");
    MSGPUT("Cannot initialize new display.");
    MSGUSE(2);
    status = 1;
    return;
  }
  s.next[static_cast<std::size_t>(k)] = next + 1;
  Display& d = displayAt(k, next);
  d = Display{};
  d.exists = true;
  d.name = padded(trimmedView(name), kNameLength);
  G1IDEN(d.view);
  d.font = s.font;
  status = 0;
  DWIDIS(kind, name, status);
}

void DWIDIS(std::string_view kind, std::string_view name, int& status) {
  int k = 0, n = 0;
  if (!locate("DWIDIS", kind, name, k, n, status)) return;
  DwState& s = dwState();
  if (s.drawing > 0 && !isDrawn(k, n)) {
    MSGPUT("Programming error using Ploven routine DWIDIS");
    MSGPUT("Cannot initialize a display while it is being");
    MSGAPT(1, "drawn");
    MSGUSE(2);
    status = 3;
    return;
  }
  Display& d = displayAt(k, n);
  // 3. viewport, windows, centre and the bounding box
  d.viewport = {0, 1, 0, 1};
  d.initial = d.frame = d.current = initialWindow(k);
  d.centre = {(d.initial[0] + d.initial[1]) / 2, (d.initial[2] + d.initial[3]) / 2,
              (d.initial[4] + d.initial[5]) / 2};
  int one = 1;
  DWWCTR("SET", one, std::span<float>(d.centre.data(), 1), std::span<float>(d.centre.data() + 1, 1),
         std::span<float>(d.centre.data() + 2, 1));
  // 4. this display selected for the rest of the routine
  const int oldKind = s.selKind, oldNumber = s.selNumber;
  const bool other = oldKind > 0 && !(oldKind == k && oldNumber == n);
  if (other) {
    select(k, n);
  } else {
    s.selKind = k;
    s.selNumber = n;
  }
  // 5. the view
  (void)IDEN();
  if (k == kGraph) {
    const std::array<float, 3> zero{0, 0, 0};
    DWSPOS(2, zero);
  }
  (void)SAVTRN(d.view);
  // 6. to 8. text, colours and options
  d.charFactor = 1.0f;
  d.font = 0;
  d.lineType = 1;
  resetDisplayColours(n, k != kGraph);
  if (k == kGraph) {
    d.graph = GraphOptions{};
    for (std::size_t a = 0; a < 3; ++a) d.graph.axes[a].title = padded(std::string(1, "XYZ"[a]), kTitleLength);
  } else {
    d.element = {1.0f, 1.0f};
  }
  // 9. the selection as it was
  if (other) {
    select(oldKind, oldNumber);
  } else if (oldKind == 0) {
    s.selKind = 0;
    s.selNumber = 0;
  }
}

void DWSDIS(std::string_view kind, std::string_view name, int& status) {
  int k = 0, n = 0;
  if (!locate("DWSDIS", kind, name, k, n, status)) return;
  if (dwState().drawing > 0 && !isDrawn(k, n)) {
    MSGPUT("Another display is currently being drawn.");
    MSGPUT("Cannot select");
    MSGAPT(1, kind);
    MSGAPT(1, "display with name:");
    MSGAPT(1, name);
    MSGUSE(2);
    status = 3;
    return;
  }
  select(k, n);
  status = 0;
}

void DWSVPT(std::string_view kind, std::string_view name, std::span<const float, 4> viewport,
            int& status) {
  int k = 0, n = 0;
  if (!locate("DWSVPT", kind, name, k, n, status)) return;
  if (isDrawn(k, n)) {
    MSGPUT("Illegal attempt to change the viewport of");
    MSGAPT(1, kind);
    MSGAPT(1, "display with name:");
    MSGAPT(1, name);
    MSGAPT(0, ". The viewport cannot be changed while the");
    MSGPUT("display is being drawn.");
    MSGUSE(2);
    status = 3;
    return;
  }
  // A viewport of no width or no height cannot take a window.
  if (viewport[0] >= viewport[1] || viewport[2] >= viewport[3]) {
    MSGPUT("Attempt to set viewport with illegal");
    MSGAPT(1, "coordinates:");
    constexpr std::array<std::string_view, 4> kLabels{"   VPT(1) = Xlo =", "   VPT(2) = Xhi =",
                                                      "   VPT(3) = Ylo =", "   VPT(4) = Yhi ="};
    for (std::size_t i = 0; i < 4; ++i) {
      MSGPUT(kLabels[i]);
      MSGAPR(1, viewport[i], "Pretty", 0);
    }
    MSGUSE(2);
    status = 5;
    return;
  }
  std::copy(viewport.begin(), viewport.end(), displayAt(k, n).viewport.begin());
}

namespace {

// The null display device "DUMMY": it takes every drawing and shows none.
constexpr int kNullDevice = 1;

// Once a session, at its first drawing on the null device: a warning that
// nothing is drawn, with the Set commands that choose a device that draws
// (where another display device is offered) or a plot file.
void sayNothingDrawn() {
  DwState& s = dwState();
  if (s.device != kNullDevice || s.nullDeviceSaid) return;
  s.nullDeviceSaid = true;
  std::vector<std::string> names(2, std::string(20, ' '));
  std::array<int, 2> numbers{};
  int n = 0, istat = 0;
  GRDVCE("DISPLAY-LIST", names, numbers, 2, n, istat);
  const bool other = std::any_of(numbers.begin(), numbers.begin() + std::clamp(n, 0, 2),
                                 [](int d) { return d != kNullDevice; });
  MSGPUT("WARNING: Nothing is drawn on the display device DUMMY.");
  if (other) MSGPUT("SET DISPLAY DEVICE chooses a device that draws;");
  MSGPUT("SET PLOT FORMAT with SET DISPLAY DESTINATION FILE chooses a plot file.");
  MSGUSE(1);
}

}  // namespace

void DWBDRW(int& status) {
  if (DWWCHK("Initialized", false, 1, "DWBDRW") || DWWCHK("Drawing", true, 1, "DWBDRW")) {
    status = -2;
    return;
  }
  DwState& s = dwState();
  int st = 0;
  DWOFIL("OPEN", st);
  if (st < 0) {
    status = -2;
    return;
  }
  const int ext = externalOf(s.device);
  bool initialised = false;
  DWWDEV("GETini", initialised);
  const bool opened = initialised;
  if (initialised && g1Refused(SELDEV(ext))) initialised = false;
  s.refused = 0;
  s.refusalSaid = false;
  // A plot file whose device is not open yet was opened for this drawing;
  // one that holds earlier pages is marked, so that a refused drawing can
  // be taken back out of it.
  const bool toFile = s.plot.opened && s.plot.device == s.device;
  s.plot.fresh = toFile && !opened;
  s.plot.marked = false;
  if (initialised) {
    int marked = 0;
    if (toFile) (void)MRKDEV(marked);
    s.plot.marked = marked == 1;
    (void)CLRDEV(ext, 0);
  } else {
    std::array<int, 10> options{};
    int n = 0;
    DWWOPT(s.device, 10, options, n);
    if (n > 0) (void)NITOPT(options, n);
    if (ext == 72) {
      // The screen window: its title and name, the main window it belongs
      // to and the program instance.
      const std::string title = padded(std::string(trimmedView(s.program)) + " " +
                                           std::string(trimmedView(s.version)), 20);
      const std::array<std::string_view, 2> names{title, trimmedView(s.program)};
      int hwnd = 0, found = 0;
      AIGARI("HWND", hwnd, found);
      long long instance = 0;
      AIGARP("HINST", instance, found);
      const std::array<int, 1> parent{hwnd}, flag{1};
      (void)DEVOPT(parent, -14, {}, 0, names, 2);
      setDeviceOptionHandle(14, hwnd);
      G1SPWN(instance);
      (void)DEVOPT(flag, -16, {}, 0, {}, 0);
    }
    const int opened = NITDEV(s.device);
    const int selected = g1Refused(opened) ? opened : SELDEV(ext);
    if (g1Refused(selected)) {
      MSGPUT("The display device $$$$$ could not be opened:");
      MSGFIN(s.device);
      MSGPUT("Graphics status = $$$$$$. Nothing is drawn.");
      MSGFIN(selected);
      MSGUSE(2);
      // A plot file opened for it stays empty: it is closed again.
      DWOFIL("CLOSE", st);
      status = -2;
      return;
    }
    DWWCTB();
    bool on = true;
    DWWDEV("PUTini", on);
    if (s.plot.device == s.device && !s.plot.opened && !trimmedView(s.plot.name).empty()) {
      s.plot.connected = true;
      MSGPUT("Online printer connected");
      MSGUSE(0);
    }
  }
  sayNothingDrawn();
  s.colourInUse = s.hardcopy ? s.colourHardcopy == 1 : s.colourScreen == 1;
  DWWVPT(s.device, s.deviceViewport);
  s.kernelViewport = s.deviceViewport;
  (void)VPORT(s.deviceViewport);
  s.drawing = 0;
  (void)SOFCHA(s.software);
  s.scaleY = 1.0f;
  if (!trimmedView(s.company).empty() || !trimmedView(s.items).empty()) {
    // The reserved display is begun once, so that its character size sets
    // the band the plot frame's header needs above every other display.
    const int oldKind = s.selKind, oldNumber = s.selNumber;
    int bs = 0;
    DWBDIS("GRAPH", kReservedName, bs);
    DWEDIS(bs);
    const Window& w = displayAt(kGraph, s.reserved).current;
    const float height = w[3] - w[2];
    if (height > 0) s.scaleY = 1 - 1.5f * s.charHeight / height;
    restoreSelection(oldKind, oldNumber);
  }
  status = 0;
}

void DWBDIS(std::string_view kind, std::string_view name, int& status) {
  if (DWWCHK("Drawing", false, 1, "DWBDIS") || DWWCHK("Drawing DIS", true, 1, "DWBDIS")) {
    status = 3;
    return;
  }
  int k = 0, n = 0;
  if (!locate("DWBDIS", kind, name, k, n, status)) return;
  int st = 0;
  DWSDIS(kind, name, st);
  if (st != 0) {
    status = st;
    return;
  }
  DwState& s = dwState();
  s.drawing = k;
  const bool reserved = k == kGraph && n == s.reserved;
  if (!reserved) {
    DWWCDF("Default", 0, {}, {});
    DWWCTB();
  }
  const Display& d = displayAt(k, n);
  const float sx = reserved ? 1.0f : s.scaleX, sy = reserved ? 1.0f : s.scaleY;
  const Viewport& dv = s.deviceViewport;
  s.kernelViewport = {dv[0] + d.viewport[0] * sx * (dv[1] - dv[0]), dv[0] + d.viewport[1] * sx * (dv[1] - dv[0]),
                      dv[2] + d.viewport[2] * sy * (dv[3] - dv[2]), dv[2] + d.viewport[3] * sy * (dv[3] - dv[2])};
  (void)VPORT(s.kernelViewport);
  status = 0;
  const int begun = BGNPIC(1);
  if (g1Refused(begun)) {
    pictureRefused("begin", begun);
    status = -1;
  } else if (s.plot.device == s.device && !trimmedView(s.plot.name).empty()) {
    s.plot.drawn = true;
    s.plot.unchecked = true;
  }
  int zero = 0;
  std::array<float, 1> none{};
  DWWCTR("RESET", zero, none, none, none);
  DWWCOL(0, s.foreground);
  DWSCHS("ABSOLUTE", d.charFactor);
}

void DWEDIS(int& status) {
  if (DWWCHK("Drawing DIS", false, 1, "DWEDIS")) {
    status = 1;
    return;
  }
  status = 0;
  DwState& s = dwState();
  Display& d = *selectedDisplay();
  if (s.drawing == k2D || s.drawing == k3D) axisSymbol(s.drawing);
  int count = 1;
  std::array<float, 2> x{}, y{}, z{};
  DWWCTR("CENTER", count, x, y, z);
  d.centre = {x[0], y[0], z[0]};
  count = 2;
  DWWCTR("FRAME", count, x, y, z);
  d.frame = {x[0], x[1], y[0], y[1], z[0], z[1]};
  (void)SAVTRN(d.view);
  // A picture the kernel abandoned ends with the code that refused it; a
  // refusal its drawing has reported is not said again.
  const int abandoned = g1AbandonedPicture();
  const int ended = ENDPIC();
  const bool reserved = s.selKind == kGraph && s.selNumber == s.reserved;
  if ((abandoned != 0 || g1Refused(ended)) && !reserved) s.refused = abandoned != 0 ? abandoned : ended;
  if (g1Refused(ended) && !(abandoned != 0 && s.refusalSaid)) pictureRefused("end", ended);
  s.drawing = 0;
  s.kernelViewport = s.deviceViewport;
  (void)VPORT(s.deviceViewport);
}

void DWEDRW(int& status) {
  if (DWWCHK("Drawing DIS", true, 1, "DWEDRW")) {
    status = -2;
    return;
  }
  if (DWWCHK("Drawing", false, 1, "DWEDRW")) {
    status = -1;
    return;
  }
  DwState& s = dwState();
  const int oldKind = s.selKind, oldNumber = s.selNumber;
  // A refused drawing gets no frame where its plot file can be rid of it:
  // no file holds a frame alone or a page the refusal left.
  if (s.refused == 0 || !dropRefusedDrawing()) {
    int st = 0;
    DWBDIS("GRAPH", kReservedName, st);
    drawPlotFrame();
    DWEDIS(st);
  }
  restoreSelection(oldKind, oldNumber);
  s.drawing = -1;
  endDrawingOnDevice();
  status = 0;
}

}  // namespace wr

// drawing/state.cpp: the library's state block, its start (DWINIT) and end
// (DWEXIT), the call-state check and the library's version record.
#include <algorithm>
#include <array>
#include <string>

#include "common/callit.h"
#include "common/messag.h"
#include "common/txtlib.h"
#include "common/versions.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"

namespace wr {

namespace dw {

// Holds the one DwState block that the drawing routines share and controls its life. DWINIT fills
// it step by step and marks it started through DWWINI; DWEXIT ends an open drawing and releases
// the devices still initialised. In between, DWWCHK lets a routine refuse a call by comparing a
// named state, worked out by stateValue, with the value that is not wanted. Small look-ups turn
// the selection and drawing fields into pointers, null when nothing fits. The block is a
// function-local static built at the first call, so callers all get the same object.
DwState& dwState() {
  static DwState s;
  return s;
}

// The kind is tested, but selNumber is used as it stands, so it has to be a valid index whenever
// selKind is in 1 to 3. Callers have to test for null.
Display* selectedDisplay() {
  DwState& s = dwState();
  if (s.selKind < 1 || s.selKind > 3) return nullptr;
  return &s.displays[static_cast<std::size_t>(s.selKind)][static_cast<std::size_t>(s.selNumber)];
}

GraphOptions* selectedGraph() {
  DwState& s = dwState();
  if (s.selKind != kGraph) return nullptr;
  return &selectedDisplay()->graph;
}

// Takes the display from the selection, since `drawing` holds just a kind. The selection therefore
// has to stay on the drawn display until the drawing ends.
Display* drawnDisplay() {
  DwState& s = dwState();
  return s.drawing > 0 ? selectedDisplay() : nullptr;
}

// Slots count from 1, which leaves 0 free to mean that the curve is not in the graph. With curves
// 7, 4 and 9 in slots 1 to 3, curve 4 gives 2 and curve 5 gives 0.
int slotOf(const GraphOptions& g, int curve) {
  for (int k = 1; k <= g.count; ++k) {
    if (g.slots[static_cast<std::size_t>(k)].curve == curve) return k;
  }
  return 0;
}

// The pointer leads into the entry list and may dangle once an entry is added or erased, so do not
// keep it across DWSVEC, DWSVCC or DWKVEC.
const VectorEntry* vectorEntry(int id) {
  for (const VectorEntry& e : dwState().vectors.entries) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

bool isHardcopy(int device) {
  switch (externalOf(device)) {
    case 6: case 9: case 13: case 35: case 80: case 87: case 90: case 93: case 95:
      return true;
    default:
      return false;
  }
}

}  // namespace dw

using namespace dw;

namespace {

// The twelve call states with the lines reported when each is true and
// when it is false.
struct CallState {
  std::string_view name, whenTrue, whenFalse;
};
// Row k, counted from 1, belongs to case k of stateValue: DWWCHK uses one position for both.
// Inserting or moving a row means renumbering the cases.
constexpr std::array<CallState, 12> kStates{{
    {"Initialized", "Ploven has already been initialized", "Ploven has not been initialized"},
    {"Drawing", "DWBDRW has already been called", "DWBDRW has not been called"},
    {"Drawing DIS", "A display is currently being drawn", "A display is not being drawn"},
    {"Drawing 2D", "A 2D display is currently being drawn", "Not drawing in a 2D display"},
    {"Drawing 3D", "A 3D display is currently being drawn", "Not drawing in a 3D display"},
    {"Drawing GRA", "A graph display is currently being drawn", "Not drawing in a graph display"},
    {"Selected DIS", "A display is currently selected", "No display is currently selected"},
    {"Selected 2D", "A 2D display is currently selected", "No 2D display is selected"},
    {"Selected 3D", "A 3D display is currently selected", "No 3D display is selected"},
    {"Selected GRA", "A graph display is currently selected", "No graph display is selected"},
    {"Device Init", "A display device has been initialized", "No display device has been initialized"},
    {"Colour Init", "The colour table has been initialized", "The colour table has not been initialized"},
}};

// The tests show how `drawing` is coded: negative before DWBDRW, 0 after it with no display begun,
// above 0 the kind being drawn. The default branch serves row 12.
bool stateValue(int number) {
  DwState& s = dwState();
  switch (number) {
    case 1: {
      int status = 0;
      DWWINI(0, status);
      return status == 0;
    }
    case 2: return s.drawing >= 0;
    case 3: return s.drawing > 0;
    case 4: return s.drawing == k2D;
    case 5: return s.drawing == k3D;
    case 6: return s.drawing == kGraph;
    case 7: return s.selKind > 0;
    case 8: return s.selKind == k2D;
    case 9: return s.selKind == k3D;
    case 10: return s.selKind == kGraph;
    case 11: {
      bool flag = false;
      DWWDEV("GETini", flag);
      return flag;
    }
    default: return !s.colours.entries.empty();
  }
}

// The page areas A0 to A5, long side first, in millimetres.
constexpr std::array<std::array<int, 2>, 6> kPageAreas{{{1128, 780}, {780, 564}, {564, 390}, {390, 282},
                                                         {282, 195}, {195, 141}}};

// __DATE__ is fixed when this source is compiled, so the date reported does not move when other
// sources of the library are rebuilt.
void VERSION_7(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  const std::array<char, 11> release = releaseDateOf(__DATE__);
  putText(key, "PLOVEN");
  putText(title, "");
  putText(version, "2.3-10");
  putText(impupd, "");
  putText(notes, "");
  putText(date, std::string_view(release.data(), release.size()));
}

}  // namespace

void registerDrawingVersion() { AIRGCB(1, asAiRoutine(&VERSION_7), "VERSION_7"); }

// True tells the caller to give up, because the state has the value `refused`. DWEXIT passes
// "Initialized" with false and is turned away before a start; DWWROT passes "Drawing DIS" with
// true and is turned away during a drawing.
bool DWWCHK(std::string_view state, bool refused, int report, std::string_view routine) {
  std::array<std::string_view, kStates.size()> names;
  for (std::size_t k = 0; k < kStates.size(); ++k) names[k] = kStates[k].name;
  const int found = TXFIND(trimmedView(state), std::span<const std::string_view>(names),
                           static_cast<int>(names.size()));
  // An unknown name counts as a refusal and is reported even when report is 0, so a misspelt state
  // cannot let a call through.
  if (found <= 0) {
    MSGPUT("Illegal OPTION used in call to DWWCHK:");
    MSGAPT(1, state);
    MSGUSE(2);
    return true;
  }
  const bool value = stateValue(found);
  if (value != refused) return false;
  if (report != 0) {
    MSGPUT("Programming error using Ploven");
    if (!trimmedView(routine).empty()) {
      MSGAPT(1, "routine:");
      MSGAPT(1, routine);
    }
    const CallState& c = kStates[static_cast<std::size_t>(found - 1)];
    MSGPUT(value ? c.whenTrue : c.whenFalse);
    MSGUSE(2);
  }
  return true;
}

// Option 1 sets the flag; other options just ask, giving 0 when started and -1 when not.
void DWWINI(int option, int& status) {
  DwState& s = dwState();
  if (option == 1) {
    s.initialised = true;
    status = 0;
  } else {
    status = s.initialised ? 0 : -1;
  }
}

// A unit refused in step 5 returns -1 with steps 1 to 4 already done, while the selection,
// displays, curves and the initialised flag stay as they were.
void DWINIT(std::string_view program, std::string_view version, std::string_view items, int unit,
            int& status) {
  DwState& s = dwState();
  // 1. the built-in colours
  DWWCDF("Default", 0, {}, {});
  // 2. text rotation and stacked lines off; the kernel reset once
  s.rotation = false;
  s.angle = 0.0f;
  s.stacked = false;
  // The flag lives in the state block, so a second DWINIT does not run VIMB again.
  if (!s.kernelReset) {
    VIMB();
    s.kernelReset = true;
  }
  // 3. escape character, plot-file prefix and name
  char at = '@';
  DWOESC("PUT", at);
  s.filePrefix = padded("", kFileTextLength);
  const std::string_view name = trimmedView(program);
  // "BEAM" is kept as the file name, while "BEAM CHECK", with its inner blank, and a blank program
  // name both give "PLOVEN".
  s.fileName = padded(name.find(' ') == std::string_view::npos && !name.empty() ? name : "PLOVEN",
                      kFileTextLength);
  // 4. frame texts
  s.company = padded("", 60);
  s.program = padded(program, 50);
  s.version = padded(version, 50);
  s.items = padded(items, 60);
  // 5. the plot-file unit
  if (unit < 1 || unit > 99) {
    MSGPUT("Error in DWINIT: ");
    MSGPUT("Illegal plot file unit specified : $$$");
    MSGFIN(unit);
    MSGPUT("Unit should be in range [1,99].");
    MSGUSE(0);
    status = -1;
    return;
  }
  // 6. no selection, no drawing, no displays, no curves and vectors
  s.unit = unit;
  s.selKind = 0;
  s.selNumber = 0;
  s.drawing = -1;
  s.next = {0, 1, 1, 1};
  // Graph slots hold curve numbers and curves hold vector ids. Both numberings restart at 1 below,
  // so the three stores have to be emptied together, or an old graph would pick up a new curve
  // under a reused number.
  for (auto& kind : s.displays) {
    for (Display& d : kind) d = Display{};
  }
  DWKCUR(-1);
  DWKVEC(-1);
  // 7. eye directions
  for (int kind : {k2D, k3D}) {
    for (int n = 1; n <= 4; ++n) {
      s.eye[static_cast<std::size_t>(kind)][static_cast<std::size_t>(n)] = {0.6f, -1.0f, 0.5f};
      s.eyePending[static_cast<std::size_t>(kind)][static_cast<std::size_t>(n)] = true;
    }
  }
  // 8. workstation window and page size
  s.wsWindow = {50, 120, 30, 100};
  int page = 0;
  DWOPSC("PUT", page);
  // 9. colour switches, the device list, the page areas
  s.colourScreen = 1;
  s.colourHardcopy = 0;
  s.device = 21;
  s.devices = {DeviceEntry{21, false}};
  s.nullDeviceSaid = false;
  s.pageArea = kPageAreas;
  s.hardcopy = false;
  s.colourInUse = true;
  s.plot = PlotFile{};
  // 10. text defaults and fill styles; clipping on
  s.software = 1;
  s.sizeMode = 2;
  s.sizeFactor = 1.0f;
  s.sizeMm = 2.0f;
  s.fillHistogram = s.fillBar = s.fillPie = -1;
  CLICTL(1);
  // 11. initialised; the display scale factors; the reserved display
  DWWINI(1, status);
  s.scaleX = 1.0f;
  s.scaleY = 0.97f;
  DWNDIS("GRAPH", "PLOVEN RESERVED", status);
  s.reserved = 1;
  // Cleared a second time because DWNDIS has run since step 6: the start ends with nothing
  // selected, whatever that call left behind.
  s.selKind = 0;
  s.selNumber = 0;
  status = 0;
}

void DWEXIT() {
  if (DWWCHK("Initialized", false, 1, "DWEXIT")) return;
  DwState& s = dwState();
  // A drawing left open (a program end in the middle of a command) is ended
  // first, so that the devices are released with whole pictures.
  if (s.drawing > 0) (void)ENDPIC();
  s.drawing = -1;
  for (std::size_t k = 0; k < s.devices.size(); ++k) {
    // DWOFIL takes no device argument, so the device and its hardcopy flag are put in the state
    // block before the call.
    s.device = s.devices[k].number;
    s.hardcopy = isHardcopy(s.device);
    if (!s.devices[k].initialised) continue;
    int status = 0;
    DWOFIL("CLOSE", status);
    // Only the answer 1 leads to the release and clears the entry's flag; after another answer the
    // entry stays marked as initialised.
    if (status == 1) {
      const int ext = externalOf(s.devices[k].number);
      if (SELDEV(ext) == 0) {
        (void)CLRDEV(ext, 0);
        (void)RLSDEV(ext);
      }
      s.devices[k].initialised = false;
    }
  }
}

// Replaces the contents and not the object, so references obtained from dwState() stay valid.
void resetDrawingForTest() { dwState() = DwState{}; }

}  // namespace wr

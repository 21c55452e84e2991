// graphics/kernel/picture_code.cpp: the device-type table, the table of
// driver entries with its defaults (stubs of absent drivers, the headless
// screen and printer), the emitters, the output router and device control.
#include <algorithm>
#include <string>

#include "graphics/kernel/gstate.h"

namespace wr {

using gk::g;

namespace {

// Carries picture commands and control requests to the driver of the current device. The emitters
// fill the shared buffer g.buf and pass it to G1ROUT, G1DCTL fills g.ctl, and both go through
// G1DRSW, which picks the handler from a table of pointers indexed by g.curType. That table starts
// with built-in defaults; registerDriver overlays an entry, and unregisterDriver or
// resetDriverTable brings the default back. There is a single buffer and a single control block,
// so a command must be delivered before the next one is built.
struct TypeRow {
  int external;
  std::string_view entry;
};

// Device types 1 to 62 in order: external number and driver entry.
constexpr std::array<TypeRow, kDeviceTypeCount> kTypes{{
    {0, "MEMDRV"},  {1, ""},        {2, "DRSNAP"},  {3, "DRMETA"},  {4, "HP7475"},
    {5, "DRHP20"},  {6, "WPRDRV"},  {94, "DRVMPM"}, {8, "CMDDRV"},  {9, "HP7470"},
    {10, "DRTX63"}, {11, "DRHP21"}, {12, "DRTX62"}, {13, "NEUDRV"}, {14, "DRKING"},
    {15, "DRVERS"}, {16, "DRPRIN"}, {18, "HP7580"}, {19, "DRCC81"}, {20, "DRTX14"},
    {21, "DRTX14"}, {22, "DRTX44"}, {95, "SVGDRV"}, {33, "DRAPOL"}, {40, "DRC600"},
    {41, "DRALTK"}, {51, "DRHP48"}, {52, "DRRAMT"}, {53, "DRTX27"}, {54, "DRTX25"},
    {55, "DRTD22"}, {57, "DRREGI"}, {58, "DRTX42"}, {59, "DRTX43"}, {61, "DRIRGW"},
    {62, "DRTX05"}, {63, "DRTDGO"}, {64, "DRREGI"}, {65, "DRWW32"}, {66, "DRWW32"},
    {67, "DRTX29"}, {68, "DRTPAZ"}, {69, "DRWWGM"}, {80, "HP7550"}, {81, "DRCPCI"},
    {82, "DRCNA2"}, {83, "HP7440"}, {84, "DRTA10"}, {85, "DRVCOL"}, {86, "DRCC81"},
    {87, "DRLASR"}, {70, "DRTPAZ"}, {88, "DRCCOL"}, {71, "DRRUBY"}, {89, "DRTX45"},
    {35, "CGMDRV"}, {72, "WSCDRV"}, {90, "PSDRV"},  {74, "DRREGI"}, {92, "DRGTEC"},
    {91, "DRNDLA"}, {93, "HP2DRV"},
}};

// These numbers are positions in kTypes counted from 1, not external numbers: entry 57 there has
// the external number 72.
constexpr int kScreenType = 57;
constexpr int kPrinterType = 7;
// This type has no default driver. G1DRSW returns for it before looking in the table, so its
// output disappears without an error.
constexpr int kNullType = 2;

// ---- the stub of an absent driver ----
// The device code of the message: the four letters after "DR" of a stub's
// entry, the entry's whole name for a driver that is not registered.
std::string_view stubCode(const GraphicsDriver& self) {
  // "DRTX63" gives "TX63", while "HP7475" is returned whole.
  return self.name.starts_with("DR") ? self.name.substr(2) : self.name;
}

void stubStart(const GraphicsDriver& self, DrvBuf&, DevCtl& control) {
  std::string line(stubCode(self));
  line += "-Driver not impl. or at least not loaded";
  G1MSG(line, 0, 0);
  control.p(1) = 133;
}

void stubCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl& control) {
  // A command word of 0 is a question, answered in the same word and without an error, so a caller
  // can test for a driver quietly.
  if (buffer.command() == 0) {
    buffer.command() = -1;  // the probe: not linked
    return;
  }
  control.p(1) = 133;
  G1ERR(134, drvop::kCommand);
}

void stubOther(const GraphicsDriver&, DrvBuf&, DevCtl& control) { control.p(1) = 133; }

// ---- the headless screen and printer ----
// They open as devices that keep pictures (kind 4) with a colour table,
// take every command and draw nothing, until the desktop interface
// registers its drivers.
void headlessCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) { buffer.status = 0; }

void headlessControl(const GraphicsDriver&, DrvBuf&, DevCtl& control) {
  // The labels subtract 64 to match the reduced form that function() yields. A function without a
  // case leaves the parameters as they came.
  switch (control.function()) {
    case ctl::kOpen - 64:
      control.p(4) = 4;
      control.p(5) = 0;
      control.p(6) = 1;
      break;
    case ctl::kStatus - 64:
      control.p(1) = 0;
      break;
    default:
      break;
  }
}

// The pointers in entry refer to defaults of the same object, so the table must stay where it was
// built; table() keeps the one instance in a static. Index 0 is unused in both arrays, which lets
// a device type serve as the index directly.
struct DriverTable {
  std::array<GraphicsDriver, kDeviceTypeCount + 1> defaults{};
  std::array<const GraphicsDriver*, kDeviceTypeCount + 1> entry{};

  DriverTable() {
    for (int t = 1; t <= kDeviceTypeCount; ++t) {
      GraphicsDriver& d = defaults[static_cast<std::size_t>(t)];
      d.name = kTypes[static_cast<std::size_t>(t - 1)].entry;
      d.deviceType = t;
      if (t == kScreenType || t == kPrinterType) {
        d.command = headlessCommand;
        d.control = headlessControl;
      } else {
        d.start = stubStart;
        d.command = stubCommand;
        d.end = stubOther;
        d.control = stubOther;
      }
    }
    reset();
  }
  void reset() {
    for (int t = 1; t <= kDeviceTypeCount; ++t) entry[static_cast<std::size_t>(t)] = defaultOf(t);
  }
  const GraphicsDriver* defaultOf(int t) const {
    return t == kNullType ? nullptr : &defaults[static_cast<std::size_t>(t)];
  }
};

DriverTable& table() {
  static DriverTable t;
  return t;
}

}  // namespace

void registerDriver(const GraphicsDriver& driver) {
  if (driver.deviceType < 1 || driver.deviceType > kDeviceTypeCount) return;
  // The address is stored, not a copy: the driver object must live until it is unregistered or the
  // table is reset. A second registration for the same type replaces the first.
  table().entry[static_cast<std::size_t>(driver.deviceType)] = &driver;
}

void unregisterDriver(int deviceType) {
  if (deviceType < 1 || deviceType > kDeviceTypeCount) return;
  table().entry[static_cast<std::size_t>(deviceType)] = table().defaultOf(deviceType);
}

const GraphicsDriver* driverOf(int deviceType) {
  // An unknown type falls back to type 1, as in G1DRSW. For the null type the result is a null
  // pointer unless a driver was registered, so callers must test it.
  if (deviceType < 1 || deviceType > kDeviceTypeCount) deviceType = 1;
  return table().entry[static_cast<std::size_t>(deviceType)];
}

int deviceExternalNumber(int deviceType) {
  if (deviceType < 1 || deviceType > kDeviceTypeCount) return -1;
  return kTypes[static_cast<std::size_t>(deviceType - 1)].external;
}

// The inverse of deviceExternalNumber: 94 gives type 8. The result 0 means unknown and is not a
// valid type.
int deviceTypeOf(int externalNumber) {
  for (int t = 1; t <= kDeviceTypeCount; ++t) {
    if (kTypes[static_cast<std::size_t>(t - 1)].external == externalNumber) return t;
  }
  return 0;
}

std::string_view deviceEntryName(int deviceType) {
  if (deviceType < 1 || deviceType > kDeviceTypeCount) return {};
  return kTypes[static_cast<std::size_t>(deviceType - 1)].entry;
}

DrvBuf& g1Buffer() { return g.buf; }
DevCtl& g1Control() { return g.ctl; }
int g1CurrentDeviceType() { return g.curType; }

namespace gk {

void resetDriverTable() { table().reset(); }

void startDeviceTable() {
  g.curType = 0;
  // Slot 0 also re-arms the single error message of haveDevice.
  g.curSlot = 0;
  g.curExt = -1;
  for (DeviceSlot& s : g.slot) s = DeviceSlot{};
}

void G1DRSW(int opcode) {
  int type = g.curType;
  if (type == kNullType) return;
  if (type < 1 || type > kDeviceTypeCount) type = 1;
  const GraphicsDriver* d = table().entry[static_cast<std::size_t>(type)];
  if (d == nullptr) return;
  DriverCall call = nullptr;
  switch (opcode) {
    case drvop::kStart: call = d->start; break;
    case drvop::kCommand: call = d->command; break;
    case drvop::kEnd: call = d->end; break;
    case drvop::kControl: call = d->control; break;
    default: break;
  }
  // A handler left null is skipped silently, so a driver may leave out operations it does not
  // need.
  if (call != nullptr) call(*d, g.buf, g.ctl);
}

namespace {

// No current device: error 4 once (fatal), then silence.
bool haveDevice() {
  if (g.curSlot > 0) return true;
  if (g.curSlot == 0) {
    G1ERR(43, g.curSlot);
    // The value -1 records that the error has been reported; later calls fail both tests above and
    // return false without a message.
    g.curSlot = -1;
  }
  return false;
}

}  // namespace

void G1ROUT() {
  if (g.dropOutput && !g.closing) return;
  if (!haveDevice()) return;
  // Cleared first so that a status left by an earlier command is not taken for this one's. A
  // nonzero status is reported except while closing.
  g.buf.status = 0;
  G1DRSW(drvop::kCommand);
  if (g.buf.status != 0 && !g.closing) g1Report(233, g.buf.status);
}

void G1DCTL(int count, int function) {
  // The control word is set even when the call is then dropped. The count of parameters sits above
  // the low eight bits: 5 parameters give 1280 plus the function.
  g.ctl.control() = count * 256 + function;
  if (g.dropOutput && !g.closing) return;
  if (!haveDevice()) return;
  G1DRSW(drvop::kControl);
}

void G1EMT0(int cls, int type) {
  g.buf.count() = 1;
  g.buf.command() = type * 16 + cls;
  G1ROUT();
}

void G1EMT1(int cls, int type, int value) {
  g.buf.count() = 1;
  g.buf.command() = picCommand(cls, type, value);
  G1ROUT();
}

void G1EMTN(int cls, int type, std::span<const int> values, int n) {
  // The limit keeps the count, n + 1, within kWords. The values must hold at least n entries,
  // because the loop does not look at the length of the span.
  n = std::clamp(n, 0, DrvBuf::kWords - 1);
  for (int i = 0; i < n; ++i) g.buf.word[static_cast<std::size_t>(i + 2)] = values[static_cast<std::size_t>(i)];
  // Point commands carry 0 in place of the length, so for them the number of values can be told
  // from count() alone, which is the command word plus n.
  g.buf.command() = picCommand(cls, type, cls == pic::kPoint ? 0 : n);
  g.buf.count() = n + 1;
  G1ROUT();
}

void G1EMTR(int cls, int type, std::span<const float> values, int n) {
  n = std::clamp(n, 0, DrvBuf::kWords - 1);
  for (int i = 0; i < n; ++i) g.buf.setReal(i + 2, values[static_cast<std::size_t>(i)]);
  g.buf.command() = picCommand(cls, type, cls == pic::kPoint ? 0 : n);
  g.buf.count() = n + 1;
  G1ROUT();
}

}  // namespace gk
}  // namespace wr

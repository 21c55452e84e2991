// drawing/devices.cpp: the device list, the plot files of the hardcopy
// devices, the workstation window, the page size, the text escape
// character, the kernel option lists and device viewports, and the named
// drawing settings (DWSSET).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/files.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "platform/file_control.h"
#include "platform/os_system.h"
#include "platform/record_io.h"

namespace wr {

using namespace dw;

namespace {

// How a device's plot file is written.
enum class FileKind { None, Printer, Record, Byte };

// The defaults describe a device without a plot file, and plotDeviceOf returns them for a device
// number it does not list. DWOFIL and plotFileNameOf test kind, not extension, to recognise that
// case.
struct PlotDevice {
  std::string extension;  // blank: no plot file
  FileKind kind = FileKind::None;
  std::string_view form;  // record files
  bool onePicture = false;  // every picture in a file of its own
};

PlotDevice plotDeviceOf(int device) {
  // The hundreds of the device number pick the CGM form, and anything below 300 counts as variant
  // 2. With an external number of 35, device 35 gives max(2, 0) = 2 and .CGMC, while 435 gives 4
  // and .CGMT.
  const int variant = std::max(2, device / 100);
  switch (externalOf(device)) {
    case 6: return {".WINP", FileKind::Printer, ""};
    case 9: return {".HP74", FileKind::Byte, ""};
    case 13: return {".PLO", FileKind::Record, "UNFORMATTED"};
    case 35:
      if (variant == 2) return {".CGMC", FileKind::Byte, ""};
      if (variant == 4) return {".CGMT", FileKind::Record, "FORMATTED"};
      return {".CGM", FileKind::Byte, ""};
    case 80: return {".HP70", FileKind::Byte, ""};
    case 87: return {".LN03", FileKind::Byte, ""};
    case 90: return {".PS", FileKind::Byte, ""};
    case 93: return {".HPG2", FileKind::Byte, ""};
    case 95: return {".svg", FileKind::Byte, "", true};
    default: return {};
  }
}

// The pointer leads into the device list itself, so a write through it changes the stored entry.
// Take it afresh after adding to the list, because growth may move the entries.
DeviceEntry* entryOf(int device) {
  for (DeviceEntry& e : dwState().devices) {
    if (e.number == device) return &e;
  }
  return nullptr;
}

// The device becomes current without the call-state check (the plot-file
// close passes through the device of the file).
void makeCurrent(int device) {
  // The hardcopy flag is derived from the device and must change with it, so switch devices
  // through here and do not assign s.device alone.
  DwState& s = dwState();
  s.device = device;
  s.hardcopy = isHardcopy(device);
}

// The name is built from the current prefix and name settings and blank-padded to kFileTextLength.
// DWOFIL compares such names as whole strings, so the padding must stay the same wherever they are
// made.
std::string joinedName(int device) {
  DwState& s = dwState();
  const PlotDevice p = plotDeviceOf(device);
  std::string name(kFileTextLength, ' ');
  FILNAM(s.filePrefix, s.fileName, p.extension, FText(name));
  return name;
}

// Page sides (long, short) in millimetres of a page-size index.
std::array<int, 2> pageSides(int index) { return dwState().pageArea[static_cast<std::size_t>(index)]; }

}  // namespace

// This is the name the present settings give, which can differ from the file now open: a later SVG
// file of a series has a stepped name. A device without a plot file yields blanks of the same
// length.
std::string plotFileNameOf(int device) {
  return plotDeviceOf(device).kind == FileKind::None ? std::string(kFileTextLength, ' ') : joinedName(device);
}

// A refusal returns -2 before makeCurrent is reached, so the former device stays current. Success
// gives 0 even if the kernel has dropped the device, because that is cured by opening it later.
void DWSDEV(int device, int& status) {
  if (DWWCHK("Initialized", false, 1, "DWSDEV") || DWWCHK("Drawing", true, 1, "DWSDEV")) {
    status = -2;
    return;
  }
  DwState& s = dwState();
  DeviceEntry* e = entryOf(device);
  // Room is needed only for a device not yet listed; selecting a known one works with a full list
  // too.
  if (e == nullptr && static_cast<int>(s.devices.size()) >= kMaxDevices) {
    // The last entry makes room, unless it stands for a device the kernel
    // holds or whose plot file is open: those would never be closed.
    DeviceEntry& last = s.devices.back();
    const bool fileOpen = !trimmedView(s.plot.name).empty() && s.plot.device == last.number;
    if (last.initialised || fileOpen) {
      MSGPUT("The list of display devices is full: device $$$$");
      MSGFIN(device);
      MSGPUT("cannot replace device $$$$, which is still open.");
      MSGFIN(last.number);
      MSGUSE(2);
      status = -2;
      return;
    }
    // The new entry starts as not initialised, so nothing of the replaced device's kernel state
    // carries over to the new number.
    last = DeviceEntry{device, false};
    e = &last;
  } else if (e == nullptr) {
    s.devices.push_back(DeviceEntry{device, false});
    e = &s.devices.back();
  }
  makeCurrent(device);
  // The kernel is asked to select the device only if the entry says it was opened before. For a
  // new entry the test stops at the flag and SELDEV is not called.
  if (e->initialised && SELDEV(externalOf(device)) != 0) {
    // The kernel no longer holds it: it is opened again at the next drawing.
    e->initialised = false;
  }
  status = 0;
}

// The flag is input for PUTini and output for GETini, and both act on the current device. To reach
// another device's entry, make that device current first, as the close in DWOFIL does. The option
// must match in upper and lower case.
void DWWDEV(std::string_view option, bool& flag) {
  DwState& s = dwState();
  const std::string_view o = trimmedView(option);
  if (o == "PUTini") {
    DeviceEntry* e = entryOf(s.device);
    if (e == nullptr) {
      if (static_cast<int>(s.devices.size()) >= kMaxDevices) {
        s.devices.back() = DeviceEntry{s.device, false};
        e = &s.devices.back();
      } else {
        s.devices.push_back(DeviceEntry{s.device, false});
        e = &s.devices.back();
      }
    }
    e->initialised = flag;
  } else if (o == "GETini") {
    const DeviceEntry* e = entryOf(s.device);
    // A device without an entry reads as not initialised.
    flag = e != nullptr && e->initialised;
  } else {
    MSGPUT("Error in DWWDEV:");
    MSGPUT("Unknown option :");
    MSGAPT(1, option);
    MSGUSE(2);
  }
}

// The callback lives in a function-local static, so it exists from the first use on, whatever the
// start-up order. It is empty until dwSetDeviceOutput fills it, which is why DWOFIL tests it
// before the call.
DwDeviceOutput& deviceOutput() {
  static DwDeviceOutput ask;
  return ask;
}

void dwSetDeviceOutput(DwDeviceOutput ask) { deviceOutput() = std::move(ask); }

// True means there is a plot file to report on, not that it failed: the caller must look at
// answer, where 0 is no error. A failure left behind by a close is handed out before the file now
// open is asked about.
bool DWWPLF(std::string& name, int& answer, std::string& reason) {
  DwState& s = dwState();
  answer = 0;
  reason.clear();
  if (!s.unwrittenClosed.empty()) {
    // Already said at its close; the command that closed it fails too.
    name = s.unwrittenClosed;
    // Clearing the name makes the report a single one. The name is also the mark that a report is
    // waiting, so the status needs no clearing of its own.
    s.unwrittenClosed.clear();
    answer = s.unwrittenStatus;
    reason = s.unwrittenReason;
    s.unwrittenReason.clear();
    return true;
  }
  const PlotFile& file = s.plot;
  if (trimmedView(file.name).empty() || !file.opened || !file.unchecked) return false;
  // The mark goes before the device is asked, so a second call returns false until the file is
  // marked unchecked again.
  s.plot.unchecked = false;
  name = std::string(trimmedView(file.name));
  const DeviceEntry* held = entryOf(file.device);
  // While a drawing is under way, or when the kernel does not hold the device, the status is not
  // queried and answer stays 0.
  if (held == nullptr || !held->initialised || s.drawing > 0) return true;
  if (SELDEV(externalOf(file.device)) == 0) (void)INQDST(answer);
  return true;
}

// A fresh file is closed and deleted whole. Otherwise, if a mark was set, the device is asked to
// go back with BAKDEV. The result is true only if the drawing was really taken out, so false means
// the file still stands as it was.
bool dw::dropRefusedDrawing() {
  DwState& s = dwState();
  PlotFile& f = s.plot;
  if (!f.opened || f.device != s.device || trimmedView(f.name).empty()) return false;
  if (f.fresh) {
    // A copy is needed because f refers to s.plot, which the close resets to an empty PlotFile.
    // The name, device and joined name are still used after it.
    const PlotFile file = f;
    int closed = 0;
    DWOFIL("CLOSE", closed);
    const std::string name(trimmedView(file.name));
    removeFileIfPresent(name);
    // The removed file leaves a hole in the numbered series. Its name is kept so that the next
    // OPEN with the same device and settings uses it again instead of stepping on.
    if (plotDeviceOf(file.device).onePicture) s.seriesGap = {file.name, file.joined, file.device};
    MSGPUT("Removed plot file:");
    MSGAPT(1, name);
    MSGUSE(0);
    return true;
  }
  if (!f.marked) return false;
  // The mark is used up before the attempt, so one mark serves for one step back at most.
  f.marked = false;
  // Starting from 0 makes a failed SELDEV count as not done.
  int done = 0;
  if (SELDEV(externalOf(f.device)) == 0) (void)BAKDEV(done);
  return done == 1;
}

// A printer gets its plot when its device is released, so closing here ends the job after the
// drawing. Other kinds keep their file open for more pictures. The status can be dropped because
// DWOFIL prints the messages and leaves an incomplete plot for DWWPLF.
void dw::endDrawingOnDevice() {
  DwState& s = dwState();
  if (plotDeviceOf(s.device).kind != FileKind::Printer) return;
  if (s.plot.device != s.device || trimmedView(s.plot.name).empty()) return;
  int status = 0;
  DWOFIL("CLOSE", status);
}

// The first letter of the option decides, in either case. Status is 0 for success, 1 for a device
// without a plot file, -1 for a bad option, -2 for a failed record open, -3 for a missing driver
// or failed byte open, -4 for a failed record close and -5 for an incomplete plot.
void DWOFIL(std::string_view option, int& status) {
  DwState& s = dwState();
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  if (letter != 'O' && letter != 'C') {
    MSGPUT("DWOFIL called with illegal OPTION:");
    MSGAPT(1, option);
    MSGUSE(2);
    status = -1;
    return;
  }
  const PlotDevice p = plotDeviceOf(s.device);
  if (p.kind == FileKind::None) {
    status = 1;
    return;
  }
  status = 0;
  if (letter == 'C') {
    if (trimmedView(s.plot.name).empty()) return;
    // The file may belong to a device other than the current one. That device is made current for
    // the close, since DWWDEV marks the current device, and the remembered one is restored at the
    // end.
    const int remembered = s.device;
    const PlotFile file = s.plot;
    makeCurrent(file.device);
    const int ext = externalOf(file.device);
    int written = 0;  // the device's answer when it was released
    const DeviceEntry* held = entryOf(file.device);
    // The release comes before the file is closed, so that output the driver still holds can reach
    // the unit or descriptor.
    if (held != nullptr && held->initialised && SELDEV(ext) == 0) written = RLSDEV(ext);
    const std::string_view name = trimmedView(file.name);
    if (file.opened && file.record) {
      int iostat = 0;
      CLSFIL(s.unit, iostat);
      if (iostat != 0) {
        MSGPUT("Cannot close the plot file through record I/O on unit $$$$$");
        MSGFIN(s.unit);
        MSGOPR(iostat);
        MSGUSE(2);
        status = -4;
      }
    } else if (file.opened && CIOCLF(file.descriptor) != 0 && written == 0) {
      // The descriptor is closed even when the release has failed, because CIOCLF stands before
      // the test of written. An error from the release is kept; the -1 is set only if there was
      // none.
      written = -1;
    }
    if (written != 0) {
      // The device could not write all of it (a full disc): the file is
      // incomplete, which is said instead of a plain close.
      std::string output(name), reason;
      if (file.opened) {
        MSGPUT("The plot file was not written completely:");
        MSGPUT(name);
      } else {
        // The printer: what it printed into (a file, or the printer) and why.
        if (deviceOutput()) deviceOutput()(file.device, output, reason);
        if (output.empty()) output = name;
        MSGPUT("The plot was not printed completely.");
        if (output != name) MSGPUT(output);
        if (!reason.empty()) MSGPUT("(" + reason + ")");
      }
      MSGPUT("Status from the graphics device = $$$$$$");
      MSGFIN(written);
      MSGUSE(2);
      // A failed record close has already set -4, which OPEN treats as a reason to stop, so it is
      // not overwritten by -5.
      if (status == 0) status = -5;
      // The failure outlives the reset of s.plot below and waits here for the next DWWPLF call.
      s.unwrittenClosed = output;
      s.unwrittenStatus = written;
      s.unwrittenReason = reason;
    }
    if (file.opened && status != -4) {
      MSGPUT("Closed plot file:");
      MSGAPT(1, name);
      MSGUSE(0);
    } else if (!file.opened && file.connected && written == 0) {
      // Only a printer that opened and took the whole plot has it.
      MSGPUT("Plot flushed to printer");
      MSGUSE(0);
    }
    // One reset ends the file for all who test s.plot.name. The device is then marked not
    // initialised, so it is opened again with the new unit or descriptor at its next use.
    s.plot = PlotFile{};
    bool off = false;
    DWWDEV("PUTini", off);
    makeCurrent(remembered);
    return;
  }

  // OPEN
  const std::string joined = joinedName(s.device);
  // name is the file to open and joined the name the settings give. They differ within an SVG
  // series, and both are stored so that a later OPEN can tell that the settings have not changed.
  std::string name = joined;
  if (!trimmedView(s.plot.name).empty() && s.plot.device == s.device &&
      (s.plot.joined == joined || s.plot.name == joined)) {
    // An SVG file holds one document: a further drawing goes to the next
    // file of the series, the last file being closed first.
    if (!p.onePicture || !s.plot.drawn) return;
    // The next name is stepped from the open file's name, not from the joined one, so the series
    // moves forward with each drawn picture.
    std::string next(trimmedView(s.plot.name));
    if (!stepSeriesName(next, p.extension.size())) return;
    name = padded(next, kFileTextLength);
  } else if (trimmedView(s.plot.name).empty() && p.onePicture && s.seriesGap.device == s.device &&
             s.seriesGap.joined == joined) {
    // With no file open and the same device and settings, the name freed by dropRefusedDrawing is
    // taken again.
    name = s.seriesGap.name;
  }
  // s.plot describes a single file, so whatever is open is closed first, for any device. Only -4
  // stops the open; an incomplete plot (-5) has been reported and does not hold up the next file.
  if (!trimmedView(s.plot.name).empty()) {
    int closed = 0;
    DWOFIL("CLOSE", closed);
    if (closed == -4) {
      status = -4;
      return;
    }
  }
  // A plot file is written only by a driver: without one nothing is opened.
  int present = 0;
  (void)INQDRV(externalOf(s.device), present);
  if (present != 1) {
    MSGPUT("No driver for the plot device $$$$$ is available: the plot file");
    MSGFIN(s.device);
    MSGPUT(trimmedView(name));
    MSGPUT("is not written.");
    MSGUSE(2);
    status = -3;
    return;
  }
  // The record is filled locally and put into s.plot after the open has succeeded, so a failed
  // open leaves no half-described file behind.
  PlotFile file;
  file.device = s.device;
  if (p.kind == FileKind::Record) {
    PUTIDN("PUT-IDENT", padded("PLOVEN-PLOT", 20), s.filePrefix, s.fileName);
    int iostat = 0;
    FILOPN(s.unit, s.filePrefix, s.fileName, p.extension, "NEW", p.form, iostat);
    if (iostat != 0) {
      MSGPUT("Cannot open the plot file through record I/O:");
      MSGPUT(trimmedView(name));
      MSGOPR(iostat);
      if (const std::string why = rio::lastSystemErrorText(); !why.empty()) MSGPUT("(" + why + ")");
      MSGUSE(2);
      status = -2;
      return;
    }
    file.opened = true;
    file.record = true;
    // DWWOPT passes this number to the driver as the first option, a unit for record files and a
    // descriptor for byte files. It must be set before the device is opened.
    s.fileUnitOrDescriptor = s.unit;
  } else if (p.kind == FileKind::Byte) {
    const int descriptor = OPNFIL(externalOf(s.device), name);
    if (descriptor < 0) {
      MSGPUT("Cannot open the plot file through byte I/O:");
      MSGPUT(trimmedView(name));
      MSGPUT("Error from VIMB:NITTTY = $$$$$$$");
      MSGFIN(descriptor);
      if (const std::string why = osOpenErrorText(); !why.empty()) MSGPUT("(" + why + ")");
      MSGUSE(2);
      status = -3;
      return;
    }
    file.opened = true;
    file.descriptor = descriptor;
    s.fileUnitOrDescriptor = descriptor;
  }
  // A printer passes neither branch above and keeps opened false, but it gets a name too. The name
  // is what lets endDrawingOnDevice and CLOSE find it.
  file.name = name;
  file.joined = joined;
  s.plot = file;
  s.seriesGap = {};
  // The printer is connected only when its device opens (DWBDRW).
  if (file.opened) {
    MSGPUT("Opened plot file:");
    MSGAPT(1, trimmedView(name));
    MSGUSE(0);
  }
}

// The window is left, right, bottom, top. For PUT, -1 to -4 name the side out of range in that
// order, -5 means right is not beyond left and -6 top not above bottom. A rejected window leaves
// the stored one unchanged.
void DWOWWS(std::string_view option, std::span<int, 4> window, int& status) {
  DwState& s = dwState();
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  status = 0;
  if (letter == 'G') {
    std::copy(s.wsWindow.begin(), s.wsWindow.end(), window.begin());
  } else if (letter == 'P') {
    const int left = window[0], right = window[1], bottom = window[2], top = window[3];
    // The order of the sides is tested before their ranges, and the first failure decides. {0,
    // 130, 0, 100} passes both order tests and gives -2 because right exceeds 120; {50, 50, 0,
    // 100} gives -5.
    if (top <= bottom) {
      status = -6;
    } else if (right <= left) {
      status = -5;
    } else if (top < 0 || top > 100) {
      status = -4;
    } else if (bottom < 0 || bottom > 100) {
      status = -3;
    } else if (right < 0 || right > 120) {
      status = -2;
    } else if (left < 0 || left > 120) {
      status = -1;
    } else {
      std::copy(window.begin(), window.end(), s.wsWindow.begin());
    }
  } else {
    MSGPUT("DWOWWS called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(2);
  }
}

void DWOPSC(std::string_view option, int& index) {
  DwState& s = dwState();
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  if (letter == 'G') {
    index = s.pageIndex;
  } else if (letter == 'P') {
    // Zero asks for the default, index 4. The caller's variable keeps its 0, and an index outside
    // 0 to 5 leaves the stored one unchanged.
    if (index == 0) {
      s.pageIndex = 4;
    } else if (index >= 1 && index <= 5) {
      s.pageIndex = index;
    } else {
      MSGPUT("DWOPSC called with illegal plot scale:");
      MSGAPI(1, index);
      MSGUSE(2);
    }
  } else {
    MSGPUT("DWOPSC called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(2);
  }
}

void DWOESC(std::string_view option, char& character) {
  DwState& s = dwState();
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  if (letter == 'G') {
    character = static_cast<char>(s.escape);
  } else if (letter == 'P') {
    // The kernel keeps its old escape character for one it cannot use.
    const char text[1] = {character};
    if (CESCAP(std::string_view(text, 1)) == 0) s.escape = static_cast<unsigned char>(character);
  } else {
    MSGPUT("DWOESC called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(2);
  }
}

// The position of each value is fixed by the driver that reads the list, so do not reorder or drop
// one. A device not listed gets count 0.
void DWWOPT(int device, int capacity, std::span<int> options, int& count) {
  DwState& s = dwState();
  // The option lists take the page sides of the chosen size, A5 as A4.
  const auto sides = pageSides(std::min(s.pageIndex, 4));
  const int unit = s.fileUnitOrDescriptor;
  const int variant = std::max(2, device / 100);
  std::vector<int> w;
  switch (externalOf(device)) {
    case 9: case 87: w = {unit, 0, 1}; break;
    case 13: w = {unit}; break;
    // The page sides go in as whole centimetres here, with the fraction dropped, so 297 mm becomes
    // 29. The drivers below take millimetres.
    case 35: w = {unit, 1, variant, 0, 0, sides[0] / 10, sides[1] / 10, 1}; break;
    case 72:
      w = {0, 0, s.wsWindow[0], s.wsWindow[1], s.wsWindow[2], s.wsWindow[3], 0, 1, 0, 15};
      break;
    case 80: w = {unit, 0, 1, s.pageIndex}; break;
    case 90: case 95: w = {unit, 0, s.colourHardcopy, 0, 0, sides[0], sides[1]}; break;
    case 93: w = {unit, 0, 0, 0, s.colourHardcopy, sides[0], sides[1], 0}; break;
    default: break;
  }
  // The list is cut to the smallest of its own length, the capacity and the span, and a negative
  // capacity counts as 0. Callers must use count, as a short span is not reported.
  count = std::min({static_cast<int>(w.size()), std::max(capacity, 0), static_cast<int>(options.size())});
  std::copy_n(w.begin(), count, options.begin());
}

void DWWVPT(int device, std::span<float, 4> viewport) {
  DwState& s = dwState();
  const int ext = externalOf(device);
  if (ext == 72) {
    viewport[0] = 0;
    viewport[1] = 1;
    viewport[2] = 0;
    viewport[3] = 1;
    return;
  }
  std::array<int, 1> ints{};
  // The values are preset to 1 because the return code of DATDEV is ignored; if it fills nothing,
  // the arithmetic below still has usable numbers.
  std::array<float, 4> reals{1, 1, 1, 1};
  (void)DATDEV(ints, 0, reals, 4);
  float a = reals[0];
  const float b = reals[1];
  const float g = reals[3];
  if (ext == 13) a = std::min(a, 1.3f * b);
  if (!isHardcopy(device)) {
    // A screen gets a square of side 1 in the upper right of its area. With a = 1.3 and b = 1 it
    // runs from 0.3 to 1.3 across and from 0 to 1 upwards.
    viewport[0] = a - 1;
    viewport[1] = a;
    viewport[2] = b - 1;
    viewport[3] = b;
    return;
  }
  // c and d are the upper and lower edge of the square before scaling, and c - d is its side.
  float c = 0.94f, d = 0.03f;
  if (ext == 93) {
    c = 0.86f;
    d = 0.0f;
  } else if (ext == 13) {
    c = 1.0f;
    d = 0.0f;
  }
  // The short page side is turned from millimetres to metres and compared with g. For 210 mm and g
  // = 0.42 the scale is 0.21 / 0.42 = 0.5. A g of zero or less gives scale 1, which avoids the
  // division.
  const float f = static_cast<float>(pageSides(s.pageIndex)[1]) / 1000.0f;
  const float scale = g > 0 ? f / g : 1.0f;
  // The square is centred across the width a. With a = 1.4, c = 0.94 and d = 0.03 the side is
  // 0.91, so it runs from 0.245 to 1.155 before scaling.
  viewport[0] = (a / 2 - (c - d) / 2) * scale;
  viewport[1] = (a / 2 + (c - d) / 2) * scale;
  viewport[2] = d * scale;
  viewport[3] = c * scale;
}

// ---- the named drawing settings ----

namespace {

int intSetting(std::string_view key, int current) { return daInt(key, current); }
float realSetting(std::string_view key, float current) { return daReal(key, current); }
// The value of a setting that may be missing (kMissing then).
constexpr int kMissing = -2147483647 - 1;
constexpr float kMissingReal = -3.0e38f;

// A fill style from its setting (negative HOLLOW, 0 SOLID, positive
// HATCHED); a missing setting keeps the style.
void takeFill(std::string_view key, int& style) {
  const int v = intSetting(key, kMissing);
  // kMissing is itself negative, so it must be ruled out first or a missing setting would turn the
  // style to hollow.
  if (v != kMissing) style = v < 0 ? kFillHollow : v == 0 ? kFillSolid : kFillHatched;
}

// Every GRAPH display created so far.
template <class F>
void eachGraph(F f) {
  DwState& s = dwState();
  // Displays are numbered from 1 and next holds the number after the last one created. It can pass
  // the limit once all are in use, hence the second test.
  for (int n = 1; n < s.next[kGraph] && n <= kKindLimit[kGraph]; ++n) {
    f(s.displays[kGraph][static_cast<std::size_t>(n)].graph);
  }
}

void applyAxis(int axis, std::string_view letter) {
  const std::string base = std::string("GRA ") + std::string(letter);
  // The settings are read once, ahead of the loop over the displays. The defaults are fixed
  // values, not those of a display, so a missing setting resets the style, the spacing and the
  // fixed-limits flag.
  const int style = intSetting(base + " DEC-FO", 0);
  const int fixedLimits = intSetting(base + " FIX/FR", 0);
  const float lo = realSetting(base + " MIN", 0.0f);
  const float hi = realSetting(base + " MAX", 1.0f);
  const int spacing = intSetting(base + " LOGLIN", 1);
  const int automatic = intSetting(base + " TITLE", 1);
  std::string title(kTitleLength, ' ');
  if (automatic != 1) DAGETC(base + " TITLE", FText(title));
  eachGraph([&](GraphOptions& g) {
    AxisOptions& a = g.axes[static_cast<std::size_t>(axis)];
    a.labelStyle = style;
    a.fixed = fixedLimits == 1;
    if (a.fixed) {
      a.min = lo;
      a.max = hi;
      // Fixed limits are divided into ten steps: 0 to 50 gives a step of 5. Without fixed limits,
      // the old min, max and step stay as they are.
      a.step = (hi - lo) * 0.1f;
    }
    a.log = spacing == 2;
    // An automatic title leaves the stored title and its lock untouched; only a title given by the
    // settings replaces and locks it.
    if (automatic != 1) {
      a.title = title;
      a.locked = true;
    }
  });
}

}  // namespace

// The pair is used when DWSSET next reads the display device: a setting equal to stored is
// replaced by used. A stored value of 0 has no effect, as DWSSET skips the exchange for 0.
void dwDisplayDeviceInstead(int stored, int used) {
  DwState& s = dwState();
  s.displayStored = stored;
  s.displayUsed = used;
}

// Status is only raised to 1 here, so the caller sets it to 0 beforehand. A bad device or window
// gives a warning and the remaining settings are still applied.
void DWSSET(int& status) {
  DwState& s = dwState();
  // device
  int display = intSetting("DISP DEVICE ", s.device);
  if (display != 0 && display == s.displayStored) display = s.displayUsed;
  const int plot = intSetting("PLOT DEVICE ", s.device);
  const int destination = intSetting("DISP DESTINA", 1);
  int st = 0;
  DWSDEV(destination == 1 ? display : plot, st);
  if (st != 0) {
    MSGPUT("WARNING: Display device setting is in error");
    MSGUSE(1);
    status = 1;
  }
  // workstation window
  std::array<int, 4> ws = s.wsWindow;
  // The four sides start from the present window and are checked together, so one bad side rejects
  // the whole change.
  ws[0] = intSetting("DISP WI LEFT", ws[0]);
  ws[1] = intSetting("DISP WI RIGH", ws[1]);
  ws[2] = intSetting("DISP WI BOTT", ws[2]);
  ws[3] = intSetting("DISP WI TOP ", ws[3]);
  DWOWWS("PUT", ws, st);
  if (st != 0) {
    MSGPUT("WARNING: Workstation-Window setting is in error");
    MSGUSE(1);
    status = 1;
  }
  // eye direction
  const Point eye{realSetting("DRAW EYE X", 0.6f), realSetting("DRAW EYE Y", -1.0f),
                  realSetting("DRAW EYE Z", 0.5f)};
  // An eye at almost zero distance gives no direction, so it is ignored. The test is on the
  // squared length: 1e-5 is a length of about 0.003, and the default eye has 0.36 + 1 + 0.25 =
  // 1.61.
  if (eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2] > 1e-5f) {
    for (int kind : {k2D, k3D}) {
      for (int n = 1; n <= 4; ++n) s.eye[static_cast<std::size_t>(kind)][static_cast<std::size_t>(n)] = eye;
    }
  }
  // text
  s.software = intSetting("DRAW CHARACT", s.software);
  s.sizeMode = intSetting("DRAW FONT SZ", s.sizeMode);
  s.sizeFactor = realSetting("DRAW FONT FA", s.sizeFactor);
  s.sizeMm = realSetting("DRAW FONT MM", s.sizeMm);
  // DWOPSC takes its index by reference, so a variable is needed. It also checks the range, which
  // a direct assignment to s.pageIndex would skip.
  int page = intSetting("PLOT PAGE-SI", s.pageIndex);
  DWOPSC("PUT", page);
  s.colourScreen = intSetting("DISP COLOUR ", s.colourScreen);
  s.colourHardcopy = intSetting("PLOT COLOUR ", s.colourHardcopy);
  // A changed prefix or name does not touch the open plot file. The next OPEN sees that the joined
  // name differs, then closes the old file and starts the new one.
  DAGETC("FIL PLO PRFX", FText(s.filePrefix));
  DAGETC("FIL PLO NAME", FText(s.fileName));
  DAGETC("COMPANY NAME", FText(s.company));
  s.font = intSetting("DRAW FONT", s.font);
  for (int kind = kGraph; kind <= k3D; ++kind) {
    for (int n = 1; n < s.next[static_cast<std::size_t>(kind)] && n <= kKindLimit[static_cast<std::size_t>(kind)];
         ++n) {
      // Displays hold a font of their own, so the new one is copied into those already created as
      // well as into the general setting.
      s.displays[static_cast<std::size_t>(kind)][static_cast<std::size_t>(n)].font = s.font;
    }
  }
  // graph options
  int grid = intSetting("DRAW GRID", kMissing);
  if (grid == 1) grid = 3;
  std::array<int, kMaxSlots> lineTypes{}, markerTypes{};
  int nLines = 0, nMarkers = 0;
  DAGEIA("GRA LIN L-TY", kMaxSlots, 1, nLines, lineTypes, st);
  if (st < 0) nLines = 0;
  const int markers = intSetting("GRA LIN MARK", kMissing);
  const float markerSize = realSetting("GRA LIN M-SI", kMissingReal);
  DAGEIA("GRA LIN M-TY", kMaxSlots, 1, nMarkers, markerTypes, st);
  if (st < 0) nMarkers = 0;
  // The counts bound the loops over the fixed arrays below, so they are held within 0 and
  // kMaxSlots whatever DAGEIA returned.
  nLines = std::clamp(nLines, 0, kMaxSlots);
  nMarkers = std::clamp(nMarkers, 0, kMaxSlots);
  eachGraph([&](GraphOptions& g) {
    if (grid != kMissing) g.grid = grid;
    // List element k goes to slot k + 1, so slot 0 is left alone and the slot array must reach
    // index kMaxSlots. Slots beyond the given count keep their line type.
    for (int k = 0; k < nLines; ++k) g.slots[static_cast<std::size_t>(k + 1)].lineType = lineTypes[static_cast<std::size_t>(k)];
    if (markers != kMissing) g.markers = markers == 1;
    // Comparing floats for equality works here because a missing setting returns the very constant
    // that was passed in.
    if (markerSize != kMissingReal) g.markerSize = markerSize;
    for (int k = 0; k < nMarkers; ++k) g.slots[static_cast<std::size_t>(k + 1)].marker = markerTypes[static_cast<std::size_t>(k)];
  });
  takeFill("GRA HIS FILL", s.fillHistogram);
  takeFill("GRA BAR FILL", s.fillBar);
  takeFill("GRA PIE FILL", s.fillPie);
  applyAxis(0, "X");
  applyAxis(1, "Y");
  applyAxis(2, "Z");
  // pies
  const int explode = intSetting("GRA PIE EXPL", 1);
  std::string segments(kLegendLength, ' ');
  DAGETC("GRA PIE SEGM", FText(segments));
  const int visible = intSetting("GRA PIE LAB VIS", 2);
  const int orientation = intSetting("GRA PIE LAB ORI", 1);
  const int values = intSetting("GRA PIE LAB VAL", 2);
  const int position = intSetting("GRA PIE LAB POS", 2);
  eachGraph([&](GraphOptions& g) {
    // The segment list counts only for setting 2. Otherwise blanks are stored, which clears a list
    // from an earlier call.
    g.pie.explode = explode == 2 ? segments : std::string(kLegendLength, ' ');
    g.pie.labels = visible == 2;
    // The settings count from 1 and the stored values from 0, so orientation 1 becomes 0 and the
    // default position 2 becomes 1.
    g.pie.rotate = orientation - 1;
    g.pie.values = values == 2;
    g.pie.inside = position - 1;
  });
}

}  // namespace wr

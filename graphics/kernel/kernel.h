// graphics/kernel/kernel.h: the graphics kernel VIMB: its start, the
// routine-entry check, errors and their reports, devices, device options
// and pictures.
//
// Every public routine has a routine number and passes it, with its entry
// condition, to G1ENTR first; the first such call of the run starts the
// kernel with its defaults. All picture code goes to the current device's
// driver while it is drawn (graphics/kernel/driver.h); the kernel keeps no
// pictures.
//
// Statuses: every public routine returns 0 when it did its work, or the
// code (error number x 10 + severity) of the last error reported during the
// call. Severity 1 and 2 are notes and warnings: the routine went on (or
// did nothing, as its text says). A severity-3 error that ordinary data
// can cause (a device that cannot be opened, a polygon of too many points,
// a colour out of range, a singular view) refuses the call: it is
// reported, an open picture is ended on the device and abandoned (the
// drawing calls up to its ENDPIC do nothing and give that code, and ENDPIC
// gives it too) and the code is returned; g1Refused() tells such a status.
// An error that only a fault of the program's own code can cause (an
// integer argument out of range, drawing with no device) ends the program
// after the report, with every device closed, through ENDPRG(1).
//
// State block: GSTATE, one per process (resetGraphicsKernelForTest()).
// Units: the reports go to the standard output unit (STDUNT).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/kernel/driver.h"

namespace wr {

// ---- error record ----
struct ErrRec {
  int error = 0;     // error number
  int routine = 0;   // routine number being executed
  int argument = 0;  // argument being tested, 0 none
  int severity = 0;  // 1 to 4
  int calls = 0;     // routine entries since the start
  int value = 0;     // the offending value
  int version = 9408;
};
ErrRec& g1ErrorRecord();

// The reporter G1ERR calls with the filled record; G1REPT until the
// plotting layer installs its own (with its traceback). nullptr restores
// G1REPT.
using KernelReporter = void (*)(const ErrRec& record);
void installKernelReporter(KernelReporter reporter);

// The ten words of the kernel control group: word 0 the started flag, words
// 1 to 9 the started flags of the plotting layers; VIMB clears all ten.
std::span<int, 10> g1ControlWords();

// A status that refused its call (severity 3 or 4).
constexpr bool g1Refused(int status) { return status % 10 >= 3; }

// ---- entry, range check, errors ----
// Entry conditions of G1ENTR.
namespace entry {
inline constexpr int kNone = -1;
inline constexpr int kPicture = 0;           // a picture must be open
inline constexpr int kDevice = 1;            // a device must be current
inline constexpr int kDeviceNoPicture = 2;   // a device; an open picture is ended
inline constexpr int kNoPicture = 3;         // an open picture is ended
}  // namespace entry
// True when the routine may run; starts the kernel at its first call.
bool G1ENTR(int routine, int condition);
// The value, checked against min..max: out of range is error 11 with
// severity 3 (the caller sets the argument number first).
int G1RANG(int value, int minimum, int maximum);
// Raises an error that ordinary data can cause, for the layers above the
// kernel, as the kernel's own refusals: severities 1 and 2 as G1ERR; 3 and
// 4 are reported, an open picture is ended and abandoned (the drawing
// calls up to its ENDPIC do nothing and give the code) and the code is
// returned. The caller sets the routine and argument numbers first.
int G1RFUS(int code, int value);
// The 7-line report of one record.
void G1REPT(const ErrRec& record);
// Ends the open picture and closes every open device; the kernel is then
// not started.
void G1CLOS();

// Resets the kernel: clears the control group and starts again with all
// defaults; open devices are not told.
int VIMB();

// ---- devices ----
// Device number: external number + 100 x variant, 0 to 9999.
int NITDEV(int device);
int RLSDEV(int device);
int SELDEV(int device);
int CLRDEV(int device, int mode);
// result: 1 the driver is present, -1 a stub, -2 no such external number.
int INQDRV(int externalNumber, int& result);
// The current device's answer to the status function (0: well; a plot
// file's driver gives kPlotWriteError, 352, once a write failed), asked
// without reporting it. Outside a picture.
int INQDST(int& answer);
// A mark of the current device's output (MRKDEV), and its output taken back
// to that mark (BAKDEV): what the device was sent after the mark is gone,
// as if it had never been sent, so that a drawing the kernel refused adds
// nothing to a plot file that holds earlier pages. done: 1 when the driver
// did it, 0 when it cannot (a driver without marks, no mark, a file that
// cannot be cut). Outside a picture.
int MRKDEV(int& done);
int BAKDEV(int& done);
// The first n (0 to 10) option words; the rest of the ten cleared.
int NITOPT(std::span<const int> words, int n);
// Option texts for the next open: counts 1 and 2 in -20..20 (a positive
// count c sets words 1..c from the array, a negative one word -c from its
// first element), count 3 in -10..10 for the window names (at most 40
// characters each, stored without trailing blanks).
int DEVOPT(std::span<const int> text1, int count1, std::span<const int> text2, int count2,
           std::span<const std::string_view> names, int count3);
// Option word k (1 to 20) of text 1 as an opaque 64-bit handle; its int
// view is the low 32 bits.
void setDeviceOptionHandle(int word, std::int64_t handle);
// Software (1) or hardware (0) text.
int SOFCHA(int on);
// Device description of the current device: ni (0 to 80) integers and nr
// (0 to 40) reals.
int DATDEV(std::span<int> ints, int ni, std::span<float> reals, int nr);
// Selects a device window of the current device.
int SELDWI(int window);
// The parent-window handle for the screen driver's windows.
void G1SPWN(std::int64_t handle);

// ---- pictures ----
int BGNPIC(int picture);  // 1 to 268435455
int ENDPIC();
// The code that abandoned the picture begun last, until its ENDPIC; 0 while
// it is drawn (or none was abandoned).
int g1AbandonedPicture();
int RETAIN(int on);
int RLSBUF(int buffer);

// For tests: the kernel as at program start, no reporter installed, every
// driver entry back to its default.
void resetGraphicsKernelForTest();

}  // namespace wr

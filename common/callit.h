// common/callit.h: named calls (CALTXT, CALTXA and the framework's AICLCT,
// AICLCB) with their status word CALSTS, and the graphics device lists
// GRDVCE with the default display and hardcopy devices.
//
// A named call looks the name up in the callback registry (AIFNCB) at every
// call and calls the routine in its convention:
//   1 (fixed-length texts): CallTextRoutine1 / CallTextArgRoutine1, the
//     caller's text with its length;
//   2 (terminated texts): CallTextRoutine2 / CallTextArgRoutine2, a copy of
//     the text without trailing blanks (one blank for an all-blank text) in
//     a std::string, which the routine may change to any length; what it
//     leaves there (up to a NUL) is written back, blank-padded and cut at
//     the text's length.
//
// State block: CALLIT (status word; device tables, their counts, defaults
// and set-up flag; the installed driver probe), one per run;
// resetCallitForTest(). Units: none.
// Status word: 0 the routine was called, 1 no routine under the name (or
// the name could not be converted, or a convention other than 1 and 2),
// -99 no memory for the copy of the text (routine not called).
// GRDVCE statuses: see GRDVCE below.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/ai_services.h"
#include "platform/fixed_text.h"

namespace wr {

// Routines called by name, by convention (registered with AIRGCB through
// asAiRoutine).
using CallTextRoutine1 = void (*)(FText text);
using CallTextRoutine2 = void (*)(std::string& text);
using CallTextArgRoutine1 = void (*)(FText text, int& arg);
using CallTextArgRoutine2 = void (*)(std::string& text, int& arg);

// A routine of any signature as the registry keeps it; the caller converts
// it back to the signature agreed for the name.
template <class R, class... A>
AiRoutine asAiRoutine(R (*routine)(A...)) {
  return reinterpret_cast<AiRoutine>(routine);
}

// Calls the routine installed under name with the text; outcome in CALSTS.
void CALTXT(std::string_view name, FText text);
// The same with one further argument, passed on untouched.
void CALTXA(std::string_view name, FText text, int& arg);
// iopt 1: istat = status word; iopt 2: status word = istat; else nothing.
void CALSTS(int iopt, int& istat);

// The framework's calls of a slot filled by AIFNCB, in the slot's
// convention; they set the status word (0 called, -99 no copy, 1 no
// routine or another convention).
void AICLCT(const AiSlot& slot, FText text);
void AICLCB(const AiSlot& slot, FText text, int& arg);

// ---- graphics device lists ----

// Driver probe of the graphics kernel (its INQDRV): for an external device
// number, status 1 when a real driver answers, -1 when only a stub answers,
// -2 when the number is no known device number; usable before the kernel
// is initialised, leaves the kernel's current device as it was.
//
// Until the graphics kernel exists the probe installed at program start
// answers 1 for the null display device "DUMMY" (device number 1), so that
// a session can start in line mode, -1 for the other device numbers of the
// two tables (their drivers are not linked yet) and -2 for any other number.
// The kernel takes it over by calling installDriverProbe(&INQDRV) in its
// start-up registration, before the session start's first GRDVCE call: the
// tables are set up once, at that first call, with the probe installed
// then; a later installation does not set them up again.
using DriverProbe = void (*)(int device, int& status);
void installDriverProbe(DriverProbe probe);
// The probe installed at program start.
void builtinDriverProbe(int device, int& status);

// Device lists and defaults. keyword (exact, case-sensitive, trailing blanks
// ignored):
//   "DISPLAY-LIST", "HARDCOPY-LIST": n = min(maxn, devices offered); names[0..n)
//     and numbers[0..n) in table order; istat = 1-based position of the
//     default among them (1 when not there), -1 when maxn < devices offered.
//   "DISPLAY-DEFAULT", "HARDCOPY-DEFAULT": numbers[0] > 0 becomes the default
//     (also when no device offered has it); names[0], numbers[0] = the
//     default's name and number with istat 0; names[0] "UNKNOWN" (numbers[0]
//     kept) with istat -2 when the default is not offered.
//   "DEVICE-NAME": names[0] = name of device numbers[0]; istat 1 display,
//     2 hardcopy, -3 with "UNKNOWN" when neither.
//   any other: nothing but istat -99.
// Each names element is a text at its own (the caller's) length: names are
// blank-padded or cut to it. maxn is bounded by the sizes of names and
// numbers; n is only set by the lists.
void GRDVCE(std::string_view keyword, std::span<std::string> names, std::span<int> numbers,
            int maxn, int& n, int& istat);

// The name of the device number in the display or the hardcopy table,
// offered in this session or not ("" when neither table has it): for
// naming a stored device the session cannot offer.
std::string_view deviceTableName(int number);

// For tests: status word 0, tables not set up, the built-in probe.
void resetCallitForTest();

}  // namespace wr

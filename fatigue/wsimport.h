// fatigue/wsimport.h: the scatter diagrams of the open results interface
// file copied into table WST of the common data set (EFWSRI), and the three
// reads of the interface-file toolkit it needs.
//
// Records read: "WSCATTER" (diagram k, part j: words 4 to 8 the reference
// of the direction record, the kind of the third column (2 occurrences,
// else probabilities), the number of sea states n, the rows held by this
// part and the number of columns, which must be 3; the rows of Hs, Tz and
// value from word 9, continued by further parts), "WDRESREF" (the result
// reference record: word 4 the number of entries of kind, index and value;
// the last entry of kind 1 gives the wave direction in radians) and
// "TDSCATTE" (the text record of diagram k: its name and first line name
// and describe the wave statistics). A diagram becomes a "SCATTER" row
// (fatigue/wstat.h); a directional one whose reference number is 2 or more
// is also named as the wave statistics of the FWD row of its direction:
// the direction less the structure's orientation ("STRUCT ORIENT"),
// brought into the range of the headings, keyed as the schema keys a
// direction (DIRKEY). Counts read from the file are bounded by the words
// delivered; a diagram is refused with a message, and the status is made
// non-zero, when it cannot be read whole, holds other than 3 columns, more
// than 625 sea states, values that are not numbers or occurrences that add
// up to 0 or less, or when its direction record is missing or names no
// direction. A name already in WST is reported and the diagram skipped.
//
// The toolkit reads (WsToolkit) are installed by the code that opens the
// file; until the toolkit exists nothing else installs them, and the
// default answers every read with 7309 (no such data group), so the import
// finds no diagram.
//
// State block: the installed reads and the field identifiers of FWD;
// resetWsImportForTest().
// Units: Hs in metres, Tz in seconds, directions in radians in the file and
// degrees in the keys.
// Statuses: EFWSRI 0 every diagram stored or already present, 1 a diagram
// was refused or a read failed. The reads: 0 done, 7304 longer than the
// room (the first words delivered), 7305 references outside the group's
// pointer table, 7306 no record there, 7309 no such data group, 7332 the
// first word wanted lies beyond the record, negative a file-layer failure.
#pragma once

#include <span>
#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kIfTooLong = 7304;
inline constexpr int kIfOutsideTable = 7305;
inline constexpr int kIfNoRecord = 7306;
inline constexpr int kIfNoGroup = 7309;
inline constexpr int kIfBeyondRecord = 7332;

// The toolkit's reads of the open results interface file. Words are given
// as reals, the first (word 1) the record's length in words; at most the
// buffer's size of them, delivered counts what was given.
struct WsToolkit {
  // GRES73: the whole record at the reference values, from word 1.
  void (*gres73)(std::string_view group, int& delivered, std::span<const int> refs,
                 std::span<float> buffer, int& status) = nullptr;
  // GREM73: the words from word `first` to the end of the record.
  void (*grem73)(std::string_view group, int& delivered, std::span<const int> refs, int first,
                 std::span<float> buffer, int& status) = nullptr;
  // GTXT73: the text record's name (when it has one: nnames 1) and at most
  // maxLines of its lines (at most lines.count()), each cut to its element.
  void (*gtxt73)(std::string_view group, std::span<const int> refs, FText name, int& nnames,
                 int maxLines, TextArray lines, int& nlines, int& status) = nullptr;
};

// Installs the reads; an entry left empty answers 7309.
void installWsToolkit(const WsToolkit& toolkit);

// Copies every scatter diagram of the open results interface file into WST
// of the current data set (the caller makes the common data set current).
void EFWSRI(int& status);

// For tests: the default reads and no field identifiers.
void resetWsImportForTest();

}  // namespace wr

// print/tables.cpp: table definitions and their stores.
#include "print/tables.h"

#include <algorithm>

#include "common/text_helpers.h"
#include "print/dururu_state.h"
#include "print/inquiry.h"
#include "platform/fixed_text.h"

namespace wr {

using namespace dururu;

namespace {

// Slots count from 1, hence the minus one. The index is not checked here, so callers pass a slot
// already tested or chosen within 1 to kMaxTables.
Table& table(int slot) { return state().tables[static_cast<std::size_t>(slot - 1)]; }

// The defaults of the four format kinds: width, decimals, real subkind,
// exponent digits, scale factor.
struct Default {
  int width, decimals, subkind, exponent, scale;
};
constexpr Default kDefaults[4] = {{8, 0, 0, 2, 0}, {10, 3, kExponentForm, 2, 1}, {8, 0, 0, 2, 0},
                                  {10, 3, kExponentForm, 2, 1}};

// A field record taken and cleared; 0 when none is free.
int takeRecord() {
  // Released records are reused before the high-water mark fieldsInUse grows; the mark is not
  // lowered on release. A free record is recognised by kFree in its heading attribute, so no
  // separate list is kept.
  State& s = state();
  int r = 0;
  for (int i = 1; i <= s.fieldsInUse && r == 0; ++i) {
    if (attribute(i, kHeading) == kFree) r = i;
  }
  if (r == 0) {
    if (s.fieldsInUse == kFieldRecords) return 0;
    r = ++s.fieldsInUse;
  }
  // Zeroing also removes the kFree mark, which is what makes the record taken, and it leaves the
  // attributes at 0, the value that calls for the table's default.
  s.fields[static_cast<std::size_t>(r - 1)].fill(0);
  s.decimalsGiven[static_cast<std::size_t>(r - 1)] = false;
  return r;
}

void freeRecord(int r) {
  // The mark overwrites the heading entry, so a heading must be released before its record. An r
  // of 0, such as a default field not yet taken, is ignored.
  if (r >= 1 && r <= state().fieldsInUse) attribute(r, kHeading) = kFree;
}

// A long-text entry taken for the piece; 0 when the store is full.
int takeLongText(std::string_view piece) {
  State& s = state();
  int e = 0;
  for (int i = 1; i <= s.longInUse && e == 0; ++i) {
    if (!s.longTexts[static_cast<std::size_t>(i - 1)].used) e = i;
  }
  if (e == 0) {
    if (s.longInUse == kLongTexts) return 0;
    e = ++s.longInUse;
  }
  s.longTexts[static_cast<std::size_t>(e - 1)] = LongText{true, std::string(piece), 0};
  return e;
}

void freeLongText(int entry) {
  State& s = state();
  int steps = 0;
  // The link is read before the entry is reset, since the reset clears it. The step count bounds
  // the walk at kLongTexts, so even a chain closed on itself ends.
  while (entry >= 1 && entry <= s.longInUse && steps++ < kLongTexts) {
    LongText& t = s.longTexts[static_cast<std::size_t>(entry - 1)];
    const int next = t.next;
    t = LongText{};
    entry = next;
  }
}

// Stores the text in pieces of 131 characters, chained; the first entry,
// 0 with status 16 when the store ran full (the pieces stored are kept).
int storeLongText(std::string_view text, int& status) {
  int first = 0;
  int previous = 0;
  // A text of 300 characters gives pieces of 131, 131 and 38, in three entries linked in order. An
  // empty text stores nothing and returns 0. The status is written only on failure, so the caller
  // must pass it in as 0.
  for (std::size_t at = 0; at < text.size(); at += kPieceLength) {
    const int e = takeLongText(text.substr(at, kPieceLength));
    if (e == 0) {
      status = 16;
      return first;
    }
    if (previous == 0) {
      first = e;
    } else {
      state().longTexts[static_cast<std::size_t>(previous - 1)].next = e;
    }
    previous = e;
  }
  return first;
}

// An empty string marks a heading entry as free, so a blank heading must not come here; PTCDEF
// leaves the heading attribute 0 instead.
int takeHeading(std::string_view heading) {
  State& s = state();
  int e = 0;
  for (int i = 1; i <= s.headingsInUse && e == 0; ++i) {
    if (s.headings[static_cast<std::size_t>(i - 1)].empty()) e = i;
  }
  if (e == 0) {
    if (s.headingsInUse == kHeadings) return 0;
    e = ++s.headingsInUse;
  }
  s.headings[static_cast<std::size_t>(e - 1)] = std::string(heading);
  return e;
}

void freeHeading(int entry) {
  if (entry >= 1 && entry <= state().headingsInUse) state().headings[static_cast<std::size_t>(entry - 1)].clear();
}

// 8 or 17 when the slot is not the table being defined, else 0.
int definitionCheck(int slot) {
  const State& s = state();
  if (!s.defining) return 8;
  return slot != s.definingSlot ? 17 : 0;
}

// A refusal of a definition step: the table being defined is deleted and
// the definition ended. Gives the status.
int refuse(int status) {
  State& s = state();
  // A status of 0 passes through unchanged, which lets PTTITL and PTCDEF hand over the result of
  // storeLongText untested. After a refusal the caller's Table reference shows an emptied table
  // and must not be written to any more.
  if (status != 0 && s.defining) deleteTable(s.definingSlot);
  return status;
}

// The checks of PTCDEF and PTCFMT: the slot is the table being defined
// (8, 17), and its group is open and the one given (35, 38, 39, which
// refuse the definition).
int columnCheck(int slot, int group) {
  const int status = definitionCheck(slot);
  if (status != 0) return status;
  if (!state().groupOpen) return refuse(35);
  if (table(slot).groups == 0) return refuse(38);
  return group < 1 || group > table(slot).groups ? refuse(39) : 0;
}

}  // namespace

namespace dururu {

void deleteTable(int slot) {
  State& s = state();
  if (slot < 1 || slot > kMaxTables) return;
  Table& t = table(slot);
  if (s.print.active && s.print.table == slot) s.print = PrintRecord{};
  for (int i = 0; i < t.titles; ++i) freeLongText(t.titleEntries[static_cast<std::size_t>(i)]);
  for (int c = 0; c < t.columns; ++c) {
    const int r = t.records[static_cast<std::size_t>(c)];
    if (r < 1 || r > s.fieldsInUse) continue;
    // Heading and description are released while the record still holds their entry numbers;
    // freeRecord would put kFree over the heading entry, and the heading would stay occupied.
    freeHeading(attribute(r, kHeading));
    freeLongText(attribute(r, kDescription));
    freeRecord(r);
  }
  for (const int r : t.defaults) freeRecord(r);
  t = Table{};
  // A blank name is what PTTDEF looks for as a free slot.
  s.names[static_cast<std::size_t>(slot - 1)].assign(kNameLength, ' ');
  if (s.defining && s.definingSlot == slot) {
    s.defining = false;
    s.definingSlot = 0;
    s.groupOpen = false;
  }
}

}  // namespace dururu

// The argument checks run before anything changes, and on these refusals slot and exists keep the
// caller's values. The length test counts blanks too: a 3-letter name padded to 12 characters
// gives 4.
void PTTDEF(std::string_view name, int kind, int& slot, bool& exists, int& status) {
  State& s = state();
  if (s.defining) {
    status = 7;
    return;
  }
  if (name.empty() || name.size() > static_cast<std::size_t>(kNameLength)) {
    status = 4;
    return;
  }
  if (kind < 1 || kind > 4) {
    status = 5;
    return;
  }
  if (trimmedView(name).empty()) {
    status = 6;
    return;
  }
  status = 0;
  if (const int found = findTable(name); found != 0) {
    slot = found;
    exists = true;
    return;
  }
  int chosen = 0;
  for (int i = 1; i <= s.slotsInUse && chosen == 0; ++i) {
    if (trimmedView(s.names[static_cast<std::size_t>(i - 1)]).empty()) chosen = i;
  }
  if (chosen != 0) {
    // With five slots in use the mark becomes 5, so the next replacement falls on 5 % 5 + 1 = 1:
    // filling a deleted slot restarts the turn at the first table.
    s.replacement = s.slotsInUse;
  } else if (s.slotsInUse < kMaxTables) {
    chosen = ++s.slotsInUse;
    s.replacement = chosen;
  } else {
    // The turn wraps round: from 5 to slot 1, then from 1 to slot 2. The old table goes through
    // deleteTable so that its records, headings and texts return to the stores.
    chosen = s.replacement % kMaxTables + 1;
    deleteTable(chosen);
    s.replacement = chosen;
  }
  exists = false;
  slot = chosen;
  s.names[static_cast<std::size_t>(chosen - 1)] = tenCharacters(name);
  Table& t = table(chosen);
  t = Table{};
  t.kind = kind;
  t.layoutMode = 2;
  // The definition is marked as begun before any record is taken, because refuse deletes the table
  // only while defining is set; the default records already taken are then released with it.
  s.defining = true;
  s.definingSlot = chosen;
  s.groupOpen = false;
  for (int k = 0; k < 4; ++k) {
    const int r = takeRecord();
    if (r == 0) {
      status = refuse(44);
      return;
    }
    t.defaults[static_cast<std::size_t>(k)] = r;
    const Default& d = kDefaults[k];
    attribute(r, kKind) = k + 1;
    attribute(r, kWidth) = d.width;
    attribute(r, kDecimals) = d.decimals;
    attribute(r, kSubkind) = d.subkind;
    attribute(r, kExponent) = d.exponent;
    attribute(r, kScale) = d.scale;
  }
}

void PTTDEL(std::string_view name, int& status) {
  const int slot = findTable(name);
  if (slot == 0) {
    status = 121;
    return;
  }
  deleteTable(slot);
  status = 0;
}

void PTTITL(int slot, std::string_view title, int& status) {
  status = definitionCheck(slot);
  if (status != 0) return;
  Table& t = table(slot);
  const std::string_view text = trimmedView(title);
  if (t.titles == kMaxTitles) {
    status = refuse(9);
  } else if (text.empty()) {
    status = refuse(6);
  } else if (text.size() > static_cast<std::size_t>(kLongTextLength)) {
    status = refuse(10);
  } else {
    const int first = storeLongText(text, status);
    // Even when the store ran full, the pieces already stored are attached to the table, so that
    // the deletion in refuse finds and frees them.
    if (first != 0) t.titleEntries[static_cast<std::size_t>(t.titles++)] = first;
    status = refuse(status);
  }
}

void PTGBEG(int slot, int& status) {
  status = definitionCheck(slot);
  if (status != 0) return;
  Table& t = table(slot);
  if (state().groupOpen) {
    status = refuse(28);
  } else if (t.groups != 0) {
    status = refuse(29);
  } else {
    t.groups = 1;
    state().groupOpen = true;
  }
}

void PTCDEF(int slot, int group, int column, std::string_view heading, std::string_view description,
            std::string_view format, int& status) {
  status = columnCheck(slot, group);
  if (status != 0) return;
  Table& t = table(slot);
  if (column > kMaxColumns) {
    status = refuse(40);
    return;
  }
  if (column < 1) {
    status = refuse(41);
    return;
  }
  // With three columns defined, column 2 gives 42, column 5 gives 43 and only column 4 is
  // accepted, so the records array has no gaps.
  if (column <= t.columns) {
    status = refuse(42);
    return;
  }
  if (column != t.columns + 1) {
    status = refuse(43);
    return;
  }
  const std::string_view letter = trimmedView(format);
  int kind = 0;
  int subkind = 0;
  if (letter == "I") {
    kind = kInteger;
  } else if (letter == "F") {
    kind = kReal, subkind = kFixed;
  } else if (letter == "E") {
    kind = kReal, subkind = kExponentForm;
  } else if (letter == "A") {
    kind = kText;
  } else if (letter == "DF") {
    kind = kDouble, subkind = kFixed;
  } else if (letter == "DE") {
    kind = kDouble, subkind = kExponentForm;
  } else {
    status = refuse(26);
    return;
  }
  const int r = takeRecord();
  if (r == 0) {
    status = refuse(44);
    return;
  }
  // The record is entered in the table before the heading and description are handled, so each
  // refusal below can release it through deleteTable.
  t.columns = column;
  t.records[static_cast<std::size_t>(column - 1)] = r;
  attribute(r, kKind) = kind;
  attribute(r, kSubkind) = subkind;
  const std::string_view head = trimmedView(heading);
  if (head.size() > static_cast<std::size_t>(kHeadingLength)) {
    status = refuse(47);
    return;
  }
  if (!head.empty()) {
    const int e = takeHeading(head);
    if (e == 0) {
      status = refuse(49);
      return;
    }
    attribute(r, kHeading) = e;
  }
  const std::string_view text = trimmedView(description);
  if (text.size() > static_cast<std::size_t>(kLongTextLength)) {
    status = refuse(53);
    return;
  }
  if (!text.empty()) {
    attribute(r, kDescription) = storeLongText(text, status);
    status = refuse(status);
  }
}

void PTCFMT(int slot, int group, int column, int width, int decimals, int& status) {
  status = columnCheck(slot, group);
  if (status != 0) return;
  const Table& t = table(slot);
  if (column < 1 || column > t.columns) {
    status = refuse(45);
    return;
  }
  const int r = t.records[static_cast<std::size_t>(column - 1)];
  const int kind = attribute(r, kKind);
  const bool fixed = attribute(r, kSubkind) == kFixed;
  if (kind == kInteger && (width < 1 || width > 20)) {
    status = refuse(31);
  } else if ((kind == kReal || kind == kDouble) && fixed && (width < 3 || width > 20)) {
    status = refuse(33);
  } else if ((kind == kReal || kind == kDouble) && fixed && width <= decimals + 1) {
    // With 3 decimals a width of 4 is refused and 5 is accepted.
    status = refuse(67);
  } else if ((kind == kReal || kind == kDouble) && !fixed && (width < 7 || width > 20)) {
    status = refuse(33);
  } else if (kind == kText && (width < 1 || width > 72)) {
    status = refuse(34);
  }
  if (status != 0) return;
  attribute(r, kWidth) = width;
  if (kind == kReal || kind == kDouble) {
    attribute(r, kDecimals) = decimals;
    // The flag tells a given 0 from an attribute left unset, since both are 0 in the record. Width
    // needs no flag, as an accepted width is at least 1.
    state().decimalsGiven[static_cast<std::size_t>(r - 1)] = true;
    if (!fixed) attribute(r, kExponent) = 2;
  }
}

void PTGEND(int slot, int& status) {
  status = definitionCheck(slot);
  if (status != 0) return;
  State& s = state();
  Table& t = table(slot);
  if (!s.groupOpen) {
    status = refuse(35);
    return;
  }
  if (t.groups == 0) {
    status = refuse(38);
    return;
  }
  if (t.columns == 0) {
    status = refuse(55);
    return;
  }
  const int n = t.columns;
  for (int c = 1; c <= n; ++c) {
    const int r = t.records[static_cast<std::size_t>(c - 1)];
    switch (t.kind) {
      case 1:
        if (PTGFPR(slot, r, kStart) == 0) {
          status = refuse(64);
          return;
        }
        break;
      case 2:
        attribute(r, kAlignment) = c == 1 ? 4 : 5;
        break;
      case 3: {
        const int a = PTGFPR(slot, r, kAlignment);
        // Kind 3 keeps an alignment other than 0, 4 and 5, and turns those three into 2, which the
        // layout below treats as centred.
        if (a == 0 || a == 4 || a == 5) attribute(r, kAlignment) = 2;
        break;
      }
      case 4:
        attribute(r, kAlignment) = c == 1 ? 0 : 5;
        break;
      default:
        status = refuse(63);
        return;
    }
    // Positions count down from the left: with four columns they are 4, 3, 2, 1, while kind 4
    // gives its first column 0, hence 0, 3, 2, 1.
    attribute(r, kPosition) = t.kind == 4 && c == 1 ? 0 : n - c + 1;
    attribute(r, kAlignedGroup) = 1;
  }
  // Boxes from column 1 (kind 1: at the given start columns), one blank
  // between them; the value placed in its box by the alignment.
  int end = 0;
  for (int c = 1; c <= n; ++c) {
    const int r = t.records[static_cast<std::size_t>(c - 1)];
    if (attribute(r, kWidth) == 0) attribute(r, kWidth) = PTGFPR(slot, r, kWidth);
    const int w = attribute(r, kWidth);
    const int headingEntry = attribute(r, kHeading);
    const int headingLength = headingEntry > 0 ? TRMLEN(s.headings[static_cast<std::size_t>(headingEntry - 1)]) : 0;
    const int box = std::max(w, headingLength);
    // An end of 0 means no box yet. For width 8 and a 12-character heading the box is 12 and ends
    // at column 12, and a centred value starts at 1 + (12 - 8) / 2 = 3. The next box starts at 14;
    // with width 10 and a 4-character heading it ends at 23.
    int start = end == 0 ? 1 : end + 2;
    if (t.kind == 1) {
      start = PTGFPR(slot, r, kStart);
      // After a box ending at 12, start 13 is refused and 14 accepted. The heading counts in the
      // box, so a long heading can cause the refusal.
      if (end != 0 && start < end + 2) {
        status = refuse(65);
        return;
      }
    } else {
      // Alignments other than 2 put the value flush with the right edge of the box.
      attribute(r, kStart) = start + (PTGFPR(slot, r, kAlignment) == 2 ? (box - w) / 2 : box - w);
    }
    end = start + box - 1;
  }
  t.width = end;
  s.groupOpen = false;
}

void PTTEND(int slot, int& status) {
  status = definitionCheck(slot);
  if (status != 0) return;
  if (state().groupOpen || table(slot).groups == 0) {
    status = refuse(74);
    return;
  }
  // The table stays in its slot under its name; only the definition marks are cleared, so PTTDEF
  // can start the next one.
  state().defining = false;
  state().definingSlot = 0;
}

void PTSOPT(int option) { state().pageOption = option; }

void PTSFLG(int slot, bool lineAdvance, int& status) {
  if (state().slotsInUse == 0 || slot < 1 || slot > kMaxTables) {
    status = 15;
    return;
  }
  // PTTDEF starts from a fresh Table, so the switch has to be set after it.
  table(slot).lineAdvance = lineAdvance;
  status = 0;
}

}  // namespace wr

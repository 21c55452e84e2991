// print/inquiry.cpp: PTGFPR and the dump of the extended print module.
#include "print/inquiry.h"

#include <string>
#include <vector>

#include "common/files.h"
#include "common/text_helpers.h"
#include "platform/edit_descriptors.h"
#include "platform/record_io.h"
#include "print/dururu_state.h"
#include "print/page.h"

namespace wr {

using namespace dururu;

namespace {

// Answers which value holds for an attribute of a field record, falling back on the table's
// default record of the same format kind, and lists the module's state when a record number proves
// broken. PTGFPR only reads the shared state. On a bad number it hands over to broken(), which
// writes the dump through Dump and then reports the misuse, ending the program. A value that is
// returned therefore came from record numbers in use.
std::string I(int v, int w) { return edit::I(v, w); }

class Dump {
 public:
  explicit Dump(int unit) : unit_(unit) {}
  // The write status is dropped on purpose: a failing dump must not keep the misuse report from
  // following.
  void line(const std::string& text) { (void)rio::writeLine(unit_, text); }
  void gap() {
    line("");
    line("");
  }
  // Records of `lead` followed by the values as Iw, `perRecord` a record.
  void values(const std::string& lead, const std::vector<int>& v, int w, std::size_t perRecord) {
    // A full record is written when the next value arrives, not when it fills, so an exact
    // multiple leaves no empty record behind. With 15 a record, 37 values give records of 15, 15
    // and 7; no values at all give the lead alone.
    std::string r = lead;
    std::size_t onRecord = 0;
    for (const int x : v) {
      if (onRecord == perRecord) {
        line(r);
        r = lead;
        onRecord = 0;
      }
      r += I(x, w);
      ++onRecord;
    }
    line(r);
  }

 private:
  int unit_;
};

void writeDump() {
  const State& s = state();
  PUTIDN("PUT-IDENT", "DURURU-DUMP", " ", " ");
  int iostat = 0;
  FILOPN(s.dumpUnit, " ", "PTDUMP", ".DMP", "NEW", "FORMATTED", iostat);
  // Without a file the dump is given up silently, and broken() goes on to its report.
  if (iostat != 0) return;
  Dump d(s.dumpUnit);
  d.gap();
  d.line(" Number of tables                         :" + I(s.slotsInUse, 8));
  d.line(" Number of defined logical devices        :" + I(s.destinationCount, 8));
  d.line(" Table being defined at the moment        :" + I(s.defining ? s.definingSlot : 0, 8));
  d.line(" Number of fields used in field buffer    :" + I(s.fieldsInUse, 8));
  d.line(" Number of names used in name buffer      :" + I(s.headingsInUse, 8));
  d.line(" Last table used in common block          :" + I(s.replacement, 8));
  d.line(" Number of lines in program heading print :" + I(s.id.bannerCount, 8));
  d.line(" Number of lines in text buffer           :" + I(s.longInUse, 8));
  d.gap();
  d.line(" The following devices have been defined:");
  for (int i = 0; i < s.destinationCount; ++i) {
    const Destination& x = s.destinations[static_cast<std::size_t>(i)];
    d.line("     Device" + I(i + 1, 3) + ":" + I(x.open, 4) + I(x.unit, 4) + I(x.type, 4) + I(x.chars, 4) +
           I(x.lines, 4));
  }
  for (int t = 1; t <= s.slotsInUse; ++t) {
    const Table& x = s.tables[static_cast<std::size_t>(t - 1)];
    d.gap();
    d.line(" Table number:" + I(t, 4) + " with data:" + I(x.kind, 5) + I(x.layoutMode, 5) + I(x.width, 5));
  }
  for (int t = 1; t <= s.slotsInUse; ++t) {
    const Table& x = s.tables[static_cast<std::size_t>(t - 1)];
    d.gap();
    d.line(" Table number:" + I(t, 4) + " with the following table header lines");
    // The number of titles comes first, then all ten entries, whether in use or not.
    std::vector<int> v{x.titles};
    v.insert(v.end(), x.titleEntries.begin(), x.titleEntries.end());
    d.values(" ", v, 3, 20);
  }
  for (int t = 1; t <= s.slotsInUse; ++t) {
    d.gap();
    d.line(" Table nomenclature:" + I(t, 4) + " with the following additional text");
    d.values(" ", std::vector<int>(1 + kMaxTitles, 0), 3, 20);
  }
  for (int t = 1; t <= s.slotsInUse; ++t) {
    const Table& x = s.tables[static_cast<std::size_t>(t - 1)];
    d.gap();
    d.line(" Table number " + I(t, 4) + ", with the following specification:");
    d.line("     Number of lines in record        :" + I(x.rowLines, 4));
    d.line("     Pointer to default integer size  :" + I(x.defaults[0], 4));
    d.line("     Pointer to default real size     :" + I(x.defaults[1], 4));
    d.line("     Pointer to default character size:" + I(x.defaults[2], 4));
    d.line("     Wrap mode for lines (l/r):");
    std::vector<int> wrap(19, 0);
    // Line shifts exist only for the print in progress, so other tables show zeros. A row may have
    // up to 36 lines, of which the first 19 are shown.
    if (s.print.active && s.print.table == t) {
      for (std::size_t k = 0; k < s.layout.size() && k < wrap.size(); ++k) wrap[k] = s.layout[k].shift;
    }
    d.values("     ", wrap, 3, 19);
    d.line("     Number of defined groups:" + I(x.groups, 4));
    // The same column list is repeated for each group, and a table without groups lists no
    // columns.
    for (int g = 1; g <= x.groups; ++g) {
      d.line(" Table number:" + I(t, 4) + ", is defined by" + I(x.columns, 4) + " lines with fields");
      std::vector<int> v{x.columns};
      // Relies on the column count lying between 0 and 36, the size of the array.
      v.insert(v.end(), x.records.begin(), x.records.begin() + x.columns);
      d.values("     Fields:", v, 4, 15);
    }
  }
  d.gap();
  d.line(" The following fields have been defined:");
  for (int r = 1; r <= s.fieldsInUse; ++r) {
    std::string l = " Fld" + I(r, 3) + ":";
    for (const int a : s.fields[static_cast<std::size_t>(r - 1)]) l += I(a, 3);
    d.line(l);
  }
  d.gap();
  d.line(" The following table names have been specified:");
  for (int t = 0; t < s.slotsInUse; ++t) d.line("     " + s.names[static_cast<std::size_t>(t)]);
  d.gap();
  d.line(" The following fields have been defined:");
  for (int e = 0; e < s.headingsInUse; ++e) d.line("     " + s.headings[static_cast<std::size_t>(e)]);
  d.gap();
  d.line(" The following text strings have been specified:");
  for (int e = 1; e <= s.longInUse; ++e) {
    const LongText& x = s.longTexts[static_cast<std::size_t>(e - 1)];
    // Skipped entries leave no mark, so a text's place in this list is not its entry number.
    if (!x.used) continue;
    d.line("     " + x.text);
    if (x.next != 0) d.line(" String number: " + I(e, 5) + " continued on line:" + I(x.next, 5));
  }
  CLSFIL(s.dumpUnit, iostat);
}

// The dump has to come first because PRSERR does not return.
[[noreturn]] void broken(int record) {
  writeDump();
  PRSERR("PTGFPR", "Pointer to ITFLD is out of range", record);
}

}  // namespace

int PTGFPR(int slot, int record, int attributeNumber) {
  const State& s = state();
  // Checked before the first attribute() call, which indexes without a check of its own.
  if (record < 1 || record > s.fieldsInUse) broken(record);
  if (attributeNumber < 1 || attributeNumber > kAttributes) return 0;
  const int v = attribute(record, attributeNumber);
  if (v != 0) return v;
  // An explicit 0 decimals is a real value and must not be replaced by the default's decimals.
  if (attributeNumber == kDecimals && s.decimalsGiven[static_cast<std::size_t>(record - 1)]) return 0;
  const int kind = attribute(record, kKind);
  if (slot < 1 || slot > kMaxTables || kind < 1 || kind > 4) return 0;
  // A real field (kind 2) with width 0 takes the width of the record in defaults[1]. The step is
  // made once: a 0 in the default record is returned as it is.
  const int fallback = s.tables[static_cast<std::size_t>(slot - 1)].defaults[static_cast<std::size_t>(kind - 1)];
  // A default that was not set is still 0 and counts as broken here, so a table's defaults must be
  // in place before its columns are asked about.
  if (fallback < 1 || fallback > s.fieldsInUse) broken(fallback);
  return attribute(fallback, attributeNumber);
}

}  // namespace wr

// tests/results/schema/rsschema_test.cpp: the result tables as a new database
// and a body data set hold them, against the list of the schema's tables and
// fields; the direction key.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/ds_internal.h"
#include "results_fixture.h"

namespace wr::test {
namespace {

// The schema as documented, in definition order: a table line "NAME | its
// description text", then one line per field "  TAB.FLD | kind [key] |
// size | description text". Sizes: "scalar", "N characters", "N x L
// characters", "N values", "variable", "dynamic".
constexpr std::string_view kSchema = R"(
SUP | Superelement table name is SUP
  SUP.NAM | JCKEY key | 16 characters | Superelement name (JCKEY)
  SUP.TYP | JIKEY key | scalar | Superelement type (JIKEY)
  SUP.IDX | JIVAR | scalar | Superelement index (JIVAR)
  SUP.TXT | JCVAF | 72 characters | Superelement text (JCVAF)
  SUP.HIE | JIVAR | scalar | Superelement hierarchy reference number (JIVAR)
  SUP.DDS | JIVAR | scalar | Superelement DS directory JIVAR
  SUP.DAT | JCVAF | 72 characters | Superelement data (JCVAF)
  SUP.RIF | JIVAR | scalar | Results Interface file number (JIVAR)
RIF | Results Interface file table name is RIF
  RIF.IDX | JIKEY key | scalar | Results file index (JIKEY)
  RIF.PRF | JCVAF | 72 characters | Results Interface File prefix (JCVAF)
  RIF.NAM | JCVAF | 72 characters | Results Interface File name (JCVAF)
  RIF.DAT | JCVAF | 72 characters | Results Interface File date (JCVAF)
BOD | Body characteristics table name is BOD
  BOD.NAM | JCKEY key | 16 characters | Body characteristics name (JCKEY)
  BOD.TXT | JCVAF | 72 characters | Body characteristics text (JCVAF)
  BOD.DAT | JCAFF | 10 x 72 characters | Date records (JCAFF)
  BOD.TEX | JCAFF | 10 x 72 characters | Text records (JCAFF)
  BOD.PNM | JCAFF | 31 x 72 characters | Names of parameters (JCAFF)
  BOD.PAR | JRARF | 31 values | Body characteristics parameters (JRARF)
LTC | Long Term Response table name is LTC
  LTC.NAM | JCKEY key | 8 characters | Long Term Response name (JCKEY)
  LTC.TXT | JCAFF | 3 x 72 characters | Long Term Response text (JCAFF)
  LTC.TYP | JCVAF | 16 characters | Long Term Response type (JCVAF)
  LTC.DIR | JRARD | dynamic | Long Term Response wave directions (JRARD)
  LTC.FWS | JRARD | dynamic | Long Term Response forward speeds (JRARD)
  LTC.LTD | JIARD | dynamic | Long Term Response data record addresses (JIARD)
LTD | Long Term response Data table name is LTD
  LTD.PAR | JRARD | dynamic | Long Term Response parameters (JRARD)
  LTD.QJF | JRARD | dynamic | Long Term Response probabilities (JRARD)
  LTD.XDM | JRARD | dynamic | Long Term Response values (JRARD)
MAC | Global matrix control data table name is MAC
  MAC.NAM | JCKEY key | 8 characters | Global matrix name (JCKEY)
  MAC.TXT | JCAFF | 2 x 72 characters | Global matrix text (JCAFF)
  MAC.PAR | JRARF | 8 values | Global matrix parameters (JRARF)
  MAC.FRQ | JRARD | dynamic | Frequencies or wave directions (JRARD)
  MAC.MAD | JIARD | dynamic | Global matrix data record addresses (JIARD)
MAD | Global matrices data table name is MAD
  MAD.DIM | JIARF | 2 values | Global matrices dimension (JIARF)
  MAD.MAT | JRARD | dynamic | Global matrix values (JRARD)
SPP | Specific point table name is SPP
  SPP.NAM | JCKEY key | 8 characters | Specific point name (JCKEY)
  SPP.TXT | JCVAF | 72 characters | Specific point text (JCVAF)
  SPP.PAR | JRARF | 3 values | Specific point coordinates (JRARF)
RMP | Specific point table name is RMP
  RMP.NAM | JCKEY key | 8 characters | Specific point name (JCKEY)
  RMP.TXT | JCVAF | 72 characters | Specific point text (JCVAF)
  RMP.PAR | JRARF | 3 values | Relative motion point coordinates (JRARF)
TIC | Time domain control data table name is TIC
  TIC.NAM | JCKEY key | 8 characters | Specific point name (JCKEY)
  TIC.IAR | JIARV | variable | Time domain control integer data (JIARV)
  TIC.RAR | JRARV | variable | Time domain control real data (JRARV)
TRC | Transfer function table name is TRC
  TRC.NAM | JCKEY key | 8 characters | Transfer function name (JCKEY)
  TRC.TXT | JCAFF | 3 x 72 characters | Transfer function text (JCAFF)
  TRC.TYP | JCVAF | 16 characters | Transfer function type (JCVAF)
  TRC.CPX | JIVAR | scalar | Transfer function complex flag (JIVAR)
  TRC.DEP | JRVAR | scalar | Transfer function water depth (JRVAR)
  TRC.DIR | JRARD | dynamic | Transfer function wave directions (JRARD)
  TRC.FWS | JRARD | dynamic | Transfer function forward speeds (JRARD)
  TRC.TFD | JIARD | dynamic | Transfer function data record addresses (JIARD)
TRD | Transfer function data table name is TRD
  TRD.FRQ | JRARD | dynamic | Transfer function frequency (JRARD)
  TRD.REA | JRARD | dynamic | Transfer function real values (JRARD)
  TRD.IMA | JRARD | dynamic | Transfer function imaginary values (JRARD)
2TC | Second order transfer function table name is 2TC
  2TC.NAM | JCKEY key | 8 characters | Second order transfer function name (JCKEY)
  2TC.TXT | JCAFF | 3 x 72 characters | Second order transfer function text (JCAFF)
  2TC.TYP | JCVAF | 16 characters | Second order transfer function type (JCVAF)
  2TC.CPX | JIVAR | scalar | Second order transfer function complex flag (JIVAR)
  2TC.DEP | JRVAR | scalar | Second order transfer function water depth (JRVAR)
  2TC.DI1 | JRARD | dynamic | Second order transfer function wave dir. 1 (JRARD)
  2TC.DI2 | JRARD | dynamic | Second order transfer function wave dir. 2 (JRARD)
  2TC.FWS | JRARD | dynamic | Second order transfer function forward speeds (JRARD)
  2TC.TFD | JIARD | dynamic | Second order transfer function data rec. addr. (JIARD)
2TD | Second order transfer function data table name is 2TD
  2TD.FR1 | JRARD | dynamic | Second order transfer function frequency 1 (JRARD)
  2TD.FR2 | JRARD | dynamic | Second order transfer function frequency 2 (JRARD)
  2TD.REA | JRARD | dynamic | Second order transfer function real values (JRARD)
  2TD.IMA | JRARD | dynamic | Second order transfer function imag. values (JRARD)
WAC | Workability Analysis table name is WAC
  WAC.NAM | JCKEY key | 8 characters | Workability Analysis name (JCKEY)
  WAC.TXT | JCVAF | 72 characters | Workability Analysis text (JCVAF)
  WAC.DIR | JRARD | dynamic | Wave directions used (JRARD)
  WAC.SCA | JCARD | dynamic | Scatter diagrams assign to each directions (JCARD)
  WAC.OCC | JRARD | dynamic | Total nubmer of occrurencies
  WAC.RVA | JCARD | dynamic | Workability Analysis response variables (JCARD)
  WAC.RMS | JRARD | dynamic | Workability Analysis allowable level (JRARD)
  WAC.WAD | JIARD | dynamic | Workability Analysis data record addresses (JIARD)
WAD | Workability Analysis Data table name is WAD
  WAD.WAM | JRARD | dynamic | Workability Analysis values (JRARD)
FAC | Long term fatigue table name is FAC
  FAC.NAM | JCKEY key | 8 characters | Long term fatigue name (JCKEY)
  FAC.TXT | JCVAF | 72 characters | Long term fatigue text (JCVAF)
  FAC.SNC | JCVAF | 16 characters | SN curve used in long term fatigue (JCVAF)
  FAC.TDM | JRARD | dynamic | Long term fatigue total damage (JRVAR)
  FAC.DIR | JRARD | dynamic | Wave directions used (JRARD)
  FAC.FWS | JRARD | dynamic | Forwards speeds used (JRARD)
  FAC.SCA | JCARD | dynamic | Scatter diagrams assign to each directions (JCARD)
  FAC.PRO | JRARD | dynamic | Wave direction probability (JRARD)
  FAC.SDM | JRARD | dynamic | Damage for each wave direction (JRARD)
  FAC.FAD | JIARD | dynamic | Long term fatigue data record addresses (JIARD)
FAD | Long term fatigue data table name is FAD
  FAD.HSV | JRARD | dynamic | Significant wave height values (JRARD)
  FAD.TZV | JRARD | dynamic | Zero up-crossing period values (JRARD)
  FAD.OCC | JRARD | dynamic | Number of occurences in each cell (JRARD)
  FAD.PDM | JRARD | dynamic | Long term partial fatigue damage (JRARD)
SPD | speed-reduction curve data table name is SPD
  SPD.NAM | JCKEY key | 8 characters | Speed-reduction curve name (JCKEY)
  SPD.TXT | JCAFF | 3 x 72 characters | Speed-reduction curve text (JCAFF)
  SPD.HS | JRARD | dynamic | speed-reduction curve frequency (JRARD)
  SPD.FRO | JRARD | dynamic | speed-reduction curve real values (JRARD)
SPC | speed-reduction curve table name is SPC
  SPC.NAM | JCKEY key | 8 characters | speed-reduction curve name (JCKEY)
  SPC.DIR | JRARD | dynamic | speed-reduction curve wave directions (JRARD)
FUN | Function table name is FUN
  FUN.NAM | JCKEY key | 8 characters | Function name (JCKEY)
  FUN.TXT | JCAFF | 3 x 72 characters | Function text (JCAFF)
  FUN.TYP | JCVAF | 16 characters | Function type (JCVAF)
  FUN.SCL | JIARF | 2 values | Axes scale (JIARF)
  FUN.PAR | JRARV | variable | Function parameters (JRARV)
  FUN.FRQ | JRARD | dynamic | Function abscissa values (JRARD)
  FUN.AMP | JRARD | dynamic | Function ordinate values (JRARD)
FWD | Frequency wave direction table name is FWD
  FWD.DIR | JIKEY key | scalar | Frequency wave direction (JIKEY)
  FWD.TXT | JCVAF | 72 characters | Frequency wave direction text (JCVAF)
  FWD.ANG | JRVAR | scalar | Frequency wave direction angle (JRVAR)
  FWD.PRB | JRVAR | scalar | Frequency wave direction probability (JRVAR)
  FWD.STA | JCVAF | 8 characters | Wave statistics (JCVAF)
  FWD.OMG | JRARV | variable | List of angular frequencies (JRARV)
  FWD.RES | JIARV | variable | List of result cases (JIARV)
SNC | S-N curve table name is SNC
  SNC.NAM | JCKEY key | 16 characters | S-N curve name (JCKEY)
  SNC.TXT | JCVAF | 72 characters | S-N curve text (JCVAF)
  SNC.TYP | JCVAF | 72 characters | S-N curve type (JCVAF)
  SNC.OPT | JCAFF | 2 x 72 characters | S-N curve options (JCAFF)
  SNC.PAR | JRARF | 10 values | S-N curve parameters (JRARF)
  SNC.THI | JRARF | 3 values | S-N thickness correction parameters (JRARF)
  SNC.UTS | JIVAR | scalar | S-N curve units index (JIVAR)
  SNC.SLK | JRVAR | scalar | Standard deviation of log(K0) (JRVAR)
WST | Wave statistics table name is WST
  WST.NAM | JCKEY key | 8 characters | Wave statistics name (JCKEY)
  WST.TXT | JCVAF | 72 characters | Wave statistics text (JCVAF)
  WST.TYP | JCVAF | 72 characters | Wave statistics type (JCVAF)
  WST.PAR | JRARV | variable | Wave statistics parameters (JRARV)
  WST.HSI | JRARD | dynamic | Hs value (JRARD)
  WST.TZI | JRARD | dynamic | Tz value (JRARD)
  WST.PRB | JRARD | dynamic | Probability of occurence of ith seastate (JRARD)
  WST.SPC | JCARD | dynamic | Spectrum shape of ith seastate (JCARD)
  WST.SPR | JCARD | dynamic | Spectrum shape of ith seastate (JCARD)
  WST.ASP | JCVAF | 72 characters | Spectrum of all parameter scatter (JCVAF)
  WST.INP | JCVAF | 72 characters | Input type of scatter (JCVAF)
DWC | Directional wave spectrum table name is DWC
  DWC.NAM | JCKEY key | 8 characters | Directional wave spectrum name (JCKEY)
  DWC.TYP | JCVAF | 16 characters | Directional wave spectrum type (JCVAF)
  DWC.TXT | JCAFF | 3 x 72 characters | Directional wave spectrum text (JCAFF)
  DWC.SCL | JIARF | 2 values | Axes scale (JIARF)
  DWC.PAR | JRARV | variable | Function parameters (JRARV)
  DWC.DIR | JRARD | dynamic | Wave spectrum directions (JRARD)
  DWC.WFD | JIARD | dynamic | Function data record addresses (JIARD)
DWF | Directional wavespectrum data table name is DWF
  DWF.FRQ | JRARD | dynamic | Directional wavespectrum frequency values (JRARD)
  DWF.DNS | JRARD | dynamic | Directional wavespectrum density values (JRARD)
EQD | Earthquake direction table name is EQD
  EQD.NAM | JCKEY key | 8 characters | Earthquake global direction (JCKEY)
  EQD.DMP | JCVAF | 8 characters | Earthquake damping function name (JCVAF)
  EQD.SPC | JCVAF | 8 characters | Earthquake spectrum name (JCVAF)
  EQD.SCL | JRVAR | scalar | Earthquake spectrum scale factor (JRVAR)
DWD | Deterministic wave direction table name is DWD
  DWD.DIR | JIKEY key | scalar | Deterministic wave direction (JIKEY)
  DWD.ANG | JRVAR | scalar | Deterministic wave direction angle (JRVAR)
  DWD.DIS | JCVAF | 72 characters | Distribution of individual wave heights (JCVAF)
  DWD.HGT | JRARD | dynamic | Individual wave heights (JRARD)
  DWD.OCC | JRARD | dynamic | Number of waves of at most each height (JRARD)
)";

// The tables of a body data set, in definition order.
const std::vector<std::string> kBodyTables{"BOD", "LTC", "LTD", "MAC", "MAD", "SPP", "RMP",
                                           "TIC", "TRC", "TRD", "2TC", "2TD", "WAC", "WAD",
                                           "FAC", "FAD", "SPD", "SPC", "FUN"};

// A field as the database holds it: kind, array and text length, key table
// and key block, logical kind (from the name dictionary), description text.
struct Field {
  // The name carries its table's prefix, as in "SUP.NAM". The stored name must hold it too,
  // because storedSchema both compares it and hands it to DEDIGT as it stands.
  std::string name;
  // The zeros are only starting values. expectedField and storedSchema each set every one of
  // these, and an absent length or block size is held as JNONE, not as 0.
  int kind = 0, lafld = 0, lsfld = 0, lblck = 0, logical = 0;
  bool keyTable = false;
  std::string text;
  // The defaulted comparison takes in every member, so a member added here joins the check at once
  // and has to be filled by both expectedField and storedSchema, or all the fields may differ.
  bool operator==(const Field&) const = default;
};
// GoogleTest finds this operator when EXPECT_EQ fails on two fields and prints both sides with it.
// Without it a mismatch would show as raw bytes, so a new member of Field should be printed here
// as well.
std::ostream& operator<<(std::ostream& os, const Field& f) {
  return os << f.name << " kind " << f.kind << " lafld " << f.lafld << " lsfld " << f.lsfld
            << " lblck " << f.lblck << " logical " << f.logical << " key table " << f.keyTable
            << " \"" << f.text << "\"";
}

// One table of the schema, with its fields in definition order. It stays an aggregate because both
// builders fill it from a braced list; the fields are then appended one at a time.
struct Table {
  std::string name, text;
  std::vector<Field> fields;
};

// Leading blanks are cut by the loop and trailing ones by trimmedView. Text of blanks only ends as
// an empty string, since the loop tests for empty before it looks at the front. The result is a
// copy, so it may outlive the text it was cut from.
std::string trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(trimmedView(s));
}

// A field line such as "  SUP.IDX | JIVAR | scalar | Superelement index (JIVAR)" gives four parts
// and a table line gives two. The bar is the only separator and cannot be escaped, so a
// description text must not contain one.
std::vector<std::string> splitBars(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  for (std::string part; std::getline(in, part, '|');) parts.push_back(trim(part));
  return parts;
}

// The field as a correct definition leaves it: a dynamic array is a header
// of 6 integers with its logical kind; a key has its own key table with
// blocks of 1000.
Field expectedField(const std::vector<std::string>& p) {
  // The caller has already checked that p has four parts: name, kind, size and text. The checks in
  // this function are EXPECT ones because the ASSERT macros return without a value and so cannot
  // be used in a function that returns a Field.
  Field f;
  f.name = p[0];
  std::string kindName = p[1];
  const bool key = kindName.ends_with(" key");
  // The 4 is the length of " key": "JCKEY key" has 9 characters and is cut to the 5 of "JCKEY",
  // the name that DSJVAL is asked for.
  if (key) kindName.resize(kindName.size() - 4);
  int kind = 0;
  DSJVAL(kindName, kind);
  // A kind name that yields no number is reported here with its spelling, which is easier to trace
  // than the field mismatch that would follow from a kind of 0.
  EXPECT_NE(kind, 0) << kindName;
  const std::string& size = p[2];
  f.kind = kind;
  // Both lengths start as absent and the size column then replaces what it states. "scalar" and
  // "variable" replace neither, so such a field is expected with JNONE in both.
  f.lafld = JNONE;
  f.lsfld = JNONE;
  f.lblck = key ? 1000 : JNONE;
  f.keyTable = key;
  // This is the logical kind expected of a field that is not dynamic; the branch for dynamic
  // arrays below replaces it. It has to agree with what DEDIGT returns for such a field in
  // storedSchema.
  f.logical = -1;
  f.text = p[3];
  // The size is tried as "N x L characters" first. On "16 characters" that scan stops at the
  // missing x with one value read, so the next scan starts again and finds 16 and the unit, which
  // sets lsfld to 16. "31 values" takes the same path but sets lafld to 31.
  int n = 0, l = 0;
  // The width 15 in the scan below leaves one place for the terminating null, so the two numbers
  // must be changed together.
  char unit[16] = {};
  if (size == "dynamic") {
    // For a JRARD field the stored kind becomes JIARF and JRARD moves to the logical kind. The
    // local variable kind still holds the documented kind after f.kind is overwritten, so it is
    // the one to read from here on.
    f.kind = JIARF;
    f.lafld = 6;
    f.logical = kind;
  } else if (std::sscanf(size.c_str(), "%d x %d characters", &n, &l) == 2) {
    // "10 x 72 characters" arrives here as n = 10 and l = 72: ten texts in lafld, each of 72
    // characters in lsfld.
    f.lafld = n;
    f.lsfld = l;
  } else if (std::sscanf(size.c_str(), "%d %15s", &n, unit) == 2) {
    (std::string(unit) == "characters" ? f.lsfld : f.lafld) = n;
  } else {
    // What reaches this branch has no leading number. Any word other than these two is a misspelt
    // size in kSchema and is reported instead of passing silently as a scalar.
    EXPECT_TRUE(size == "scalar" || size == "variable") << size;
  }
  return f;
}

// Turns kSchema into tables by a single pass over its lines. A field line is added to the table
// read last, so the text must begin with a table line and keep each field below its own table.
std::vector<Table> expectedSchema() {
  std::vector<Table> tables;
  std::stringstream in{std::string(kSchema)};
  for (std::string line; std::getline(in, line);) {
    // The raw string starts with a line break, so the first line read is empty. It has to be
    // skipped before line.front() is used, which is undefined on an empty string.
    if (trim(line).empty()) continue;
    const std::vector<std::string> p = splitBars(line);
    // Indentation alone tells the two kinds of line apart: a line that starts with a blank is a
    // field, any other a table. A field line that lost its indent would be read as a table.
    if (line.front() != ' ') {
      EXPECT_EQ(p.size(), 2u) << line;
      tables.push_back({p[0], p[1], {}});
    } else {
      EXPECT_EQ(p.size(), 4u) << line;
      // expectedField reads up to p[3], so a line with another number of parts is reported above
      // and then left out. The table then has a field too few, and expectSame reports that also.
      if (p.size() == 4) tables.back().fields.push_back(expectedField(p));
    }
  }
  return tables;
}

// Reads text that the database keeps packed, four characters to a word, starting at the given
// word. Names take 4 words, or 16 characters, and description texts 18 words, or 72. The buffer
// must have its full length before the call, as FText refers to the characters of s and the
// unpacked text lands there.
std::string unpacked(int word, int nwords) {
  std::string s(static_cast<std::size_t>(4 * nwords), ' ');
  dsUnpackAt(FText(s), word, nwords);
  return std::string(trimmedView(s));
}

// The tables of the current directory, in the order of their numbers,
// without those named in `skip`.
std::vector<Table> storedSchema(const std::vector<std::string>& skip) {
  // EXPECT checks are used throughout because the function returns a value. A table that fails one
  // is still collected, so that the comparison with the documented schema can show what else
  // differs.
  std::vector<Table> tables;
  // Table numbers start at 1 and the upper bound is included. Slots whose code is not JAPPL are
  // passed over, so numbers may be missing without disturbing the order of the result.
  for (int t = 1; t <= dsHdr(ds::dhMXTAB); ++t) {
    if (dsTab(t, ds::tICODE) != JAPPL) continue;
    // The descriptor of table t begins kWwtab words times t beyond the table offset. The constants
    // ds::tNMTAB and ds::tTEXT are positions counted from that base.
    const int base = dsW(ds::cOFTAB) + ds::kWwtab * t;
    Table table{unpacked(base + ds::tNMTAB, 4), unpacked(base + ds::tTEXT, 18), {}};
    // The test stands before the checks on state and record count, so those apply to the tables
    // under test alone and not to the ones that the fixture lists as present beforehand.
    if (std::find(skip.begin(), skip.end(), table.name) != skip.end()) continue;
    EXPECT_EQ(dsTab(t, ds::tINIST), JINIT) << table.name;
    // Starting from -1 keeps a count that was not written from looking like an empty table.
    int nrec = -1;
    DSNREC(t, nrec);
    EXPECT_EQ(nrec, 0) << table.name << " is not empty";
    // The fields form a chain: tIFFLD gives the first and fINFLD the next. The walk ends at a
    // number below 1 or at a field whose fIDTBF names another table. The number is tested first,
    // so dsFld is not asked for a field below 1.
    for (int f = dsTab(t, ds::tIFFLD); f >= 1 && dsFld(f, ds::fIDTBF) == t;
         f = dsFld(f, ds::fINFLD)) {
      // Fields are laid out like tables, with their own offset and width, so the packed name and
      // text are found from this base while the integer entries are read through dsFld.
      const int fbase = dsW(ds::cOFFLD) + ds::kWwfld * f;
      Field field;
      field.name = unpacked(fbase + ds::fNMFLD, 4);
      field.kind = dsFld(f, ds::fKDFLD);
      field.lafld = dsFld(f, ds::fLAFLD);
      field.lsfld = dsFld(f, ds::fLSFLD);
      field.lblck = dsFld(f, ds::fLBLCK);
      // fIKTAB holds a number, not a flag. Only its presence is compared, since the number itself
      // is not part of the documented schema.
      field.keyTable = dsFld(f, ds::fIKTAB) >= 1;
      field.text = unpacked(fbase + ds::fTEXT, 18);
      int idtab = 0, idfld = 0, st = 0;
      // The logical kind comes from the name dictionary by way of this call, which writes it
      // straight into the field. The descriptor alone shows a dynamic array as JIARF, so without
      // the lookup a dynamic real and a dynamic integer array would look alike.
      DEDIGT(field.name, idtab, idfld, field.logical, st);
      EXPECT_EQ(st, 0) << field.name << " is not in the name dictionary";
      // The dictionary must lead back to the very field the chain has reached; a name that
      // resolves to another field number is caught here even if the two descriptions agree.
      EXPECT_EQ(idfld, f) << field.name;
      table.fields.push_back(field);
    }
    tables.push_back(table);
  }
  return tables;
}

// Tables and fields are compared by position, so a change of order fails as well as a change of
// content.
void expectSame(const std::vector<Table>& stored, const std::vector<Table>& expected) {
  // Equal sizes are a precondition of the indexing below, hence ASSERT. It leaves this function
  // only, not the test that called it.
  ASSERT_EQ(stored.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Table& s = stored[i];
    const Table& e = expected[i];
    EXPECT_EQ(s.name, e.name) << "table " << i + 1;
    EXPECT_EQ(s.text, e.text) << e.name;
    // A table with a different number of fields ends the comparison here, and the tables after it
    // are not looked at. Differences within fields use EXPECT and are all listed in one run.
    ASSERT_EQ(s.fields.size(), e.fields.size()) << e.name;
    for (std::size_t k = 0; k < e.fields.size(); ++k) EXPECT_EQ(s.fields[k], e.fields[k]);
  }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SchemaTest : public ResultsDbTest {};

TEST_F(SchemaTest, NewDatabaseHoldsTheTwentyEightTablesAsDocumented) {
  newResultsDatabase(false);
  const std::vector<Table> expected = expectedSchema();
  // Checks the parsed list itself before it serves as the measure, so a table line lost from
  // kSchema is told apart from a table missing in the database.
  ASSERT_EQ(expected.size(), 28u);
  EXPECT_TRUE(messageLog().shown.empty()) << "the database reported an error";
  // As the file holds them for a later session.
  closeDatabase(true);
  reopenDatabase();
  // tablesBefore_ names the tables to leave out, so that what remains can match the 28 by
  // position.
  expectSame(storedSchema(tablesBefore_), expected);
}

TEST_F(SchemaTest, BodyDataSetHoldsNineteenTablesAsDocumented) {
  newResultsDatabase();
  newBodyDataSet(2, "SHIP");
  EXPECT_TRUE(messageLog().shown.empty()) << "the database reported an error";
  std::vector<Table> expected;
  for (const Table& t : expectedSchema()) {
    // kSchema describes the tables of the whole schema; only those named in kBodyTables are wanted
    // for a body data set.
    if (std::find(kBodyTables.begin(), kBodyTables.end(), t.name) != kBodyTables.end())
      expected.push_back(t);
  }
  // In the order of definition, FUN last.
  std::vector<Table> ordered;
  // With the names in the outer loop, kBodyTables decides the order, whatever the order in
  // kSchema. A name without an entry there adds nothing, so 18 tables instead of 19 would be
  // expected and the size check in expectSame would fail.
  for (const std::string& name : kBodyTables) {
    for (const Table& t : expected)
      if (t.name == name) ordered.push_back(t);
  }
  closeDatabase(true);
  reopenDatabase();
  // The number 2 is the one given to newBodyDataSet above. storedSchema reads the current
  // directory, so the body's directory has to be opened again after the database is.
  openDirectory(2, JOLDRW, "");
  int st = 0;
  // Both calls come after the directory is opened and before storedSchema, whose DEDIGT lookups
  // must return the field numbers of the directory that is now open.
  DEDIDT(st);
  DEDYDT(st);
  // The body's directory has its own list of tables to leave out, distinct from the tablesBefore_
  // used for the new database.
  expectSame(storedSchema(bodyTablesBefore_), ordered);
}

TEST(DirectionKey, RoundsHalvesAwayFromZeroInSinglePrecision) {
  // The keys follow 36000 + 100 * degrees, rounded: -90 gives 36000 - 9000 = 27000, and 15.004
  // gives 37500.4 and so 37500. The case 0.005 depends on the precision: as a float it lies just
  // under 0.005, yet in single precision the product rounds to exactly 0.5 and the key is 36001.
  // Carried in double precision it would stay below the half and give 36000.
  const struct {
    float degrees;
    int key;
  } cases[] = {
      {0.0f, 36000},   {-90.0f, 27000}, {360.0f, 72000},  {0.004f, 36000},
      {0.005f, 36001}, {15.0f, 37500},  {15.004f, 37500}, {15.005f, 37501},
  };
  for (const auto& c : cases) EXPECT_EQ(DIRKEY(c.degrees), c.key) << c.degrees;
}

}  // namespace
}  // namespace wr::test

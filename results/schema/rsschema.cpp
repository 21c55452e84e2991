// results/schema/rsschema.cpp: the definers of the result tables, the
// collecting routines, the direction key and the shared blocks.
#include "results/schema/rsschema.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// One field as it is defined: name "TAB.FLD", kind (for a dynamic array its
// logical kind JIARD, JRARD or JCARD), array length and text length
// (JNONE where they do not apply), description text.
struct FieldDef {
  // The part before the dot is the table's name. forEachRowOfType builds the type field's name
  // from the first four characters, so a table to be listed by type must call that field TYP.
  std::string_view name;
  // Decides which database call defines the field and whether it gets key arguments. The kind
  // repeated in the description text has no effect.
  int kind;
  // Passed on for fields defined through DSFLD only; a dynamic array is defined without any
  // length.
  int arrayLength;
  int textLength;
  std::string_view text;
};

// fields is a view of one of the arrays below, which last as long as the program, so a TableDef
// owns nothing and can be constant.
struct TableDef {
  std::string_view name;
  std::string_view text;
  std::span<const FieldDef> fields;
};

// Width to which both table names and field names are padded before they go to the database.
constexpr int kNameLength = 16;
constexpr int kTextLength = 72;
// Given to DSFLD for key fields only; the other kinds pass JNONE in its place.
constexpr int kKeyBlock = 1000;

// Only the three kinds ending in D count as dynamic here. JIARV and JRARV also carry no length in
// the tables below, but they are defined through DSFLD like ordinary fields.
bool isDynamic(int kind) { return kind == JIARD || kind == JRARD || kind == JCARD; }
bool isKey(int kind) { return kind == JCKEY || kind == JIKEY; }

// Defines the table and its fields in the current directory. The statuses
// of the database calls are not examined: the database reports its errors.
void defineTable(const TableDef& t, int& status) {
  // Nothing further down changes it, so every definer hands back 0.
  status = 0;
  int idtab = 0;
  // The table is created before its fields. idtab is not passed on: what ties a field to its table
  // in the calls below is the prefix of the field's name.
  DSTAB(idtab, padded(t.name, kNameLength), JINIT, padded(t.text, kTextLength));
  // The order of rows in the array is the order of definition, so moving a row changes the layout
  // of newly created tables.
  for (const FieldDef& f : t.fields) {
    const std::string name = padded(f.name, kNameLength);
    const std::string text = padded(f.text, kTextLength);
    int idfld = 0;
    if (isDynamic(f.kind)) {
      DEDYNF(idfld, name, f.kind, text);
    } else {
      // SUP.NAM, a key, goes out with iktab 0, lblck 1000, no array length and text length 16.
      // SUP.TXT goes out with JNONE for the first three and text length 72.
      int iktab = isKey(f.kind) ? 0 : JNONE;
      const int lblck = isKey(f.kind) ? kKeyBlock : JNONE;
      DSFLD(idfld, name, f.kind, iktab, lblck, f.arrayLength, f.textLength, text);
    }
  }
}

// ---- the tables, fields in definition order ----

constexpr FieldDef kSupFields[] = {
    {"SUP.NAM", JCKEY, JNONE, 16, "Superelement name (JCKEY)"},
    {"SUP.TYP", JIKEY, JNONE, JNONE, "Superelement type (JIKEY)"},
    {"SUP.IDX", JIVAR, JNONE, JNONE, "Superelement index (JIVAR)"},
    {"SUP.TXT", JCVAF, JNONE, 72, "Superelement text (JCVAF)"},
    {"SUP.HIE", JIVAR, JNONE, JNONE, "Superelement hierarchy reference number (JIVAR)"},
    {"SUP.DDS", JIVAR, JNONE, JNONE, "Superelement DS directory JIVAR"},
    {"SUP.DAT", JCVAF, JNONE, 72, "Superelement data (JCVAF)"},
    {"SUP.RIF", JIVAR, JNONE, JNONE, "Results Interface file number (JIVAR)"},
};
// The key is an integer index. RIF.NAM is plain text here, unlike the NAM fields of kind JCKEY
// whose key index the name lister walks.
constexpr FieldDef kRifFields[] = {
    {"RIF.IDX", JIKEY, JNONE, JNONE, "Results file index (JIKEY)"},
    {"RIF.PRF", JCVAF, JNONE, 72, "Results Interface File prefix (JCVAF)"},
    {"RIF.NAM", JCVAF, JNONE, 72, "Results Interface File name (JCVAF)"},
    {"RIF.DAT", JCVAF, JNONE, 72, "Results Interface File date (JCVAF)"},
};
// BOD.PNM and BOD.PAR have the same length, 31, which gives each parameter value a place for its
// name. Change the two lengths together.
constexpr FieldDef kBodFields[] = {
    {"BOD.NAM", JCKEY, JNONE, 16, "Body characteristics name (JCKEY)"},
    {"BOD.TXT", JCVAF, JNONE, 72, "Body characteristics text (JCVAF)"},
    {"BOD.DAT", JCAFF, 10, 72, "Date records (JCAFF)"},
    {"BOD.TEX", JCAFF, 10, 72, "Text records (JCAFF)"},
    {"BOD.PNM", JCAFF, 31, 72, "Names of parameters (JCAFF)"},
    {"BOD.PAR", JRARF, 31, JNONE, "Body characteristics parameters (JRARF)"},
};
// Control rows, found by name. LTC.LTD holds the addresses of the LTD rows with the values, so one
// response can have several data rows.
constexpr FieldDef kLtcFields[] = {
    {"LTC.NAM", JCKEY, JNONE, 8, "Long Term Response name (JCKEY)"},
    {"LTC.TXT", JCAFF, 3, 72, "Long Term Response text (JCAFF)"},
    {"LTC.TYP", JCVAF, JNONE, 16, "Long Term Response type (JCVAF)"},
    {"LTC.DIR", JRARD, JNONE, JNONE, "Long Term Response wave directions (JRARD)"},
    {"LTC.FWS", JRARD, JNONE, JNONE, "Long Term Response forward speeds (JRARD)"},
    {"LTC.LTD", JIARD, JNONE, JNONE, "Long Term Response data record addresses (JIARD)"},
};
// No key field: a row is reached by the address kept in LTC.LTD, and losing that address means
// losing the way to the row. The other data tables without a key work in the same manner.
constexpr FieldDef kLtdFields[] = {
    {"LTD.PAR", JRARD, JNONE, JNONE, "Long Term Response parameters (JRARD)"},
    {"LTD.QJF", JRARD, JNONE, JNONE, "Long Term Response probabilities (JRARD)"},
    {"LTD.XDM", JRARD, JNONE, JNONE, "Long Term Response values (JRARD)"},
};
// MAC.MAD holds the addresses of the MAD rows that carry the matrices.
constexpr FieldDef kMacFields[] = {
    {"MAC.NAM", JCKEY, JNONE, 8, "Global matrix name (JCKEY)"},
    {"MAC.TXT", JCAFF, 2, 72, "Global matrix text (JCAFF)"},
    {"MAC.PAR", JRARF, 8, JNONE, "Global matrix parameters (JRARF)"},
    {"MAC.FRQ", JRARD, JNONE, JNONE, "Frequencies or wave directions (JRARD)"},
    {"MAC.MAD", JIARD, JNONE, JNONE, "Global matrix data record addresses (JIARD)"},
};
// The values are a dynamic array, so matrices of different sizes fit in one table; MAD.DIM holds
// the two dimensions needed to read them.
constexpr FieldDef kMadFields[] = {
    {"MAD.DIM", JIARF, 2, JNONE, "Global matrices dimension (JIARF)"},
    {"MAD.MAT", JRARD, JNONE, JNONE, "Global matrix values (JRARD)"},
};
// There is no TYP field, so listing SPP.NAM with a non-blank type finds no rows. RSLNAM sorts the
// names of this table after listing them.
constexpr FieldDef kSppFields[] = {
    {"SPP.NAM", JCKEY, JNONE, 8, "Specific point name (JCKEY)"},
    {"SPP.TXT", JCVAF, JNONE, 72, "Specific point text (JCVAF)"},
    {"SPP.PAR", JRARF, 3, JNONE, "Specific point coordinates (JRARF)"},
};
// Same layout as SPP, but RSLNAM does not sort RMP.NAM: its names come as the lister gives them.
constexpr FieldDef kRmpFields[] = {
    {"RMP.NAM", JCKEY, JNONE, 8, "Specific point name (JCKEY)"},
    {"RMP.TXT", JCVAF, JNONE, 72, "Specific point text (JCVAF)"},
    {"RMP.PAR", JRARF, 3, JNONE, "Relative motion point coordinates (JRARF)"},
};
constexpr FieldDef kTicFields[] = {
    {"TIC.NAM", JCKEY, JNONE, 8, "Specific point name (JCKEY)"},
    {"TIC.IAR", JIARV, JNONE, JNONE, "Time domain control integer data (JIARV)"},
    {"TIC.RAR", JRARV, JNONE, JNONE, "Time domain control real data (JRARV)"},
};
// TRC.TYP holds the response kinds by which RSLNAM groups the names. Its 16 characters are just
// enough for the longest of them, such as "EXCITATION-FORCE", and RSCTYP reads the same length, so
// a longer kind would need both changed.
constexpr FieldDef kTrcFields[] = {
    {"TRC.NAM", JCKEY, JNONE, 8, "Transfer function name (JCKEY)"},
    {"TRC.TXT", JCAFF, 3, 72, "Transfer function text (JCAFF)"},
    {"TRC.TYP", JCVAF, JNONE, 16, "Transfer function type (JCVAF)"},
    {"TRC.CPX", JIVAR, JNONE, JNONE, "Transfer function complex flag (JIVAR)"},
    {"TRC.DEP", JRVAR, JNONE, JNONE, "Transfer function water depth (JRVAR)"},
    {"TRC.DIR", JRARD, JNONE, JNONE, "Transfer function wave directions (JRARD)"},
    {"TRC.FWS", JRARD, JNONE, JNONE, "Transfer function forward speeds (JRARD)"},
    {"TRC.TFD", JIARD, JNONE, JNONE, "Transfer function data record addresses (JIARD)"},
};
// Reached through the addresses in TRC.TFD. Real and imaginary values are separate arrays beside
// the frequencies.
constexpr FieldDef kTrdFields[] = {
    {"TRD.FRQ", JRARD, JNONE, JNONE, "Transfer function frequency (JRARD)"},
    {"TRD.REA", JRARD, JNONE, JNONE, "Transfer function real values (JRARD)"},
    {"TRD.IMA", JRARD, JNONE, JNONE, "Transfer function imaginary values (JRARD)"},
};
// Like TRC, but with two wave direction lists, DI1 and DI2, in place of one. 2TC.TYP holds the
// kinds that RSLNAM selects with "DIF" and "SUM"; "QTF-DIF-VELOCITY" fills its 16 characters.
constexpr FieldDef k2tcFields[] = {
    {"2TC.NAM", JCKEY, JNONE, 8, "Second order transfer function name (JCKEY)"},
    {"2TC.TXT", JCAFF, 3, 72, "Second order transfer function text (JCAFF)"},
    {"2TC.TYP", JCVAF, JNONE, 16, "Second order transfer function type (JCVAF)"},
    {"2TC.CPX", JIVAR, JNONE, JNONE, "Second order transfer function complex flag (JIVAR)"},
    {"2TC.DEP", JRVAR, JNONE, JNONE, "Second order transfer function water depth (JRVAR)"},
    {"2TC.DI1", JRARD, JNONE, JNONE, "Second order transfer function wave dir. 1 (JRARD)"},
    {"2TC.DI2", JRARD, JNONE, JNONE, "Second order transfer function wave dir. 2 (JRARD)"},
    {"2TC.FWS", JRARD, JNONE, JNONE, "Second order transfer function forward speeds (JRARD)"},
    {"2TC.TFD", JIARD, JNONE, JNONE, "Second order transfer function data rec. addr. (JIARD)"},
};
// Reached through the addresses in 2TC.TFD. Two frequency arrays are kept because a second order
// value depends on a pair of frequencies.
constexpr FieldDef k2tdFields[] = {
    {"2TD.FR1", JRARD, JNONE, JNONE, "Second order transfer function frequency 1 (JRARD)"},
    {"2TD.FR2", JRARD, JNONE, JNONE, "Second order transfer function frequency 2 (JRARD)"},
    {"2TD.REA", JRARD, JNONE, JNONE, "Second order transfer function real values (JRARD)"},
    {"2TD.IMA", JRARD, JNONE, JNONE, "Second order transfer function imag. values (JRARD)"},
};
// WAC.WAD holds the addresses of the WAD rows; the lists here describe the directions and response
// variables those values belong to.
constexpr FieldDef kWacFields[] = {
    {"WAC.NAM", JCKEY, JNONE, 8, "Workability Analysis name (JCKEY)"},
    {"WAC.TXT", JCVAF, JNONE, 72, "Workability Analysis text (JCVAF)"},
    {"WAC.DIR", JRARD, JNONE, JNONE, "Wave directions used (JRARD)"},
    {"WAC.SCA", JCARD, JNONE, JNONE, "Scatter diagrams assign to each directions (JCARD)"},
    {"WAC.OCC", JRARD, JNONE, JNONE, "Total nubmer of occrurencies"},
    {"WAC.RVA", JCARD, JNONE, JNONE, "Workability Analysis response variables (JCARD)"},
    {"WAC.RMS", JRARD, JNONE, JNONE, "Workability Analysis allowable level (JRARD)"},
    {"WAC.WAD", JIARD, JNONE, JNONE, "Workability Analysis data record addresses (JIARD)"},
};
constexpr FieldDef kWadFields[] = {
    {"WAD.WAM", JRARD, JNONE, JNONE, "Workability Analysis values (JRARD)"},
};
constexpr FieldDef kFacFields[] = {
    {"FAC.NAM", JCKEY, JNONE, 8, "Long term fatigue name (JCKEY)"},
    {"FAC.TXT", JCVAF, JNONE, 72, "Long term fatigue text (JCVAF)"},
    {"FAC.SNC", JCVAF, JNONE, 16, "SN curve used in long term fatigue (JCVAF)"},
    {"FAC.TDM", JRARD, JNONE, JNONE, "Long term fatigue total damage (JRVAR)"},
    {"FAC.DIR", JRARD, JNONE, JNONE, "Wave directions used (JRARD)"},
    {"FAC.FWS", JRARD, JNONE, JNONE, "Forwards speeds used (JRARD)"},
    {"FAC.SCA", JCARD, JNONE, JNONE, "Scatter diagrams assign to each directions (JCARD)"},
    {"FAC.PRO", JRARD, JNONE, JNONE, "Wave direction probability (JRARD)"},
    {"FAC.SDM", JRARD, JNONE, JNONE, "Damage for each wave direction (JRARD)"},
    {"FAC.FAD", JIARD, JNONE, JNONE, "Long term fatigue data record addresses (JIARD)"},
};
constexpr FieldDef kFadFields[] = {
    {"FAD.HSV", JRARD, JNONE, JNONE, "Significant wave height values (JRARD)"},
    {"FAD.TZV", JRARD, JNONE, JNONE, "Zero up-crossing period values (JRARD)"},
    {"FAD.OCC", JRARD, JNONE, JNONE, "Number of occurences in each cell (JRARD)"},
    {"FAD.PDM", JRARD, JNONE, JNONE, "Long term partial fatigue damage (JRARD)"},
};
// SPD.HS has only two characters after the dot; it is padded to the common name length like the
// rest and must be looked up under exactly this name.
constexpr FieldDef kSpdFields[] = {
    {"SPD.NAM", JCKEY, JNONE, 8, "Speed-reduction curve name (JCKEY)"},
    {"SPD.TXT", JCAFF, 3, 72, "Speed-reduction curve text (JCAFF)"},
    {"SPD.HS", JRARD, JNONE, JNONE, "speed-reduction curve frequency (JRARD)"},
    {"SPD.FRO", JRARD, JNONE, JNONE, "speed-reduction curve real values (JRARD)"},
};
constexpr FieldDef kSpcFields[] = {
    {"SPC.NAM", JCKEY, JNONE, 8, "speed-reduction curve name (JCKEY)"},
    {"SPC.DIR", JRARD, JNONE, JNONE, "speed-reduction curve wave directions (JRARD)"},
};
// FUN.TYP is what the lister compares with its type; rows listed under the exact type "WAV-SPC"
// come back sorted by name.
constexpr FieldDef kFunFields[] = {
    {"FUN.NAM", JCKEY, JNONE, 8, "Function name (JCKEY)"},
    {"FUN.TXT", JCAFF, 3, 72, "Function text (JCAFF)"},
    {"FUN.TYP", JCVAF, JNONE, 16, "Function type (JCVAF)"},
    {"FUN.SCL", JIARF, 2, JNONE, "Axes scale (JIARF)"},
    {"FUN.PAR", JRARV, JNONE, JNONE, "Function parameters (JRARV)"},
    {"FUN.FRQ", JRARD, JNONE, JNONE, "Function abscissa values (JRARD)"},
    {"FUN.AMP", JRARD, JNONE, JNONE, "Function ordinate values (JRARD)"},
};
// Keyed by an integer direction, with the angle itself beside it as a real in FWD.ANG. FWD.STA has
// the 8 characters of the key WST.NAM.
constexpr FieldDef kFwdFields[] = {
    {"FWD.DIR", JIKEY, JNONE, JNONE, "Frequency wave direction (JIKEY)"},
    {"FWD.TXT", JCVAF, JNONE, 72, "Frequency wave direction text (JCVAF)"},
    {"FWD.ANG", JRVAR, JNONE, JNONE, "Frequency wave direction angle (JRVAR)"},
    {"FWD.PRB", JRVAR, JNONE, JNONE, "Frequency wave direction probability (JRVAR)"},
    {"FWD.STA", JCVAF, JNONE, 8, "Wave statistics (JCVAF)"},
    {"FWD.OMG", JRARV, JNONE, JNONE, "List of angular frequencies (JRARV)"},
    {"FWD.RES", JIARV, JNONE, JNONE, "List of result cases (JIARV)"},
};
// The key has 16 characters, not the 8 of most named tables here; FAC.SNC must stay as long as
// this.
constexpr FieldDef kSncFields[] = {
    {"SNC.NAM", JCKEY, JNONE, 16, "S-N curve name (JCKEY)"},
    {"SNC.TXT", JCVAF, JNONE, 72, "S-N curve text (JCVAF)"},
    {"SNC.TYP", JCVAF, JNONE, 72, "S-N curve type (JCVAF)"},
    {"SNC.OPT", JCAFF, 2, 72, "S-N curve options (JCAFF)"},
    {"SNC.PAR", JRARF, 10, JNONE, "S-N curve parameters (JRARF)"},
    {"SNC.THI", JRARF, 3, JNONE, "S-N thickness correction parameters (JRARF)"},
    {"SNC.UTS", JIVAR, JNONE, JNONE, "S-N curve units index (JIVAR)"},
    {"SNC.SLK", JRVAR, JNONE, JNONE, "Standard deviation of log(K0) (JRVAR)"},
};
// HSI, TZI, PRB, SPC and SPR are separate arrays with one entry for each sea state, so entry i of
// each belongs to the same state and they have to be kept in step.
constexpr FieldDef kWstFields[] = {
    {"WST.NAM", JCKEY, JNONE, 8, "Wave statistics name (JCKEY)"},
    {"WST.TXT", JCVAF, JNONE, 72, "Wave statistics text (JCVAF)"},
    {"WST.TYP", JCVAF, JNONE, 72, "Wave statistics type (JCVAF)"},
    {"WST.PAR", JRARV, JNONE, JNONE, "Wave statistics parameters (JRARV)"},
    {"WST.HSI", JRARD, JNONE, JNONE, "Hs value (JRARD)"},
    {"WST.TZI", JRARD, JNONE, JNONE, "Tz value (JRARD)"},
    {"WST.PRB", JRARD, JNONE, JNONE, "Probability of occurence of ith seastate (JRARD)"},
    {"WST.SPC", JCARD, JNONE, JNONE, "Spectrum shape of ith seastate (JCARD)"},
    {"WST.SPR", JCARD, JNONE, JNONE, "Spectrum shape of ith seastate (JCARD)"},
    {"WST.ASP", JCVAF, JNONE, 72, "Spectrum of all parameter scatter (JCVAF)"},
    {"WST.INP", JCVAF, JNONE, 72, "Input type of scatter (JCVAF)"},
};
// DWC.WFD holds the addresses of the DWF rows; its suffix is not the spelling of that table's
// name.
constexpr FieldDef kDwcFields[] = {
    {"DWC.NAM", JCKEY, JNONE, 8, "Directional wave spectrum name (JCKEY)"},
    {"DWC.TYP", JCVAF, JNONE, 16, "Directional wave spectrum type (JCVAF)"},
    {"DWC.TXT", JCAFF, 3, 72, "Directional wave spectrum text (JCAFF)"},
    {"DWC.SCL", JIARF, 2, JNONE, "Axes scale (JIARF)"},
    {"DWC.PAR", JRARV, JNONE, JNONE, "Function parameters (JRARV)"},
    {"DWC.DIR", JRARD, JNONE, JNONE, "Wave spectrum directions (JRARD)"},
    {"DWC.WFD", JIARD, JNONE, JNONE, "Function data record addresses (JIARD)"},
};
constexpr FieldDef kDwfFields[] = {
    {"DWF.FRQ", JRARD, JNONE, JNONE, "Directional wavespectrum frequency values (JRARD)"},
    {"DWF.DNS", JRARD, JNONE, JNONE, "Directional wavespectrum density values (JRARD)"},
};
// RSADTB takes the presence of EQD.NAM as the sign that this table exists, so a new name for the
// key has to be changed there too.
constexpr FieldDef kEqdFields[] = {
    {"EQD.NAM", JCKEY, JNONE, 8, "Earthquake global direction (JCKEY)"},
    {"EQD.DMP", JCVAF, JNONE, 8, "Earthquake damping function name (JCVAF)"},
    {"EQD.SPC", JCVAF, JNONE, 8, "Earthquake spectrum name (JCVAF)"},
    {"EQD.SCL", JRVAR, JNONE, JNONE, "Earthquake spectrum scale factor (JRVAR)"},
};
constexpr FieldDef kDwdFields[] = {
    {"DWD.DIR", JIKEY, JNONE, JNONE, "Deterministic wave direction (JIKEY)"},
    {"DWD.ANG", JRVAR, JNONE, JNONE, "Deterministic wave direction angle (JRVAR)"},
    {"DWD.DIS", JCVAF, JNONE, 72, "Distribution of individual wave heights (JCVAF)"},
    {"DWD.HGT", JRARD, JNONE, JNONE, "Individual wave heights (JRARD)"},
    {"DWD.OCC", JRARD, JNONE, JNONE, "Number of waves of at most each height (JRARD)"},
};

// The number of fields comes from the array itself, so a new row there needs no change here. It
// reaches newly defined tables only: RSADTB adds whole tables and does not extend one that already
// exists.
constexpr TableDef kSup{"SUP", "Superelement table name is SUP", kSupFields};
constexpr TableDef kRif{"RIF", "Results Interface file table name is RIF", kRifFields};
constexpr TableDef kBod{"BOD", "Body characteristics table name is BOD", kBodFields};
constexpr TableDef kLtc{"LTC", "Long Term Response table name is LTC", kLtcFields};
constexpr TableDef kLtd{"LTD", "Long Term response Data table name is LTD", kLtdFields};
constexpr TableDef kMac{"MAC", "Global matrix control data table name is MAC", kMacFields};
constexpr TableDef kMad{"MAD", "Global matrices data table name is MAD", kMadFields};
constexpr TableDef kSpp{"SPP", "Specific point table name is SPP", kSppFields};
constexpr TableDef kRmp{"RMP", "Specific point table name is RMP", kRmpFields};
constexpr TableDef kTic{"TIC", "Time domain control data table name is TIC", kTicFields};
constexpr TableDef kTrc{"TRC", "Transfer function table name is TRC", kTrcFields};
constexpr TableDef kTrd{"TRD", "Transfer function data table name is TRD", kTrdFields};
constexpr TableDef k2tc{"2TC", "Second order transfer function table name is 2TC", k2tcFields};
constexpr TableDef k2td{"2TD", "Second order transfer function data table name is 2TD", k2tdFields};
constexpr TableDef kWac{"WAC", "Workability Analysis table name is WAC", kWacFields};
constexpr TableDef kWad{"WAD", "Workability Analysis Data table name is WAD", kWadFields};
constexpr TableDef kFac{"FAC", "Long term fatigue table name is FAC", kFacFields};
constexpr TableDef kFad{"FAD", "Long term fatigue data table name is FAD", kFadFields};
constexpr TableDef kSpd{"SPD", "speed-reduction curve data table name is SPD", kSpdFields};
constexpr TableDef kSpc{"SPC", "speed-reduction curve table name is SPC", kSpcFields};
constexpr TableDef kFun{"FUN", "Function table name is FUN", kFunFields};
constexpr TableDef kFwd{"FWD", "Frequency wave direction table name is FWD", kFwdFields};
constexpr TableDef kSnc{"SNC", "S-N curve table name is SNC", kSncFields};
constexpr TableDef kWst{"WST", "Wave statistics table name is WST", kWstFields};
constexpr TableDef kDwc{"DWC", "Directional wave spectrum table name is DWC", kDwcFields};
constexpr TableDef kDwf{"DWF", "Directional wavespectrum data table name is DWF", kDwfFields};
constexpr TableDef kEqd{"EQD", "Earthquake direction table name is EQD", kEqdFields};
constexpr TableDef kDwd{"DWD", "Deterministic wave direction table name is DWD", kDwdFields};

struct SharedBlocks {
  RsWork work;
  int dbuni = 0;
};

// One object for the whole program, built at the first call, so its users do not depend on the
// order in which static objects are set up.
SharedBlocks& blocks() {
  static SharedBlocks b;
  return b;
}

}  // namespace

// Returns the block itself and not a copy, so what one caller writes the next one reads.
RsWork& RSWORK() { return blocks().work; }
// Assignable through the reference. It is 0 until it is set, and RSSDIR passes its value to the
// database, so it has to hold the file's unit before a data set is selected.
int& RSDBUN() { return blocks().dbuni; }

// The key is hundredths of a degree after a shift by 360, which keeps it positive for angles above
// -360. 0 gives 36000, 22.5 gives 38250 and -30 gives 33000. Angles are not reduced to one turn:
// 330 gives 69000, a different key from that of -30.
int DIRKEY(float degrees) {
  // Each step rounded to single precision, as the key has always been made.
  const float turned = 360.0f + degrees;
  // Kept as a separate float step: one expression in double could round to a neighbouring key,
  // which would not match a key made this way.
  const float scaled = turned * 100.0f;
  // Rounds to the nearest whole number, so a product that falls just below one in single precision
  // does not lose a hundredth. Angles less than a hundredth of a degree apart can share a key.
  return static_cast<int>(std::lround(scaled));
}

// The definers share one signature so that the collecting routines below can hold them as function
// pointers. Each defines its table in whatever directory is current at the call.
void RSDSUP(int& status) { defineTable(kSup, status); }
void RSDRIF(int& status) { defineTable(kRif, status); }
void RSDBOD(int& status) { defineTable(kBod, status); }
void RSDLTC(int& status) { defineTable(kLtc, status); }
void RSDLTD(int& status) { defineTable(kLtd, status); }
void RSDMAC(int& status) { defineTable(kMac, status); }
void RSDMAD(int& status) { defineTable(kMad, status); }
void RSDSPP(int& status) { defineTable(kSpp, status); }
void RSDRMP(int& status) { defineTable(kRmp, status); }
void RSDTIC(int& status) { defineTable(kTic, status); }
void RSDTRC(int& status) { defineTable(kTrc, status); }
void RSDTRD(int& status) { defineTable(kTrd, status); }
void RSD2TC(int& status) { defineTable(k2tc, status); }
void RSD2TD(int& status) { defineTable(k2td, status); }
void RSDWAC(int& status) { defineTable(kWac, status); }
void RSDWAD(int& status) { defineTable(kWad, status); }
void RSDFAC(int& status) { defineTable(kFac, status); }
void RSDFAD(int& status) { defineTable(kFad, status); }
void RSDSPD(int& status) { defineTable(kSpd, status); }
void RSDSPC(int& status) { defineTable(kSpc, status); }
void RSDFUN(int& status) { defineTable(kFun, status); }
void RSDFWD(int& status) { defineTable(kFwd, status); }
void RSDSNC(int& status) { defineTable(kSnc, status); }
void RSDWST(int& status) { defineTable(kWst, status); }
void RSDDWC(int& status) { defineTable(kDwc, status); }
void RSDDWF(int& status) { defineTable(kDwf, status); }
void RSDEQD(int& status) { defineTable(kEqd, status); }
void RSDDWD(int& status) { defineTable(kDwd, status); }

// Defines the 18 tables from BOD to SPC. SUP, RIF and the eight tables from FUN to DWD are left
// out and come only with RSINTB.
void RSDBTB(int& status) {
  // Each definer overwrites status, so a value from one would not outlast the next. A data table
  // is defined in the same run as the control table that holds its addresses.
  for (auto* definer : {RSDBOD, RSDLTC, RSDLTD, RSDMAC, RSDMAD, RSDSPP, RSDRMP, RSDTIC, RSDTRC,
                        RSDTRD, RSD2TC, RSD2TD, RSDWAC, RSDWAD, RSDFAC, RSDFAD, RSDSPD, RSDSPC})
    definer(status);
  status = 0;
}

// Defines all 28 tables: SUP and RIF, the 18 of RSDBTB and the eight below. The caller chooses the
// directory beforehand; the data-set routines look for SUP in directory 1.
void RSINTB(int& status) {
  RSDSUP(status);
  RSDRIF(status);
  RSDBTB(status);
  // EQD and DWD are also in the list of RSADTB, which supplies them to a directory that lacks
  // them.
  for (auto* definer : {RSDFUN, RSDFWD, RSDSNC, RSDWST, RSDDWC, RSDDWF, RSDEQD, RSDDWD}) definer(status);
  status = 0;
}

// Adds EQD and DWD where they are not yet defined; a second call finds both and changes nothing.
// The look-ups and definers work in the current directory and dbuni goes only to DSDIRU, so the
// caller must have the wanted directory of that same file current.
void RSADTB(int dbuni, int& status) {
  status = 0;
  // Remembers whether anything was defined, so that a directory that already has both tables is
  // left without the update calls at the end.
  bool added = false;
  using Definer = void (*)(int&);
  // Each table is judged by its key field alone: if the key is known, the table is left as it is,
  // whatever other fields it has. A further table needs its key name and definer added here.
  for (const auto& [key, definer] : {std::pair<const char*, Definer>{"EQD.NAM", RSDEQD}, {"DWD.DIR", RSDDWD}}) {
    int idtab = 0, idfld = 0, kind = 0, st = 0;
    // The result goes into st and not into status, because an unknown field is the expected case
    // here and must not reach the caller as an error.
    DEDIGT(key, idtab, idfld, kind, st);
    if (st == 0) continue;
    definer(status);
    added = true;
  }
  if (!added) return;
  // Reached only after a table was added. From here on status is that of the database calls: a
  // failure of DSDIRU is returned and DEDCID is then not called.
  DSDIRU(dbuni, 1, 0, std::string(72, ' '), status);
  if (status == 0) DEDCID(status);
}

// Assigns new contents to the same object, so references obtained earlier from RSWORK and RSDBUN
// stay valid and see the initial values.
void resetResultsSchemaForTest() { blocks() = SharedBlocks{}; }

}  // namespace wr

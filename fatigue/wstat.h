// fatigue/wstat.h: the wave statistics record: what the module keeps in a
// row of table WST (common data set), the field identifiers of WST and of
// the function table FUN that its writers use, the pieces every writer
// shares (class counts, the cell arrays, the shape-function rows) and the
// one read accessor EFWSGT.
//
// A row holds NAM (8, key), TXT (72), TYP (a kind code below), PAR (a
// variable-length real array fixed at creation), the sea states as the
// dynamic arrays HSI (Hs, m), TZI (the period, s: Tz, T1 or Tp by kind), PRB
// (probabilities as fractions), SPC and SPR (8-character names of the
// spectrum shape and the spreading function of each sea state, rows of FUN
// or "NONE"), ASP (spectrum model of an all-parameter diagram) and INP (how
// the third column was entered). The four scatter kinds hold n sea states in
// all five arrays and PAR = (number of Hs classes, number of period classes,
// total of the third column); "NORDENSTROM" holds no sea states, PAR of 215
// values and one SPC and SPR element.
//
// State block: the field identifiers of WST and FUN, resolved on first use
// in a directory that has the tables; resetWstatForTest().
// Units: metres and seconds as entered; probabilities as fractions.
// Statuses: EFWSGT 0 done, -1 no wave statistics of that name, -2 the row
// holds no sea states (a Nordenstrom model), -3 the diagram does not fit
// the caller's room (more classes than its lists or matrix hold, or more
// than 625 sea states). No messages.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace wr {

inline constexpr int kWsNameLength = 8;
inline constexpr int kWsTextLength = 72;
inline constexpr int kWsMaxCells = 625;           // sea states of a diagram
inline constexpr int kWsScatterPar = 3;           // PAR of the scatter kinds
inline constexpr int kWsNordenstromPar = 215;     // PAR of "NORDENSTROM"
inline constexpr int kWsShapePar = 4;             // FUN.PAR of a shape row
inline constexpr float kWsClassTolerance = 0.001f;

// Kind codes (WST.TYP).
inline constexpr std::string_view kWsScatter = "SCATTER";
inline constexpr std::string_view kWsIssc = "ISSC-SCATTER";
inline constexpr std::string_view kWsHsTp = "HSTP-SCATTER";
inline constexpr std::string_view kWsAllParam = "ALL-PARAM-SCATTER";
inline constexpr std::string_view kWsNordenstrom = "NORDENSTROM";

// Names of FUN rows the sea states refer to, and their types.
inline constexpr std::string_view kWsPmShape = "PDPM1";  // "WAV-SHA-PM"
inline constexpr std::string_view kWsTorsShape = "PDTS";  // "WAV-SHA-TORS"
inline constexpr std::string_view kWsIsscShape = "PDIS";  // "WAV-SHA-ISSC"
inline constexpr std::string_view kWsOchiPrefix = "PDOH";  // + number, "WAV-SHA-OCHIHUBB"
inline constexpr std::string_view kWsNoSpreading = "NONE";
inline constexpr std::string_view kWsPmType = "WAV-SHA-PM";
inline constexpr std::string_view kWsTorsType = "WAV-SHA-TORS";
inline constexpr std::string_view kWsIsscType = "WAV-SHA-ISSC";
inline constexpr std::string_view kWsOchiType = "WAV-SHA-OCHIHUBB";

// The built-in diagrams, which the editor does not change.
inline constexpr std::string_view kWsNorthAtlantic = "HLX-NA";
inline constexpr std::string_view kWsWorldWide = "HLX-WW";

struct WstFields {
  int table = -1;  // <= 0: not resolved
  int nam = 0, txt = 0, typ = 0, par = 0, hsi = 0, tzi = 0, prb = 0, spc = 0, spr = 0, asp = 0,
      inp = 0;
};
struct FunFields {
  int table = -1;
  int nam = 0, typ = 0, par = 0;
};
// The identifiers, looked up in the current directory unless known;
// nullptr when the table is not in its dictionary.
const WstFields* wstFields();
const FunFields* funFields();

// The row of that name (cut or blank-padded to 8); JNOADR when none.
int wsFindRow(std::string_view name);
// The FUN row of that name; JNOADR when none (or no FUN table).
int wsFindFunction(std::string_view name);

// Number of distinct values: the first value opens the list, each further
// value joins it unless a listed value lies within 0.001 of it (a
// difference of exactly 0.001 is the same value). 0 for no values.
int wsClassCount(std::span<const float> values);

// A wave statistics as a writer stores it. Empty optional texts are not
// written; typeLength is the width the kind code is written with (16 by
// the built-in diagrams and the import, 17 by the editor).
struct WsRecord {
  std::string name;
  std::string text;
  std::string type;
  int typeLength = 16;
  std::string input;     // INP, written with 20 characters when not empty
  std::string spectrum;  // ASP, written with 20 characters when not empty
  std::vector<float> par;
  std::vector<float> hs, period, prb;
  std::vector<std::string> spc, spr;  // one per sea state (or one each)
};

// A new WST row whose PAR holds npar values; JNOADR and a non-zero status
// when the database cannot make it.
int wsNewRow(int npar, int& status);
// The error that the wave statistics name could not be stored, with the
// database status (severity 2).
void wsReportNotEstablished(std::string_view name, int status);
// Writes the record into the row: NAM, TXT, TYP, INP and ASP (when given),
// PAR (as many values as the row has room for), and the sea-state arrays,
// each replaced by exactly the values given.
void wsWriteRow(int iarec, const WsRecord& r);
// Reads the sea-state arrays of a row (at most max values each).
void wsReadCells(int iarec, int max, std::vector<float>& hs, std::vector<float>& period,
                 std::vector<float>& prb);
// Replaces a text array of the row (SPC or SPR field) by the names.
void wsWriteNames(int iarec, int idfld, const std::vector<std::string>& names);
// Reads n names of a text array of the row (SPC or SPR field).
std::vector<std::string> wsReadNames(int iarec, int idfld, int n);

// A new "SCATTER" row (the code written with 16 characters) of sea states
// given as probabilities: PAR = (number of Hs classes, number of Tz
// classes, total), every sea state naming "PDPM1" and "NONE". The row, or
// JNOADR and a non-zero status when the database cannot make it.
int wsStoreScatter(std::string_view name, std::string_view text, std::vector<float> hs,
                   std::vector<float> tz, std::vector<float> prb, float total, int& status);

// Creates the FUN row of a spectrum shape (PAR of 4 values, only NAM and
// TYP written) unless a row of that name exists.
void wsEnsureShape(std::string_view name, std::string_view type);

// Whether the FUN row is an Ochi-Hubble shape row (the shape of one cell
// of an all-parameter diagram, which that diagram owns).
bool wsIsOchiRow(int iarec);
// The spectrum-shape names that the WST rows other than `except` (JNOADR:
// all rows) name in their SPC, gathered in one pass over the table.
std::unordered_set<std::string> wsShapesNamedByOthers(int except);
// Deletes the FUN row of that name, when there is one.
void wsDeleteFunction(std::string_view name);
// Deletes the Ochi-Hubble rows among the shapes that no WST row names any
// more; shared shape rows of other types stay.
void wsDeleteUnnamedOchiRows(const std::vector<std::string>& shapes);

// Calls the hook "WSSNEW" with the name (nothing is registered under it).
void wsCallNewHook(std::string_view name);

// Gets a scatter diagram as ascending class values and a probability
// matrix: hs[0 .. nhs-1], tz[0 .. ntz-1] and prob[i + ld * j] for Hs class
// i and period class j (0-based), set to the probability of the last sea
// state that falls into the cell within the tolerances; cells no sea state
// falls into are not written. Room: nhs at most min(ld, hs.size()), ntz at
// most tz.size(), and ld * ntz at most prob.size(); otherwise status -3
// and both counts 0.
void EFWSGT(std::string_view name, int ld, float tolHs, float tolTz, int& nhs,
            std::span<float> hs, int& ntz, std::span<float> tz, std::span<float> prob,
            int& status);

// For tests: identifiers forgotten.
void resetWstatForTest();

}  // namespace wr

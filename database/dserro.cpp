// database/dserro.cpp: DSERRO, the one error report of the DS database.
//
// A report is up to seven lines of 79 characters: a class line and the
// fixed texts of the error number, whose "$" fields take the values in
// order. Each line goes to the message module as one information line.
// Information and description errors return to the caller; programming
// and internal errors write the dump, the lines, save and close every
// DATABASE file, write the walk-back and end the program with exit code 1.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/iostxt.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/ds_internal.h"

namespace wr {

namespace {

// Texts start at offset 18, which leaves 61 characters for each; a longer file name or status text
// is cut to that.
constexpr int kLineLength = 79;
// One class line plus the six texts that an ErrorText can hold.
constexpr int kMaxLines = 7;
constexpr int kTextColumn = 18;  // 0-based: texts begin in column 19

// Placeholders of texts that come from the call.
constexpr const char* kName = "\x01";    // the file name (text argument)
// dsErrorLines recognises these placeholders by comparing pointers, not contents. A table entry
// must therefore use the constant itself; the same characters typed as a literal need not match
// and would be printed as text.
constexpr const char* kStatus = "\x02";  // the system's text for values[0]
constexpr const char* kParam = "\x03";   // "Illegal value of " + text argument

// Texts that are not given stay null, and the first null ends the report. The class decides the
// header, the line on which the texts begin and whether DSERRO returns.
struct ErrorText {
  int code;
  char cls;  // I information, T table, F field, P programming, X internal
  std::array<const char*, 6> lines;
};

// Each run of "$" is one number field and its length is the width of the field. The values in a
// dsErr call must come in the order in which the runs are read, line by line and left to right.
constexpr const char* kDirLine = "DIRECTORY DBUNI = $$$$$$$$ and IDDIR = $$$$$$$$";
constexpr const char* kRangeTab = "IDTAB = $$$$$$$$ is out of range 1 to $$$$$$$$";
constexpr const char* kRangeFld = "IDFLD = $$$$$$$$ is out of range 1 to $$$$$$$$";
constexpr const char* kTabRec = "IDTAB = $$$$$$$$ and IAREC = $$$$$$$$$$$$";
constexpr const char* kTabFld = "IDTAB = $$$$$$$$ and IDFLD = $$$$$$$$";
constexpr const char* kInput = "Input length = $$$$$$$$ is out of range $ to $$$$$$$$";
constexpr const char* kBytes = "Initialization value = $$$$ and compiled value = $$$$";
constexpr const char* kNewOld = "New value $$$$$$$$ =/ $$$$$$$$ Old value";
constexpr const char* kFailOpen = "Failed to OPEN DATABASE file";

// The same condition can stand under two numbers with different classes, which lets the caller
// choose the outcome: -31 and -36 share one text, but -31 returns to the caller and -36 ends the
// program. findText takes the first entry with a matching number, so a number used twice would
// hide the later entry.
const ErrorText kTexts[] = {
    {-2, 'X', {"Incorrect computed goto branching or", "other error which should not occur"}},
    {-3, 'X', {"Addressing error  $$$$$$$$$$$$  $$$$$$$$$$$$"}},
    {-4, 'X',
     {"Illegal value of parameter JNALLO = $$$$",
      "JNALLO*JNBYIN is not divisible by JNBYRE and JNBYDP",
      "JNBYIN = $$$$    JNBYRE = $$$$    JNBYDP = $$$$"}},
    {-6, 'X', {"JLNPAG has to be dividable by JLNFRC", "JLNPAG = $$$$$$$$ and JLNFRC = $$$$$$$$"}},
    {-9, 'I',
     {"Failed to ALLOCATE space", "Requested RECORD size = $$$$$$$$$$$$ would exceed",
      "max. DIRECTORY size MSDIR = $$$$$$$$$$$$ integer words"}},
    {-10, 'I',
     {"Failed to ALLOCATE space", "Insufficient contiguous FREE PAGES in DS COMMON block",
      "Size of requested area = $$$$$$$$$$$$ integer words"}},
    {-11, 'I', {kFailOpen, kName, kStatus}},
    {-12, 'I', {"Failed to ALLOCATE DISC SPACE for DATABASE file", kName, kStatus}},
    {-13, 'I', {"Failed to READ from DATABASE file", kName, kStatus}},
    {-14, 'I', {"Failed to WRITE to DATABASE file", kName, kStatus}},
    {-15, 'I', {"Failed to CLOSE DATABASE file", kName, kStatus}},
    {-16, 'I', {kFailOpen, kName, "File is not a DATABASE file created by DS"}},
    {-17, 'I',
     {kFailOpen, kName, "DATABASE file has to be converted",
      "DATABASE file version = $$$$$$  DS version = $$$$$$"}},
    {-18, 'I',
     {kFailOpen, kName, "Illegal parameter value in DATABASE file",
      "Parameter:  NBYIN  NBYRE  NBYDP  NALLO  NGBTS  LNPAG",
      "DATABASE:   $$$$$  $$$$$  $$$$$  $$$$$  $$$$$  $$$$$",
      "Required:   $$$$$  $$$$$  $$$$$  $$$$$  $$$$$  $$$$$"}},
    {-19, 'I',
     {"DATABASE file", kName, "has previously NOT BEEN CLOSED properly",
      "DATABASE file may be incorrect or incomplete",
      "No. times opened = $$$$$$ and closed = $$$$$$"}},
    {-20, 'P', {"SIZIA = $$$$$$$$$$$$ is too large", "room of DS COMMON block = $$$$$$$$$$$$"}},
    {-21, 'P', {"Number of bytes per INTEGER do not correspond", kBytes}},
    {-22, 'P', {"Number of bytes per REAL do not correspond", kBytes}},
    {-23, 'P', {"Number of bytes per DOUBLE PRECISION do not correspond", kBytes}},
    {-24, 'P', {"MCDIR = $$$$$$$$ has to be positive"}},
    {-25, 'P',
     {"MCDIR = $$$$$$$$ is too large", "Size of DS COMMON block control table = $$$$$$$$$$$$",
      "would exceeds size of DS COMMON block = $$$$$$$$$$$$"}},
    {-26, 'P', {"MXDIR = $$$$$$$$ has to be positive"}},
    {-27, 'P', {"Illegal value of xxSTAT = $$$$"}},
    {-28, 'P', {"DBUNI = $$$$$$$$ has to be positive"}},
    {-29, 'P', {"DBUNI = $$$$$$$$ is already in use"}},
    {-30, 'P', {"Illegal value of PARAM = $$$$"}},
    {-31, 'T', {kRangeTab}},
    {-32, 'T', {"IDTAB = $$$$$$$$ has already been defined"}},
    {-33, 'T', {"IDTAB = $$$$$$$$ is undefined"}},
    {-34, 'T', {"Illegal value of INIST = $$$$$$$$", "IDTAB = $$$$$$$$"}},
    {-35, 'T', {kParam, kNewOld, "IDTAB = $$$$$$$$"}},
    {-36, 'P', {kRangeTab}},
    {-37, 'P', {"IDTAB = $$$$$$$$ is undefined"}},
    {-38, 'P', {"Illegal value of JSORT = $$$$$$$$"}},
    {-39, 'P',
     {"Illegal value of MSDIR = $$$$$$$$$$$$", "is greater than 2**(8*JNBYIN-JNGBTS-1)",
      "JNBYIN = $$$$    JNGBTS = $$$$"}},
    {-40, 'P', {"Record $$$$$$$$$$ Page $$$$$$$$ is not available"}},
    {-41, 'P', {kRangeFld}},
    {-42, 'P', {"IDFLD = $$$$$$$$ is undefined"}},
    {-44, 'F', {"\"CALL DSTAB\" before \"CALL DSFLD\""}},
    {-45, 'F', {"Illegal value of KDFLD = $$$$$$$$", "IDFLD = $$$$$$$$"}},
    {-46, 'F',
     {"Illegal value of LBLCK = $$$$$$$$ < 2", "IDFLD = $$$$$$$$ is \"KEY\" or \"dynamic\" kind"}},
    {-47, 'F',
     {"Illegal value of IKTAB = $$$$$$$$ =/ JNONE",
      "IDFLD = $$$$$$$$ is not \"KEY\" or \"dynamic\" kind"}},
    {-48, 'F',
     {"Illegal value of LBLCK = $$$$$$$$ =/ JNONE",
      "IDFLD = $$$$$$$$ is not \"KEY\" or \"dynamic\" kind"}},
    {-49, 'F',
     {"Illegal value of LAFLD = $$$$$$$$ < 1", "IDFLD = $$$$$$$$ is \"fixed length array\" kind"}},
    {-50, 'F',
     {"Illegal value of LAFLD = $$$$$$$$ =/ JNONE",
      "IDFLD = $$$$$$$$ is not \"fixed length array\" kind"}},
    {-51, 'F',
     {"LSFLD = $$$$$$$$ is out of range 1 to $$$$$$$$",
      "IDFLD = $$$$$$$$ is \"character string KEY\" kind"}},
    {-52, 'F',
     {"Illegal value of LSFLD = $$$$$$$$ < 1",
      "IDFLD = $$$$$$$$ is \"fixed length character\" kind"}},
    {-53, 'F',
     {"Illegal value of LSFLD = $$$$$$$$ =/ JNONE",
      "IDFLD = $$$$$$$$ is not \"fixed length character\" kind"}},
    {-54, 'F', {kParam, kNewOld, "IDFLD = $$$$$$$$"}},
    {-55, 'F', {kRangeFld}},
    {-56, 'F', {"IDFLD = $$$$$$$$ has already been defined"}},
    {-57, 'F', {"IDFLD = $$$$$$$$ is undefined"}},
    {-59, 'F', {"Variable length FIELD must be last in TABLE", "Detected at IDFLD = $$$$$$$$"}},
    {-60, 'I',
     {"$$$$$$ TABLE and FIELD description errors detected",
      "DIRECTORY DBUNI = $$$$$$$$ and IDDIR = $$$$$$$$ CLOSED"}},
    {-61, 'P', {kDirLine, "DIRECTORY ALREADY defined on DATABASE file"}},
    {-62, 'P', {kDirLine, "IDDIR = $$$$$$$$ is out of range 1 to $$$$$$$$"}},
    {-63, 'P', {kDirLine, "DIRECTORY NOT defined on DATABASE file"}},
    {-64, 'P',
     {"Creating DIRECTORY DBUNI = $$$$$$$$ and IDDIR = $$$$$$$$",
      "Too many DIRECTORIES in COMMON maximum is $$$$$$$$"}},
    {-65, 'P', {"No DIRECTORY to be processed", "on DATABASE file DBUNI = $$$$$$$$"}},
    {-66, 'P', {kDirLine, "DIRECTORY is already OPEN"}},
    {-67, 'P', {kDirLine, "DIRECTORY is NOT OPEN"}},
    {-69, 'P', {"Sorry - DIRECTORY copying not implemented"}},
    {-71, 'P', {"No current DIRECTORY", "Use \"CALL DSDIRO\" or \"CALL DSDIRC\" first"}},
    {-72, 'P', {"IAREC = $$$$$$$$$$$$$$$$ is out of range"}},
    {-74, 'P', {"Attempt to access deleted RECORD", kTabRec}},
    {-75, 'P', {"No RECORD with this address", kTabRec}},
    {-76, 'P',
     {"IDTAB = $$$$$$$$ and IAREC = $$$$$$$$$$$$ mismatch",
      "RECORD at given address has IDTAB = $$$$$$$$"}},
    {-81, 'P', {"Use \"CALL DSRECV\"", "IDTAB = $$$$$$$$ is \"variable length\" kind"}},
    {-82, 'P', {"Use \"CALL DSRECN\"", "IDTAB = $$$$$$$$ is \"fixed length\" kind"}},
    {-83, 'P', {"IDFLD = $$$$$$$$ is not \"variable length\" kind"}},
    {-84, 'P', {"IDFLD = $$$$$$$$ does not belong to IDTAB = $$$$$$"}},
    {-85, 'P', {"Illegal value of ASZFLD($$) = $$$$$$$$", "IDFLD = $$$$$$$$"}},
    {-86, 'P', {"$$$$ is incorrect value of NVFLD - should be $$$$"}},
    {-87, 'P', {"IDFLD = $$$$$$$$ is repeated", "in location $$ and $$ of AIDFLD array"}},
    {-89, 'P', {"Illegal value of JDIRCT = $$$$$$$$"}},
    {-90, 'P', {"Illegal value of JKSIGN = $$$$$$$$"}},
    {-91, 'P', {"IXKEY = $$$$$$$$ is out of range 1 to $$$$$$$$", "IDTAB = $$$$$$$$"}},
    {-92, 'P', {"IDFLD = $$$$$$$$ is not a KEY"}},
    {-93, 'P', {"IDFLD = $$$$$$$$ is not an integer KEY"}},
    {-94, 'P', {"IDFLD = $$$$$$$$ is not a character KEY"}},
    {-95, 'P', {"IDFLD = $$$$$$$$ is not an integer array KEY"}},
    {-96, 'P',
     {"Length of used character KEY variable = $$$$$$$$",
      "is less than declared character KEY length = $$$$$$$$", kTabFld}},
    {-97, 'P',
     {"Length of used integer KEY array = $$$$$$$$ is",
      "less than declared integer KEY array length = $$$$$$$$", kTabFld}},
    {-98, 'P', {"KEY IDFLD = $$$$$$$$ is not sorted"}},
    {-101, 'P', {"\"CALL DSXXXX\" is illegal"}},
    {-102, 'P', {"Entry point $$$$", "Illegal value of JXXX = $$$$$$$$"}},
    {-103, 'P',
     {"Argument of entry point = $$$$ is of wrong kind", "IDFLD = $$$$$$$$ cannot be accessed"}},
    {-104, 'P', {"Illegal array length", kInput, kTabFld}},
    {-105, 'P',
     {"IDFLD = $$$$$$$$ lies beyond the end of the record", kTabRec,
      "The record was made before the field was added to its table"}},
    {-106, 'P', {"Illegal character string length", kInput, kTabFld}},
    {-110, 'P',
     {"FIELD kind = $$$$$$$$ is not implemented", "IDFLD = $$$$$$$$ cannot be accessed"}},
};

// Returns null for a number that is not in the table; the callers then treat it as class X.
const ErrorText* findText(int code) {
  for (const auto& e : kTexts) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

// Information reports do not name the routine. Their header is 16 characters long and so fits
// before column 19, where the first text begins on the same line.
std::string header(char cls, std::string_view routine) {
  switch (cls) {
    case 'I':
      return "%DS--------INFO:";
    case 'T':
      return "%DS--------ERROR: TABLE description ERROR detected in " + std::string(routine);
    case 'F':
      return "%DS--------ERROR: FIELD description ERROR detected in " + std::string(routine);
    case 'P':
      return "%DS--------FATAL: PROGRAMMING ERROR detected in " + std::string(routine);
    default:
      return "%DS--------FATAL: INTERNAL DS ERROR detected in " + std::string(routine);
  }
}

// These two classes make DSERRO end the program, so code after a dsErr call with such a number
// does not run.
bool isFatal(char cls) { return cls == 'P' || cls == 'X'; }

char classOf(int code) {
  const ErrorText* e = findText(code);
  return e ? e->cls : 'X';
}

// A text supplied by the caller wins. Next, -1 or -3 while reading (-13) is worded as an empty or
// incomplete file, and other statuses go to IOSTXT. With no values at all the status counts as 0.
std::string statusLine(int code, std::span<const int> values, std::string_view statusText) {
  if (!statusText.empty()) return std::string(statusText);
  const int ios = values.empty() ? 0 : values[0];
  if (code == -13 && (ios == -1 || ios == -3)) return "DATABASE file is empty or incomplete";
  std::string t(72, ' ');
  IOSTXT(ios, t);
  return std::string(trimmedView(t));
}

// Writes the report's lines to the message module.
void writeLines(const std::vector<std::string>& lines) {
  for (const auto& l : lines) {
    MSGPUT(l);
    MSGUSE(0);
  }
}

}  // namespace

// Builds the report without writing it. The texts are laid out first, the number fields are filled
// next, and the header goes into the first line last.
std::vector<std::string> dsErrorLines(int code, std::string_view routine,
                                      std::span<const int> values, std::string_view text,
                                      std::string_view statusText) {
  const ErrorText* e = findText(code);
  // An unknown number gets a stand-by entry of class X, and its values are replaced by the number
  // itself, so that the single field shows which number was passed. Both objects are locals of the
  // function because e and values refer to them until the end.
  ErrorText unknown{code, 'X', {"Illegal error number = $$$$"}};
  std::array<int, 1> unknownValue{code};
  if (e == nullptr) {
    e = &unknown;
    values = unknownValue;
  }
  // The lines start as 79 blanks so that text can be put in at offset 18; replace would throw on a
  // string shorter than that.
  std::vector<std::string> lines(kMaxLines, std::string(kLineLength, ' '));
  std::vector<bool> fillable(kMaxLines, false);
  int n = 1;                       // lines in use
  // An information text shares the first line with its header. The other headers are longer and
  // need that line to themselves, so their texts begin on the second.
  int next = e->cls == 'I' ? 0 : 1;  // line of the next text
  for (const char* t : e->lines) {
    if (t == nullptr || next >= kMaxLines) break;
    std::string s;
    bool fields = false;
    if (t == kName) {
      s = std::string(trimmedView(text));
    } else if (t == kStatus) {
      s = statusLine(code, values, statusText);
    } else if (t == kParam) {
      s = "Illegal value of " + std::string(trimmedView(text));
    } else {
      s = t;
      // Number fields are looked for in the table's own texts alone, so a "$" in a file name, a
      // status text or a parameter name stays as it is.
      fields = true;
    }
    std::string& line = lines[static_cast<std::size_t>(next)];
    const std::size_t room = static_cast<std::size_t>(kLineLength - kTextColumn);
    // As many blanks are taken out as characters are put in, at most 61, so the line keeps its
    // length of 79. A file name of 70 characters loses its last 9.
    line.replace(static_cast<std::size_t>(kTextColumn), std::min(room, s.size()), s, 0, room);
    fillable[static_cast<std::size_t>(next)] = fields;
    ++next;
    n = std::max(n, next);
  }
  // The "$" fields, in reading order, take the values.
  std::size_t li = 0;
  // The line and column carry over from one value to the next, so each value takes the first field
  // after the one just filled. For -36, the values 12 and 10 go to the IDTAB field and then to the
  // upper limit.
  std::size_t col = 0;
  // For -11 to -15 the first value is the input/output status, which statusLine has already put
  // into words, so it must not take a number field.
  const bool hasIoStatus = code <= -11 && code >= -15;
  for (std::size_t v = hasIoStatus ? 1 : 0; v < values.size(); ++v) {
    bool placed = false;
    while (li < static_cast<std::size_t>(n) && !placed) {
      std::string& line = lines[li];
      const std::size_t start = fillable[li] ? line.find('$', col) : std::string::npos;
      if (start == std::string::npos) {
        ++li;
        col = 0;
        continue;
      }
      // The run of "$" gives the field, and NUMFLD is passed its first and last columns counted
      // from 1. In "IDTAB = $$$$$$$$" the run starts at offset 26 and ends before offset 34, which
      // gives columns 27 to 34.
      std::size_t end = start;
      while (end < line.size() && line[end] == '$') ++end;
      NUMFLD(line, static_cast<int>(start) + 1, static_cast<int>(end), values[v]);
      col = end;
      placed = true;
    }
    // Values left over when the fields run out are dropped. With too few values, the remaining
    // fields keep their "$" signs.
    if (!placed) break;
  }
  const std::string h = header(e->cls, routine);
  std::string& first = lines[0];
  // The information header covers just the blanks before the text. Another header has the line to
  // itself and is cut at 79 characters if the routine name is long.
  if (e->cls == 'I') {
    first.replace(0, h.size(), h);
  } else {
    first.replace(0, std::min(h.size(), first.size()), h, 0, first.size());
  }
  lines.resize(static_cast<std::size_t>(n));
  return lines;
}

// Classes I, T and F come back to the caller once the lines are written; P and X run on to ENDPRG.
// The location argument is not used.
void DSERRO(int code, std::string_view routine, int /*location*/, std::span<const int> values,
            std::string_view text, std::string_view statusText) {
  const char cls = findText(code) ? classOf(code) : 'X';
  const std::vector<std::string> lines = dsErrorLines(code, routine, values, text, statusText);
  if (!isFatal(cls)) {
    writeLines(lines);
    return;
  }
  // The program ends: its last lines are shown even where a caller holds
  // plain messages back.
  MSGLVL("RESET", 0);
  DsState& st = dsState();
  // The dump and the closing of the files below use DS routines that may themselves report a fatal
  // error. That second report finds the guard set, skips both steps, writes its lines and ends the
  // program, where it would otherwise start the same sequence again.
  if (st.fatalGuard) {
    MSGPUT("%DS--------FATAL: Recursive CALL DSERRO");
    MSGUSE(5);
    writeLines(lines);
    WALK();
    ENDPRG(1);
  }
  // Must be set before the dump, the first step that can lead back here.
  st.fatalGuard = true;
  // The dump first, then the lines; then every DATABASE file is saved and
  // closed by the report itself, so the program-end action is taken off.
  DSIDMP(st.initialised ? dsW(ds::cIDUNI) : 0, 0);
  writeLines(lines);
  dsRemoveStopAction();
  // Before initialisation the dump writes nothing and the closing step is left out. The status is
  // not looked at, as the program ends with code 1 either way.
  if (st.initialised) {
    int status = 0;
    DSDBFS(0, 0, status);
  }
  WALK();
  ENDPRG(1);
}

// The span points into the initializer list, whose elements last until this call has returned.
// DSERRO may use the values during the call but must not keep the span.
void dsErr(int code, std::string_view routine, std::initializer_list<int> values,
           std::string_view text, std::string_view statusText) {
  DSERRO(code, routine, 0, std::span<const int>(values.begin(), values.size()), text,
         statusText);
}

}  // namespace wr

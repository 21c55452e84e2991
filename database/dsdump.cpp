// database/dsdump.cpp: the DS dump: parameters, block control table, page frames, directories.
//
// DSIDMP writes the dump of the DS state (after a fatal error, or when no
// page frames can be had) to "dsdump.dmp" on a unit of its own, or to an
// open unit given negated; DSIDMS writes one section of it for the current
// directory. The dump reads the block without bringing pages in or
// changing anything but the current directory, which it restores.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/banner.h"
#include "common/files.h"
#include "common/iostxt.h"
#include "common/text_helpers.h"
#include "database/ds_internal.h"
#include "platform/record_io.h"

namespace wr {

void DSIDMS(int unit, int section);

namespace {

// Writes the lines of one dump; after the first failed write it writes
// nothing more and remembers the status.
class DumpWriter {
 public:
  explicit DumpWriter(int unit) : unit_(unit) {}
  bool ok() const { return status_ == 0; }
  int status() const { return status_; }
  // Once a write has failed, later calls return at once and the first failing status is kept for
  // the report in DSIDMS. The section loops test ok() so that they stop early as well.
  void line(std::string_view text) {
    if (status_ != 0) return;
    status_ = rio::writeLine(unit_, trimmedView(text));
  }
  // Being a member function, it counts the hidden object as argument 1, so the format is argument
  // 2 and the values start at 3. A line longer than 511 characters is cut by vsnprintf and cannot
  // overrun the buffer.
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char buf[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    line(buf);
  }
  // A heading and its underline, after an empty line.
  void heading(std::string_view title) {
    line("");
    std::string text(1, ' ');
    text.append(title);
    line(text);
    text.assign(1, ' ');
    text.append(title.size(), '-');
    line(text);
  }

 private:
  int unit_;
  int status_ = 0;
};

// Each word unpacks to four characters, so 4 words give a 16-character name and 18 words a
// 72-character text. The result is copied into a new string because the trimmed view points into
// the local t.
std::string unpacked(int word, int nwords) {
  std::string t(static_cast<std::size_t>(4 * nwords), ' ');
  dsUnpackAt(t, word, nwords);
  return std::string(trimmedView(t));
}

// Name (16 characters) and text (72) of table t / field f of the current directory.
std::string tableName(int t) { return unpacked(dsW(ds::cOFTAB) + ds::kWwtab * t + ds::tNMTAB, 4); }
std::string tableText(int t) { return unpacked(dsW(ds::cOFTAB) + ds::kWwtab * t + ds::tTEXT, 18); }
std::string fieldName(int f) { return unpacked(dsW(ds::cOFFLD) + ds::kWwfld * f + ds::fNMFLD, 4); }
std::string fieldText(int f) { return unpacked(dsW(ds::cOFFLD) + ds::kWwfld * f + ds::fTEXT, 18); }

// A slot's text takes 20 words, 80 characters, and slots count from 1: slot 1 starts at offset 1
// and slot 2 at offset 21.
std::string slotText(int s) { return unpacked(dsW(ds::cTXDIR) + 20 * s - 19, 20); }

// True when the n words from index first on all lie in the block. With 100 elements, first 91 and
// n 9 pass, as the last index used is 99, while n 10 fails. The sum is taken in long long so that
// a huge length read from a damaged area cannot overflow.
bool inBlock(long long first, long long n) {
  return first >= 1 && n >= 0 && first + n <= static_cast<long long>(dsState().ia.size());
}

// ---- section 1: parameters, control table, frames, directory slots ----

void sectionBlock(DumpWriter& w) {
  char date[12] = {};
  char time[9] = {};
  DATTXT(FText(date, 11));
  // The buffers are one longer than the 11 and 8 characters handed over, and the title takes
  // exactly those counts, so nothing here depends on a terminating zero.
  TIMTXT(FText(time, 8));
  std::string title = "DATA STRUCTURE SYSTEM (DS)   ";
  title.append(date, 11);
  title.append("  ");
  title.append(time, 8);
  w.heading(title);

  w.heading("FORTRAN PARAMETERS");
  const struct {
    const char* name;
    int value;
  } params[] = {
      {"JMXINT", 2147483647}, {"JNBYIN", ds::kJnbyin}, {"JNBYRE", ds::kJnbyre},
      {"JNBYDP", ds::kJnbydp}, {"JNALLO", ds::kJnallo}, {"JNGBTS", ds::kJngbts},
      {"JMXCKY", ds::kJmxcky}, {"JCODEW", ds::kJcodew}, {"JDSVNO", ds::kJdsvno},
      {"JMXPAG", ds::kJmxpag}, {"JLNPAG", ds::kJlnpag}, {"JLNFRC", ds::kJlnfrc},
      {"JSIZIA", ds::kJsizia}, {"JSIZRA", ds::kJsizra}, {"JSIZDA", ds::kJsizda},
      {"MTDIR", ds::kMtdir},   {"WDBCT", ds::kWdbct},   {"WDBDR", ds::kWdbdr},
      {"WCBCT", ds::kWcbct},   {"WDDCT", ds::kWddct},   {"WWTAB", ds::kWwtab},
      {"WWFLD", ds::kWwfld},   {"WWRCA", ds::kWwrca},   {"WWHED", ds::kWwhed},
      {"WWTAL", ds::kWwtal},
  };
  std::string line;
  int n = 0;
  for (const auto& p : params) {
    char item[40];
    std::snprintf(item, sizeof item, " %-7s= %11d    ", p.name, p.value);
    line += item;
    // Three items fill a line. The 25 parameters give eight full lines and leave one item over,
    // which the test after the loop writes; without it the last item would be lost.
    if (++n % 3 == 0) {
      w.line(line);
      line.clear();
    }
  }
  if (!line.empty()) w.line(line);

  w.heading("COMMON BLOCK CONTROL TABLE");
  const struct {
    const char* name;
    int word;
  } control[] = {
      {"SIZIA", ds::cSIZIA}, {"MXPAG", ds::cMXPAG}, {"NOPAG", ds::cNOPAG},
      {"RBPAG", ds::cRBPAG}, {"ACPAG", ds::cACPAG}, {"FLPAG", ds::cFLPAG},
      {"TIMEC", ds::cTIMEC}, {"ICHCK", ds::cICHCK}, {"IEUNI", ds::cIEUNI},
      {"IDUNI", ds::cIDUNI}, {"MCDIR", ds::cMCDIR}, {"NODIR", ds::cNODIR},
      {"CCDIR", ds::cCCDIR}, {"OFDCT", ds::cOFDCT}, {"OFTAB", ds::cOFTAB},
      {"OFFLD", ds::cOFFLD}, {"OFRCA", ds::cOFRCA}, {"OFDBA", ds::cOFDBA},
      {"OFCMA", ds::cOFCMA},
  };
  line.clear();
  n = 0;
  for (const auto& c : control) {
    char item[40];
    std::snprintf(item, sizeof item, " %-7s= %11d    ", c.name, dsW(c.word));
    line += item;
    if (++n % 3 == 0) {
      w.line(line);
      line.clear();
    }
  }
  if (!line.empty()) w.line(line);

  w.heading("PAGES IN COMMON BLOCK");
  w.line("   IDPAG       ALPAG                 CDPAG       FXPAG       TMPAG");
  const int mxpag = dsW(ds::cMXPAG);
  const int mcdir = dsW(ds::cMCDIR);
  for (int f = 0; f < mxpag && w.ok(); ++f) {
    // The owner word encodes the use of the frame. With MCDIR = 10, 3 is a data page of slot 3, -3
    // an administration page of slot 3, -11 the common administration, -12 and below scratch, and
    // 0 a free frame. The test for -(mcdir + 1) must stand before the one for less than -mcdir,
    // which it would also satisfy.
    const int owner = dsFrame(ds::cALPAG, f);
    char meaning[24];
    if (owner == 0) std::snprintf(meaning, sizeof meaning, "FREE");
    else if (owner == -(mcdir + 1)) std::snprintf(meaning, sizeof meaning, "ADM. COMMON");
    else if (owner < -mcdir) std::snprintf(meaning, sizeof meaning, "SCRATCH");
    else if (owner < 0) std::snprintf(meaning, sizeof meaning, "ADM. ICDIR=%d", -owner);
    else std::snprintf(meaning, sizeof meaning, "DATA ICDIR=%d", owner);
    // The sign of this word carries the page state: positive is clean, negative is dirty, and zero
    // means that the frame holds no page.
    const int cd = dsFrame(ds::cCDPAG, f);
    const char* state = cd > 0 ? "CLEAN" : cd < 0 ? "DIRTY" : "FREE";
    w.printf(" %7d %11d %-14s %-5s %11d %11d", f, owner, meaning, state,
             dsFrame(ds::cFXPAG, f), dsFrame(ds::cTMPAG, f));
  }

  w.heading("DIRECTORIES IN COMMON BLOCK");
  w.line("   ICDIR       UNDIR       IDDIR       CMDIR       DBDIR       SZDDT       SZPAV"
         "        MSDIR  TXDIR");
  for (int s = 1; s <= mcdir && w.ok(); ++s) {
    if (dsSlot(ds::cIDDIR, s) == 0) continue;
    // MSDIR is in words; the line shows it converted to pages, rounded up, and then as it stands.
    // With pages of 4096 words, 4096 gives 1 page and 4097 gives 2. Zero or less is shown as 0
    // pages, since the rounding formula would turn 0 into 1.
    const int msdir = dsSlot(ds::cMSDIR, s);
    w.printf(" %7d %11d %11d %11d %11d %11d %11d %12d  %s", s, dsSlot(ds::cUNDIR, s),
             dsSlot(ds::cIDDIR, s), dsSlot(ds::cCMDIR, s), dsSlot(ds::cDBDIR, s),
             dsSlot(ds::cSZDDT, s), msdir > 0 ? (msdir - 1) / ds::kJlnpag + 1 : 0, msdir,
             slotText(s).c_str());
  }
}

// ---- sections 2 to 8: the current directory ----

void sectionDirectory(DumpWriter& w) {
  // Everything here is read through the current slot, so a current directory must exist; DSIDMS
  // checks that before it calls sections 2 to 8.
  const int s = dsCurrentSlot();
  w.heading("DIRECTORY");
  w.printf(" ICDIR  = %11d     UNDIR  = %11d     IDDIR  = %11d", s, dsSlot(ds::cUNDIR, s),
           dsSlot(ds::cIDDIR, s));
  w.printf(" DOSTA  = %11d     XXUNI  = %11d     PMDIR  = %11d", dsSlot(ds::cDOSTA, s),
           dsSlot(ds::cXXUNI, s), dsSlot(ds::cPMDIR, s));
  w.printf(" NEDIR  = %11d     CMDIR  = %11d     DBDIR  = %11d", dsSlot(ds::cNEDIR, s),
           dsSlot(ds::cCMDIR, s), dsSlot(ds::cDBDIR, s));
  w.printf(" SZDDT  = %11d     MSDIR  = %11d     LSTRC  = %11d", dsSlot(ds::cSZDDT, s),
           dsSlot(ds::cMSDIR, s), dsSlot(ds::cLSTRC, s));
  w.printf(" TXDIR  = %s", slotText(s).c_str());
  const int dct = dsW(ds::cOFDCT);
  const struct {
    const char* name;
    int word;
  } times[] = {{"ITIME", ds::dhITIME}, {"CTIME", ds::dhCTIME}, {"WTIME", ds::dhWTIME},
               {"RTIME", ds::dhRTIME}};
  for (const auto& t : times) {
    // Five words unpack to 20 characters, of which the format prints the first 18.
    std::string v(20, ' ');
    dsUnpackAt(v, dct + t.word, 5);
    w.printf(" %-6s = %.18s", t.name, v.c_str());
  }
  w.printf(" MXTAB  = %11d     MXFLD  = %11d     IDTBC  = %11d", dsHdr(ds::dhMXTAB),
           dsHdr(ds::dhMXFLD), dsHdr(ds::dhIDTBC));
  w.printf(" IDFLC  = %11d     SZDIR  = %11d     SDDIR  = %11d", dsHdr(ds::dhIDFLC),
           dsHdr(ds::dhSZDIR), dsHdr(ds::dhSDDIR));
  w.printf(" NDDIR  = %11d     SZMIN  = %11d     MXDEL  = %11d", dsHdr(ds::dhNDDIR),
           dsHdr(ds::dhSZMIN), dsHdr(ds::dhMXDEL));
  w.printf(" IADEL  = %11d", dsHdr(ds::dhIADEL));
}

void sectionTables(DumpWriter& w) {
  w.heading("TABLES TABLE");
  w.line("   IDTAB  NMTAB               INIST   ICODE   ILTAB   IFFLD   IVFLD   NOKEY   IFKEY");
  const int mxtab = dsHdr(ds::dhMXTAB);
  for (int t = 1; t <= mxtab && w.ok(); ++t) {
    // A zero ICODE marks an unused entry, the same test that DSICTB makes, so gaps in the table
    // numbering leave no lines.
    if (dsTab(t, ds::tICODE) == 0) continue;
    w.printf(" %7d  %-16s %8d%8d%8d%8d%8d%8d%8d", t, tableName(t).c_str(), dsTab(t, ds::tINIST),
             dsTab(t, ds::tICODE), dsTab(t, ds::tILTAB), dsTab(t, ds::tIFFLD),
             dsTab(t, ds::tIVFLD), dsTab(t, ds::tNOKEY), dsTab(t, ds::tIFKEY));
  }
}

void sectionFields(DumpWriter& w) {
  w.heading("FIELDS TABLE");
  w.line("   IDFLD  NMFLD               KDFLD   IOFLD   IPFLD   INFLD   IDTBF   LAFLD   LSFLD"
         "   IKTAB   LBLCK");
  const int mxfld = dsHdr(ds::dhMXFLD);
  for (int f = 1; f <= mxfld && w.ok(); ++f) {
    if (dsFld(f, ds::fKDFLD) == 0) continue;
    w.printf(" %7d  %-16s %8d%8d%8d%8d%8d%8d%8d%8d%8d", f, fieldName(f).c_str(),
             dsFld(f, ds::fKDFLD), dsFld(f, ds::fIOFLD), dsFld(f, ds::fIPFLD),
             dsFld(f, ds::fINFLD), dsFld(f, ds::fIDTBF), dsFld(f, ds::fLAFLD),
             dsFld(f, ds::fLSFLD), dsFld(f, ds::fIKTAB), dsFld(f, ds::fLBLCK));
  }
}

void sectionRecordAccess(DumpWriter& w) {
  w.heading("RECORD ACCESS TABLE");
  w.line("   IDTAB  NMTAB                  NOREC       IAFST       IALST       SZREC"
         "       NDREC       NAREC");
  const int mxtab = dsHdr(ds::dhMXTAB);
  for (int t = 1; t <= mxtab && w.ok(); ++t) {
    if (dsTab(t, ds::tICODE) == 0) continue;
    w.printf(" %7d  %-16s %11d %11d %11d %11d %11d %11d", t, tableName(t).c_str(),
             dsRca(t, ds::rNOREC), dsRca(t, ds::rIAFST), dsRca(t, ds::rIALST),
             dsRca(t, ds::rSZREC), dsRca(t, ds::rNDREC), dsRca(t, ds::rNAREC));
  }
  w.heading("RECORD ACCESS TABLE  -  KEY INFORMATION");
  w.line("   IDTAB  NMTAB                  ISKEY       NLEVL       IATBL       IATB2");
  for (int t = 1; t <= mxtab && w.ok(); ++t) {
    // The second list leaves out tables whose ISKEY is -1, besides the undefined ones, so it can
    // be shorter than the first.
    if (dsTab(t, ds::tICODE) == 0 || dsRca(t, ds::rISKEY) == -1) continue;
    w.printf(" %7d  %-16s %11d %11d %11d %11d", t, tableName(t).c_str(), dsRca(t, ds::rISKEY),
             dsRca(t, ds::rNLEVL), dsRca(t, ds::rIATBL), dsRca(t, ds::rIATB2));
  }
}

// What is wrong with the area whose head is at memory index m and whose
// own word number is `word`: blank when it is sound.
const char* areaError(int m, int word) {
  // A head is eight times the word number plus three low bits, negated once the area is deleted.
  // For word 5001, heads from 40008 to 40015 match, with either sign. Zero is refused separately
  // because it would otherwise match word 0. Widening to long long lets llabs take the most
  // negative int.
  const long long head = dsW(m + ds::aHEAD);
  const int len = dsW(m + ds::aLEN);
  if (head == 0 || std::llabs(head) / 8 != word) return "HEAD-ADR";
  if (len < ds::kWwhed + ds::kWwtal) return "ALLO-LEN";
  // The last word of an area repeats its head, sign included. inBlock must come first, since a
  // damaged length would otherwise send the read outside the block.
  if (!inBlock(m, len) || dsW(m + len - 1) != head) return "TAIL-ADR";
  return "";
}

// Blank for a deleted area, whose head is negative, and for a table number that is out of range or
// undefined. The range is tested before dsTab because the number comes from the area itself and
// may hold anything.
std::string ownerName(int head, int table) {
  if (head <= 0 || table < 1 || table > dsHdr(ds::dhMXTAB) || dsTab(table, ds::tICODE) == 0)
    return "";
  return tableName(table);
}

// Walks the array from word 0, where the length of each area leads to the head of the next. It
// reads just the pages already in memory, by way of dsCma, and stops at the first place from which
// it cannot step on.
void sectionAreas(DumpWriter& w) {
  w.heading("VIRTUAL DATA ARRAY");
  w.line("   VIRTUAL INDEX  IARR INDEX       ADDRESS  G  ALLOC LENGTH  TABLE              "
         "PREV ADDRESS  NEXT ADDRESS  ERROR TEXT");
  const long long szdir = dsHdr(ds::dhSZDIR);
  const int npages = dsPageCount();
  long long word = 0;
  while (word < szdir && w.ok()) {
    const int page = static_cast<int>(word / ds::kJlnpag);
    if (page >= npages) break;
    const int start = dsCma(page);
    if (start <= 0) {  // not in memory: the page is skipped whole
      word = static_cast<long long>(page + 1) * ds::kJlnpag;
      continue;
    }
    // The memory index is the start of the page plus the offset within it. With pages of 4096
    // words, word 5001 is offset 905 of page 1; if that page starts at index 20481, the area is at
    // 21386.
    const long long m64 = start + (word - static_cast<long long>(page) * ds::kJlnpag);
    if (m64 < 1 || m64 > dsW(ds::cSIZIA)) break;
    const int m = static_cast<int>(m64);
    if (!inBlock(m, ds::kWwhed)) break;
    const int head = dsW(m + ds::aHEAD);
    const int len = dsW(m + ds::aLEN);
    // Words read from a damaged file may hold any value, the most negative too.
    const long long address = std::llabs(static_cast<long long>(head));
    w.printf(" %15lld %11d %13lld %2lld %13d  %-16s %13d %13d  %s", word, m, address,
             address & 7, len, ownerName(head, dsW(m + ds::aTABLE)).c_str(),
             dsW(m + ds::aPREC), dsW(m + ds::aSUCC), areaError(m, static_cast<int>(word)));
    // The damaged area has been printed by now. The walk ends here because a length of zero would
    // repeat the same area for ever and a negative one would lead backwards.
    if (len < ds::kWwhed + ds::kWwtal) break;
    word += len;
  }
}

void sectionDeleted(DumpWriter& w) {
  w.heading("DELETED AREA LIST");
  w.printf(" IADEL  = %11d     SDDIR  = %11d     NDDIR  = %11d     MXDEL  = %11d",
           dsHdr(ds::dhIADEL), dsHdr(ds::dhSDDIR), dsHdr(ds::dhNDDIR), dsHdr(ds::dhMXDEL));
  w.line("    HEAD ADDRESS  PREC. ADDRESS  SUCC. ADDRESS  TABLE IDENT.  ALLOC. LENGTH"
         "   TAIL ADDRESS  ERROR TEXT");
  const int first = dsHdr(ds::dhIADEL);
  const int ndel = dsHdr(ds::dhNDDIR);
  int a = first;
  // The list is a ring, so the walk ends when a successor leads back to the first area. The count
  // from NDDIR also bounds it, in case damaged links never return to the start; one area is shown
  // even when that count is 0.
  for (int i = 0; a > 0 && i < std::max(ndel, 1) && w.ok(); ++i) {
    const int page = a / 32768;
    if (page >= dsPageCount() || dsCma(page) <= 0) {
      w.printf(" %15d  page not in memory", a);
      break;
    }
    const int word = a / 8;
    const int m = dsCma(page) + (word - ds::kJlnpag * page);
    if (!inBlock(m, ds::kWwhed)) break;
    const int len = dsW(m + ds::aLEN);
    // The tail is read where the length keeps it inside the block; otherwise 0 is printed and
    // areaError supplies the reason.
    const int tail = (len >= 1 && inBlock(m, len)) ? dsW(m + len - 1) : 0;
    w.printf(" %15d %14d %14d %13d %14d %14d  %s", dsW(m + ds::aHEAD), dsW(m + ds::aPREC),
             dsW(m + ds::aSUCC), dsW(m + ds::aTABLE), len, tail, areaError(m, word));
    a = dsW(m + ds::aSUCC);
    if (a == first) break;
  }
}

void sectionNames(DumpWriter& w) {
  w.heading("NAME and DESCRIPTION");
  const int mxfld = dsHdr(ds::dhMXFLD);
  int table = 0;
  for (int f = 1; f <= mxfld && w.ok(); ++f) {
    if (dsFld(f, ds::fKDFLD) == 0) continue;
    const int t = dsFld(f, ds::fIDTBF);
    // A table heading is written whenever the owning table changes from one field to the next.
    // Fields 1 to 4 belonging to tables 3, 3, 4 and 3 thus give the headings 3, 4 and 3. A table
    // without fields does not appear, and an owner number out of range leaves the last heading in
    // force.
    if (t != table && t >= 1 && t <= dsHdr(ds::dhMXTAB)) {
      table = t;
      w.line("");
      w.printf(" %-16s  %s", tableName(t).c_str(), tableText(t).c_str());
    }
    w.printf("     %-16s  %s", fieldName(f).c_str(), fieldText(f).c_str());
  }
}

// The highest free unit from 99 down to 10, 0 when none is.
int freeUnit() {
  for (int u = rio::kMaxUnit; u >= 10; --u)
    if (!rio::isOpen(u)) return u;
  return 0;
}

}  // namespace

// Writes one section (1 to 8) for the current directory on the open unit.
void DSIDMS(int unit, int section) {
  // The writer lives for one section, so a failure in one does not silence the next: each section
  // tries again and reports its own failure.
  DumpWriter w(unit);
  const bool directory = dsCurrentSlot() > 0;
  switch (section) {
    case 1: sectionBlock(w); break;
    case 2: if (directory) sectionDirectory(w); break;
    case 3: if (directory) sectionTables(w); break;
    case 4: if (directory) sectionFields(w); break;
    case 5: if (directory) sectionRecordAccess(w); break;
    case 6: if (directory) sectionAreas(w); break;
    case 7: if (directory) sectionDeleted(w); break;
    case 8: if (directory) sectionNames(w); break;
    default: break;
  }
  if (!w.ok()) {
    // The message goes to the IEUNI unit because the dump unit has just failed. The results of
    // these writes are dropped, as there is nowhere else to report them.
    const int ieuni = dsW(ds::cIEUNI);
    char text[80];
    IOSTXT(w.status(), FText(text, sizeof text));
    (void)rio::writeLine(ieuni, "%DS--------INFORMATION");
    (void)rio::writeLine(ieuni, "           Failed to write to DSDUMP file");
    (void)rio::writeLine(ieuni, trimmedView(std::string_view(text, sizeof text)));
  }
}

void DSIDMP(int unit, int section) {
  if (!dsState().initialised) return;
  int in = 5;
  int out = 6;
  STDUNT(2, in, out);
  int u = 0;
  bool opened = false;
  // With unit 45 open, -45 writes to it and leaves it open, while 45 or 0 leads to a new file.
  // Unit `out` is refused even when given negated, and also leads to a new file.
  if (unit < 0 && -unit != out && rio::isOpen(-unit)) {
    u = -unit;
  } else {
    // A new file on a unit of its own: the dump unit the program gives is
    // also the message log's.
    u = freeUnit();
    if (u == 0) return;
    int iostat = 0;
    FILOPN(u, " ", "dsdump", ".dmp", "NEW", "FORMATTED", iostat);
    // Without a free unit or a file the dump is given up silently, so that DSERRO can still go on
    // to write its lines and close the files.
    if (iostat != 0) return;
    opened = true;
  }
  // A value outside 1 to 8, such as the 0 from DSERRO, asks for the full dump: section 1 once,
  // then the sections of each directory in use.
  if (section >= 1 && section <= 8) {
    DSIDMS(u, section);
  } else {
    DSIDMS(u, 1);
    const int previous = dsCurrentSlot();
    const int mcdir = dsW(ds::cMCDIR);
    const int nodir = dsW(ds::cNODIR);
    int done = 0;
    // Slots in use need not be adjacent, so empty ones are passed over. Counting those found lets
    // the loop end as soon as NODIR have been written.
    for (int s = 1; s <= mcdir && done < nodir; ++s) {
      if (dsSlot(ds::cIDDIR, s) == 0) continue;
      ++done;
      // DSIDMS works on the current directory, so each slot is made current in turn and the
      // caller's is put back after the loop. Section 7, the deleted areas, is not in this list and
      // is written on request alone.
      DSICDR(s);
      for (int part : {2, 3, 4, 5, 6, 8}) DSIDMS(u, part);
    }
    DSICDR(previous);
  }
  if (opened) {
    int iostat = 0;
    CLSFIL(u, iostat);
  }
}

}  // namespace wr

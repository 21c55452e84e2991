// database/dsblock.cpp: the DS COMMON block: start-up, current directory, named constants.
#include <algorithm>
#include <array>
#include <string>

#include "common/banner.h"
#include "common/text_helpers.h"
#include "database/ds_internal.h"
#include "platform/file_control.h"
#include "platform/program_end.h"

namespace wr {

using namespace ds;

// Until a database is opened the block holds its control page only: a
// program that links the library but opens no database allocates and
// clears no more.
DsState::DsState() : ia(static_cast<std::size_t>(kJlnpag) + 1, 0), ops(dsDefaultFileOps()) {}

// The block grows here and does not shrink. Growth may move the vector's storage, so a pointer
// from dsIA() taken before this call is stale after it. The extra word is there because words are
// numbered from 1.
void dsEnsureBlock() {
  DsState& st = dsState();
  const std::size_t want = static_cast<std::size_t>(std::max(st.initialised ? dsW(cSIZIA) : 0, kJlnpag)) + 1;
  if (st.ia.size() < want) st.ia.resize(want, 0);
}


namespace {

struct NamedConstant {
  const char* name;
  int value;
};

// The size must match the rows: one row fewer would leave an entry with a null name, and DSJVAL
// would then build a string from it.
constexpr std::array<NamedConstant, 70> kConstants{{
    {"JNONE", JNONE},   {"JNOADR", JNOADR}, {"JPUT", JPUT},     {"JGET", JGET},
    {"JINS", JINS},     {"JREM", JREM},     {"JAPP", JAPP},     {"JIARR", JIARR},
    {"JRARR", JRARR},   {"JDARR", JDARR},   {"JALLNX", JALLNX}, {"JALLPV", JALLPV},
    {"JINIT", JINIT},   {"JAPPL", JAPPL},   {"JSTOFF", JSTOFF}, {"JSTON", JSTON},
    {"JSTONL", JSTONL}, {"JSTONR", JSTONR}, {"JFORWD", JFORWD}, {"JREVER", JREVER},
    {"JPF", JPF},       {"JPRT", JPRT},     {"JPRDT", JPRDT},   {"JPDT", JPDT},
    {"JPT", JPT},       {"JCOMON", JCOMON}, {"JPARAM", JPARAM}, {"JNEW", JNEW},
    {"JOLD", JOLD},     {"JNEWRW", JNEWRW}, {"JOLDRW", JOLDRW}, {"JOLDR", JOLDR},
    {"JSCR", JSCR},     {"JICHCK", JICHCK}, {"JIEUNI", JIEUNI}, {"JIDUNI", JIDUNI},
    {"JFALMD", JFALMD}, {"JFIOMD", JFIOMD}, {"JFSWMD", JFSWMD}, {"JFIODP", JFIODP},
    {"JFSWDP", JFSWDP}, {"JMXINT", JMXINT}, {"JIVAR", JIVAR},   {"JIARF", JIARF},
    {"JIARV", JIARV},   {"JIARD", JIARD},   {"JIKEY", JIKEY},   {"JIAKY", JIAKY},
    {"JIAK2", JIAK2},   {"JAVAR", JAVAR},   {"JAARF", JAARF},   {"JAARV", JAARV},
    {"JAARD", JAARD},   {"JAKEY", JAKEY},   {"JAAKY", JAAKY},   {"JAAK2", JAAK2},
    {"JRVAR", JRVAR},   {"JRARF", JRARF},   {"JRARV", JRARV},   {"JRARD", JRARD},
    {"JDVAR", JDVAR},   {"JDARF", JDARF},   {"JDARV", JDARV},   {"JDARD", JDARD},
    {"JCVAF", JCVAF},   {"JCVAV", JCVAV},   {"JCAFF", JCAFF},   {"JCAVF", JCAVF},
    {"JCKEY", JCKEY},   {"JCARD", JCARD},
}};

}  // namespace

// Lays the control words out from word 49 on, each table placed by a formula in mcdir and mxpag,
// then reserves their pages through DSIPAL. The slot arrays are 1-based, so their base words point
// one before the first entry. The per-slot vectors get mcdir + 1 elements for the same reason.
void DSINIT(int mcdir, int nbyin, int nbyre, int nbydp, int ichck, int ieuni, int iduni,
            int sizia) {
  DsState& st = dsState();
  st.initialised = false;
  if (nbyin != kJnbyin) dsErr(-21, "DSINIT", {nbyin, kJnbyin});
  if (nbyre != kJnbyre) dsErr(-22, "DSINIT", {nbyre, kJnbyre});
  if (nbydp != kJnbydp) dsErr(-23, "DSINIT", {nbydp, kJnbydp});
  if (mcdir < 1) dsErr(-24, "DSINIT", {mcdir});
  // The block has a fixed room; a larger size would be written past it.
  if (sizia > kJsizia) dsErr(-20, "DSINIT", {sizia, kJsizia});
  const bool given = sizia >= 1;
  // Only whole pages count: a sizia of 1000000 gives 244 pages (999424 words). Without a size the
  // block takes 512 pages of 4096 words, exactly kJsizia.
  const int mxpag = given ? sizia / kJlnpag : kJmxpag;
  if (!given) sizia = kJsizia;
  // Per directory slot 31 words are needed: eleven arrays of one word and the 20 words of TXDIR.
  // The four frame tables take 4 * mxpag. The sum is the index just past the last control word,
  // hence the "- 2" when pages are counted from it.
  const long long control = 31LL * mcdir + 4LL * mxpag + 154;
  if (control > sizia) {
    dsErr(-25, "DSINIT", {mcdir, static_cast<int>(std::min<long long>(control, JMXINT)), sizia});
  }
  // The pages of the control words; the rest of the block comes with the
  // first open (dsEnsureBlock).
  const std::size_t controlWords =
      static_cast<std::size_t>((control - 2) / kJlnpag + 1) * kJlnpag + 1;
  if (st.ia.size() < controlWords) st.ia.resize(controlWords, 0);
  int* IA = dsIA();
  // The last word is cleared only if it is already allocated; before the first open the vector
  // usually ends far below it.
  if (given && static_cast<std::size_t>(sizia) < st.ia.size()) IA[sizia] = 0;
  std::fill(IA + 1, IA + 49, 0);
  IA[cSIZIA] = sizia;
  IA[cMXPAG] = mxpag;
  IA[cALPAG] = 49;
  IA[cFXPAG] = mxpag + 49;
  IA[cCDPAG] = 2 * mxpag + 49;
  IA[cTMPAG] = 3 * mxpag + 49;
  IA[cTIMEC] = 1;
  IA[cICHCK] = std::clamp(ichck, 1, 5);
  IA[cIEUNI] = ieuni;
  IA[cIDUNI] = iduni;
  IA[20] = 1;
  for (int k = 0; k < 5; ++k) IA[22 + k] = 4 * mxpag + 48 + k;
  IA[cMCDIR] = mcdir;
  // No directory is current yet; DSICDR with a slot below 1 returns to this same state.
  for (int k = cOFDCT; k <= cOFCMA; ++k) IA[k] = kUndef;
  const int b = 4 * mxpag + 53;
  for (int k = 0; k < 6; ++k) IA[cUNDIR + k] = b + k * mcdir;
  IA[cTXDIR] = 4 * mxpag + 6 * mcdir + 53;
  for (int k = 0; k < 5; ++k) IA[cCMDIR + k] = 4 * mxpag + 26 * mcdir + 53 + k * mcdir;
  IA[cUNITS] = 31 * mcdir + 4 * mxpag + 54;
  std::fill(IA + 49, IA + 31 * mcdir + 4 * mxpag + 154, 0);
  st.superseded.assign(static_cast<std::size_t>(mcdir) + 1, {});
  st.slotChanged.assign(static_cast<std::size_t>(mcdir) + 1, 0);
  st.heldRuns.clear();
  st.keyIndexes.clear();
  // A leaf memo kept from before carries the old epoch and so no longer matches.
  ++st.keyEpoch;
  dsResetFrameOrder();
  st.initialised = true;
  const int npages = (31 * mcdir + 4 * mxpag + 152) / kJlnpag + 1;
  int first = 0;
  int status = 0;
  // The control words occupy the first frames, so the run must begin at memory index 1. Its owner
  // is given as -(mcdir + 1), outside the slot numbers 1..mcdir.
  DSIPAL(0, npages, -(mcdir + 1), 1, 0, first, status);
  if (status != 0 || first != 1) dsErr(-2, "DSINIT");
}

void DSGDIR(int& dbuni, int& iddir) {
  const int s = dsState().initialised ? dsCurrentSlot() : 0;
  if (s < 1) {
    dbuni = 0;
    iddir = 0;
    return;
  }
  dbuni = dsSlot(cUNDIR, s);
  iddir = dsSlot(cIDDIR, s);
}

// The pair 0, 0, which DSGDIR gives when no directory is current, leaves the current directory as
// it is and is no error.
void DSSDIR(int dbuni, int iddir, int& status) {
  status = 0;
  if (dbuni == 0 && iddir == 0) return;
  int slot = 0;
  DSIDRL(0, dbuni, iddir, slot, status);
  if (status != 0) return;
  DSICDR(slot);
}

// Both names are padded to six characters, so "JPF" matches with or without trailing blanks. Case
// matters, and an unknown name gives 0.
void DSJVAL(std::string_view name, int& value) {
  const std::string key = padded(name, 6);
  value = 0;
  for (const auto& c : kConstants) {
    if (padded(c.name, 6) == key) {
      value = c.value;
      return;
    }
  }
}

void DSPARM(int& version, int& nbyin, int& nbyre, int& nbydp, int& mxcky, int& mxpag,
            int& lnpag) {
  version = kJdsvno;
  nbyin = kJnbyin;
  nbyre = kJnbyre;
  nbydp = kJnbydp;
  mxcky = kJmxcky;
  // A smaller block does not lower this: with 409600 words DSINIT sets up 100 pages, yet 512 is
  // reported.
  mxpag = std::max(kJmxpag, dsState().initialised ? dsW(cMXPAG) : 0);
  lnpag = kJlnpag;
}

DsDirPos dsDirPos(int slot) {
  DsDirPos p;
  p.dct = dsSlot(cCMDIR, slot);
  p.dba = p.dct + dsSlot(cSZDDT, slot);
  // Rounds up to whole pages: an MSDIR of 4096 gives 1 page, 4097 gives 2.
  p.npages = (dsSlot(cMSDIR, slot) - 1) / kJlnpag + 1;
  p.cma = p.dba + p.npages;
  return p;
}

// Derives the positions behind dsHdr, dsTab, dsFld and dsRca from the slot's descriptor table, so
// it must run again whenever that table moves or its table or field count changes.
void DSICDR(int slot) {
  int* IA = dsIA();
  if (slot < 1) {
    IA[cCCDIR] = 0;
    for (int k = cOFDCT; k <= cOFCMA; ++k) IA[k] = kUndef;
    return;
  }
  const int dct = dsSlot(cCMDIR, slot);
  const int t = IA[dct + dhMXTAB];
  const int f = IA[dct + dhMXFLD];
  const int p = (dsSlot(cMSDIR, slot) - 1) / kJlnpag + 1;
  IA[cCCDIR] = slot;
  IA[cOFDCT] = dct;
  IA[cOFTAB] = dct + 1;
  // The offsets are biased for 1-based tables and fields. With 2 tables and 3 fields, table 1
  // starts at dct + 30, field 1 at dct + 88, record access 1 at dct + 181 and the disc pages at
  // dct + 201. dsDirPos reaches that last position through SZDDT, so SZDDT must equal 39t + 31f +
  // 30.
  IA[cOFFLD] = dct + kWwtab * t - 1;
  IA[cOFRCA] = IA[cOFFLD] + kWwfld * f + 21;
  IA[cOFDBA] = dct + 39 * t + 31 * f + 30;
  IA[cOFCMA] = IA[cOFDBA] + p;
}

int dsKeyWords(int idfld) {
  switch (dsFld(idfld, fKDFLD)) {
    case JIKEY:
    case JAKEY:
      return 1;
    case JIAKY:
    case JIAK2:
    case JAAKY:
    case JAAK2:
      return dsFld(idfld, fLAFLD);
    case JCKEY:
      // Characters are packed four to a word, rounded up: a key of 9 characters takes 3 words.
      return (dsFld(idfld, fLSFLD) - 1) / 4 + 1;
    default:
      return 0;
  }
}

void dsPackAt(int i, std::string_view text, int nwords) {
  if (nwords <= 0) return;
  // Padding to the full length overwrites all nwords words, so nothing of a longer earlier text
  // remains.
  const std::string t = padded(text, static_cast<std::size_t>(4 * nwords));
  PACK4C(std::span<int>(dsIA() + i, static_cast<std::size_t>(nwords)), t, nwords);
}

void dsUnpackAt(FText text, int i, int nwords) {
  if (nwords <= 0) {
    putText(text, "");
    return;
  }
  UNPK4C(text, std::span<const int>(dsIA() + i, static_cast<std::size_t>(nwords)), nwords);
}

void DSIDAT(FText text) {
  std::array<char, 11> d{};
  DATTXT(d);
  // Drops the century from an 11-character date: 05-MAR-2024 becomes 05-MAR-24.
  std::string s(d.data(), 7);
  s.append(d.data() + 9, 2);
  putText(text, s);
}

void DSITIM(FText text) {
  std::array<char, 8> t{};
  t.fill(' ');
  TIMTXT(t);
  putText(text, view(t));
}

void dsStampTime(int i) {
  std::array<char, 9> d{};
  std::array<char, 8> t{};
  DSIDAT(d);
  DSITIM(t);
  std::string s(view(d));
  s += ' ';
  s += view(t);
  // The 18 characters fill five words with two trailing blanks; the time stamps in the directory
  // header lie five words apart to match.
  dsPackAt(i, s, 5);
}

void resetDsForTest() {
  DsState& st = dsState();
  st.ia.assign(static_cast<std::size_t>(kJlnpag) + 1, 0);
  st.initialised = false;
  st.fatalGuard = false;
  st.openUntouched = false;
  st.dropUncommitted = false;
  // As when the process ends: the locks go, their files stay.
  for (const DsFile& f : st.files) dropLockByName(f.lockHandle);
  st.files.clear();
  st.superseded.clear();
  st.slotChanged.clear();
  st.keyIndexes.clear();
  st.leafMemo = {};
  st.frames = {};
  st.heldRuns.clear();
  st.ops = dsDefaultFileOps();
  // Without this the save of open databases at program end would stay registered after the state
  // is gone.
  removeStopAction("DS database");
}

}  // namespace wr

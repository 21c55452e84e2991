// database/dsrecord.cpp: tables, fields and records, and the allocation of record space.
#include <algorithm>
#include <array>
#include <string>

#include "database/ds_internal.h"

namespace wr {

using namespace ds;

namespace {

constexpr int kPage = kJlnpag;

}  // namespace

// This is the alignment unit as well as the size: DSFLD stores a field's position divided by this
// value, so a reader must multiply by the same number.
int dsElementBytes(int k) { return (k == JDVAR || k == JDARF || k == JDARV) ? 8 : 4; }

// Gives the bytes a field takes in the fixed part of a record. A variable-length kind counts only
// its three-element descriptor there, 24 bytes for JDARV and 12 for the others; the values follow
// the fixed part and are sized by varBytes.
long long dsFieldBytes(int k, long long lafld, long long lsfld) {
  switch (k) {
    case JIVAR: case JIKEY: case JAVAR: case JAKEY: case JRVAR:
      return 4;
    case JIARF: case JIAKY: case JIAK2: case JAARF: case JAAKY: case JAAK2: case JRARF:
      return 4 * lafld;
    case JIARD: case JAARD: case JRARD: case JDARD: case JDVAR:
      return 8;
    case JDARF:
      return 8 * lafld;
    case JCVAF: case JCKEY:
      // Character data is rounded up to whole words: lsfld 5 gives (5 + 3) / 4 * 4 = 8 bytes.
      return (lsfld + 3) / 4 * 4;
    case JCAFF:
      // Each element is rounded up on its own, so 3 elements of 5 characters take 3 * 4 * 2 = 24
      // bytes and every element starts on a word.
      return lafld * 4 * ((lsfld + 3) / 4);
    case JDARV:
      return 24;
    default:  // JIARV, JAARV, JRARV, JCVAV, JCAVF
      return 12;
  }
}

namespace {

// Adds to the error count of the current directory. With no directory selected there is no slot to
// count in, and the call does nothing.
void countError() {
  const int s = dsCurrentSlot();
  if (s >= 1) ++dsSlot(cNEDIR, s);
}

// The check request of a JPARAM directory by its opening code.
int paramRequest() {
  const int code = dsSlot(cDOSTA, dsCurrentSlot());
  return code == JNEWRW ? 4 : (code == JOLDR ? 2 : 3);
}

std::string name16(std::string_view s) { return padded(s, 16); }

// Unpacks four words of four characters. The result keeps its padding blanks, so it must be
// compared with a name that went through name16.
std::string storedName(int word) {
  std::string n(16, ' ');
  dsUnpackAt(n, word, 4);
  return n;
}

// The descriptions of tables or of fields, as the definition of one sees them.
struct SlotTable {
  std::string_view routine;   // routine named in the reports
  int rangeCode;              // error of an id out of range
  int offsetWord;             // block word holding the descriptions' offset
  int width;                  // words per description
  int usedItem;               // item that is non-zero in a slot in use
  int nameItem;               // item holding the 16-character name
  std::string_view nameText;  // what a changed name is reported as
};
constexpr SlotTable kTableSlots{"DSTAB", -31, cOFTAB, kWwtab, tICODE, tNMTAB, "NMTAB of IKTAB"};
constexpr SlotTable kFieldSlots{"DSFLD", -55, cOFFLD, kWwfld, fKDFLD, fNMFLD, "NMFLD of IDFLD"};

// Chooses the slot of a definition: the id given (or any id in a JPARAM
// directory) must be in range 1..mx; id 0 takes the slot of the same name,
// else the first free one, and is set to it. redefine tells that the slot
// was in use. False when the definition stops (reported and counted; an
// id out of range is reported only when the JPARAM check st found nothing).
bool chooseSlot(const SlotTable& d, bool param, int st, int mx, const std::string& name, int& id,
                bool& redefine) {
  // Descriptions are addressed by the id itself, with no minus one: ids start at 1 and description
  // k begins width * k words after the offset.
  const auto word = [&](int k, int i) { return dsW(d.offsetWord) + d.width * k + i; };
  const auto item = [&](int k, int i) { return dsW(word(k, i)); };
  const auto nameOf = [&](int k) { return storedName(word(k, d.nameItem)); };
  if (id != 0 || param) {
    if (id < 1 || id > mx) {
      if (st == 0) {
        dsErr(d.rangeCode, d.routine, {id, mx});
        countError();
      }
      return false;
    }
    // An id already in use is accepted even if its stored name differs; the difference is only
    // reported and counted, and the caller continues with redefine set.
    if (item(id, d.usedItem) != 0) {
      redefine = true;
      if (nameOf(id) != name) {
        dsErr(-54, d.routine, {0, 0, id}, d.nameText);
        countError();
      }
    }
    return true;
  }
  // Two passes are needed: all slots are searched for the name before a free one is taken. A
  // single pass could stop at a free slot that lies before the slot already holding this name and
  // define it twice.
  int k = 0;
  for (int j = 1; j <= mx && k == 0; ++j) {
    if (item(j, d.usedItem) != 0 && nameOf(j) == name) {
      k = j;
      redefine = true;
    }
  }
  for (int j = 1; j <= mx && k == 0; ++j) {
    if (item(j, d.usedItem) == 0) k = j;
  }
  if (k == 0) {
    dsErr(d.rangeCode, d.routine, {mx + 1, mx});
    countError();
    return false;
  }
  id = k;
  return true;
}

// An address is word * 8 + generation, so the low three bits cycle through 1 to 7 and 0 is not
// handed out: 3 is followed by 4, and 7 by 1. Reusing the same words thus gives a different
// address.
int nextGeneration(int iarec) {
  const int g = iarec & 7;
  return g >= 7 ? 1 : g + 1;
}

// Unlinks the deleted area a from the chain; newEntry: what IADEL becomes
// when it named a (the area's PREC or SUCC).
void unlinkDeleted(int a, bool entryToSucc) {
  // The deleted areas form a ring linked both ways. The totals dhSDDIR, dhNDDIR and dhMXDEL are
  // not touched here; the callers adjust them.
  const int prec = dsAreaWord(a, aPREC);
  const int succ = dsAreaWord(a, aSUCC);
  // An area linked to itself is the last one in the ring, so the chain becomes empty and there are
  // no neighbours to update.
  if (prec == a || succ == a) {
    dsHdr(dhIADEL) = JNOADR;
    return;
  }
  dsSetAreaWord(prec, aSUCC, succ);
  dsSetAreaWord(succ, aPREC, prec);
  if (dsHdr(dhIADEL) == a) dsHdr(dhIADEL) = entryToSucc ? succ : prec;
}

}  // namespace

// ---------------------------------------------------------------- area words

int dsAreaMem(int iarec) {
  int a = iarec;
  const int m = DSIPAG(a, 0);
  if (m == kNotInMemory) dsErr(-3, "DSIPAG", {iarec, 0});
  return m;
}

int dsAreaWord(int iarec, int k) { return dsW(dsAreaMem(iarec) + k); }

void dsSetAreaWord(int iarec, int k, int value) {
  const int m = dsAreaMem(iarec);
  dsW(m + k) = value;
  dsMarkModified(m);
}

// Flags the frame that contains word mem. Code that writes through dsW must call this itself,
// whereas dsSetAreaWord includes it.
void dsMarkModified(int mem) { dsFrame(cCDPAG, dsFrameOf(mem)) = -1; }

// ---------------------------------------------------------------- tables and fields

void DSTAB(int& idtab, std::string_view nmtab, int inist, std::string_view text) {
  if (dsCurrentSlot() < 1) {
    dsErr(-71, "DSTAB");
    return;
  }
  dsNoteSlotChanged(dsCurrentSlot());
  const bool param = dsSlot(cPMDIR, dsCurrentSlot()) == JPARAM;
  int st = 0;
  if (dsCheckLevel() == 5) {
    if (param) {
      DSICTB(paramRequest(), idtab, st);
      if (st != 0) countError();
    }
  }
  if (dsCheckLevel() == 5 && inist != JINIT && inist != JNONE) {
    dsErr(-34, "DSTAB", {inist, idtab});
    countError();
  }
  const int mxtab = dsHdr(dhMXTAB);
  const std::string name = name16(nmtab);
  bool redefine = false;
  if (!chooseSlot(kTableSlots, param, st, mxtab, name, idtab, redefine)) return;
  const int t = idtab;
  // The table that was current until now gives its record size to SZMIN.
  const int prev = dsHdr(dhIDTBC);
  // The size is taken only now because the previous table's fields are complete once another table
  // is started. Length in bytes becomes words plus one tail word, made even: 45 bytes give 44 / 4
  // + 2 = 13, then 14. A dhSZMIN of 6 counts as not yet set and is replaced even by a larger size.
  if (prev >= 1 && prev <= mxtab && dsTab(prev, tICODE) != 0) {
    const int il = std::abs(dsTab(prev, tILTAB));
    int words = (il - 1) / 4 + 2;
    words += words & 1;
    if (dsHdr(dhSZMIN) == 6 || words < dsHdr(dhSZMIN)) dsHdr(dhSZMIN) = words;
  }
  // Fields defined by DSFLD from here on belong to this table, also when the table was only
  // defined again.
  dsHdr(dhIDTBC) = t;
  const int base = dsW(ds::cOFTAB) + kWwtab * t;
  // A repeated definition never alters the stored layout: differences in inist or code are
  // reported and counted, and only the text is replaced.
  if (redefine) {
    if (inist != dsTab(t, tINIST)) {
      dsErr(-34, "DSTAB", {inist, t});
      countError();
    }
    if (dsTab(t, tICODE) != JAPPL) {
      dsErr(-35, "DSTAB", {JAPPL, dsTab(t, tICODE), t}, "ICODE");
      countError();
    }
    dsPackAt(base + tTEXT, text, 18);
    return;
  }
  // With no last field, the first field defined next starts a new chain instead of being linked to
  // a field of the previous table.
  dsHdr(dhIDFLC) = 0;
  for (int k = 0; k < kWwtab; ++k) dsW(base + k) = 0;
  dsTab(t, tINIST) = inist;
  dsTab(t, tICODE) = JAPPL;
  // A record starts with five words of four bytes, the ones DSIRCL fills (head, two links, table
  // and length), so the first field can begin at byte 20.
  dsTab(t, tILTAB) = 20;
  dsPackAt(base + tNMTAB, name, 4);
  dsPackAt(base + tTEXT, text, 18);
  for (int k = 0; k < kWwrca; ++k) dsRca(t, k) = 0;
  dsRca(t, rIAFST) = JNOADR;
  dsRca(t, rIALST) = JNOADR;
  dsRca(t, rISKEY) = JNOADR;
  dsRca(t, rIATBL) = JNOADR;
  dsRca(t, rIATB2) = JNOADR;
}

// Returns 0 without a report when no directory is selected or the id is out of range, so it can be
// called with an unchecked id.
int dsFieldKind(int idfld) {
  if (dsCurrentSlot() < 1 || idfld < 1 || idfld > dsHdr(dhMXFLD)) return 0;
  return dsFld(idfld, fKDFLD);
}

void DSFLD(int& idfld, std::string_view nmfld, int kdfld, int& iktab, int lblck, int lafld,
           int lsfld, std::string_view text) {
  if (dsCurrentSlot() < 1) {
    dsErr(-71, "DSFLD");
    return;
  }
  const int s = dsCurrentSlot();
  dsNoteSlotChanged(s);
  const bool param = dsSlot(cPMDIR, s) == JPARAM;
  const bool level5 = dsCheckLevel() == 5;
  const int k = kdfld;
  const bool keyOrDyn = isKeyKind(k) || isNativeDynamicKind(k);
  int st = 0;
  bool bad = false;  // a definition that would make the layout unusable
  if (level5 && param) {
    DSICFL(paramRequest(), idfld, st);
    if (st != 0) countError();
  }
  // The range test relies on the kind codes being numbered without gaps in meaning from JIVAR to
  // JCKEY; a new kind must lie between them.
  if (k < JIVAR || k > JCKEY) {
    dsErr(-45, "DSFLD", {k, idfld});
    countError();
    bad = true;
  }
  // Only key and dynamic kinds own a table of their own, described by iktab and lblck. For other
  // kinds these arguments should be JNONE; a different value is reported at level 5 but does not
  // stop the definition.
  if (!keyOrDyn) {
    if (level5 && iktab != JNONE) {
      dsErr(-47, "DSFLD", {iktab, idfld});
      countError();
    }
    if (level5 && lblck != JNONE) {
      dsErr(-48, "DSFLD", {lblck, idfld});
      countError();
    }
  } else {
    if (level5 && param) {
      // Its own status: st keeps the field number's check for chooseSlot.
      int kst = 0;
      DSICTB(paramRequest(), iktab, kst);
      if (kst != 0) countError();
    }
    if (lblck < 2) {
      dsErr(-46, "DSFLD", {lblck, idfld});
      countError();
      bad = true;
    }
  }
  if (isFixedArrayKind(k)) {
    if (lafld < 1) {
      dsErr(-49, "DSFLD", {lafld, idfld});
      countError();
      bad = true;
    }
  } else if (level5 && lafld != JNONE) {
    dsErr(-50, "DSFLD", {lafld, idfld});
    countError();
  }
  if (k == JCKEY && (lsfld < 1 || lsfld > kJmxcky)) {
    dsErr(-51, "DSFLD", {lsfld, kJmxcky, idfld});
    countError();
    bad = true;
  }
  if (isFixedCharKind(k)) {
    if (lsfld < 1) {
      dsErr(-52, "DSFLD", {lsfld, idfld});
      countError();
      bad = true;
    }
  } else if (level5 && lsfld != JNONE) {
    dsErr(-53, "DSFLD", {lsfld, idfld});
    countError();
  }
  const int t = dsHdr(dhIDTBC);
  if (t < 1) {
    // Reported and counted once: the JPARAM check may have found it already.
    if (st != -44) {
      dsErr(-44, "DSFLD");
      countError();
    }
    return;
  }
  // The return waits until here so that one call reports every argument error it finds. Nothing
  // has been stored for the field yet.
  if (bad) return;
  const int mxfld = dsHdr(dhMXFLD);
  const std::string name = name16(nmfld);
  bool redefine = false;
  if (!chooseSlot(kFieldSlots, param, st, mxfld, name, idfld, redefine)) return;
  const int f = idfld;
  // The first field defined after the table becomes the head of its field chain, which DSIRAI
  // follows through fINFLD.
  if (dsTab(t, tIFFLD) == 0) dsTab(t, tIFFLD) = f;
  if (redefine) {
    const std::array<std::pair<const char*, std::pair<int, int>>, 4> same{{
        {"KDFLD", {k, dsFld(f, fKDFLD)}},
        {"IDTBC", {t, dsFld(f, fIDTBF)}},
        {"LAFLD", {lafld, dsFld(f, fLAFLD)}},
        {"LSFLD", {lsfld, dsFld(f, fLSFLD)}},
    }};
    for (const auto& [what, v] : same) {
      if (v.first != v.second) {
        dsErr(-54, "DSFLD", {v.first, v.second, f}, what);
        countError();
      }
    }
    // An iktab of 0 asks for the table chosen at the first definition, which is handed back to the
    // caller. Its id is checked for range before the name is read and compared with the field's
    // name.
    if (keyOrDyn && iktab == 0 && !param) {
      iktab = dsFld(f, fIKTAB);
      const int kt = iktab;
      if (kt >= 1 && kt <= dsHdr(dhMXTAB) &&
          storedName(dsW(ds::cOFTAB) + kWwtab * kt + tNMTAB) != name) {
        dsErr(-54, "DSFLD", {0, 0, f}, "NMTAB of IKTAB");
        countError();
      }
    } else if (iktab != dsFld(f, fIKTAB)) {
      dsErr(-54, "DSFLD", {iktab, dsFld(f, fIKTAB), f}, "IKTAB");
      countError();
    }
    if (lblck != dsFld(f, fLBLCK)) {
      dsErr(-54, "DSFLD", {lblck, dsFld(f, fLBLCK), f}, "LBLCK");
      countError();
    }
    // Repeating a definition moves the insertion point, so a new field that follows is chained
    // directly after this one and not at the end.
    dsHdr(dhIDFLC) = f;
    return;
  }
  // A new field, chained after the last one defined.
  const int after = dsHdr(dhIDFLC);
  const int fbase = dsW(ds::cOFFLD) + kWwfld * f;
  for (int j = 0; j < kWwfld; ++j) dsW(fbase + j) = 0;
  dsFld(f, fKDFLD) = k;
  dsFld(f, fIPFLD) = after;
  // The successor is read before the next line overwrites it. If the chain is 1, 2 and field 1 was
  // just redefined, a new field 5 gives 1, 5, 2, with the back links of 5 and 2 set to match.
  dsFld(f, fINFLD) = after >= 1 ? dsFld(after, fINFLD) : 0;
  if (after >= 1) dsFld(after, fINFLD) = f;
  if (dsFld(f, fINFLD) >= 1) dsFld(dsFld(f, fINFLD), fIPFLD) = f;
  dsHdr(dhIDFLC) = f;
  dsFld(f, fIDTBF) = t;
  dsFld(f, fLAFLD) = lafld;
  dsFld(f, fLSFLD) = lsfld;
  dsFld(f, fIKTAB) = JNONE;
  dsFld(f, fLBLCK) = JNONE;
  if (keyOrDyn) {
    const int mxtab = dsHdr(dhMXTAB);
    int kt = iktab;
    // A table id given by the caller, or any id in a JPARAM directory, must name a slot that is
    // free.
    if (kt != 0 || param) {
      if (kt < 1 || kt > mxtab || dsTab(kt, tICODE) != 0) {
        dsErr(-32, "DSFLD", {kt});
        countError();
        return;
      }
    } else {
      // With iktab 0, a table in use under the field's name is reported and then taken. Only if
      // there is none does the next loop pick the first free slot.
      for (int j = 1; j <= mxtab && kt == 0; ++j) {
        if (dsTab(j, tICODE) != 0 && storedName(dsW(ds::cOFTAB) + kWwtab * j + tNMTAB) == name) {
          dsErr(-54, "DSFLD", {0, 0, f}, "NMTAB of IKTAB");
          countError();
          kt = j;
        }
      }
      for (int j = 1; j <= mxtab && kt == 0; ++j) {
        if (dsTab(j, tICODE) == 0) kt = j;
      }
      if (kt == 0) {
        dsErr(-31, "DSFLD", {mxtab + 1, mxtab});
        countError();
        return;
      }
      iktab = kt;
    }
    dsFld(f, fIKTAB) = kt;
    dsFld(f, fLBLCK) = lblck;
  }
  dsPackAt(fbase + fNMFLD, name, 4);
  dsPackAt(fbase + fTEXT, text, 18);
  // Position and size.
  const int el = dsElementBytes(k);
  const int il = dsTab(t, tILTAB);
  // The position is rounded up to the element size. With 20 bytes used, a JDVAR gets (20 + 7) / 8
  // * 8 = 24, is stored as position 3 in units of 8 bytes, and leaves the table at 32 bytes.
  const int pos = (std::abs(il) + el - 1) / el * el;
  const int size = static_cast<int>(dsFieldBytes(k, lafld, lsfld));
  dsFld(f, fIOFLD) = pos / el;
  // The sign of tILTAB carries information: negative means the table has at least one
  // variable-length field. Once negative it stays so, which is why the length is read through abs;
  // DSRECN and DSRECV use the sign to tell which of them applies.
  dsTab(t, tILTAB) = (isVariableKind(k) || il < 0) ? -(size + pos) : size + pos;
  if (isVariableKind(k)) ++dsTab(t, tIVFLD);
  if (isKeyKind(k)) {
    if (++dsTab(t, tNOKEY) == 1) dsTab(t, tIFKEY) = f;
  }
  // The table owned by the field is set up as in DSTAB, except that its code is the field's kind
  // instead of JAPPL and its first field points back to the owner. That field belongs to another
  // table, so DSIRAI would stop at it at once.
  if (keyOrDyn) {
    const int kt = dsFld(f, fIKTAB);
    const int kbase = dsW(ds::cOFTAB) + kWwtab * kt;
    for (int j = 0; j < kWwtab; ++j) dsW(kbase + j) = 0;
    dsTab(kt, tINIST) = JNONE;
    dsTab(kt, tICODE) = k;
    dsTab(kt, tILTAB) = 20;
    dsTab(kt, tIFFLD) = f;
    dsPackAt(kbase + tNMTAB, name, 4);
    dsPackAt(kbase + tTEXT, "", 18);
    for (int j = 0; j < kWwrca; ++j) dsRca(kt, j) = 0;
    dsRca(kt, rIAFST) = JNOADR;
    dsRca(kt, rIALST) = JNOADR;
    dsRca(kt, rISKEY) = isKeyKind(k) ? ((k == JIAK2 || k == JAAK2) ? 3 : 1) : JNOADR;
    dsRca(kt, rIATBL) = JNOADR;
    dsRca(kt, rIATB2) = JNOADR;
    // A key added to a table that holds records: its index is built now.
    if (isKeyKind(k) && dsRca(t, rNOREC) > 0) {
      int bst = 0;
      dsBuildKeyIndex(f, bst);
      if (bst != 0) countError();
    }
  }
}

// ---------------------------------------------------------------- record space

void DSIDAL(int& length, int& mem, int& iarec, int& status) {
  // The outputs hold the failure values until space is found. The argument length is also a
  // result: it may come back larger than requested, and the caller must use the returned value to
  // place the tail word.
  status = 0;
  mem = kNotInMemory;
  iarec = JNOADR;
  // Six words are the five head words and the tail word. Sizes are kept even, so 9 becomes 10, and
  // anything longer than a page is rounded up to whole pages.
  if (length < 6) length = 6;
  if (length & 1) ++length;
  if (length > kPage) length = (length + kPage - 1) / kPage * kPage;
  const int len = length;
  const int slot = dsCurrentSlot();
  // 1. The chain of deleted areas.
  if (dsHdr(dhIADEL) != JNOADR && dsHdr(dhMXDEL) >= len) {
    const int start = dsHdr(dhIADEL);
    int a = start;
    int largest = 0;
    int visited = 0;
    // Every area of the chain is visited at most once, whatever its links say.
    const int limit = std::min(dsHdr(dhNDDIR), dsHdr(dhSZDIR) / 6) + 1;
    do {
      const int m = dsAreaMem(a);
      const int alen = dsW(m + aLEN);
      largest = std::max(largest, alen);
      // The first area that fits is taken. An area longer than a page is kept for requests longer
      // than a page, so a request for 10 words passes over an area of three pages.
      const bool fits = alen >= len && !(alen > kPage && len <= kPage);
      if (fits) {
        if (dsW(m + aHEAD) > 0) dsErr(-3, "DSIDAL", {a, 0});
        const int r = alen - len;
        const int word = a >> 3;
        const int gen = nextGeneration(a);
        // The whole area is given out when the remainder is below dhSZMIN or below the request
        // itself. With dhSZMIN 14 and a request of 20, an area of 36 leaves 16 and goes out whole,
        // while one of 44 leaves 24 and is split.
        if (r < dsHdr(dhSZMIN) || r < len) {
          DSPAGE(JPF, a);
          const int succ = dsW(m + aSUCC);
          unlinkDeleted(a, true);
          // The chain is entered next time at the area after the one taken.
          if (dsHdr(dhIADEL) != JNOADR) dsHdr(dhIADEL) = succ;
          // With the chain empty the totals start again from zero, which also resets the bound
          // dhMXDEL.
          if (dsHdr(dhIADEL) == JNOADR) {
            dsHdr(dhSDDIR) = 0;
            dsHdr(dhNDDIR) = 0;
            dsHdr(dhMXDEL) = 0;
          } else {
            dsHdr(dhSDDIR) -= alen;
            --dsHdr(dhNDDIR);
          }
          DSPAGE(JPRDT, a);
          length = alen;
          // The record keeps its place but gets the next generation: address 803 is word 100,
          // generation 3, and comes back as 804. The length word is already right because the
          // whole area is used.
          iarec = word * 8 + gen;
          mem = dsAreaMem(a);
          dsW(mem + aHEAD) = iarec;
          dsW(mem + alen - 1) = iarec;
          dsMarkModified(mem);
          return;
        }
        // Split: the area keeps its lower r words, the upper ones go out.
        if (r > kPage - 1 && (r % kPage != 0 || word % kPage != 0)) dsErr(-3, "DSIDAL", {a, r});
        // The remaining part keeps its address and its links in the ring, so only its length and
        // its new tail word change. For the same reason dhSDDIR drops by len while dhNDDIR stays
        // as it is.
        dsW(m + aLEN) = r;
        dsW(m + r - 1) = -a;
        dsMarkModified(m);
        dsHdr(dhIADEL) = a;
        dsHdr(dhSDDIR) -= len;
        mem = m + r;
        // The space given out may have been a record of its own before the
        // merge; its head still holds that address, negated. The new
        // address follows that one, so that a kept copy of it is refused.
        const int before = dsW(mem + aHEAD);
        // If word + r is 200 and the old head holds -1603, then 1603 >> 3 is 200 and the
        // generation goes from 3 to 4, giving 1604. Any other content, including the kUndef fill
        // of new pages, is no former head, and the generation derived from the split area serves.
        const int genOut = (before < 0 && before != kUndef && ((-before) >> 3) == word + r)
                               ? nextGeneration(-before)
                               : gen;
        iarec = (word + r) * 8 + genOut;
        // At least a full page remains below, so the part given out starts at a page boundary and
        // needs its own entries. Its file record lies r / kPage further on: two pages after record
        // 40 is 42. An area without a file record passes on kUndef.
        if (r > kPage - 1) {
          // The part given out heads a page run of its own.
          const int v0 = word / kPage;
          const int v = (word + r) / kPage;
          dsCma(v) = mem;
          dsDba(v) = dsDba(v0) > 0 ? dsDba(v0) + r / kPage : kUndef;
          dsStampFrame(dsFrameOf(mem), dsW(cTIMEC));
        }
        dsW(mem + aHEAD) = iarec;
        dsW(mem + aLEN) = len;
        dsW(mem + len - 1) = iarec;
        dsMarkModified(mem);
        return;
      }
      a = dsW(m + aSUCC);
      ++visited;
    } while (a != start && a > 0 && visited <= limit);
    // The walk found nothing, so the bound is lowered to the largest length seen and the next
    // request of this size skips the chain.
    dsHdr(dhMXDEL) = largest;
  }
  // 2. Space at the end of the directory.
  int szdir = dsHdr(dhSZDIR);
  if (szdir & 1) dsErr(-3, "DSIDAL", {szdir, 2});
  const int used = szdir % kPage;
  // The started page is used only if the record fits in it entirely; a record of up to one page
  // does not cross a page boundary.
  if (used > 0 && len <= kPage && used + len <= kPage) {
    // No record stands at szdir yet, so the page is asked for with the negated address of the
    // first free word, without generation bits.
    int probe = -(szdir * 8);
    mem = DSIPAG(probe, 0);
    if (mem == kNotInMemory) {
      status = -13;
      return;
    }
  } else {
    if (used > 0) {
      // The rest of the started page becomes a deleted area of its own.
      const int rest = kPage - used;
      const int addr = szdir * 8 + 1;
      int probe = -(szdir * 8);
      const int m = DSIPAG(probe, 0);
      if (m == kNotInMemory) {
        status = -13;
        return;
      }
      dsW(m + aHEAD) = -addr;
      dsW(m + aPREC) = JNOADR;
      dsW(m + aSUCC) = JNOADR;
      dsW(m + aTABLE) = 0;
      dsW(m + aLEN) = rest;
      dsW(m + rest - 1) = -addr;
      dsMarkModified(m);
      // DSIDLB links the rest into the chain, joining it to a deleted area just before it. This is
      // completed, and dhSZDIR moved to the page boundary, before the limit is checked, so the
      // rest stays available to shorter requests even if this one fails.
      DSIDLB(m, addr);
      szdir += rest;
      dsHdr(dhSZDIR) = szdir;
    }
    const int msdir = dsSlot(cMSDIR, slot);
    // The sum is formed in 64 bits so that a large request cannot overflow before it is compared
    // with the limit.
    if (static_cast<long long>(szdir) + len > msdir) {
      status = -9;
      dsErr(-9, "DSIDAL", {len, msdir});
      return;
    }
    const int n = (len - 1) / kPage + 1;
    const int unit = dsSlot(cUNDIR, slot);
    int first = 0;
    DSIPAL(1, n, unit > 0 ? slot : -slot, -1, szdir / kPage, first, status);
    if (status != 0) return;
    // New pages are filled with kUndef so that old frame contents are not mistaken for a former
    // record head when an area is split later.
    std::fill(dsIA() + first, dsIA() + first + n * kPage, kUndef);
    const int v = szdir / kPage;
    if (unit > 0) {
      // A file that failed still takes records in memory: its pages are
      // held there (database/dspage.cpp, invariant 12) until the work since
      // its last save is taken back.
      DsFile* file = dsFile(unit);
      if (file == nullptr) {
        // The frames just obtained are given back, and neither the page entries nor dhSZDIR have
        // been changed for them.
        DSIPFR(n, slot, first);
        status = 26;
        return;
      }
      dsDba(v) = dsTakeRecords(*file, n, slot);
    } else {
      dsDba(v) = kUndef;
    }
    dsCma(v) = first;
    mem = first;
  }
  int total = len;
  if (len <= kPage) {
    const int end = szdir + len;
    const int left = end % kPage == 0 ? 0 : kPage - end % kPage;
    // A scrap at the page end that is below dhSZMIN or shorter than the record is added to the
    // record: 10 words that would leave 8 take 18.
    if (left > 0 && (left < dsHdr(dhSZMIN) || left < len)) total += left;
  }
  length = total;
  // Space never used before starts with generation 1. Only head, length and tail are set here; the
  // links and the table number are written by DSIRCL.
  iarec = szdir * 8 + 1;
  dsHdr(dhSZDIR) = szdir + total;
  dsW(mem + aHEAD) = iarec;
  dsW(mem + aLEN) = total;
  dsW(mem + total - 1) = iarec;
  dsMarkModified(mem);
}

void DSIDLB(int mem, int iarec) {
  DSPAGE(JPF, iarec);
  int a = iarec;
  int m = mem;
  int len = dsW(m + aLEN);
  const int original = len;
  int merged = 0;
  // Joining with neighbours happens only inside one page; areas longer than a page are chained as
  // they are.
  if (len <= kPage) {
    const int word = a >> 3;
    if (word % kPage != 0) {
      // The word before an area is the tail of the one before it and repeats that area's head:
      // negative if deleted, positive if in use. It gives the address, and so the distance back to
      // the head.
      const int tail = dsW(m - 1);
      const int pa = tail < 0 ? -tail : tail;
      const int back = word - (pa >> 3);  // words back to the previous area's head
      if (pa <= 0 || back < 6 || back > word % kPage || dsW(m - back + aHEAD) != tail) {
        dsErr(-3, "DSIDLB", {(back >= 1 && back <= word % kPage) ? dsW(m - back) : 0, tail});
      }
      const int pm = m - back;
      if (tail < 0) {
        unlinkDeleted(pa, false);
        const int plen = dsW(pm + aLEN) + len;
        // The old head keeps its negated address inside the joined area, since DSIDAL looks for it
        // there when it splits the area. The result takes the address of the earlier part: words
        // 100 to 119 and 120 to 129 become one area of 30 at word 100.
        dsW(m + aHEAD) = -a;
        a = pa;
        m = pm;
        len = plen;
        dsW(m + aLEN) = len;
        ++merged;
      }
    }
    // The next area is looked up from the end of the area as it is now, after any join with the
    // one before. There is none to read at a page boundary or at the end of the directory.
    const int next = (a >> 3) + len;
    if (next % kPage != 0 && next != dsHdr(dhSZDIR)) {
      const int nm = m + len;
      const int nh = dsW(nm + aHEAD);
      if (nh < 0) {
        if (((-nh) >> 3) != next) dsErr(-3, "DSIDLB", {nh, next});
        unlinkDeleted(-nh, false);
        len += dsW(nm + aLEN);
        dsW(m + aLEN) = len;
        ++merged;
      }
    }
  }
  // Into the chain after its entry point, as the new entry point.
  const int e = dsHdr(dhIADEL);
  if (e == JNOADR) {
    dsW(m + aPREC) = a;
    dsW(m + aSUCC) = a;
  } else {
    // The successor is read before the entry's link changes. In a ring of one, succ equals e, and
    // the two calls below set both of its links to a.
    const int succ = dsAreaWord(e, aSUCC);
    dsW(m + aPREC) = e;
    dsW(m + aSUCC) = succ;
    dsSetAreaWord(e, aSUCC, a);
    dsSetAreaWord(succ, aPREC, a);
  }
  dsHdr(dhIADEL) = a;
  dsW(m + aHEAD) = -a;
  dsW(m + aTABLE) = 0;
  dsW(m + aLEN) = len;
  dsW(m + len - 1) = -a;
  // Only the freed length is added, because joined neighbours were already in the sum. The number
  // of areas changes by 1, 0 or -1 for zero, one or two joins.
  dsHdr(dhSDDIR) += original;
  dsHdr(dhNDDIR) += 1 - merged;
  dsHdr(dhMXDEL) = std::max(dsHdr(dhMXDEL), len);
  DSPAGE(JPRDT, iarec);
}

void DSIRCL(int idtab, int length, int mem, int iarec) {
  DSPAGE(JPF, iarec);
  // Appends the record to the table's list. The length must be the one DSIDAL returned, not the
  // one requested, or the tail word would land inside the area and DSIDLB could not find the head
  // of this record from its successor.
  const int last = dsRca(idtab, rIALST);
  dsW(mem + aHEAD) = iarec;
  dsW(mem + aPREC) = last;
  dsW(mem + aSUCC) = JNOADR;
  dsW(mem + aTABLE) = idtab;
  dsW(mem + aLEN) = length;
  dsW(mem + length - 1) = iarec;
  if (last != JNOADR) dsSetAreaWord(last, aSUCC, iarec);
  dsRca(idtab, rIALST) = iarec;
  if (dsRca(idtab, rNOREC) == 0) dsRca(idtab, rIAFST) = iarec;
  ++dsRca(idtab, rNOREC);
  dsRca(idtab, rSZREC) += length;
  DSPAGE(JPRDT, iarec);
}

void DSIRCD(int idtab, int mem, int iarec) {
  if (dsW(mem + aTABLE) != idtab) dsErr(-76, "DSIRCD", {idtab, iarec, dsW(mem + aTABLE)});
  // Links are read before any neighbour is paged in. The record's own words stay unchanged, so
  // DSIDLB can still take its length from them afterwards.
  const int prec = dsW(mem + aPREC);
  const int succ = dsW(mem + aSUCC);
  --dsRca(idtab, rNOREC);
  dsRca(idtab, rSZREC) -= dsW(mem + aLEN);
  ++dsRca(idtab, rNDREC);
  if (dsRca(idtab, rNOREC) == 0) {
    dsRca(idtab, rIAFST) = JNOADR;
    dsRca(idtab, rIALST) = JNOADR;
  } else {
    if (dsRca(idtab, rIAFST) == iarec) dsRca(idtab, rIAFST) = succ;
    if (dsRca(idtab, rIALST) == iarec) dsRca(idtab, rIALST) = prec;
  }
  DSPAGE(JPF, iarec);
  if (prec != JNOADR) dsSetAreaWord(prec, aSUCC, succ);
  if (succ != JNOADR) dsSetAreaWord(succ, aPREC, prec);
  DSPAGE(JPRT, iarec);
}

void DSIRAI(int idtab, int mem) {
  const int len = dsW(mem + aLEN);
  const int mxfld = dsHdr(dhMXFLD);
  int steps = 0;
  // The step count ends the loop after mxfld fields even if the links form a circle, and the loop
  // also stops at the first field of another table.
  for (int f = dsTab(idtab, tIFFLD); f >= 1 && f <= mxfld && steps++ < mxfld;
       f = dsFld(f, fINFLD)) {
    if (dsFld(f, fIDTBF) != idtab) break;
    // The stored position can be added directly because the address kinds handled here use 4-byte
    // units, the size of one word.
    const int at = mem + dsFld(f, fIOFLD);
    switch (dsFld(f, fKDFLD)) {
      case JAVAR:
        dsW(at) = JNOADR;
        break;
      case JAARF:
        for (int k = 0; k < dsFld(f, fLAFLD); ++k) dsW(at + k) = JNOADR;
        break;
      case JAARV: {
        const int n = dsW(at);
        const int off = dsW(at + 2);
        for (int k = 0; k < n && at + off + k < mem + len - 1; ++k) dsW(at + off + k) = JNOADR;
        break;
      }
      default:
        break;
    }
  }
}

// ---------------------------------------------------------------- records

namespace {

// Allocation, linking, clearing and key entries of a new record of
// `words` words; iarec JNOADR on failure.
void newRecord(int idtab, int words, int& iarec, int& status) {
  int length = words;
  int mem = 0;
  DSIDAL(length, mem, iarec, status);
  if (status != 0) {
    iarec = JNOADR;
    return;
  }
  DSPAGE(JPF, iarec);
  // The record is linked before its keys are entered, so the count passed to DSIKYI already
  // includes it.
  DSIRCL(idtab, length, mem, iarec);
  if (dsTab(idtab, tINIST) == JINIT) {
    // Clearing starts after the head words and stops before the tail word, both of which DSIRCL
    // has just written.
    std::fill(dsIA() + mem + kWwhed, dsIA() + mem + length - 1, 0);
    DSIRAI(idtab, mem);
    dsMarkModified(mem);
  }
  const int nokey = dsTab(idtab, tNOKEY);
  if (nokey > 0) {
    DSIKYI(nokey, idtab, dsRca(idtab, rNOREC), mem, iarec, status);
    // A failed key entry undoes the creation: the record leaves the table's list and its space
    // returns to the chain. The memory position is looked up again because the key work may have
    // moved pages, and status still carries the failure.
    if (status != 0) {
      mem = dsAreaMem(iarec);
      DSIRCD(idtab, mem, iarec);
      DSIDLB(mem, iarec);
      DSPAGE(JPRT, iarec);
      iarec = JNOADR;
      return;
    }
  }
  DSPAGE(JPRDT, iarec);
}

int varElementSize(int k) { return k == JDARV ? 8 : 4; }

// Bytes of the values of a variable-length field of n elements.
long long varBytes(int k, int n, int lsfld) {
  // Character data is counted in words: 5 characters of JCVAV take 8 bytes. Division truncates
  // towards zero, so n = 0 still gives (0 - 1) / 4 + 1 = 1 word for JCVAV, while the other kinds
  // give 0 bytes.
  switch (k) {
    case JDARV:
      return 8LL * n;
    case JCVAV:
      return 4LL * ((n - 1) / 4 + 1);
    case JCAVF:
      return 4LL * n * ((lsfld - 1) / 4 + 1);
    default:
      return 4LL * n;
  }
}

}  // namespace

void DSRECN(int idtab, int& iarec, int& status) {
  iarec = JNOADR;
  status = 0;
  if (dsCheckLevel() == 5) {
    DSICTB(1, idtab, status);
    if (status != 0) return;
    // A negative length marks a table with variable-length fields, whose records need DSRECV. This
    // is tested only at check level 5.
    if (dsTab(idtab, tILTAB) < 1) {
      status = -81;
      dsErr(-81, "DSRECN", {idtab});
      return;
    }
  }
  const int il = dsTab(idtab, tILTAB);
  // Bytes are rounded up to words and one is added for the tail: 32 bytes give 31 / 4 + 2 = 9,
  // which DSIDAL makes 10.
  newRecord(idtab, (std::abs(il) - 1) / 4 + 2, iarec, status);
}

void DSRECV(int idtab, int nvfld, std::span<const int> aszfld, std::span<const int> aidfld,
            int& iarec, int& status) {
  iarec = JNOADR;
  status = 0;
  // The spans may be shorter than nvfld says, and a negative nvfld counts as none, so indexing
  // stays inside both lists.
  const int n = std::max(0, std::min({nvfld, static_cast<int>(aszfld.size()),
                                      static_cast<int>(aidfld.size())}));
  if (dsCheckLevel() == 5) {
    if (dsCurrentSlot() >= 1 && idtab >= 1 && idtab <= dsHdr(dhMXTAB) &&
        dsTab(idtab, tILTAB) > 0) {
      status = -82;
      dsErr(-82, "DSRECV", {idtab});
      return;
    }
    DSICTB(1, idtab, status);
    if (status != 0) return;
    for (int i = 0; i < n; ++i) {
      const int f = aidfld[static_cast<std::size_t>(i)];
      DSICFL(1, f, status);
      if (status != 0) return;
      if (!isVariableKind(dsFld(f, fKDFLD))) {
        status = -83;
        dsErr(-83, "DSRECV", {f});
        return;
      }
      if (dsFld(f, fIDTBF) != idtab) {
        status = -84;
        dsErr(-84, "DSRECV", {f, idtab});
        return;
      }
      if (aszfld[static_cast<std::size_t>(i)] < 0) {
        status = -85;
        dsErr(-85, "DSRECV", {i + 1, aszfld[static_cast<std::size_t>(i)], f});
        return;
      }
    }
    // Together with the test for duplicates below, this ensures that the list names each
    // variable-length field of the table once, so no descriptor is left unset.
    if (nvfld != dsTab(idtab, tIVFLD)) {
      status = -86;
      dsErr(-86, "DSRECV", {nvfld, dsTab(idtab, tIVFLD)});
      return;
    }
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if (aidfld[static_cast<std::size_t>(i)] == aidfld[static_cast<std::size_t>(j)]) {
          status = -87;
          dsErr(-87, "DSRECV", {aidfld[static_cast<std::size_t>(i)], i + 1, j + 1});
          return;
        }
      }
    }
  }
  const int il = std::abs(dsTab(idtab, tILTAB));
  // The values follow the fixed part, each array aligned to its element
  // size. The record is sized from that placement, so that the alignment of
  // a double array can never reach the tail word.
  long long words = (il - 1) / 4 + 2;
  long long pos = il;
  for (int i = 0; i < n; ++i) {
    const int f = aidfld[static_cast<std::size_t>(i)];
    const int k = dsFld(f, fKDFLD);
    const int sz = std::max(0, aszfld[static_cast<std::size_t>(i)]);
    const int lsfld = dsFld(f, fLSFLD);
    switch (k) {
      case JIARV: case JAARV: words += sz; break;
      case JRARV: words += (4LL * sz - 1) / 4 + 1; break;
      case JDARV: words += (8LL * sz - 1) / 4 + 1; break;
      case JCVAV: words += (sz - 1) / 4 + 1; break;
      case JCAVF: words += 1LL * sz * ((lsfld - 1) / 4 + 1); break;
      default: break;
    }
    const int el = varElementSize(k);
    pos = (pos + el - 1) / el * el + varBytes(k, sz, lsfld);
  }
  // The placement can need more than the plain sum. With 52 fixed bytes and a JDARV of 2, the sum
  // is 14 + 4 = 18 words, but the values start at byte 56 and end at 72, which needs 18 words plus
  // the tail, 19.
  words = std::max(words, (pos + 3) / 4 + 1);
  // The comparison is made in 64 bits, before the size is narrowed to int for newRecord.
  if (words > dsSlot(cMSDIR, dsCurrentSlot())) {
    status = -9;
    dsErr(-9, "DSRECV", {static_cast<int>(std::min<long long>(words, JMXINT)),
                         dsSlot(cMSDIR, dsCurrentSlot())});
    return;
  }
  newRecord(idtab, static_cast<int>(words), iarec, status);
  if (status != 0) return;
  const int mem = dsAreaMem(iarec);
  // This walk must place the arrays exactly as the sizing loop did, in the same order and with the
  // same rounding, or the values would run past the space reserved.
  pos = il;
  for (int i = 0; i < n; ++i) {
    const int f = aidfld[static_cast<std::size_t>(i)];
    const int k = dsFld(f, fKDFLD);
    const int sz = std::max(0, aszfld[static_cast<std::size_t>(i)]);
    const int el = varElementSize(k);
    pos = (pos + el - 1) / el * el;
    const int desc = dsFld(f, fIOFLD) * el;  // byte position of the descriptor
    // The distance runs from the descriptor to the first value in elements. For a table with a
    // single JDARV the descriptor is at byte 24 and the values at 48, so it is (48 - 24) / 8 = 3.
    const int distance = static_cast<int>((pos - desc) / el);
    // A descriptor is written in the type of its array, since it is read as the first three
    // elements: reals for JRARV, doubles of two words each for JDARV, integers otherwise.
    if (k == JRARV) {
      const int at = mem + desc / 4;
      dsSetReal(at, static_cast<float>(sz));
      dsSetReal(at + 1, -1.0F);
      dsSetReal(at + 2, static_cast<float>(distance));
    } else if (k == JDARV) {
      const int at = mem + desc / 4;
      dsSetDouble(at, sz);
      dsSetDouble(at + 2, -1.0);
      dsSetDouble(at + 4, distance);
    } else {
      const int at = mem + desc / 4;
      dsW(at) = sz;
      dsW(at + 1) = -1;
      dsW(at + 2) = distance;
    }
    pos += varBytes(k, sz, dsFld(f, fLSFLD));
  }
  dsMarkModified(mem);
}

void DSNREC(int idtab, int& count) { count = dsRecordCount(idtab); }

void DSRECD(int idtab, int iarec) {
  const int level = dsCheckLevel();
  int status = 0;
  if (level == 5) {
    DSICTB(1, idtab, status);
    if (status != 0) return;
  }
  // The address is checked from level 2 upwards, the table only at level 5; below level 2 the
  // caller must pass a valid record of this table.
  if (level >= 2) {
    DSICAD(idtab, iarec, status);
    if (status != 0) return;
  }
  int mem = dsAreaMem(iarec);
  DSPAGE(JPF, iarec);
  const int nokey = dsTab(idtab, tNOKEY);
  // Key entries go first, while the record is still intact and counted. After that the memory
  // position is looked up again, as the key work may have paged.
  if (nokey > 0) DSIKYD(-1, nokey, idtab, dsRca(idtab, rNOREC), iarec);
  mem = dsAreaMem(iarec);
  // The order matters: DSIRCD needs the record's links, table and length, which DSIDLB overwrites
  // when it chains the area as deleted.
  DSIRCD(idtab, mem, iarec);
  DSIDLB(mem, iarec);
  DSPAGE(JPRDT, iarec);
}

}  // namespace wr

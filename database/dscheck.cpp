// database/dscheck.cpp: the checks DS makes before it trusts a table, field, address or key.
#include "database/ds_internal.h"

namespace wr {

using namespace ds;

// The request chooses both the condition and how hard it fails in DSERRO: request 1 reports -36 or
// -37, which end the program, while 2 and 4 report -31 to -33, which come back to the caller in
// status. Request 3 tests the range alone.
void DSICTB(int request, int idtab, int& status) {
  status = 0;
  if (dsCurrentSlot() < 1) {
    dsErr(-71, "DSICTB");
    status = -71;
    return;
  }
  const int mxtab = dsHdr(dhMXTAB);
  if (idtab < 1 || idtab > mxtab) {
    status = request == 1 ? -36 : -31;
    dsErr(status, "DSICTB", {idtab, mxtab});
    return;
  }
  // The range test has to come first, because idtab indexes the table entries here.
  const bool defined = dsTab(idtab, tICODE) != 0;
  switch (request) {
    case 1:
      if (!defined) status = -37;
      break;
    case 2:
      if (!defined) status = -33;
      break;
    case 3:
      break;
    case 4:
      if (defined) status = -32;
      break;
    default:
      dsErr(-2, "DSICTB");
      status = -2;
      return;
  }
  if (status != 0) dsErr(status, "DSICTB", {idtab});
}

void DSICFL(int request, int idfld, int& status) {
  status = 0;
  if (dsCurrentSlot() < 1) {
    dsErr(-71, "DSICFL");
    status = -71;
    return;
  }
  const int mxfld = dsHdr(dhMXFLD);
  if (idfld < 1 || idfld > mxfld) {
    status = request == 1 ? -41 : -55;
    dsErr(status, "DSICFL", {idfld, mxfld});
    return;
  }
  const bool defined = dsFld(idfld, fKDFLD) != 0;
  switch (request) {
    case 1:
      if (!defined) status = -42;
      break;
    case 2:
      if (!defined) status = -57;
      break;
    case 3:
      if (dsHdr(dhIDTBC) == 0) status = -44;
      break;
    case 4:
      // An entry already in use is reported ahead of a missing current table, so -56 wins when
      // both hold.
      if (defined) {
        status = -56;
      } else if (dsHdr(dhIDTBC) == 0) {
        status = -44;
      }
      break;
    default:
      dsErr(-2, "DSICFL");
      status = -2;
      return;
  }
  if (status == -44) {
    dsErr(-44, "DSICFL");
  } else if (status != 0) {
    dsErr(status, "DSICFL", {idfld});
  }
}

namespace {

// Memory index of the head of the area at the address, kNotInMemory when
// the address cannot lie in the current directory or its page is absent.
int headOf(int iarec) {
  // The sign is tested first because a negative address stays negative when shifted and would pass
  // both upper limits. An address is eight times a word number and a page spans 32768 address
  // units: 40008 is word 5001, on page 1.
  if (iarec <= 0) return kNotInMemory;
  if ((iarec >> 15) >= dsPageCount()) return kNotInMemory;
  if ((iarec >> 3) >= dsHdr(dhSZDIR)) return kNotInMemory;
  int a = iarec;
  const int m = DSIPAG(a, 0);
  if (m == kNotInMemory || m < 1 || m > dsW(cSIZIA)) return kNotInMemory;
  return m;
}

}  // namespace

void DSICAD(int idtab, int iarec, int& status) {
  status = 0;
  if (dsCurrentSlot() < 1) {
    dsErr(-71, "DSICAD");
    status = -71;
    return;
  }
  const int m = headOf(iarec);
  // A live area holds its own address in its head word, a deleted one the same address negated.
  // For 40008, a head of 40008 passes, -40008 gives -74 and another value gives -75.
  if (m != kNotInMemory && dsW(m) == iarec) return;
  status = (m != kNotInMemory && dsW(m) == -iarec) ? -74 : -75;
  dsErr(status, "DSICAD", {idtab, iarec});
}

// Answers through its result instead of dsErr. Level 1 accepts an address other than JNOADR
// whatever its head holds; levels 2 to 5 compare the head, and also the table number when idtab is
// positive. Other levels, including the 0 used before initialisation, give false.
bool DSRECX(int iarec, int idtab) {
  if (iarec == JNOADR) return false;
  const int level = dsState().initialised ? dsCheckLevel() : 0;
  if (level < 1 || level > 5) return false;
  if (dsCurrentSlot() < 1) return level == 1;
  const int m = headOf(iarec);
  if (level == 1) return true;
  if (m == kNotInMemory) return false;
  if (idtab > 0 && dsW(m + aTABLE) != idtab) return false;
  return dsW(m) == iarec;
}

void DSICKY(int idtab, int idfld, int kind, int sorted, int keylen, int& status) {
  DSICTB(1, idtab, status);
  if (status != 0) return;
  DSICFL(1, idfld, status);
  if (status != 0) return;
  if (dsFld(idfld, fIDTBF) != idtab) {
    status = -84;
    dsErr(-84, "DSICKY", {idfld, idtab});
    return;
  }
  const int k = dsFld(idfld, fKDFLD);
  const bool anyKey = k == JIKEY || k == JIAKY || k == JIAK2 || k == JAKEY || k == JAAKY ||
                      k == JAAK2 || k == JCKEY;
  switch (kind) {
    case 0:
      if (!anyKey) status = -92;
      break;
    case 1:
      if (k != JIKEY && k != JAKEY) status = -93;
      break;
    case 2:
      // The caller's variable may be longer than the declared key but not shorter: with a declared
      // length of 16, a keylen of 12 gives -96 and 20 passes.
      if (k != JCKEY) {
        status = -94;
      } else if (keylen < dsFld(idfld, fLSFLD)) {
        status = -96;
        dsErr(-96, "DSICKY", {keylen, dsFld(idfld, fLSFLD), idtab, idfld});
        return;
      }
      break;
    case 3:
      if (k != JIAKY && k != JIAK2 && k != JAAKY && k != JAAK2) {
        status = -95;
      } else if (keylen < dsFld(idfld, fLAFLD)) {
        status = -97;
        dsErr(-97, "DSICKY", {keylen, dsFld(idfld, fLAFLD), idtab, idfld});
        return;
      }
      break;
    default:
      status = -2;
      dsErr(-2, "DSICKY");
      return;
  }
  if (status != 0) {
    dsErr(status, "DSICKY", {idfld});
    return;
  }
  // The sort state is read from the record access entry of the key's own table, fIKTAB, and not
  // from that of idtab. Zero or a negative value counts as unsorted.
  if (sorted != 0 && dsRca(dsFld(idfld, fIKTAB), rISKEY) <= 0) {
    status = -98;
    dsErr(-98, "DSICKY", {idfld});
  }
}

}  // namespace wr

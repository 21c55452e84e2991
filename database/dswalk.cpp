// database/dswalk.cpp: stepping through a table's records, record walks, field lengths.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/ds_internal.h"

namespace wr {

using namespace ds;

void DSADAD(int idtab, int direction, int& iarec) {
  const int level = dsCheckLevel();
  int status = 0;
  if (level < 1 || level > 5) dsErr(-2, "DSADAD");
  if (level == 5) DSICTB(1, idtab, status);
  if (level >= 2 && iarec != JNOADR) DSICAD(idtab, iarec, status);
  if (direction != JALLNX && direction != JALLPV) {
    dsErr(-89, "DSADAD", {direction});
    direction = JALLNX;
  }
  if (iarec == JNOADR) {
    // Below check level 5 the number is still checked before its record
    // access entry is read.
    if (level != 5) {
      DSICTB(1, idtab, status);
      if (status != 0) return;
    }
    iarec = dsRca(idtab, direction == JALLPV ? rIALST : rIAFST);
    return;
  }
  iarec = dsAreaWord(iarec, direction == JALLPV ? aPREC : aSUCC);
}

int dsRecordCount(int idtab) {
  int status = 0;
  DSICTB(1, idtab, status);
  return status == 0 ? dsRca(idtab, rNOREC) : 0;
}

void dsStepRecord(int idtab, int direction, int& iarec, int& left) {
  DSADAD(idtab, direction, iarec);
  if (iarec != JNOADR && --left < 0) dsErr(-3, "DSADAD", {iarec, 0});
}

void DSRWLK(int idtab, int idfld, int keyarg, int direction, const DsWalkRoutine& routine,
            int& status) {
  (void)keyarg;
  // One call of the routine with its own copies of the arguments; true
  // when it asks to stop (-1).
  const auto call = [&](int phase, int addr) {
    int tab = idtab;
    int st = 0;
    routine(phase, tab, addr, st);
    return st == -1;
  };
  // The table number is checked before the routine runs or anything of
  // the table is read: it may come from stored data.
  const int norec = dsRecordCount(idtab);
  bool stopped = call(1, JNOADR);
  if (!stopped) {
    if (idfld == JNONE) {
      int r = JNOADR;
      int left = norec;
      dsStepRecord(idtab, direction, r, left);
      while (r != JNOADR && !stopped) {
        stopped = call(2, r);
        // The next record is fetched after the routine has returned.
        if (!stopped) dsStepRecord(idtab, direction, r, left);
      }
    } else {
      int n = 0;
      DSNREC(idtab, n);
      const bool down = direction == JALLPV;
      const auto posOf = [&](int i) { return down ? n - i : i + 1; };
      // After a position read with its checks, the next ones are read
      // directly while the directory, the index's shape and the range the
      // checks passed are the same (a routine that changes any of them
      // makes the next step check again). While no entry changes either,
      // they are read kAhead steps ahead and their records asked into the
      // cache, since key order visits records spread over the block.
      constexpr int kAhead = 16;
      std::array<int, kAhead> ahead{};
      int readTo = 0;  // steps below readTo are in `ahead`
      int slot = -1;
      unsigned epoch = 0, entries = 0;
      const auto unchanged = [&] { return dsCurrentSlot() == slot && dsState().keyEpoch == epoch; };
      for (int i = 0; i < n && !stopped; ++i) {
        const int pos = posOf(i);
        int r = JNOADR;
        if (unchanged() && pos <= dsRecordCount(idtab)) {
          if (dsState().keyEntryChanges != entries) {
            readTo = 0;
            entries = dsState().keyEntryChanges;
          }
          const int limit = std::min(n, i + kAhead);
          const int count = dsRecordCount(idtab);
          if (readTo <= i) readTo = i;
          for (; readTo < limit; ++readTo) {
            const int p = posOf(readTo);
            if (p > count) break;
            const int a = dsKeyEntry(idfld, JFORWD, p);
            ahead[static_cast<std::size_t>(readTo % kAhead)] = a;
            dsPrefetchArea(a);
          }
          r = readTo > i ? ahead[static_cast<std::size_t>(i % kAhead)] : dsKeyEntry(idfld, JFORWD, pos);
        } else {
          DSADIX(idtab, idfld, JNONE, pos, r);
          slot = dsCurrentSlot();
          epoch = dsState().keyEpoch;
          entries = dsState().keyEntryChanges;
          readTo = i + 1;
        }
        stopped = call(2, r);
      }
    }
  }
  call(3, JNOADR);
  status = stopped ? -1 : 0;
}

void DSFLDL(int idtab, int iarec, int idfld, int& nused, int& ndecl, int& sused, int& sdecl) {
  const int level = dsCheckLevel();
  int status = 0;
  if (level < 1 || level > 5) dsErr(-2, "DSFLDL");
  if (level == 5 || level < 1 || level > 5) {
    DSICTB(1, idtab, status);
    DSICFL(1, idfld, status);
  }
  if (level >= 2) DSICAD(idtab, iarec, status);
  nused = ndecl = sused = sdecl = JNONE;
  const int k = dsFld(idfld, fKDFLD);
  const int lafld = dsFld(idfld, fLAFLD);
  const int lsfld = dsFld(idfld, fLSFLD);
  const int m = dsAreaMem(iarec);
  const int at = m + dsFld(idfld, fIOFLD);
  // A record made before the field was added holds no header of it: a
  // variable field counts 0 used and 0 declared there.
  const bool held = dsRecordHolds(m, idfld);
  switch (k) {
    case JIVAR: case JIKEY: case JAVAR: case JAKEY: case JRVAR: case JDVAR:
      return;
    case JIARF: case JIAKY: case JIAK2: case JAARF: case JAAKY: case JAAK2: case JRARF:
    case JDARF:
      nused = ndecl = lafld;
      return;
    case JIARV: case JAARV:
      nused = held ? dsW(at) : 0;
      ndecl = held ? dsW(at + 1) : 0;
      return;
    case JRARV:
      nused = held ? static_cast<int>(std::lround(dsRealAt(at))) : 0;
      ndecl = held ? static_cast<int>(std::lround(dsRealAt(at + 1))) : 0;
      return;
    case JDARV: {
      const int d = m + 2 * dsFld(idfld, fIOFLD);
      nused = held ? static_cast<int>(std::lround(dsDoubleAt(d))) : 0;
      ndecl = held ? static_cast<int>(std::lround(dsDoubleAt(d + 2))) : 0;
      return;
    }
    case JCVAF: case JCKEY:
      sused = sdecl = lsfld;
      return;
    case JCVAV:
      sused = held ? dsW(at) : 0;
      sdecl = held ? dsW(at + 1) : 0;
      return;
    case JCAFF:
      nused = ndecl = lafld;
      sused = sdecl = lsfld;
      return;
    case JCAVF:
      nused = held ? dsW(at) : 0;
      ndecl = held ? dsW(at + 1) : 0;
      sused = sdecl = lsfld;
      return;
    default:
      dsErr(-110, "DSFLDL", {k, idfld});
      return;
  }
}

}  // namespace wr

// database/dsimage.cpp: the check of a directory image read from a DATABASE file.
//
// Every number the routines take from a descriptor table without a further
// check is checked here once, when the directory is opened: table and field
// numbers within their tables, each field inside its record, links in range
// and free of cycles, key indexes shaped for their record counts, disc
// records inside the file. A directory that fails is refused (-13) before
// anything of it is used.
#include <vector>

#include "database/ds_internal.h"

namespace wr {

using namespace ds;

namespace {

struct Image {
  const int* w;  // word 0 of the descriptor table
  int mxtab, mxfld;
  long long hdr(int k) const { return w[k]; }
  // The positions of ds_internal.h, counted from word 0.
  long long tab(int t, int k) const { return w[1 + kWwtab * t + k]; }
  long long fld(int f, int k) const { return w[kWwtab * mxtab - 1 + kWwfld * f + k]; }
  long long rca(int t, int k) const {
    return w[kWwtab * mxtab - 1 + kWwfld * mxfld + 21 + kWwrca * t + k];
  }
};

bool in(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Capacity of a key index of lb entries per block and `levels` levels,
// capped so that it cannot overflow.
long long capacity(long long lb, long long levels) {
  long long c = 1;
  for (long long i = 0; i < levels && c <= (1LL << 40); ++i) c *= lb;
  return c;
}

}  // namespace

bool dsImageSound(int dct, int szddt, int msdir, int firstRecord, int lastRecord) {
  const int* IA = dsIA();
  Image im{IA + dct, IA[dct + dhMXTAB], IA[dct + dhMXFLD]};
  const long long mxtab = im.mxtab, mxfld = im.mxfld;
  if (mxtab < 1 || mxfld < 1 || 30 + 39 * mxtab + 31 * mxfld != szddt) return false;
  const long long szdir = im.hdr(dhSZDIR);
  if (!in(szdir, 0, msdir) || szdir % 2 != 0) return false;
  // A record address: a word in use, generation 1..7.
  const auto address = [&](long long a) { return a > 0 && (a >> 3) < szdir && (a & 7) != 0; };
  const auto addressOrNone = [&](long long a) { return a == JNOADR || address(a); };
  if (!in(im.hdr(dhIDTBC), 0, mxtab) || !in(im.hdr(dhIDFLC), 0, mxfld)) return false;
  if (!addressOrNone(im.hdr(dhIADEL)) || !in(im.hdr(dhSDDIR), 0, szdir) ||
      !in(im.hdr(dhNDDIR), 0, szdir / 6) || !in(im.hdr(dhMXDEL), 0, msdir) ||
      !in(im.hdr(dhSZMIN), 6, msdir)) {
    return false;
  }
  // Tables and their record access entries.
  for (int t = 1; t <= mxtab; ++t) {
    const long long icode = im.tab(t, tICODE);
    if (icode == 0) continue;
    if (icode != JAPPL && !in(icode, JIVAR, JCKEY)) return false;
    const long long il = im.tab(t, tILTAB);
    const long long inist = im.tab(t, tINIST);
    if ((inist != JINIT && inist != JNONE) || !in(il < 0 ? -il : il, 20, 4LL * msdir)) return false;
    if (!in(im.tab(t, tIFFLD), 0, mxfld) || !in(im.tab(t, tIVFLD), 0, mxfld) ||
        !in(im.tab(t, tNOKEY), 0, mxfld) || !in(im.tab(t, tIFKEY), 0, mxfld)) {
      return false;
    }
    const long long norec = im.rca(t, rNOREC);
    const long long fst = im.rca(t, rIAFST), lst = im.rca(t, rIALST);
    if (!in(norec, 0, szdir / 6) || !addressOrNone(fst) || !addressOrNone(lst) ||
        (norec == 0) != (fst == JNOADR) || (norec == 0) != (lst == JNOADR)) {
      return false;
    }
  }
  // Fields: kind, table, size and place in the record, key table.
  for (int f = 1; f <= mxfld; ++f) {
    const long long k = im.fld(f, fKDFLD);
    if (k == 0) continue;
    if (!in(k, JIVAR, JCKEY)) return false;
    const long long t = im.fld(f, fIDTBF);
    if (!in(t, 1, mxtab) || im.tab(static_cast<int>(t), tICODE) != JAPPL) return false;
    if (!in(im.fld(f, fIPFLD), 0, mxfld) || !in(im.fld(f, fINFLD), 0, mxfld)) return false;
    const int kind = static_cast<int>(k);
    const long long lafld = im.fld(f, fLAFLD), lsfld = im.fld(f, fLSFLD);
    if (isFixedArrayKind(kind) && !in(lafld, 1, 4LL * msdir)) return false;
    if (isFixedCharKind(kind) && !in(lsfld, 1, 4LL * msdir)) return false;
    if (kind == JCKEY && lsfld > kJmxcky) return false;
    if ((kind == JIAKY || kind == JIAK2 || kind == JAAKY || kind == JAAK2) && lafld > kMaxKeyWords)
      return false;
    const long long el = dsElementBytes(kind);
    const long long pos = im.fld(f, fIOFLD) * el;
    const long long il = im.tab(static_cast<int>(t), tILTAB);
    if (pos < 20 || pos + dsFieldBytes(kind, lafld, lsfld) > (il < 0 ? -il : il)) return false;
    if (isKeyKind(kind) || isNativeDynamicKind(kind)) {
      const long long kt = im.fld(f, fIKTAB);
      const long long lb = im.fld(f, fLBLCK);
      if (!in(kt, 1, mxtab) || im.tab(static_cast<int>(kt), tICODE) != k ||
          im.tab(static_cast<int>(kt), tIFFLD) != f || !in(lb, 2, msdir - 6)) {
        return false;
      }
      if (!isKeyKind(kind)) continue;
      const int ktab = static_cast<int>(kt);
      const long long isk = im.rca(ktab, rISKEY);
      const long long want = (kind == JIAK2 || kind == JAAK2) ? 3 : 1;
      if (isk > 0 && isk != want) return false;
      const long long levels = im.rca(ktab, rNLEVL);
      const long long entries = im.rca(static_cast<int>(t), rNOREC);
      const long long r1 = im.rca(ktab, rIATBL), r2 = im.rca(ktab, rIATB2);
      // An index still empty while its table holds records is that of a key
      // field added to a table that had records: the open builds it.
      const bool unbuilt = levels == 0 && r1 == JNOADR && r2 == JNOADR;
      if (isk > 0 && !unbuilt) {
        // A complete tree just large enough for the table's records.
        if (!in(levels, 0, 31) || !addressOrNone(r1) || !addressOrNone(r2)) return false;
        if (entries == 0 ? levels != 0 || r1 != JNOADR
                         : levels < 1 || capacity(lb, levels) < entries ||
                               (levels > 1 && capacity(lb, levels - 1) >= entries) ||
                               r1 == JNOADR) {
          return false;
        }
        if (want == 3 && (entries == 0) != (r2 == JNOADR)) return false;
      }
    }
  }
  // Each table's chain of fields: in the table, no field twice.
  std::vector<char> seen(static_cast<std::size_t>(mxfld) + 1, 0);
  for (int t = 1; t <= mxtab; ++t) {
    if (im.tab(t, tICODE) != JAPPL) continue;
    for (long long f = im.tab(t, tIFFLD); f >= 1; f = im.fld(static_cast<int>(f), fINFLD)) {
      if (im.fld(static_cast<int>(f), fKDFLD) == 0) return false;
      if (im.fld(static_cast<int>(f), fIDTBF) != t) break;
      if (seen[static_cast<std::size_t>(f)]++ != 0) return false;
    }
  }
  // Disc records of the pages.
  const long long pages = (static_cast<long long>(msdir) - 1) / kJlnpag + 1;
  for (long long v = 0; v < pages; ++v) {
    const long long r = IA[dct + szddt + v];
    if (r != kUndef && !in(r, firstRecord + 1, lastRecord)) return false;
  }
  return true;
}

}  // namespace wr

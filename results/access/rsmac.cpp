// results/access/rsmac.cpp: the global matrices (MAC/MAD) of a body or of a
// pair of coupled bodies, per frequency.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dedyar.h"
#include "results/access/rsaccess.h"
#include "results/access/rsaccess_internal.h"
#include "results/schema/rsschema.h"

namespace wr {
namespace {

using rsacc::FieldSet;

// Indices into the field set below, in the same order as its names. The first five belong to the
// MAC table and the last two to MAD, so inserting a name means shifting both lists together.
enum : std::size_t { kNam, kTxt, kPar, kFrq, kMad, kDim, kMat };

struct MacState {
  FieldSet<7> f{{"MAC.NAM", "MAC.TXT", "MAC.PAR", "MAC.FRQ", "MAC.MAD", "MAD.DIM", "MAD.MAT"}};
};
MacState& state() {
  static MacState s;
  return s;
}

// mac and mad are table handles, the others field handles. madr is the MAC field that holds the
// addresses of MAD records, not to be confused with mad, the table those addresses point into.
struct Ids {
  int mac, mad, nam, txt, par, frq, madr, dim, mat;
};

// Any field of a table yields that table's handle, so kNam stands in for MAC and kDim for MAD. On
// false, out is left as it was.
bool ids(std::string_view routine, Ids& out) {
  auto& f = state().f;
  if (!rsacc::resolve(routine, f)) return false;
  out = Ids{f.tables[kNam], f.tables[kDim], f.ids[kNam], f.ids[kTxt], f.ids[kPar],
            f.ids[kFrq],    f.ids[kMad],    f.ids[kDim], f.ids[kMat]};
  return true;
}

// A pair code (" 1. 2") has a point as its third character: its matrices
// are kept in the common data set under the kind's first three letters
// and the pair code. Selects the data set of the key.
std::string keyOf(std::string_view body, std::string_view kind) {
  // With body " 1. 2" and kind "ADDMASS" the key is "ADD" + " 1. 2" = "ADD 1. 2", eight
  // characters. For any other body the key is the padded kind alone and the current data set stays
  // selected. Callers run this before ids() and the row search, so that both work in the data set
  // chosen here.
  if (body.size() >= 3 && body[2] == '.') {
    rsacc::selectDir(1);
    return padded(kind.substr(0, std::min<std::size_t>(3, kind.size())), 3) +
           padded(body.substr(0, std::min<std::size_t>(5, body.size())), 5);
  }
  return padded(kind, 8);
}

// Compares the whole trimmed kind, whereas missingLine goes by three letters. An empty result
// makes RSMACC name the key itself in its message.
std::string_view kindName(std::string_view kind) {
  const std::string_view k = trimmedView(kind);
  if (k == "ADDMASS") return "Added mass matrix";
  if (k == "POTENTIA") return "Potential damping matrix";
  if (k == "DAMPING") return "Total damping matrix";
  if (k == "VISCOUS") return "Viscous damping matrix";
  if (k == "BODYMASS") return "Body mass matrix";
  if (k == "RESTORIN") return "Hydrostatic restoring matrix";
  if (k == "ANCHORIN") return "Anchoring restoring matrix";
  return {};
}

// The line of a missing matrix by the first three letters of the key; none
// for other keys.
void missingLine(std::string_view key) {
  const std::string_view p = key.substr(0, std::min<std::size_t>(3, key.size()));
  std::string_view line;
  if (p == "ADD") line = "Added mass matrix does not exist";
  else if (p == "ANC") line = "Anchoring matrix does not exist";
  else if (p == "BOD") line = "Body mass matrix does not exist";
  else if (p == "DAM") line = "Total damping matrix does not exist";
  else if (p == "POT") line = "Potential damping matrix does not exist";
  else if (p == "RES") line = "Restoring matrix does not exist";
  else if (p == "VIS") line = "Viscous damping matrix does not exist";
  if (!line.empty()) MSGPUT(line);
}

// The frequencies and record addresses of a kind (at most 1003 and 10000);
// n the number of record addresses.
struct KindData {
  // frq and mad run in parallel: the matrix of frq[j] is the MAD record at mad[j]. Entries past
  // the counts read stay zero and carry no meaning.
  std::vector<float> frq = std::vector<float>(kRsMaxMatrixFrequencies);
  std::vector<int> mad = std::vector<int>(kRsMaxMatrixValues);
  int nf = 0;
  int n = 0;
};
void readKind(const Ids& i, int row, KindData& k) {
  // A count of 0 asks for every stored value (as many as the room holds),
  // so that a row holding fewer than the room is not reported as a read
  // past its end.
  k.nf = 0;
  DEDYAR(JGET, i.mac, row, i.frq, 1, k.nf, k.frq);
  k.n = 0;
  DEDYIA(JGET, i.mac, row, i.madr, 1, k.n, k.mad);
}
// Returns an index valid in both lists, or -1. The shorter count bounds the search, so a frequency
// without a record address is never matched. The first entry within the tolerance wins, even if a
// later one is closer.
int findFrequency(const KindData& k, float frequency, float tol) {
  const int n = std::min(k.n, k.nf);
  for (int j = 0; j < n; ++j)
    if (std::fabs(k.frq[static_cast<std::size_t>(j)] - frequency) <= tol) return j;
  return -1;
}

}  // namespace

namespace rsacc {
void resetMacState() { state() = MacState{}; }
}  // namespace rsacc

// Any action but PUT reads. A missing row is an error for a get, while a put creates it, and
// RSMACP relies on that row being there. npar is output only: 8 once the row has been handled,
// unchanged on an early return.
void RSMACC(std::string_view action, std::string_view body, std::string_view kind,
            TextArray text, int& npar, std::span<float> par, int& status) {
  status = 0;
  const rsacc::DirGuard guard;
  const int op = trimmedView(action) == "PUT" ? JPUT : JGET;
  const std::string key = keyOf(body, kind);
  Ids i{};
  if (!ids("RSMACC", i)) {
    status = -1;
    return;
  }
  int row = rsacc::findByName(i.mac, i.nam, key);
  if (row == JNOADR) {
    if (op == JGET) {
      // A pair code skips the descriptive name so that the message shows the key, and with it the
      // two bodies.
      const std::string_view k = body.size() >= 3 && body[2] == '.' ? std::string_view{} : kindName(kind);
      if (!k.empty()) {
        MSGPUT(k);
      } else {
        MSGPUT("Matrix named");
        MSGAPT(1, trimmedView(key));
      }
      MSGAPT(1, "does not exist");
      MSGUSE(2);
      status = -1;
      return;
    }
    row = rsacc::createNamedRow(i.mac, i.nam, key);
    if (row == JNOADR) {
      status = -1;
      return;
    }
  }
  int nval = std::min(2, text.count());
  int nc = text.length();
  DSXCA1(op, i.mac, row, i.txt, text, 2, nval, nc);
  int np = 8;
  DSXRA1(op, i.mac, row, i.par, par.first(std::min<std::size_t>(8, par.size())), 8, np);
  npar = 8;
}

void RSMACP(std::string_view body, std::string_view kind, float frequency, int rows,
            int columns, std::span<const float> matrix, int& status) {
  status = 0;
  const rsacc::DirGuard guard;
  const float tol = rsacc::tolFreq();
  const std::string key = keyOf(body, kind);
  Ids i{};
  if (!ids("RSMACP", i)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.mac, i.nam, key);
  if (row == JNOADR) {
    MSGPUT("Matrix named $$$$$$$$ does not exist");
    MSGPUT("No matrix data stored");
    MSGFTX(key);
    MSGUSE(2);
    status = -1;
    return;
  }
  // Multiplied as long long because int could overflow: 70000 by 70000 is 4.9e9.
  const long long values = static_cast<long long>(rows) * columns;
  // Rows and columns are tested singly since two negative numbers give a positive product. A NaN
  // frequency would match no stored entry, not even itself, so each put would append another one.
  if (rows < 1 || columns < 1 || values > kRsMaxMatrixValues ||
      values > static_cast<long long>(matrix.size()) || !std::isfinite(frequency)) {
    MSGPUT("Matrix $$$$$$$$, for frequency $$$$G$$$: MATRIX($$,$$) cannot be");
    MSGPUT("stored (at most 10000 values). No matrix data stored");
    MSGFTX(key);
    MSGFRE(frequency);
    MSGFIN(rows);
    MSGFIN(columns);
    MSGUSE(2);
    status = 2;
    return;
  }
  KindData k;
  readKind(i, row, k);
  const int j = findFrequency(k, frequency, tol);
  int rec = JNOADR;
  if (j >= 0) {
    // A frequency within the tolerance reuses its record: the matrix is overwritten and the stored
    // frequency keeps its old value.
    rec = k.mad[static_cast<std::size_t>(j)];
  } else {
    // The limits (0 and -1) do not count toward the 1001 frequencies.
    const int n = std::min(k.n, k.nf);
    const bool limit = frequency <= 0.0f;
    // Counts only entries of the same class as the new one, limit or positive. It stops at n
    // because the unused zeros behind it would pass for limits. With 1001 positive frequencies and
    // 0 stored, -1 is still accepted (1 of 1003 - 1001 = 2), but another positive one is refused.
    const auto stored = std::count_if(k.frq.begin(), k.frq.begin() + n, [&](float f) { return (f <= 0.0f) == limit; });
    if (stored >= (limit ? kRsMaxMatrixFrequencies - kRsMaxMatrixPositiveFrequencies : kRsMaxMatrixPositiveFrequencies)) {
      MSGPUT(limit ? "Matrix $$$$$$$$ holds the zero- and infinite-frequency limits already."
                   : "Matrix $$$$$$$$ holds 1001 frequencies already.");
      MSGPUT("No matrix data stored");
      MSGFTX(key);
      MSGUSE(2);
      status = 2;
      return;
    }
    int st = 0;
    // The record is obtained before either list grows, so a failure here leaves the row unchanged.
    DEDYRN(i.mad, rec, st);
    if (st != 0 || rec == JNOADR) {
      status = -1;
      return;
    }
    // Both appends belong together: one without the other would shift every later frequency
    // against its record address.
    rsacc::appendReal(i.mac, row, i.frq, frequency);
    rsacc::appendInt(i.mac, row, i.madr, rec);
    std::array<int, 2> dim{rows, columns};
    int nd = 2;
    DSXIA1(JPUT, i.mad, rec, i.dim, dim, 2, nd);
  }
  // Column by column: the caller's leading dimension is rows.
  int n = static_cast<int>(values);
  // In a 2 by 3 matrix, the element in the second row and third column is the sixth value. The
  // cast is there because DEDYAR takes the same span type for get and put.
  DEDYAR(JPUT, i.mad, rec, i.mat, 1, n,
         std::span<float>(const_cast<float*>(matrix.data()), static_cast<std::size_t>(values)));
}

// rows and columns state the expected dimension and are not changed. Status is -1 for no such
// matrix, -2 for no such frequency and -3 for another dimension; matrix is untouched in all three
// cases.
void RSMACD(std::string_view body, std::string_view kind, float frequency, int& rows,
            int& columns, std::span<float> matrix, int& status) {
  status = 0;
  const rsacc::DirGuard guard;
  const float tol = rsacc::tolFreq();
  const std::string key = keyOf(body, kind);
  Ids i{};
  if (!ids("RSMACD", i)) {
    status = -1;
    return;
  }
  const int row = rsacc::findByName(i.mac, i.nam, key);
  if (row == JNOADR) {
    missingLine(key);
    MSGPUT("No matrix data returned");
    MSGUSE(2);
    status = -1;
    return;
  }
  KindData k;
  readKind(i, row, k);
  const int j = findFrequency(k, frequency, tol);
  if (j < 0) {
    const std::string_view p = std::string_view(key).substr(0, 3);
    std::string_view line;
    if (p == "ADD") line = "Added mass matrix for frequency $$$$G$$$ does not exist.";
    else if (p == "DAM") line = "Total damping matrix for frequency $$$$G$$$ does not exist.";
    else if (p == "POT") line = "Potential damping for frequency $$$$G$$$ does not exist.";
    if (!line.empty()) {
      MSGPUT(line);
      MSGFRE(frequency);
    }
    MSGUSE(1);
    status = -2;
    return;
  }
  const int rec = k.mad[static_cast<std::size_t>(j)];
  std::array<int, 2> dim{};
  int nd = 2;
  DSXIA1(JGET, i.mad, rec, i.dim, dim, 2, nd);
  // Each dimension must agree, not just the product: a stored 3 by 6 is refused for a 6 by 3
  // request, though both hold 18 values.
  if (dim[0] != rows || dim[1] != columns) {
    MSGPUT("Matrix $$$$$$$$, for frequency $$$$G$$$ has the dimension");
    MSGPUT("MATRIX($$,$$) stored. This does not match requested");
    MSGPUT("dimension MATRIX($$,$$). No matrix data returned");
    MSGFTX(key);
    MSGFRE(frequency);
    MSGFIN(dim[0]);
    MSGFIN(dim[1]);
    MSGFIN(rows);
    MSGFIN(columns);
    MSGUSE(2);
    status = -3;
    return;
  }
  int n = 0;
  // The count of 0 asks for every stored value, and the span limits the read to the caller's room.
  DEDYAR(JGET, i.mad, rec, i.mat, 1, n,
         matrix.first(std::min<std::size_t>(matrix.size(), kRsMaxMatrixValues)));
}

// count is the room on entry and the number delivered on return, 0 on failure. Frequencies come in
// storage order, with the limits 0 and -1 among them.
void RSMACF(std::string_view body, std::string_view kind, int& count, std::span<float> freqs,
            int& status) {
  status = 0;
  const rsacc::DirGuard guard;
  const std::string key = keyOf(body, kind);
  Ids i{};
  if (!ids("RSMACF", i)) {
    status = -1;
    count = 0;
    return;
  }
  const int row = rsacc::findByName(i.mac, i.nam, key);
  if (row == JNOADR) {
    // The kind serves as well as the key here, since both begin with the same three letters.
    missingLine(std::string_view(kind));
    MSGUSE(2);
    status = -1;
    count = 0;
    return;
  }
  // A negative count becomes 0 and one beyond the span is cut: 50 asked with room for 20 gives 20.
  // Zero has to return early, because an empty request is answered with status 0 and no read.
  int n = std::clamp(count, 0, static_cast<int>(freqs.size()));
  if (n == 0) {
    count = 0;
    return;
  }
  // Every stored frequency that fits the room (a count of 0 asks for all,
  // so that fewer stored than wanted is no read past the end).
  int got = 0;
  DEDYAR(JGET, i.mac, row, i.frq, 1, got, freqs.first(static_cast<std::size_t>(n)));
  count = std::min(got, n);
}

}  // namespace wr

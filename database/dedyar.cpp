// database/dedyar.cpp: dynamic arrays: headers, value chains in table VAR and slice access.
#include "database/dedyar.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dedict.h"
#include "database/ds_internal.h"

namespace wr {
namespace {

constexpr int kFirstCachedTables = 256;
constexpr int kPosCacheEntries = 8;

// Header word positions (0-based).
constexpr int hKind = 0, hFirst = 1, hVarTab = 2, hValField = 3, hCount = 4, hLast = 5;

using Header = std::array<int, kDedyHeaderWords>;

// Where a slice walk last stopped in one array: the value record holding
// position `start` and the following ones. Valid while the array's header
// and the chain epoch are those it was taken with.
struct PosEntry {
  bool used = false;
  int dbuni = 0, iddir = 0, idtab = 0, iarec = 0, idfld = 0;
  int first = 0, count = 0, last = 0;
  unsigned epoch = 0;
  int rec = JNOADR;
  int start = 0;
  int point = 0;  // VAR.POINT of the directory
};

struct DedyarState {
  std::array<int, kDedyMaxFields + 1> lkind{};
  int lastValueField = 0;  // value field of the last header written by DEDYIF
  // First dictionary record of each table's fields, per directory.
  int ftDbuni = -1, ftIddir = -1, ftNorec = -1, ftLast = 0, ftHighest = 0;
  std::array<int, kFirstCachedTables + 1> ftFirst{};
  // Position cache of the slice walks.
  std::array<PosEntry, kPosCacheEntries> pos{};
  int posNext = 0;
  unsigned epoch = 1;  // counts every change of a chain's structure
  unsigned takeBacks = 0;  // dsTakeBacks() when the caches were last known good
  DedyarState() { lkind.fill(-1); }
};

DedyarState& state() {
  static DedyarState s;
  return s;
}

const std::string kBlankText(72, ' ');

void emit(std::string_view line) {
  MSGPUT(line);
  MSGUSE(2);
}

// Numbers of VAR and its fields in the current directory.
struct VarIds {
  int tab = 0, point = 0, vint = 0, vrea = 0, vdbl = 0, vchr = 0;
};

bool lookUp(std::string_view name, int& id, bool table = false) {
  int t = 0, f = 0, k = 0, st = 0;
  DEDIGT(name, t, f, k, st);
  if (st != 0) return false;
  id = table ? t : f;
  return true;
}

bool varIds(VarIds& v) {
  return lookUp("VAR", v.tab, true) && lookUp("VAR.POINT", v.point) &&
         lookUp("VAR.INT", v.vint) && lookUp("VAR.REA", v.vrea) && lookUp("VAR.DBL", v.vdbl) &&
         lookUp("VAR.CHR", v.vchr);
}

int valueFieldOf(const VarIds& v, int kind) {
  switch (kind) {
    case JIARD: return v.vint;
    case JRARD: return v.vrea;
    case JDARD: return v.vdbl;
    case JCARD: return v.vchr;
    default: return 0;
  }
}

bool isDynamicKind(int k) { return k == JIARD || k == JRARD || k == JDARD || k == JCARD; }

void readHeader(int idtab, int iarec, int idfld, Header& h) {
  int nval = 0;
  DSXIA1(JGET, idtab, iarec, idfld, h, kDedyHeaderWords, nval);
}
void writeHeader(int idtab, int iarec, int idfld, Header& h) {
  int nval = kDedyHeaderWords;
  DSXIA1(JPUT, idtab, iarec, idfld, h, kDedyHeaderWords, nval);
}

int nextOf(int varTab, int point, int rec) {
  int next = JNOADR;
  DSXI1(JGET, varTab, rec, point, next);
  return next;
}

// Steps along a value chain: at most as many records as VAR holds, so that
// a damaged chain cannot make a walk loop (internal error -3).
struct ChainSteps {
  int varTab, point, left;
  ChainSteps(int tab, int pt) : varTab(tab), point(pt), left(dsRecordCount(tab)) {}
  int next(int rec) { return step(nextOf(varTab, point, rec)); }
  // The next record n, read already.
  int step(int n) {
    if (n != JNOADR && --left < 0) dsErr(-3, "DEDYAR", {n, 0});
    return n;
  }
};
void setNext(int varTab, int point, int rec, int next) { DSXI1(JPUT, varTab, rec, point, next); }

// Values held by one value record of an integer, real or double chain.
int recordCount(int varTab, int rec, int field) {
  int h0 = 0, h1 = -1;
  DSXVLN(varTab, rec, field, h0, h1);
  const int n = h1 < 0 ? h0 : h1;
  if (n < 0 || n > kDedyChunk) dsErr(-3, "DEDYAR", {rec, 0});  // a damaged value record
  return n;
}

// ---- first dictionary record of a table's fields ----

void buildFirstCache() {
  DedyarState& s = state();
  const DictNumbers d = dictNumbers();
  s.ftFirst.fill(JNOADR);
  s.ftHighest = 0;
  int rec = JNOADR;
  int left = dsRecordCount(d.idTab);
  dsStepRecord(d.idTab, JALLNX, rec, left);
  while (rec != JNOADR) {
    std::array<int, 3> tbl{};
    int nval = 0;
    DSXIA1(JGET, d.idTab, rec, d.tblField, tbl, 3, nval);
    if (tbl[1] >= 0 && tbl[0] >= 1 && tbl[0] <= kFirstCachedTables &&
        s.ftFirst[static_cast<std::size_t>(tbl[0])] == JNOADR) {
      s.ftFirst[static_cast<std::size_t>(tbl[0])] = rec;
      s.ftHighest = std::max(s.ftHighest, tbl[0]);
    }
    dsStepRecord(d.idTab, JALLNX, rec, left);
  }
}

// A take-back puts chains back as they were saved, whatever their headers
// look like now: no remembered position, nor the first-field cache, stays.
void forgetTakenBack() {
  DedyarState& s = state();
  if (s.takeBacks == dsTakeBacks()) return;
  s.takeBacks = dsTakeBacks();
  ++s.epoch;
  s.ftNorec = -1;
}

// The cache is rebuilt when the directory or the dictionary's records
// changed since it was built.
bool firstCacheCurrent() {
  forgetTakenBack();
  DedyarState& s = state();
  const DictNumbers d = dictNumbers();
  int dbuni = 0, iddir = 0;
  DSGDIR(dbuni, iddir);
  const int norec = dsRecordCount(d.idTab);
  const int last = norec > 0 ? dsRca(d.idTab, ds::rIALST) : JNOADR;
  if (dbuni == s.ftDbuni && iddir == s.ftIddir && norec == s.ftNorec && last == s.ftLast)
    return true;
  buildFirstCache();
  s.ftDbuni = dbuni;
  s.ftIddir = iddir;
  s.ftNorec = norec;
  s.ftLast = last;
  return false;
}

bool dictionaryUsable() {
  int t = 0, f = 0, k = 0, st = 0;
  DEDIGT("ID.TBL", t, f, k, st);
  return st == 0;
}

// Calls fn(field, kind) for every dictionary entry of the table's fields,
// in record order from the first one.
template <typename Fn>
void forEachField(int idtab, Fn fn) {
  int rec = JNOADR;
  DEDYTF(idtab, rec);
  const DictNumbers d = dictNumbers();
  int left = dsRecordCount(d.idTab);
  while (rec != JNOADR) {
    std::array<int, 3> tbl{};
    int nval = 0;
    DSXIA1(JGET, d.idTab, rec, d.tblField, tbl, 3, nval);
    if (tbl[0] != idtab) break;
    if (tbl[1] >= 0) fn(tbl[1], tbl[2]);
    dsStepRecord(d.idTab, JALLNX, rec, left);
  }
}

void initDynamicFields(int idtab, int iarec) {
  forEachField(idtab, [&](int f, int k) {
    if (isDynamicKind(k)) DEDYIF(idtab, f, iarec, k);
  });
}

// ---- position cache ----

PosEntry* findPos(int idtab, int iarec, int idfld, const Header& h) {
  forgetTakenBack();
  DedyarState& s = state();
  int dbuni = 0, iddir = 0;
  DSGDIR(dbuni, iddir);
  for (PosEntry& e : s.pos) {
    if (e.used && e.epoch == s.epoch && e.dbuni == dbuni && e.iddir == iddir &&
        e.idtab == idtab && e.iarec == iarec && e.idfld == idfld && e.first == h[hFirst] &&
        e.count == h[hCount] && e.last == h[hLast])
      return &e;
  }
  return nullptr;
}

void rememberPos(int idtab, int iarec, int idfld, const Header& h, int rec, int start,
                 int point) {
  DedyarState& s = state();
  PosEntry* e = findPos(idtab, iarec, idfld, h);
  if (e == nullptr) {
    int dbuni = 0, iddir = 0;
    DSGDIR(dbuni, iddir);
    // Replace a stale entry of the same array first, else round robin.
    for (PosEntry& x : s.pos)
      if (x.used && x.dbuni == dbuni && x.iddir == iddir && x.idtab == idtab &&
          x.iarec == iarec && x.idfld == idfld)
        e = &x;
    if (e == nullptr) {
      e = &s.pos[static_cast<std::size_t>(s.posNext)];
      s.posNext = (s.posNext + 1) % kPosCacheEntries;
    }
    e->used = true;
    e->dbuni = dbuni;
    e->iddir = iddir;
    e->idtab = idtab;
    e->iarec = iarec;
    e->idfld = idfld;
  }
  e->first = h[hFirst];
  e->count = h[hCount];
  e->last = h[hLast];
  e->epoch = s.epoch;
  e->rec = rec;
  e->start = start;
  e->point = point;
}

// A chain's structure changed: every remembered position is dropped except
// that of the array changed, whose prefix stays valid after an append.
void chainChanged(int idtab, int iarec, int idfld, const Header& before, const Header& after,
                  bool appended) {
  DedyarState& s = state();
  PosEntry* e = appended ? findPos(idtab, iarec, idfld, before) : nullptr;
  ++s.epoch;
  if (e != nullptr) {
    e->first = after[hFirst];
    e->count = after[hCount];
    e->last = after[hLast];
    e->epoch = s.epoch;
  }
}

// Starting point of a walk to position ipos: the record and the position
// of its first value; VAR.POINT when it is known (else 0).
void walkStart(int idtab, int iarec, int idfld, const Header& h, int ipos, int& rec,
               int& start, int& point) {
  rec = h[hFirst];
  start = 1;
  point = 0;
  if (const PosEntry* e = findPos(idtab, iarec, idfld, h); e != nullptr) {
    point = e->point;
    if (e->start <= ipos) {
      rec = e->rec;
      start = e->start;
    }
  }
}

// ---- slices of integer, real and double chains ----

template <typename T>
struct Traits;
template <>
struct Traits<int> {
  static constexpr int kind = JIARD;
  static constexpr const char* wrongKind = "ERROR: DEDYIA can only access integer fields";
  static int field(const VarIds& v) { return v.vint; }
  static constexpr auto slice = DSXSLI;
};
template <>
struct Traits<float> {
  static constexpr int kind = JRARD;
  static constexpr const char* wrongKind = "ERROR: DEDYAR can only access REAL fields";
  static int field(const VarIds& v) { return v.vrea; }
  static constexpr auto slice = DSXSLR;
};
template <>
struct Traits<double> {
  static constexpr int kind = JDARD;
  static constexpr const char* wrongKind = "ERROR: DEDYAD can only access DOUBLE fields";
  static int field(const VarIds& v) { return v.vdbl; }
  static constexpr auto slice = DSXSLD;
};

template <typename T>
void append(int idtab, int iarec, int idfld, Header& h, const VarIds& v, std::span<T> values) {
  const Header before = h;
  const int field = Traits<T>::field(v);
  const std::array<int, 4> ids{v.vint, v.vrea, v.vdbl, v.vchr};
  std::size_t done = 0;
  while (done < values.size()) {
    const int c = static_cast<int>(std::min<std::size_t>(values.size() - done, kDedyChunk));
    std::array<int, 4> sizes{0, 0, 0, 0};
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == field) sizes[i] = c;
    int rec = JNOADR, status = 0;
    DSRECV(v.tab, 4, sizes, ids, rec, status);
    if (status != 0 || rec == JNOADR) {
      emit("ERROR: from DSRECV");
      break;
    }
    if (h[hFirst] == JNOADR) h[hFirst] = rec;
    else setNext(v.tab, v.point, h[hLast], rec);
    h[hLast] = rec;
    h[hCount] += c;
    writeHeader(idtab, iarec, idfld, h);
    setNext(v.tab, v.point, rec, JNOADR);
    std::span<T> part = values.subspan(done, static_cast<std::size_t>(c));
    int nval = c;
    if constexpr (std::is_same_v<T, int>) DSXIA1(JPUT, v.tab, rec, field, part, c, nval);
    if constexpr (std::is_same_v<T, float>) DSXRA1(JPUT, v.tab, rec, field, part, c, nval);
    if constexpr (std::is_same_v<T, double>) DSXDA1(JPUT, v.tab, rec, field, part, c, nval);
    done += static_cast<std::size_t>(c);
  }
  chainChanged(idtab, iarec, idfld, before, h, true);
}

// One value record of a chain: its values are reached in place when the
// record's page is in memory and all is as the checked access would find
// it, else through the checked calls.
struct ValueRecord {
  bool inPlace = false;
  DsxInPlace at;
  int count = 0;
};

ValueRecord valueRecord(int varTab, int point, int field, int rec) {
  ValueRecord v;
  v.inPlace = dsxValuesInPlace(varTab, rec, field, point, v.at) && v.at.count <= kDedyChunk;
  if (!v.inPlace) {
    // Brings the page in (and reports a damaged record); then in place.
    v.count = recordCount(varTab, rec, field);
    v.inPlace = dsxValuesInPlace(varTab, rec, field, point, v.at) && v.at.count == v.count;
  }
  if (v.inPlace) v.count = v.at.count;
  return v;
}

// Moves values between the chain and the caller from position ipos (1-based)
// on: JGET fetches, JPUT stores. Returns the number moved; *ended is set when
// the chain ended before all were moved.
template <typename T>
int transfer(int op, int idtab, int iarec, int idfld, const Header& h, int ipos,
             std::span<T> values, bool& ended) {
  ended = false;
  const int varTab = h[hVarTab];
  const int field = h[hValField];
  int rec = JNOADR, start = 1, point = 0;
  walkStart(idtab, iarec, idfld, h, ipos, rec, start, point);
  if (point == 0 && !lookUp("VAR.POINT", point)) {
    ended = true;
    return 0;
  }
  ChainSteps steps(varTab, point);
  const auto nextRecord = [&](const ValueRecord& v) {
    return v.inPlace ? steps.step(v.at.link) : steps.next(rec);
  };
  ValueRecord v;
  // A position in the last record is reached through the header's last
  // record, not by a walk: arrays grown one value at a time are read at
  // their end on every append, and a walk there would grow with the array.
  if (const int last = h[hLast]; last != JNOADR && last != rec && ipos > start) {
    const ValueRecord t = valueRecord(varTab, point, field, last);
    const int tailStart = h[hCount] - t.count + 1;
    if (t.count > 0 && tailStart > start && ipos >= tailStart) {
      rec = last;
      start = tailStart;
    }
  }
  while (rec != JNOADR) {
    v = valueRecord(varTab, point, field, rec);
    if (ipos < start + v.count) break;
    start += v.count;
    rec = nextRecord(v);
  }
  constexpr int step = sizeof(T) / 4;  // words per value
  std::size_t done = 0;
  while (done < values.size()) {
    if (rec == JNOADR) {
      ended = true;
      break;
    }
    const int offset = static_cast<int>(ipos + static_cast<int>(done) - start);
    int count = v.count;
    int moved = 0;
    if (v.inPlace) {
      moved = static_cast<int>(std::min<long long>(static_cast<long long>(values.size() - done),
                                                    std::max(count - offset, 0)));
      int* at = dsIA() + v.at.first + step * offset;
      if (op == JPUT) {
        std::memcpy(at, values.data() + done, sizeof(T) * static_cast<std::size_t>(moved));
      } else {
        std::memcpy(values.data() + done, at, sizeof(T) * static_cast<std::size_t>(moved));
      }
      DSPAGE(op == JPUT ? JPDT : JPT, rec);
    } else {
      Traits<T>::slice(op, varTab, rec, field, offset, values.subspan(done), count, moved);
    }
    done += static_cast<std::size_t>(moved);
    rememberPos(idtab, iarec, idfld, h, rec, start, point);
    if (done >= values.size()) break;
    start += count;
    rec = nextRecord(v);
    if (rec != JNOADR) v = valueRecord(varTab, point, field, rec);
  }
  return static_cast<int>(done);
}

template <typename T>
void sliceAccess(int op, int idtab, int iarec, int idfld, int ipos, int& n, std::span<T> values) {
  if (op != JPUT && op != JGET && op != 5 && op != JAPP) return;
  Header h{};
  readHeader(idtab, iarec, idfld, h);
  if (h[hKind] != Traits<T>::kind) {
    emit(Traits<T>::wrongKind);
    return;
  }
  VarIds v;
  if (op == 5) {
    DEDYFR(idtab, iarec, idfld);
    readHeader(idtab, iarec, idfld, h);
    op = JAPP;
  }
  const std::size_t room = values.size();
  if (op == JGET) {
    const int count = h[hCount];
    if (h[hFirst] == JNOADR || count <= 0) {
      n = 0;
      return;
    }
    int want = n;
    if (ipos == 0) {
      ipos = 1;
      want = count;
    } else if (want == 0) {
      want = count - ipos + 1;
    }
    if (ipos < 1 || ipos > count || want < 0) {
      emit("ERROR: REQUESTED LENGTH OF DATA IS TOO BIG");
      n = 0;
      return;
    }
    const std::size_t take = std::min(room, static_cast<std::size_t>(want));
    bool ended = false;
    n = transfer<T>(JGET, idtab, iarec, idfld, h, ipos, values.first(take), ended);
    if (ended || (static_cast<long long>(ipos) + want - 1 > count && take == static_cast<std::size_t>(want)))
      emit("ERROR: REQUESTED LENGTH OF DATA IS TOO BIG");
    return;
  }
  const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
  std::span<T> given = values.first(std::min(room, count));
  if (op == JPUT && h[hFirst] != JNOADR) {
    if (ipos < 1 || static_cast<long long>(ipos) + static_cast<long long>(given.size()) - 1 >
                        h[hCount]) {
      emit("ERROR: JPUT, Storing beyond the allocated area");
      return;
    }
    bool ended = false;
    transfer<T>(JPUT, idtab, iarec, idfld, h, ipos, given, ended);
    if (ended) emit("ERROR: REQUESTED LENGTH OF DATA IS TOO BIG");
    return;
  }
  if (op == JPUT && ipos != 1) {
    emit("ERROR: JPUT, Creating a new record with wrong IPOS");
    return;
  }
  if (given.empty()) return;
  if (!varIds(v)) return;
  append<T>(idtab, iarec, idfld, h, v, given);
}

}  // namespace

// ---- definitions ----

void DEDYDT(int& status) {
  status = 0;
  if (dsCurrentSlot() > 0 && dsHdr(ds::dhMXFLD) > kDedyMaxFields) {
    MSGPUT(" ERROR from dedydf, to many fields");
    MSGUSE(2);
    ENDPRG(1);
  }
  state().lkind.fill(-1);
  int t = 0;
  DSTAB(t, padded("VAR", kDictNameLength), JINIT, kBlankText);
  const struct {
    const char* name;
    int kind;
  } fields[] = {{"VAR.POINT", JAVAR}, {"VAR.INT", JIARV}, {"VAR.REA", JRARV},
                {"VAR.DBL", JDARV},   {"VAR.CHR", JCVAV}};
  for (const auto& f : fields) {
    int id = 0;
    int iktab = JNONE;
    DSFLD(id, padded(f.name, kDictNameLength), f.kind, iktab, JNONE, JNONE, JNONE, kBlankText);
  }
}

void DEDYNF(int& idfld, std::string_view nmfld, int kind, std::string_view text) {
  idfld = 0;
  int iktab = JNONE;
  DSFLD(idfld, nmfld, JIARF, iktab, JNONE, kDedyHeaderWords, JNONE, text);
  if (idfld >= 1 && idfld <= kDedyMaxFields) state().lkind[static_cast<std::size_t>(idfld)] = kind;
}

int dedyLogicalKind(int idfld) {
  if (idfld < 1 || idfld > kDedyMaxFields) return -1;
  return state().lkind[static_cast<std::size_t>(idfld)];
}

// ---- records ----

void DEDYRN(int idtab, int& iarec, int& status) {
  DSRECN(idtab, iarec, status);
  if (status != 0 || iarec == JNOADR) return;
  initDynamicFields(idtab, iarec);
}

void DEDYRV(int idtab, int nvfld, std::span<const int> aszfld, std::span<const int> aidfld,
            int& iarec, int& status) {
  DSRECV(idtab, nvfld, aszfld, aidfld, iarec, status);
  if (status != 0 || iarec == JNOADR) return;
  initDynamicFields(idtab, iarec);
}

void DEDYRD(int idtab, int iarec) {
  forEachField(idtab, [&](int f, int k) {
    if (isDynamicKind(k)) DEDYFR(idtab, iarec, f);
  });
  DSRECD(idtab, iarec);
}

void DEDYLN(int idtab, int iarec, int idfld, int& n) {
  Header h{};
  readHeader(idtab, iarec, idfld, h);
  n = h[hCount];
}

// ---- inner routines ----

void DEDYIF(int idtab, int idfld, int iarec, int kind) {
  DedyarState& s = state();
  VarIds v;
  varIds(v);
  const int field = valueFieldOf(v, kind);
  if (field == 0) {
    MSGPUT("DEDYIF only implements JIARD,JRARD,JDARD,JCARD");
    MSGUSE(3);
  } else {
    s.lastValueField = field;
  }
  Header h{kind, JNOADR, v.tab, s.lastValueField, 0, JNOADR};
  writeHeader(idtab, iarec, idfld, h);
}

void DEDYFR(int idtab, int iarec, int idfld) {
  Header h{};
  readHeader(idtab, iarec, idfld, h);
  const Header before = h;
  int rec = h[hFirst];
  if (rec != JNOADR) {
    int point = 0;
    if (!lookUp("VAR.POINT", point)) return;
    const int varTab = h[hVarTab];
    ChainSteps steps(varTab, point);
    while (rec != JNOADR) {
      const int next = steps.next(rec);
      DSRECD(varTab, rec);
      rec = next;
    }
  }
  h[hFirst] = JNOADR;
  h[hLast] = JNOADR;
  h[hCount] = 0;
  writeHeader(idtab, iarec, idfld, h);
  chainChanged(idtab, iarec, idfld, before, h, false);
}

void DEDYTF(int idtab, int& first) {
  first = JNOADR;
  if (idtab < 1 || !dictionaryUsable()) return;
  firstCacheCurrent();
  DedyarState& s = state();
  if (idtab <= kFirstCachedTables) {
    first = s.ftFirst[static_cast<std::size_t>(idtab)];
    return;
  }
  // Beyond the cached tables: walk on from the first entry of the highest
  // cached table until an entry of the table is met.
  const DictNumbers d = dictNumbers();
  int rec = s.ftHighest > 0 ? s.ftFirst[static_cast<std::size_t>(s.ftHighest)] : JNOADR;
  int left = dsRecordCount(d.idTab);
  if (rec == JNOADR) dsStepRecord(d.idTab, JALLNX, rec, left);
  while (rec != JNOADR) {
    std::array<int, 3> tbl{};
    int nval = 0;
    DSXIA1(JGET, d.idTab, rec, d.tblField, tbl, 3, nval);
    if (tbl[0] == idtab && tbl[1] >= 0) {
      first = rec;
      return;
    }
    dsStepRecord(d.idTab, JALLNX, rec, left);
  }
}

void DEDYFL(int idtab, int iarec, int idfld, int& nused, int& ndecl, int& sused, int& sdecl) {
  if (!dictionaryUsable()) return;
  int kind = -1;
  forEachField(idtab, [&](int f, int k) {
    if (f == idfld) kind = k;
  });
  DSFLDL(idtab, iarec, idfld, nused, ndecl, sused, sdecl);
  if (!isDynamicKind(kind)) return;
  Header h{};
  readHeader(idtab, iarec, idfld, h);
  if (h[hFirst] == JNOADR) {
    nused = 0;
    ndecl = -1;
  } else {
    nused = h[hCount];
    ndecl = h[hCount];
  }
}

// ---- slice access ----

void DEDYAR(int op, int idtab, int iarec, int idfld, int ipos, int& n, std::span<float> values) {
  sliceAccess<float>(op, idtab, iarec, idfld, ipos, n, values);
}
void DEDYIA(int op, int idtab, int iarec, int idfld, int ipos, int& n, std::span<int> values) {
  sliceAccess<int>(op, idtab, iarec, idfld, ipos, n, values);
}
void DEDYAD(int op, int idtab, int iarec, int idfld, int ipos, int& n,
            std::span<double> values) {
  sliceAccess<double>(op, idtab, iarec, idfld, ipos, n, values);
}

void DEDYAC(int op, int idtab, int iarec, int idfld, int ipos, int& n, TextArray values) {
  if (op != JPUT && op != JGET && op != 5 && op != JAPP) return;
  if (op == JPUT && n < 1) {
    emit("ERROR: JPUT, N is ZERO");
    return;
  }
  Header h{};
  readHeader(idtab, iarec, idfld, h);
  if (h[hKind] != JCARD) {
    emit("ERROR: DEDYAC can only access Character fields");
    return;
  }
  if (op == 5) {
    DEDYFR(idtab, iarec, idfld);
    readHeader(idtab, iarec, idfld, h);
    op = JAPP;
  }
  const int len = values.length();
  const int room = values.count();
  VarIds v;
  if (!varIds(v)) return;
  const int varTab = h[hVarTab];
  const int field = h[hValField];
  ChainSteps steps(varTab, v.point);

  // The record holding element ipos, through the position cache.
  auto seek = [&](int target, int& rec, int& start) {
    int point = 0;
    walkStart(idtab, iarec, idfld, h, target, rec, start, point);
    while (rec != JNOADR && start < target) {
      rec = steps.next(rec);
      ++start;
    }
  };

  if (op == JGET) {
    const int count = h[hCount];
    if (h[hFirst] == JNOADR || count <= 0) {
      n = 0;
      return;
    }
    int want = n;
    if (ipos == 0) {
      ipos = 1;
      want = count;
    } else if (want == 0) {
      want = count - ipos + 1;
    }
    want = std::min(want, count - ipos + 1);
    if (ipos < 1 || want < 0) {
      emit("ERROR: REQUESTED LENGTH OF DATA IS TO BIG");
      n = 0;
      return;
    }
    want = std::min(want, room);
    int rec = JNOADR, start = 1;
    seek(ipos, rec, start);
    int done = 0;
    while (done < want) {
      if (rec == JNOADR) {
        emit("ERROR: REQUESTED LENGTH OF DATA IS TO BIG");
        break;
      }
      int h0 = 0, h1 = -1;
      DSXVLN(varTab, rec, field, h0, h1);
      if ((h1 < 0 ? h0 : h1) > len) {
        emit("ERROR: JGET, An entry in the array is too short");
        break;
      }
      int nchar = 0;
      DSXC1(JGET, varTab, rec, field, values.element(done), nchar);
      rememberPos(idtab, iarec, idfld, h, rec, start, v.point);
      ++done;
      if (done < want) {
        rec = steps.next(rec);
        ++start;
      }
    }
    n = done;
    return;
  }

  const int given = std::min(std::max(n, 0), room);
  if (op == JPUT && h[hFirst] != JNOADR) {
    if (ipos < 1 || static_cast<long long>(ipos) + given - 1 > h[hCount]) {
      emit("ERROR: JPUT, Storing beyond the allocated area");
      return;
    }
    int rec = JNOADR, start = 1;
    seek(ipos, rec, start);
    for (int i = 0; i < given; ++i) {
      if (rec == JNOADR) {
        emit("ERROR: REQUESTED LENGTH OF DATA IS TO BIG");
        return;
      }
      int h0 = 0, h1 = -1;
      DSXVLN(varTab, rec, field, h0, h1);
      if (h0 < len) {
        emit("ERROR: JPUT, An entry in the array has wrong length");
        return;
      }
      int nchar = len;
      DSXC1(JPUT, varTab, rec, field, values.element(i), nchar);
      rememberPos(idtab, iarec, idfld, h, rec, start, v.point);
      if (i + 1 < given) {
        rec = steps.next(rec);
        ++start;
      }
    }
    return;
  }
  if (op == JPUT && ipos != 1) {
    emit("ERROR: JPUT, Creating a new record with wrong IPOS");
    return;
  }
  // Append: one value record per element; the header is written once at
  // the end, also when a record could not be created.
  const Header before = h;
  const std::array<int, 4> ids{v.vint, v.vrea, v.vdbl, v.vchr};
  const std::array<int, 4> sizes{0, 0, 0, len};
  for (int i = 0; i < given; ++i) {
    int rec = JNOADR, status = 0;
    DSRECV(v.tab, 4, sizes, ids, rec, status);
    if (status != 0 || rec == JNOADR) {
      emit("ERROR: from DSRECV");
      break;
    }
    if (h[hFirst] == JNOADR) h[hFirst] = rec;
    else setNext(v.tab, v.point, h[hLast], rec);
    h[hLast] = rec;
    h[hCount] += 1;
    int nchar = len;
    DSXC1(JPUT, v.tab, rec, v.vchr, values.element(i), nchar);
  }
  writeHeader(idtab, iarec, idfld, h);
  if (h[hLast] != JNOADR) setNext(v.tab, v.point, h[hLast], JNOADR);
  chainChanged(idtab, iarec, idfld, before, h, true);
}

void resetDedyarForTest() { state() = DedyarState{}; }

}  // namespace wr

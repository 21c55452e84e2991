// results/import/rsshared.cpp: record reads, the index of result
// references of the open file, and the helpers the readers share.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "common/messag.h"
#include "common/numfmt.h"
#include "common/text_helpers.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "results/access/rsaccess_internal.h"
#include "platform/fixed_text.h"
#include "results/import/rsimport.h"
#include "results/import/rsimport_internal.h"

namespace wr {
namespace rsimp {
namespace {

// Everything the readers share about the open results file sits in one state object: parsed
// WDRESREF records cached by number, two indexes built on first demand, and the count of refused
// records. Record reads go through read(), which passes them to GRES73 and sets how many words are
// valid; reference() and frequencyIndex() parse and cache what it returns. RSRHDG answers from the
// first, RSRFRQ from the second. The caches do not notice a change of file, so rsForgetReferences
// has to run before another one is read, as RSRRIF and RSRWAM do.
struct ImportState {
  std::map<int, Reference> refs;
  FrequencyIndex byHeading;
  FrequencyIndex byFrequency;
  int (*kinematics)() = nullptr;
  int refused = 0;
  bool watched = false;  // a read has begun its transfers (rsBeginTransfers)
  std::string opened;    // the input found, as rsOpenedInput names it
};
ImportState& state() {
  static ImportState s;
  return s;
}

// A nonzero status yields a reference without entries that only carries the status, so callers
// test status before they use the rest.
Reference parse(const Record& r, int status) {
  Reference ref;
  ref.status = status;
  if (status != 0) return ref;
  ref.number = r.I(2);
  ref.order = r.I(3);
  const int n = r.I(4);
  // Second-order entries take five words (kind, index, value, second index, second value), others
  // three. With order 2 and two entries, these start at words 5 and 10 and end at word 14.
  const int width = ref.order == 2 ? 5 : 3;
  for (int e = 0; e < n; ++e) {
    const int at = 5 + width * e;
    if (at + width - 1 > r.nw) break;  // the count is bounded by the words read
    RefEntry x;
    x.kind = r.I(at);
    x.i1 = r.I(at + 1);
    x.v1 = r.R(at + 2);
    if (width == 5) {
      x.i2 = r.I(at + 3);
      x.v2 = r.R(at + 4);
    }
    ref.entries.push_back(x);
  }
  return ref;
}

}  // namespace

// Rounds to the nearest integer, so 2.9999 gives 3. NaN, infinity and magnitudes above 2.0e9, near
// the limit of a 32-bit int, give -1, which a caller cannot tell from a stored -1.
int Record::I(int i) const {
  const float v = R(i);
  if (!std::isfinite(v) || std::fabs(v) > 2.0e9f) return -1;
  return static_cast<int>(std::lround(v));
}

// Returns 0 for a usable record, with 7304 counted as usable too. On other statuses nw is 0, so
// complete() refuses the record for any positive need.
int read(std::string_view group, std::initializer_list<int> refs, Record& rec) {
  // A Record reused in a loop keeps its buffer, which is not cleared here; only words up to nw
  // belong to the latest read.
  if (rec.w.size() < static_cast<std::size_t>(kRsRecordRoom)) rec.w.assign(kRsRecordRoom, 0.0f);
  // Once a transfer of the files the read goes through failed, the read
  // fails as a whole (FILE READ checks it between its steps): no record is
  // read after it, each of which would try the failed write again.
  if (state().watched && rsTransfersFailed()) {
    rec.nw = 0;
    return -7325;
  }
  const std::vector<int> r(refs);
  int nw = 0, st = 0;
  GRES73(padded(group, 8), nw, r, static_cast<int>(r.size()), rec.w, kRsRecordRoom, st);
  if (st == 7304) st = 0;
  rec.nw = st == 0 ? std::clamp(nw, 0, kRsRecordRoom) : 0;
  return st;
}

// An absent group (7309) counts as 0 but its status is passed on as it came, and being positive it
// does not trip callers that test for a negative status.
int count(std::string_view group, int* status) {
  int nrec = 0, nref = 0, st = 0;
  std::array<int, 3> maxref{};
  GNRC73(padded(group, 8), nrec, maxref, nref, st);
  if (status) *status = st;
  return st < 0 || st == 7309 ? 0 : std::max(nrec, 0);
}

bool complete(std::string_view group, std::initializer_list<int> refs, const Record& rec, int need) {
  if (rec.nw >= need) return true;
  constexpr int kShown = 10;
  // The count runs over all groups until forget(): refusals 1 to 10 are shown singly, the 11th
  // prints the closing notice, and later ones are only counted.
  const int n = ++state().refused;
  if (n <= kShown) {
    std::string line = "Record " + std::string(trimmedView(group)) + " of references";
    for (const int r : refs) line += " " + std::to_string(r);
    line += " holds " + std::to_string(rec.nw) + " words, its layout " + std::to_string(need) + ": not stored";
    MSGPUT(line);
    MSGUSE(2);
  } else if (n == kShown + 1) {
    MSGPUT("Further records shorter than their layout are not stored (not shown one by one)");
    MSGUSE(2);
  }
  return false;
}

int refusedRecords() { return state().refused; }

bool databaseFailed() { return dsWriteFailure().has_value(); }

// Failed reads are cached as well, so a number is not read again before forget(). Map nodes stay
// in place when others are added, so the returned reference holds until forget() clears the map.
const Reference& reference(int number) {
  auto& refs = state().refs;
  auto it = refs.find(number);
  if (it != refs.end()) return it->second;
  Record r;
  const int st = read("WDRESREF", {number}, r);
  return refs.emplace(number, parse(r, st)).first->second;
}

const FrequencyIndex& frequencyIndex(bool heading) {
  FrequencyIndex& ix = heading ? state().byHeading : state().byFrequency;
  if (ix.built) return ix;
  // Set before the scan, so that a failed scan is kept too: later calls get the same status
  // without reading the file again.
  ix.built = true;
  ix.headingFirst = heading;
  const int outer = heading ? 1 : 2;
  const int inner = heading ? 2 : 1;
  int st = 0;
  const int n = count("WDRESREF", &st);
  if (st < 0) {
    ix.status = st;
    return ix;
  }
  Record rec;
  for (int r = 1; r <= n; ++r) {
    const int rs = read("WDRESREF", {r}, rec);
    // 7306 skips this number only, while 7305 ends the scan and keeps what was gathered.
    if (rs == 7306) continue;
    if (rs == 7305) break;
    if (rs != 0) {
      // Positive codes are negated, so 7303 is kept as -7303 and RSRFRQ does not return it as a
      // positive note.
      ix.status = rs < 0 ? rs : -rs;
      return ix;
    }
    const Reference ref = parse(rec, 0);
    // emplace leaves an entry already cached untouched, so references handed out earlier stay
    // valid.
    state().refs.emplace(r, ref);
    // Both counts are tested because parse() drops entries that run past the words read: a record
    // may declare two and yield one.
    if (ref.order != 1 || rec.I(4) != 2 || ref.entries.size() != 2) continue;
    const RefEntry& a = ref.entries[0];
    const RefEntry& b = ref.entries[1];
    // The two entries may come in either order. By heading, kind 1 with index 3 beside kind 2 with
    // value 0.5 adds 0.5 and the reference number under index 3. A partner of another kind marks
    // the whole index malformed, and RSRFRQ then answers -1 for it.
    if (a.kind == outer) {
      HeadingFrequencies& h = ix.byIndex[a.i1];
      if (b.kind != inner) {
        h.malformed = true;
        continue;
      }
      h.refs.push_back(ref.number);
      h.values.push_back(b.v1);
    } else if (b.kind == outer) {
      HeadingFrequencies& h = ix.byIndex[b.i1];
      if (a.kind != inner) {
        h.malformed = true;
        continue;
      }
      h.refs.push_back(ref.number);
      h.values.push_back(a.v1);
    }
  }
  return ix;
}

// Ends the life of every reference obtained from reference() or frequencyIndex(). The opened name,
// the kinematics hook and the watched flag are kept.
void forget() {
  auto& s = state();
  s.refused = 0;
  s.refs.clear();
  s.byHeading = FrequencyIndex{};
  s.byFrequency = FrequencyIndex{};
}

bool exists(std::string_view field, std::string_view name) {
  int idtab = 0, idfld = 0, kind = 0, st = 0;
  DEDIGT(field, idtab, idfld, kind, st);
  return st == 0 && rsacc::findByName(idtab, idfld, name) != JNOADR;
}

int kinematicsFlag() { return state().kinematics ? state().kinematics() : 1; }

void reportChange(std::string_view what, float old, float value) {
  if (old == value) return;
  const auto [from, to] = prettyApart(old, value);
  MSGPUT("FILE READ changes " + std::string(what) + " from " + from + " to " + to);
  MSGUSE(1);
}

bool openScratchCopy(std::string_view headline) {
  // Drops an earlier failure first, so that the reasons printed below belong to this open.
  forgetFileLayerFailure();
  std::string st = pad("SCRATCH", 7);
  OPEN73(1, "", "", "OIN", FText(st));
  if (trimmedView(st) != "ERROR") return true;
  MSGPUT(headline);
  for (const std::string& line : fileLayerFailureLines(lastFileLayerFailure())) MSGPUT(line);
  MSGUSE(2);
  return false;
}

std::string num(int value) { return std::to_string(value); }

// Gives exactly width characters: shorter text is filled with blanks, longer text is cut.
std::string pad(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, std::min(text.size(), width)));
  s.resize(width, ' ');
  return s;
}

}  // namespace rsimp

void rsForgetReferences() { rsimp::forget(); }

void rsimp::setOpenedInput(std::string name) { state().opened = std::move(name); }

const std::string& rsOpenedInput() { return rsimp::state().opened; }

void rsBeginTransfers() {
  rsimp::state().watched = true;
  forgetFileLayerFailure();
}

bool rsTransfersFailed() { return fileLayerFailed(); }

// Only adds lines to the message; the caller ends it with MSGUSE, as RSRRIF does.
void rsReportTransferFailure(std::string_view headline, std::string_view resultsFile) {
  MSGPUT(headline);
  MSGPUT(resultsFile.substr(0, std::min<std::size_t>(resultsFile.size(), 90)));
  for (const std::string& line : fileLayerFailureLines(lastFileLayerFailure())) MSGPUT(line);
}
bool rsRecordComplete(std::string_view group, std::initializer_list<int> refs, int nw, int need) {
  rsimp::Record r;
  r.nw = nw;
  return rsimp::complete(group, refs, r, need);
}
void installKinematicsFlag(int (*flag)()) { rsimp::state().kinematics = flag; }

// Lists the distinct indices of one kind in order of first appearance, each with the value it had
// there. Status 1 means the list is full, even when it fits exactly: five headings with capacity 5
// give count 5 and status 1.
void RSRHDG(std::string_view code, int capacity, int& count, std::span<int> indices,
            std::span<float> values, int& status) {
  status = 0;
  count = 0;
  const int kind = trimmedView(code) == "FREQ" ? 2 : 1;
  int st = 0;
  const int n = rsimp::count("WDRESREF", &st);
  if (st < 0) {
    status = st;
    return;
  }
  capacity = std::min<int>({capacity, static_cast<int>(indices.size()), static_cast<int>(values.size())});
  std::unordered_map<int, int> seen;
  rsimp::Record rec;
  for (int r = 1; r <= n; ++r) {
    const rsimp::Reference& ref = rsimp::reference(r);
    // A negative status ends the listing with the entries found so far; a positive one skips just
    // this reference.
    if (ref.status < 0) {
      status = ref.status;
      return;
    }
    if (ref.status != 0) continue;
    for (const rsimp::RefEntry& e : ref.entries) {
      if (e.kind != kind) continue;
      if (!seen.contains(e.i1)) {
        if (count >= capacity) {
          status = 1;
          return;
        }
        seen.emplace(e.i1, count);
        indices[static_cast<std::size_t>(count)] = e.i1;
        values[static_cast<std::size_t>(count)] = e.v1;
        ++count;
      }
      // Only the first entry of the wanted kind counts in each reference.
      break;
    }
  }
  if (count >= capacity && capacity > 0) status = 1;
}

// Writes positions counted from 1: the values 1, 3, 1, 2 give the order 3, 1, 4, 2. Both spans
// need room for n elements; n of zero or less writes nothing.
void RSRORD(std::span<const float> values, int n, std::span<int> order) {
  // The exchange sort of the definition puts, at each position, the last
  // of the smallest remaining values and turns runs of equal values round;
  // a sort by value with ties in reverse order of position gives the same
  // permutation.
  std::vector<int> p(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i;
  std::stable_sort(p.begin(), p.end(), [&](int a, int b) {
    const float va = values[static_cast<std::size_t>(a)], vb = values[static_cast<std::size_t>(b)];
    if (va != vb) return va < vb;
    return a > b;
  });
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)] + 1;
}

// With the code "FREQ" the roles turn round: the heading argument is then a frequency index and
// the values are those of the headings. An index not found is no error and leaves count 0 and
// status 0. Twelve matches with room for ten give the first ten and status 1.
void RSRFRQ(std::string_view code, int heading, int capacity, int& count, std::span<int> refs,
            std::span<float> values, int& status) {
  status = 0;
  count = 0;
  const rsimp::FrequencyIndex& ix = rsimp::frequencyIndex(trimmedView(code) != "FREQ");
  if (ix.status != 0) {
    status = ix.status;
    return;
  }
  const auto it = ix.byIndex.find(heading);
  if (it == ix.byIndex.end()) return;
  if (it->second.malformed) {
    status = -1;
    return;
  }
  capacity = std::min<int>({capacity, static_cast<int>(refs.size()), static_cast<int>(values.size())});
  const int n = static_cast<int>(it->second.refs.size());
  count = std::min(n, capacity);
  std::copy_n(it->second.refs.begin(), count, refs.begin());
  std::copy_n(it->second.values.begin(), count, values.begin());
  if (n > capacity) status = 1;
}

void resetResultsImportForTest() {
  rsimp::forget();
  rsimp::state().kinematics = nullptr;
  rsimp::state().opened.clear();
  installWamitImport(WamitImport{});
}

}  // namespace wr

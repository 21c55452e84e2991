// iffile/rifread.cpp: GNRC73, GRES73, GTXT73, GREM73, GREC73 and RSEQ73:
// reading the current input by reference values and in the order of a
// group's pointer table.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "iffile/dhs/groups.h"
#include "iffile/dhs/textrec.h"
#include "iffile/rif_internal.h"
#include "iffile/riffile.h"

namespace wr {
namespace rif {
namespace {

// Cap on the links GNRC73 follows from one table entry. A chain that leads back into itself then
// ends with a large count instead of looping for ever.
constexpr std::int64_t kLongestChain = 100000000;

// A record found by its reference values.
struct Found {
  // Index of the group's header; H(ind, n) reads and writes its words, and the reading position of
  // the group is kept there too.
  std::int64_t ind = 0;
  // A group with nref 0 is still addressed by one number, so code that loops over references uses
  // max(nref, 1).
  int nref = 0, type = 0, prec = 1;
  std::int64_t file = 0;
  // References beyond the group's own count stay 0, and they are stored in the header that way.
  std::array<std::int64_t, 3> r{};
  // pos is the place in the pointer table. adr is the address of the record's first word in the
  // file, counted in words, so word n of the record lies at adr + n - 1.
  std::int64_t pos = 0, adr = 0;
};

// Looks the group up, checks the reference values against its table, keeps
// them as the group's last ones and reads the pointer: 0 (adr > 0), 7305,
// 7306, 7309, 7321 (a temporary table when `complete` is false) or -7324.
int findRecord(std::string_view name, std::span<const int> IREF, int NREF, bool complete, Found& f) {
  const int level = state().printLevel;
  const Group g = lookupInput(name);
  if (g.status != 0) return noPointerTable(name);
  f.ind = g.ind;
  f.nref = g.nref;
  f.type = g.type;
  if (H(f.ind, 4) == -1) {
    if (!complete) {
      say("     Pointer table is temporary and not completed. IDGR: " + name8(name));
      return 7321;
    }
    const int st = ensureFinal(f.ind);
    if (st < 0) return st;
  }
  f.prec = precisionOf(H(f.ind, 7));
  f.file = H(f.ind, 6);
  // A wrong NREF is reported but does not stop the search; the count from the group's table is the
  // one used from here on.
  if (NREF != f.nref && f.nref > 0 && level >= 1)
    say(Line("     Wrong number of Reference values.").t(" IDGR:").t(name8(name)).t(" NIREF:").i(NREF, 3).t(" NREF:").i(f.nref, 3).str());
  // With nref 0 one reference is still taken from IREF and checked, as the number of the record.
  const int dims = std::max(f.nref, 1);
  for (int k = 0; k < dims; ++k)
    f.r[static_cast<std::size_t>(k)] = static_cast<std::size_t>(k) < IREF.size() ? IREF[static_cast<std::size_t>(k)] : 0;
  // With at most one reference the limit is header word 3. With two or three it is words 4, 15 and
  // 16, which are not the limits stepSequence uses (words 3, 13 and 14).
  const std::array<std::int64_t, 3> limit =
      f.nref <= 1 ? std::array<std::int64_t, 3>{H(f.ind, 3), 0, 0} : std::array<std::int64_t, 3>{H(f.ind, 4), H(f.ind, 15), H(f.ind, 16)};
  for (int k = 0; k < dims; ++k) {
    const std::int64_t v = f.r[static_cast<std::size_t>(k)];
    // A reference missing from IREF was set to 0 above, so it is refused here as well. With limits
    // 10 and 4, the pair (3, 5) gives 7305 because 5 > 4.
    if (v < 1 || v > limit[static_cast<std::size_t>(k)]) {
      if (level >= 1)
        say(Line("     Reference outside pointer table.").t(" IDGR:").t(name8(name)).t(" NREF:").i(f.nref, 3).t(refText(f.r, dims)).str());
      return 7305;
    }
  }
  // The position is stored before the pointer is read, so it moves even when the record turns out
  // not to exist. After a request for reference 4 in a group with one reference and no chain under
  // way, GREC73 goes on with 5.
  H(f.ind, 5) = f.r[0];
  H(f.ind, 17) = f.r[1];
  H(f.ind, 18) = f.r[2];
  f.pos = pointerPosition(f.ind, f.nref, f.r);
  if (!readPointer(f.ind, f.pos, f.adr)) {
    say("     Error reading from pointer table.");
    // The failure has been turned into this routine's own code, so the error value is reset and
    // does not linger into later calls.
    dhsError() = 0;
    return -7324;
  }
  // An address below 1 marks a table place with no record. That is an ordinary outcome with a
  // positive code, unlike the read failure above.
  if (f.adr < 1) {
    if (level >= 1) say(Line("     Record does not exist.").t(" IDGR:").t(name8(name)).t(" NREF:").i(f.nref, 3).t(refText(f.r, dims)).str());
    return 7306;
  }
  return 0;
}

// The lines of a record that is empty or destroyed.
void destroyed(std::string_view name, const Found& f, std::int64_t nwg, std::span<const float> words) {
  say(Line("     Record is empty or destroyed.").t(" IDGR:").t(name8(name)).str());
  say(Line("     POINTER:").i(f.adr, 12).t(" NWG:").i(nwg, 10).str());
  say(Line("     NREF:").i(f.nref, 3).t(refText(f.r, std::max(f.nref, 1))).str());
  Line l("    ");
  // At most six words are shown. After a bad length the caller passes just the length word, so the
  // list may hold a single value.
  for (std::size_t k = 0; k < words.size() && k < 6; ++k) l.t(" ").t(std::to_string(words[k]));
  say(l.str());
}

// Reads the record found: its length NWG, then min(NWG, room) words into out
// (the whole record into grow when given); 0, -7325 or -7356 (reported).
int readFound(std::string_view name, const Found& f, std::int64_t& nwg, std::span<float> out, std::vector<float>* grow) {
  // The length is the record's first word and has to be known before the rest can be read, hence a
  // separate read of one word.
  std::array<float, 1> w1{};
  if (!readWords(f.file, f.prec, f.adr, 1, w1)) {
    say("     Error reading from results file.");
    dhsError() = 0;
    return -7325;
  }
  nwg = whole(w1[0]);
  // The length is tested before it sizes anything: grow is resized to nwg below, so a damaged
  // value must not get that far.
  if (nwg < 1 || nwg >= kTableLimit) {
    destroyed(name, f, nwg, w1);
    return -7356;
  }
  if (grow) {
    grow->resize(static_cast<std::size_t>(nwg));
    // With grow given, the out passed by the caller is replaced, so nwg words always fit and
    // nothing is cut off.
    out = *grow;
  }
  // The read starts again at adr, so out[0] is the length word itself. A record of 500 words with
  // room for 200 delivers words 1 to 200, and nwg still tells the caller 500.
  const std::int64_t n = std::min<std::int64_t>(nwg, static_cast<std::int64_t>(out.size()));
  if (!readWords(f.file, f.prec, f.adr, n, out)) {
    say("     Error reading from results file.");
    dhsError() = 0;
    return -7325;
  }
  // The record must carry the reference values it was found by.
  std::array<std::int64_t, 3> own{};
  for (int k = 1; k <= f.nref; ++k) {
    const int w = referenceWord(f.type, k);
    // A reference word beyond the part that was read cannot be compared and is passed over, so a
    // short buffer weakens this check. With nref 0 the loop does not run at all.
    if (w > n) continue;
    own[static_cast<std::size_t>(k - 1)] = whole(out[static_cast<std::size_t>(w - 1)]);
    if (own[static_cast<std::size_t>(k - 1)] != f.r[static_cast<std::size_t>(k - 1)]) {
      destroyed(name, f, nwg, out.first(static_cast<std::size_t>(n)));
      // The words are already in the caller's buffer at this point, although the record is
      // rejected.
      return -7356;
    }
  }
  return 0;
}

// The text words of a record read into reals, as 32-bit words (put right
// for a byte-swapped file).
std::vector<std::int32_t> textWords(std::string_view name, std::int64_t file, std::span<const float> rec) {
  std::vector<std::int32_t> w(rec.size());
  // The bits are copied unchanged. Converting the reals by value would ruin the packed characters
  // they carry.
  if (!rec.empty()) std::memcpy(w.data(), rec.data(), rec.size() * 4);
  SWTR73(name8(name), file, w, static_cast<std::int64_t>(w.size()));
  return w;
}

// Steps the group's sequence position to the next reference values in its
// mode; false after the last combination.
bool stepSequence(std::int64_t ind, int nref, std::array<std::int64_t, 3>& r) {
  // Upper limits of the references for stepping, the same three words that GNRC73 returns in
  // MAXREF.
  const std::array<std::int64_t, 3> u{H(ind, 3), H(ind, 13), H(ind, 14)};
  // A mode of 0 means none was set for the group and counts as mode 1.
  const std::int64_t mode = H(ind, 9) == 0 ? 1 : H(ind, 9);
  r = {H(ind, 5), H(ind, 17), H(ind, 18)};
  if (nref <= 1) {
    r[0] += 1;
    // The header is left as it was at the end of the data, so a further call ends in the same way
    // until the position is changed.
    if (r[0] > u[0]) return false;
  } else {
    const int dims = nref;
    // The order in which the references advance, fastest first.
    std::array<int, 3> order{1, 0, 2};
    // With three references, mode 1 advances the third fastest, mode 2 the first, and mode 3 the
    // second, then the third, then the first. With two, mode 1 advances the second fastest and
    // mode 2 the first.
    if (nref == 3) order = mode == 2 ? std::array<int, 3>{0, 1, 2} : mode == 3 ? std::array<int, 3>{1, 2, 0} : std::array<int, 3>{2, 1, 0};
    else if (mode == 2) order = {0, 1, 2};
    // A first reference of 0 means that nothing has been read yet; RSEQ73 sets it so. The first
    // combination is then all ones, taken without a step.
    const bool start = r[0] == 0;
    if (start) {
      r = {1, 1, nref == 3 ? 1 : 0};
    } else if (mode >= 1 && mode <= 3 && !(nref == 2 && mode == 3)) {
      // Works like an odometer. With limits (2, 3) in mode 1, (1, 3) raises the second reference
      // to 4, puts it back to 1 and carries, giving (2, 1).
      for (int k = 0; k < dims; ++k) {
        const auto d = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        // The slowest reference is not put back to 1 but left above its limit, which is how the
        // test below sees the end: (2, 3) becomes (3, 1) and 3 > 2.
        if (++r[d] <= u[d] || k == dims - 1) break;
        r[d] = 1;
      }
    }
    for (int d = 0; d < dims; ++d)
      if (r[static_cast<std::size_t>(d)] > u[static_cast<std::size_t>(d)] || u[static_cast<std::size_t>(d)] < 1) return false;
  }
  // Stored just for a valid combination, so the header keeps the last good position when the end
  // is reached.
  H(ind, 5) = r[0];
  H(ind, 17) = r[1];
  H(ind, 18) = r[2];
  return true;
}

// GREC73 for a direct access file: picks the next record from the position in the group header,
// moves that position on, then reads the record through readFound. Positive status values are
// notices; negative ones are failures reported through errorReturn73.
void directSequence(std::string_view NAME, int& NW, std::span<float> REC, int& LENREC, int& status) {
  const int level = state().printLevel;
  const std::string name = name8(NAME);
  auto fail = [&](int code, std::string_view cause) {
    say(cause);
    errorReturn73("GREC73", code);
    dhsError() = 0;
    status = code;
  };
  if (level >= 4) say("     GREC73, IDGR: " + name);
  const Group g = lookupInput(name);
  if (g.status != 0) {
    status = 7309;
    if (level >= 1) say("     Pointer table does not exist. IDGR: " + name);
    return;
  }
  const std::int64_t ind = g.ind;
  if (H(ind, 4) < 1) {
    status = 7321;
    say("     Pointer table is temporary and not completed. IDGR: " + name);
    return;
  }
  Found f;
  f.ind = ind;
  f.nref = g.nref;
  f.type = g.type;
  f.prec = precisionOf(H(ind, 7));
  f.file = H(ind, 6);
  // A type 5 group hangs several records on one table entry. While header word 8 holds a link, the
  // next record is that one and the reference values stay as they are; the table is stepped again
  // once the chain is used up.
  if (f.type == 5 && H(ind, 8) > 0) {
    f.adr = H(ind, 8);
    f.r = {H(ind, 5), H(ind, 17), H(ind, 18)};
  } else {
    // Passes over table places without a record. Each step is stored in the header by
    // stepSequence, so the gaps are not visited again on the next call.
    for (;;) {
      if (!stepSequence(ind, f.nref, f.r)) {
        status = 7303;
        if (level >= 1) say("     End of data group type. IDGR: " + name);
        return;
      }
      f.pos = pointerPosition(ind, f.nref, f.r);
      if (!readPointer(ind, f.pos, f.adr)) return fail(-7324, "     Error reading pointer table.");
      if (f.adr > 0) break;
    }
  }
  status = 0;
  if (f.type == 5) {
    std::int64_t link = 0;
    if (!readLink(f.file, f.prec, f.adr, link)) return fail(-7325, "     Error reading addressable results file. IDGR: " + name + refText(f.r, f.nref));
    // The link is saved before the record is read, so the next call goes on along the chain even
    // if this read fails. A value of 0 sends the next call back to the table.
    H(ind, 8) = std::max<std::int64_t>(link, 0);
    // 7351 tells the caller that more records follow under the same reference values, 7352 that
    // this is the last of them.
    status = link > 0 ? 7351 : 7352;
  }
  // A negative LENREC counts as 0, and a LENREC larger than the span is cut to the span's size.
  const int room = std::clamp(LENREC, 0, static_cast<int>(REC.size()));
  std::int64_t nwg = 0;
  const int st = readFound(name, f, nwg, REC.first(static_cast<std::size_t>(room)), nullptr);
  if (st < 0) {
    errorReturn73("GREC73", st);
    status = st;
    return;
  }
  // NW is the full length of the record here, even when fewer words were delivered; GRES73 returns
  // the delivered number instead.
  NW = static_cast<int>(nwg);
  if (nwg > room) {
    LENREC = room;
    // This replaces a 7351 or 7352 set above. The chain still continues correctly, because it
    // depends on header word 8 and not on the status.
    status = 7304;
    say(Line("     Record is too long to fit in record array. IDGR: ").t(name).t(" NWR: ").i(nwg, 10).t(" LENREC:").i(room, 10).str());
  }
  // Text records are put right in place, and just the words that were delivered are touched.
  if (f.type == 4) {
    const std::int64_t n = std::min<std::int64_t>(nwg, room);
    const auto w = textWords(name, f.file, REC.first(static_cast<std::size_t>(n)));
    std::memcpy(REC.data(), w.data(), static_cast<std::size_t>(n) * 4);
  }
}

}  // namespace
}  // namespace rif

using namespace rif;

// Counts the records of a group and returns its highest reference values. All outputs are cleared
// first, so an early return leaves zeros apart from the status and, for a known type without
// records, NREF.
void GNRC73(std::string_view NAME, int& NREC, std::span<int> MAXREF, int& NREF, int& status) {
  NREC = 0;
  NREF = 0;
  std::fill(MAXREF.begin(), MAXREF.end(), 0);
  status = 0;
  const int level = state().printLevel;
  const std::string name = name8(NAME);
  auto fail = [&](int code, std::string_view cause) {
    say(Line(" *** ERROR GNRC73, FLAG=").i(code, 6).str());
    say(cause);
    dhsError() = 0;
    status = code;
  };
  if (inputKind() != "VALDOR") return fail(-7308, " Impossible file type for operation.");
  const Group g = lookupInput(name);
  if (g.status == 7331) {
    status = 7331;
    if (level >= 1) say(" Unknown data group type " + name);
    return;
  }
  if (g.status == 7309) {
    status = 7309;
    NREF = g.nref;
    if (level >= 1) say(" No records of type " + name);
    return;
  }
  const std::int64_t ind = g.ind;
  const int st = ensureFinal(ind);
  if (st < 0) {
    status = st;
    return;
  }
  NREF = g.nref;
  const std::array<std::int64_t, 3> u{H(ind, 3), H(ind, 13), H(ind, 14)};
  // A group with nref 0 still returns one limit, its number of records, and a MAXREF shorter than
  // nref is filled as far as it goes.
  for (int k = 0; k < std::max(g.nref, 1) && k < 3 && static_cast<std::size_t>(k) < MAXREF.size(); ++k)
    MAXREF[static_cast<std::size_t>(k)] = static_cast<int>(u[static_cast<std::size_t>(k)]);
  // Without reference values the header already holds the number of records, so no walk is needed.
  if (g.nref == 0) {
    NREC = static_cast<int>(H(ind, 3));
  } else if (g.nref == 1 || (H(ind, 4) > 0 && (g.nref < 2 || H(ind, 15) > 0) && (g.nref < 3 || H(ind, 16) > 0))) {
    const int prec = precisionOf(H(ind, 7));
    const bool chained = g.type == 5;
    const std::int64_t file = H(ind, 6);
    std::int64_t count = 0;
    const bool ok = walkUsed(ind, [&](std::int64_t, std::int64_t adr) {
      ++count;
      if (!chained) return true;
      std::int64_t link = 0;
      // The entry itself has been counted, and each positive link adds one more: a chain of three
      // records finds two links and then a 0, so it counts as 3.
      for (std::int64_t cur = adr, steps = 0; steps < kLongestChain; cur = link, ++steps) {
        if (!readLink(file, prec, cur, link)) return false;
        if (link <= 0) break;
        ++count;
      }
      return true;
    });
    if (!ok) return fail(-7324, "     Error reading pointer table.");
    // The count is kept in 64 bits and held at the largest int rather than wrapping to a negative
    // number.
    NREC = static_cast<int>(std::min<std::int64_t>(count, 2147483647));
  }
  if (level >= 4) say(Line("     GNRC73, IDGR: ").t(name).t(" NREC:").i(NREC, 10).t(refText(u, std::max(g.nref, 1))).str());
}

void GRES73(std::string_view NAME, int& NW, std::span<const int> IREF, int NREF, std::span<float> REC, int LENREC,
            int& status) {
  NW = 0;
  status = 0;
  const std::string name = name8(NAME);
  if (inputKind() != "VALDOR") {
    say("     Impossible file type for operation.");
    errorReturn73("GRES73", status = -7308);
    return;
  }
  if (state().printLevel >= 4) say("     GRES73, IDGR: " + name);
  Found f;
  int st = findRecord(name, IREF, NREF, true, f);
  if (st == 0 && f.type == 5) {
    std::int64_t link = 0;
    if (!readLink(f.file, f.prec, f.adr, link)) {
      say("     Error reading from results file.");
      dhsError() = 0;
      st = -7325;
    } else {
      // Saving the link lets GREC73 carry on down the same chain after a record was fetched by its
      // reference values.
      H(f.ind, 8) = std::max<std::int64_t>(link, 0);
      status = link > 0 ? 7351 : 7352;
    }
  }
  if (st != 0) {
    if (st < 0) errorReturn73("GRES73", st);
    status = st;
    return;
  }
  const int room = std::clamp(LENREC, 0, static_cast<int>(REC.size()));
  std::int64_t nwg = 0;
  st = readFound(name, f, nwg, REC.first(static_cast<std::size_t>(room)), nullptr);
  if (st < 0) {
    errorReturn73("GRES73", st);
    status = st;
    return;
  }
  NW = static_cast<int>(std::min<std::int64_t>(nwg, room));
  // Takes the place of the chain notice 7351 or 7352 when the record was cut off; NW then equals
  // the room available.
  if (nwg > room) status = 7304;
  if (state().printLevel >= 3) {
    Line l("     GRES73, IDGR: ");
    l.t(name);
    for (int k = 0; k < NW && k < 4; ++k) l.t(" ").t(std::to_string(REC[static_cast<std::size_t>(k)]));
    say(l.str());
  }
}

void GTXT73(std::string_view NAME, std::span<const int> IREF, int NREF, FText TNAME, int& NAMEFLAG, int MAXLIN,
            std::span<std::string> LINES, int& NLINES, int& status) {
  NLINES = 0;
  NAMEFLAG = 0;
  status = 0;
  putText(TNAME, "");
  const int level = state().printLevel;
  const std::string name = name8(NAME);
  auto fail = [&](int code, std::string_view cause) {
    if (!cause.empty()) say(cause);
    errorReturn73("GTXT73", code);
    dhsError() = 0;
    status = code;
  };
  if (inputKind() != "VALDOR") return fail(-7308, "     Impossible file type for operation.");
  if (level >= 4) say("     GTXT73, IDGR: " + name);
  Found f;
  int st = findRecord(name, IREF, NREF, true, f);
  if (st != 0) {
    if (st < 0) return fail(st, "");
    status = st;
    return;
  }
  // Checked after findRecord, since the type comes from the table, so the group's position has
  // already moved when a wrong type is refused.
  if (f.type != 4 || f.nref > 1) return fail(-7301, "     Impossible data group type.");
  std::vector<float>& rec = buffer();
  std::int64_t nwg = 0;
  // The whole record is needed whatever the caller's space, because the place of a line is known
  // only after unpacking the ones before it.
  st = readFound(name, f, nwg, {}, &rec);
  if (st < 0) return fail(st, "");
  const std::vector<std::int32_t> w = textWords(name, f.file, rec);
  // Unpacks the packed line from word p (1-based) into text; p advances.
  std::int64_t p = f.nref == 0 ? 6 : 5;
  // Stays 0 while the name is unpacked, so ILINE 0 in the error message points to the name and not
  // to a text line.
  int line = 0;
  auto unpack = [&](FText text) {
    // The lowest byte of a line's first word is the line's length in words, that word included. At
    // p = 6 a length of 4 needs words 6 to 9, so a record of 8 words is refused, as is a length of
    // 0 or less.
    const std::int64_t nwords = p <= nwg ? w[static_cast<std::size_t>(p - 1)] % 256 : 0;
    if (nwords < 1 || p + nwords - 1 > nwg) {
      say(Line("     Error decoding Text record, IDGR:").t(name).str());
      say(Line("     IPB").i(p, 8).t(" NWR").i(nwg, 8).t(" TNAME").t(view(TNAME)).str());
      say(Line("     ILINE").i(line, 6).str());
      return false;
    }
    // Unpacked at full width first; putText then transfers the result to the caller's text.
    std::string t(kTextRecordMaxChars, ' ');
    std::int64_t nchar = 0, got = 0;
    TXWD73(FText(t), nchar, std::span<std::int32_t>(const_cast<std::int32_t*>(w.data()) + (p - 1), static_cast<std::size_t>(nwords)),
           got, 2);
    putText(text, t);
    p += nwords;
    return true;
  };
  std::int64_t nlines = 0, chars = 0;
  if (f.nref == 0) {
    nlines = nwg >= 4 ? whole(rec[3]) : 0;
    chars = nwg >= 5 ? whole(rec[4]) : 0;
  } else {
    const std::int64_t namecode = nwg >= 3 ? whole(rec[2]) : 0;
    const std::int64_t textcode = nwg >= 4 ? whole(rec[3]) : 0;
    // Two numbers share one word: 312 means 3 lines of 12 characters. The name code is split in
    // the same way, and its hundreds tell whether there is a name.
    nlines = textcode / 100;
    chars = textcode % 100;
    if (namecode / 100 > 0) {
      if (static_cast<std::int64_t>(TNAME.size()) < namecode % 100 && level >= 3) say("     Data group longer than buffer.");
      if (!unpack(TNAME)) return fail(-7335, "");
      NAMEFLAG = 1;
    }
  }
  const std::int64_t room = std::min<std::int64_t>(std::max(MAXLIN, 0), static_cast<std::int64_t>(LINES.size()));
  // A negative line count becomes 0. Of 5 lines with MAXLIN 3, three are returned, and the status
  // stays 0; the loss is shown just by the message at print level 3 and above.
  const std::int64_t take = std::clamp<std::int64_t>(nlines, 0, room);
  if (level >= 3 && (take < nlines || (!LINES.empty() && static_cast<std::int64_t>(LINES[0].size()) < chars)))
    say("     Data group longer than buffer.");
  for (line = 1; line <= take; ++line) {
    std::string& t = LINES[static_cast<std::size_t>(line - 1)];
    if (!unpack(FText(t))) return fail(-7335, "");
  }
  // With no line to return, the first one is blanked so that it does not keep the caller's old
  // text.
  if (take == 0 && room > 0) std::fill(LINES[0].begin(), LINES[0].end(), ' ');
  NLINES = static_cast<int>(take);
}

// A stop is reported for a sequential input; with a direct access file, or no input at all, a
// default value comes back.
RifReadStop lastReadStop() {
  const OpenFile* in = currentInput();
  if (in && (in->kind == "FORMATTED" || in->kind == "UNFORMATTED")) return readStopOf(*in);
  return {};
}

// Reads a record from word IPOS to its end, as far as REC has room. A sequential input is handed
// to getSequentialRest; a direct one is found by its reference values, and a temporary pointer
// table is not completed here but gives 7321.
void GREM73(std::string_view NAME, int& NW, std::span<const int> IREF, int NREF, int IPOS, std::span<float> REC,
            int LENREC, int& status) {
  NW = 0;
  status = 0;
  const std::string name = name8(NAME);
  OpenFile* in = currentInput();
  if (in && (in->kind == "FORMATTED" || in->kind == "UNFORMATTED")) {
    status = getSequentialRest(*in, name, NW, IPOS, REC, LENREC);
    return;
  }
  if (!in || in->kind != "VALDOR") {
    say("     Impossible file type for operation. IDGR: " + name);
    errorReturn73("GREM73", status = -7308);
    return;
  }
  if (state().printLevel >= 4) say("     GREM73, IDGR: " + name);
  Found f;
  int st = findRecord(name, IREF, NREF, false, f);
  if (st != 0) {
    if (st < 0) errorReturn73("GREM73", st);
    status = st;
    return;
  }
  std::array<float, 1> w1{};
  if (!readWords(f.file, f.prec, f.adr, 1, w1)) {
    say("     Error reading from results file.");
    errorReturn73("GREM73", status = -7325);
    dhsError() = 0;
    return;
  }
  const std::int64_t nwg = whole(w1[0]);
  if (nwg < 1) {
    destroyed(name, f, nwg, w1);
    errorReturn73("GREM73", status = -7356);
    return;
  }
  if (IPOS > nwg || IPOS < 1) {
    // NW returns the full record length along with 7332, so the caller can learn which positions
    // are valid.
    NW = static_cast<int>(std::min<std::int64_t>(nwg, 2147483647));
    status = 7332;
    say("     Pointer is outside record size. IDGR: " + name + refText(f.r, std::max(f.nref, 1)));
    return;
  }
  // Word IPOS itself is included: with 100 words and IPOS 91, ten words are read, starting at adr
  // + 90.
  std::int64_t count = nwg - IPOS + 1;
  const std::int64_t room = std::clamp<std::int64_t>(LENREC, 0, static_cast<std::int64_t>(REC.size()));
  if (count > room) {
    count = room;
    status = 7304;
  }
  if (!readWords(f.file, f.prec, f.adr + IPOS - 1, count, REC)) {
    say("     Error reading from results file.");
    say(Line(" IDGR: ").t(name).i(IPOS, 10).i(LENREC, 10).str());
    errorReturn73("GREM73", status = -7325);
    dhsError() = 0;
    return;
  }
  NW = static_cast<int>(count);
}

// The kind of the input file decides the path: sequential files go to getSequential, which gets
// NAME as writable text, while for a direct file NAME selects the group whose position is stepped.
void GREC73(FText NAME, int& NW, std::span<float> REC, int& LENREC, int& status) {
  NW = 0;
  status = 0;
  OpenFile* in = currentInput();
  if (in && (in->kind == "FORMATTED" || in->kind == "UNFORMATTED")) {
    status = getSequential(*in, NAME, NW, REC, LENREC);
    return;
  }
  if (in && in->kind == "VALDOR") {
    directSequence(view(NAME), NW, REC, LENREC, status);
    return;
  }
  say("     Impossible file type for operation. " + std::string(view(NAME)));
  errorReturn73("GREC73", status = -7308);
}

void RSEQ73(std::string_view NAME, int MODE, int& status) {
  status = 0;
  // For other kinds of input nothing is done and the status is 0, so the call is not an error
  // there.
  if (inputKind() != "VALDOR") return;
  RifState& s = state();
  const std::string name = name8(NAME);
  // Set before the group is looked up, so the default changes even when the group does not exist.
  // MODE 0 leaves both the default and the group's own mode alone.
  if (MODE != 0) s.defaultMode = MODE;
  const Group g = lookupInput(name);
  if (g.status != 0) {
    status = noPointerTable(name);
    return;
  }
  const std::int64_t ind = g.ind;
  if (MODE != 0) H(ind, 9) = MODE;
  if (H(ind, 3) == 0) {
    status = 7303;
    if (s.printLevel >= 1) say("     End of data group type. IDGR: " + name);
    return;
  }
  // A first reference of 0 is the start mark for stepSequence. Word 8 must be cleared too, or the
  // next GREC73 would resume a half-read chain of a type 5 group instead of starting at the first
  // record.
  H(ind, 5) = 0;
  H(ind, 17) = 0;
  H(ind, 18) = 0;
  H(ind, 8) = 0;
}

}  // namespace wr

// iffile/dhs/mdfile.cpp: MAOP02, ALMD03, ALOP03, ALRE03, CLOS02 and the
// close of one MD-file.
#include "iffile/dhs/mdfile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/messag.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/pool.h"
#include "iffile/dhs/textrec.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/transfer.h"

namespace wr {
namespace {

using namespace dhs;

using Account = std::array<std::int64_t, 10>;

// Opens and closes word-addressed files and keeps the allocation account of each. MAOP02 fills the
// file's row, then either writes fresh control records or walks the existing ones, calling ALMD03
// for the account. Accounts live in CD-array 10, ten words a file after a ten-word header; ALOP03
// lays that table out, so it has to run before accounts or chain blocks are used. closeMdFile puts
// the used length and the account back into the file's records before its buffers are written out,
// while CLOS02 writes out and empties the whole buffer pool. IERR is shared by all steps, and a
// negative value makes later steps return.
DhsParams& par() { return DHSPAR(); }

std::string trimmed(std::string_view s) { return std::string(trimmedView(s)); }

// A 64-bit value from its two 32-bit halves, low half first.
std::int64_t join64(std::int32_t low, std::int32_t high) {
  // The low half goes through an unsigned type so that its sign bit cannot spread into the high
  // half: low -1 and high 1 give 8589934591.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                                   static_cast<std::uint32_t>(low));
}

// ---- control records ----

// Writes the text record of an 8-character name at single address a.
void writeName(std::int64_t f, std::int64_t& a, std::string_view name) { MAWS02(f, a, 3, nameRecord(name)); }

// MAWS02 advances a, so successive calls lay values end to end. After a failure the following
// calls do nothing, which lets callers test IERR once at the end of a series.
void writeValues(std::int64_t f, std::int64_t& a, std::span<const std::int32_t> v) {
  MAWS02(f, a, static_cast<std::int64_t>(v.size()), v);
}

// Ten 8-byte words are seen as twenty 4-byte halves in the machine's own byte order;
// accountFromSingles is the exact reverse.
std::array<std::int32_t, 20> accountSingles(const Account& acc) {
  std::array<std::int32_t, 20> s{};
  std::memcpy(s.data(), acc.data(), sizeof acc);
  return s;
}

Account accountFromSingles(const std::array<std::int32_t, 20>& s) {
  Account acc{};
  std::memcpy(acc.data(), s.data(), sizeof acc);
  return acc;
}

// A record read at single address a: its name and count, or none.
struct Record {
  std::string name;  // blank when the words there are no text record
  std::int64_t textWords = 0;
  // The count includes its own word, so the next record starts at a + textWords + count. A name of
  // 3 words with count 7 at address 1 is followed by address 11.
  std::int64_t count = 0;
};

// Reads the text record and count at a (IERR tells a failed read).
Record readRecord(std::int64_t f, std::int64_t a) {
  Record r;
  std::array<std::int32_t, kTextRecordMaxWords> w{};
  std::int64_t at = a;
  MARS02(f, at, 1, std::span<std::int32_t>(w.data(), 1));
  if (par().IERR < 0) return r;
  // The low byte of the first word is the record's length in 4-byte words. It is read alone first,
  // and a length out of range returns a blank name without setting IERR.
  const std::int64_t n = w[0] % 256;
  if (n < 2 || n > kTextRecordMaxWords) return r;
  // The first read moved at, so it is set back to fetch the record whole; afterwards it stands on
  // the count word.
  at = a;
  MARS02(f, at, n, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(n)));
  if (par().IERR < 0) return r;
  (void)SWTX02(f, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(n)));
  std::string name(8, ' ');
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(name), nchar, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(n)), nwords, 2);
  if (nchar == 0) return r;
  std::array<std::int32_t, 1> c{};
  MARS02(f, at, 1, c);
  if (par().IERR < 0) return r;
  r.name = name;
  r.textWords = n;
  r.count = c[0];
  return r;
}

std::vector<std::int32_t> readValues(std::int64_t f, std::int64_t a, std::int64_t n) {
  // A count of 0 or less gives an empty vector. After a failed read the elements are still 0, so
  // callers test IERR before using them.
  std::vector<std::int32_t> v(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  if (n > 0) MARS02(f, a, n, v);
  return v;
}

// ---- accounts in CD-array 10 ----

Account readAccount(std::int64_t f) {
  Account acc{};
  // The header takes words 1 to 10, so the account of file 3 is words 31 to 40.
  std::int64_t ip = 10 * f + 1;
  NCDR01(10, ip, 10, acc);
  return acc;
}

void writeAccount(std::int64_t f, const Account& acc) {
  std::int64_t ip = 10 * f + 1;
  NCDW01(10, ip, 10, acc);
}

// A new chain block of NWR - 3 cleared words at CD-array 10's first free
// word (its table word advances).
std::int64_t newChainBlock(std::int64_t nwr) {
  // Header word 10 points to the table of first free words, whose tenth entry belongs to CD-array
  // 10 itself. With 5 files the table starts at word 61 and the entry is word 70. Failures show in
  // IERR, which callers test after using the block.
  const std::int64_t t0 = ICDR00(10, 10);
  const std::int64_t ff = ICDR00(10, t0 + 9);
  std::int64_t ip = ff;
  CDAC01(10, ip, nwr - 3, 0);
  std::int64_t at = t0 + 9;
  const std::array<std::int64_t, 1> next{ff + nwr - 3};
  NCDW01(10, at, 1, next);
  return ff;
}

// Prints the message and leaves IERR alone; the caller sets the code.
void damaged(std::int64_t d, std::string_view what) {
  blank();
  out(Line(" *** MD-FILE").i(d, 5).t(" HAS DAMAGED CONTROL INFORMATION: ").t(what).str());
}

void maop02ErrorLines(std::int64_t code) {
  blank(3);
  out(" *** ERROR RETURN FROM MAOP02 ***");
  out(Line("     ERROR FLAG =").i(code, 8).str());
  DHSERH();
}

// The row of an MD-file back to closed: no buffers, file closed.
void releaseRow(std::int64_t ind, bool closeFile) {
  (void)releaseFileBuffers(ind, false);
  // The catalogue index is the first word of the row, the same value MAOP02 passes to ICAT00.
  // Callers pass false when the open itself failed and there is nothing to close.
  if (closeFile) ICLS00(ind - kRowLength + 1);
  for (int j = 13; j <= 19; ++j) rw(ind, j) = 0;
  rw(ind, 12) = 0;
  ringMakeEmpty(ind);
}

}  // namespace

bool mdFileOpen(std::int64_t IFILE) {
  if (IFILE < 1 || IFILE > hNMDF()) return false;
  const std::int64_t ind = packetOf(IFILE);
  // A protected file has a negative maximum length and still counts as open.
  return rw(ind, 15) != 0 && rw(ind, 19) != 0;
}

// Each pass of the loop opens one file; an EXTEND record switches number, unit, name and keyword
// to the extension and starts another pass. STATUS brings the keyword in and may take EMPTY, ERROR
// or RESULTS back. MNWS brings the block-size code and takes back the size in use, which an
// extension then inherits.
void MAOP02(std::int64_t IFILE, std::int64_t& MNWS, std::int64_t IUNIT, std::string_view NAME, FText STATUS) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  std::string result(8, ' ');
  // Only the remainder modulo 2 to the power 30 is the file number; closeMdFile reduces its
  // argument the same way.
  std::int64_t d = IFILE % (std::int64_t{1} << 30);
  std::string keyword = trimmed(view(STATUS));
  std::string name(NAME);
  std::int64_t unit = IUNIT;
  const bool account = IUNIT > 0;
  const std::int64_t NWR = hNWR();
  // Sets the code and STATUS but does not undo the row, so branches that give up an opened file
  // call releaseRow first.
  auto failWith = [&](std::int64_t code) {
    p.IERR = code;
    maop02ErrorLines(code);
    putText(STATUS, "ERROR");
  };
  for (int extension = 0; extension < 25; ++extension) {
    if (d < 1 || d > hNMDF()) {
      blank();
      out(Line(" *** FILE NUMBER IS WRONG").i(d, 8).t(" MAXIMUM").i(hNMDF(), 8).str());
      return failWith(-202);
    }
    const std::int64_t ind = packetOf(d);
    const std::int64_t C = ind - kRowLength + 1;
    std::int64_t code = 3;
    if (keyword == "NEW") code = 1;
    else if (keyword == "OLD" || keyword == "RESTART" || keyword == "EXTEND") code = 2;
    else if (keyword == "SCRATCH") code = 5;
    else if (keyword == "READ") code = 6;
    // Tested before the row is changed, so a second open leaves the file already there as it is.
    if (rw(ind, 15) != 0 && rw(ind, 19) != 0) {
      blank();
      out(Line(" *** File is open, IFILE:").i(d, 8).str());
      return failWith(-208);
    }
    if (MNWS == 0) {
      out(Line("     *** NWS=0 I=").i(d, 8).t(" ILLEGAL FOR STANDARD VERSION ***").str());
      return failWith(-206);
    }
    // Examples: -1024 gives 1024, 1 stands for the pool's block length NWR, and other positive
    // values are used as given.
    const std::int64_t b = MNWS < 0 ? -MNWS : (MNWS == 1 ? NWR : MNWS);
    if (keyword == "NEW") {
      const std::int64_t r = DAOP00(name, 1);
      if (r != 0) {
        printLine(Line("     RENAME failed, IER = ").i(r, 10).str());
        return failWith(-205);
      }
    }
    // istat carries the access code in and is looked at again afterwards: a value of 6 then makes
    // the file read-only.
    std::int64_t istat = code, mx = 0;
    const std::int64_t uabs = unit < 0 ? -unit : unit;
    const std::int64_t r = ICAT00(C, b, mx, uabs, name, istat, 2);
    if (r < 0) {
      p.IERR = r;
      // Level -1 drops the three identifying lines; the reason below is printed at each level.
      if (p.IPSWMD != -1) {
        out(Line(" *** MD-FILE").i(d, 5).t(" NOT OPENED. UNIT").i(uabs, 4).t(" INDEX").i(C, 4).t(" STATUS:").i(r, 8).str());
        out(std::string(17, ' ') + " NAME   " + name);
        out(std::string(17, ' ') + " STATUS " + keyword);
      }
      switch (r) {
        case -7: out("     File space not available."); break;
        case -10: out("     File locked by another user."); break;
        case -11: out("     File not found."); break;
        case -12: out("     File already exist."); break;
        case -13: out("     File could not be created."); break;
        case -14: out("     File specification in error."); break;
        case -15: out("     File protection violation."); break;
        case -16: out("     File rename failed."); break;
        case -17: out("     File name too long."); break;
        case -18: out("     File is protected or read only."); break;
        default: break;
      }
      putText(STATUS, "ERROR");
      releaseRow(ind, false);
      return;
    }
    if (p.IPSWMD >= 0) {
      out(Line("     MD-FILE").i(d, 5).t(" OPENED ON UNIT").i(uabs, 4).t(" WITH INDEX").i(C, 4).t(" MAX LENGTH=").i(mx, 15)
              .t(" WORDS").t(" AND BLOCKSIZE=").i(b, 6).str());
      out(std::string(17, ' ') + " NAME   " + name);
      out(std::string(17, ' ') + " STATUS " + keyword);
    }
    // The original code is kept for row word 14 before MNWS is replaced by the size: a caller's 1
    // comes back as NWR while the row keeps 1. Its sign later selects pool or direct transfer.
    const std::int64_t codeWord = MNWS;
    MNWS = MNWS < 0 ? -b : b;
    // Buffers left over from an earlier file of this row are dropped.
    (void)releaseFileBuffers(ind, false);
    // moveWords looks for an outstanding transfer when word 11 is above 0, so -1 means there is
    // none.
    rw(ind, 11) = -1;
    rw(ind, 12) = 0;
    // A kind already in the row is kept; the default applies to a row that has none.
    if (rw(ind, 13) == 0) rw(ind, 13) = p.NIPRL;
    rw(ind, 14) = codeWord;
    rw(ind, 15) = mx;
    rw(ind, 16) = C;
    ringMakeEmpty(ind);
    rw(ind, 19) = 0;
    if (mx == kSequentialMaxWords) {
      out(" *** ADDRESSABLE FILE ON MAGNETIC TAPE ILLEGAL FOR STANDARD VERSION ***");
      releaseRow(ind, true);
      return failWith(-203);
    }
    const bool readOnly = keyword == "READ" || istat == 6;
    // The negative length is the write protection: MAWS02 and MAWT02 answer it with -219, while
    // the size is still available as its absolute value.
    if (readOnly) rw(ind, 15) = -mx;
    if (code == 2 && istat == 6) {
      MSGPUT("Only Reading is allowed from existing file ");
      MSGUSE(2);
    }
    if (codeWord < 0) break;  // no control information

    // Record addresses count 4-byte values, two to a word, so the file's length is doubled to
    // serve as their upper limit.
    const std::int64_t fileSingles = 2 * std::max<std::int64_t>(0, controlWord(C));
    const bool reading = keyword == "OLD" || keyword == "EXTEND" || keyword == "READ" || keyword == "RESTART";
    bool toExtension = false;
    if (reading) {
      // A provisional used length: with 0 MARS02 would refuse to read the first record. The VALDOR
      // record replaces it below.
      rw(ind, 19) = NWR;
      std::int64_t a = 1;
      // The bound keeps the walk finite whatever the records contain.
      for (int records = 0; records < 10000; ++records) {
        const Record rec = readRecord(d, a);
        if (p.IERR < 0) return;  // the read reported itself
        if (rec.name.empty()) break;
        const std::int64_t next = a + rec.textWords + rec.count;
        // The count covers its own word, so it must be at least 1, and the last word of the record
        // must lie inside the file.
        if (rec.count < 1 || next - 1 > fileSingles) {
          damaged(d, "RECORD " + trimmed(rec.name) + " BEYOND END OF FILE");
          releaseRow(ind, true);
          return failWith(-207);
        }
        const std::string n = trimmed(rec.name);
        // The first six characters decide, so a name with something after VALDOR is accepted as
        // well.
        if (n.compare(0, 6, "VALDOR") == 0) {
          const std::int64_t cnt = rec.count;
          // Reading starts after the count word, so v[0] is the second value of the record. Below,
          // a count under 4 means type 1.
          const auto v = readValues(d, a + rec.textWords + 1, std::min<std::int64_t>(cnt, 10) - 1);
          if (p.IERR < 0) return;
          const std::int64_t type = cnt >= 4 ? v[2] : 1;
          if (cnt < 3 || cnt > 10 || (type != 1 && type != 2)) {
            p.IERR = -204;
            putText(STATUS, "ERROR");
            maop02ErrorLines(-204);
            const std::string line = Line(" *** Integer data type in file:").i(d, 8).t(" cannot be processed by this library version.").str();
            out(line);
            printLine(line);
            releaseRow(ind, true);
            return;
          }
          // Three layouts. With 3 values or type 1 the used length counts 4-byte values, so 2001
          // becomes 1001 words. With 4 values the length is in words and the kind is stored whole.
          // Longer records hold the item length in v[1] and the used length as two halves in v[3]
          // and v[4], as the branch for new files writes them.
          std::int64_t kind = 0, used = 0;
          if (cnt == 3 || type == 1) {
            kind = 1000 + static_cast<std::int64_t>(v[1]);
            used = (static_cast<std::int64_t>(v[0]) + 1) / 2;
          } else if (cnt == 4) {
            kind = v[1];
            used = v[0];
          } else {
            kind = 2000 + static_cast<std::int64_t>(v[1]);
            used = join64(v[3], cnt >= 6 ? v[4] : 0);
          }
          // The thousands must be 1 or 2 and the item length at least 1, since item addresses are
          // divided by that length.
          if (kind % 1000 < 1 || kind / 1000 < 1 || kind / 1000 > 2) {
            damaged(d, "KIND OF FILE OUT OF RANGE");
            releaseRow(ind, true);
            return failWith(-207);
          }
          if (used < 0 || used > fileSingles / 2) {
            damaged(d, "USED LENGTH BEYOND END OF FILE");
            releaseRow(ind, true);
            return failWith(-207);
          }
          rw(ind, 13) = kind;
          rw(ind, 19) = used;
          // An OLD file whose used length does not go past the first NWR words is reported as
          // EMPTY.
          if ((keyword == "OLD" && std::max(a, NWR) >= used) || (keyword == "RESTART" && next >= used))
            putText(STATUS, "EMPTY");
          a = next;
        } else if (n == "FILENAME") {
          a = next;
        } else if (n == "ALLOCATE") {
          if (account) {
            const std::int64_t before = a;
            // ALMD03 knows no EXTEND, so an extension is handled as OLD. Row word 15 is passed by
            // reference and may be changed there.
            ALMD03(d, NWR, IUNIT, rw(ind, 15), keyword == "EXTEND" ? "OLD" : keyword, a);
            if (p.IERR == -207) {
              releaseRow(ind, true);
              putText(STATUS, "ERROR");
            }
            if (p.IERR < 0) return;
            // ALMD03 leaves the address alone when it cannot read the record; stepping to next
            // keeps the walk moving.
            if (a <= before) a = next;
          } else {
            a = next;
          }
        } else if (n == "RESULTS") {
          result = "RESULTS ";
          if (p.IPSWMD > 0) out(Line("     MD-FILE").i(d, 5).t(" Is Valdor direct access Results file.").str());
          a = next;
        } else if (n == "IEXT") {
          const auto v = readValues(d, a + rec.textWords + 1, std::min<std::int64_t>(rec.count - 1, 3));
          if (p.IERR < 0) return;
          // The continuation address is the value after v[0]; files not of kind 1 may hold it in
          // two halves. It must lie beyond the present record, so jumps go forward and cannot form
          // a circle.
          std::int64_t to = v.size() >= 2 ? v[1] : 0;
          if (rw(ind, 13) / 1000 != 1 && v.size() >= 3)
            to = join64(v[1], v[2]);
          if (to <= a || to > fileSingles) {
            damaged(d, "CONTINUATION ADDRESS OUT OF RANGE");
            releaseRow(ind, true);
            return failWith(-207);
          }
          a = to;
        } else if (n == "EXTEND") {
          // Row word 9 must already hold the extension's row as a negative number. The sign is
          // turned once the record has been read, and a positive value is what moveWords follows.
          const std::int64_t ext = rw(ind, 9);
          if (ext >= 0) {
            blank();
            out("     Extension file control packet not defined.");
            out("     Unable to open Extension file:" + name);
            return failWith(-7);
          }
          const auto v = readValues(d, a + rec.textWords + 1, 1);
          std::array<std::int32_t, kTextRecordMaxWords> w{};
          // Skips the name, the count and the one value read into v, which brings it to the text
          // record of the extension's name.
          std::int64_t at = a + rec.textWords + 2;
          MARS02(d, at, 1, std::span<std::int32_t>(w.data(), 1));
          const std::int64_t tw = std::clamp<std::int64_t>(w[0] % 256, 1, kTextRecordMaxWords);
          at = a + rec.textWords + 2;
          MARS02(d, at, tw, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(tw)));
          if (p.IERR < 0) return;
          (void)SWTX02(d, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(tw)));
          std::string extName(kTextRecordMaxChars, ' ');
          std::int64_t nchar = 0, nwords = 0;
          TXWD73(FText(extName), nchar, std::span<std::int32_t>(w.data(), static_cast<std::size_t>(tw)), nwords, 2);
          // The recorded length becomes this file's maximum, so transfers cross into the extension
          // at that word; a read-only file keeps the negative sign.
          rw(ind, 15) = readOnly ? -std::llabs(v[0]) : v[0];
          rw(ind, 9) = -ext;
          const std::int64_t extInd = -ext;
          d = rowOf(extInd);
          unit = -rw(extInd, 16);
          name = trimmed(extName);
          keyword = "EXTEND";
          toExtension = true;
          break;
        } else {
          // A name without a branch of its own, such as the IEND written for new files, ends the
          // walk.
          break;
        }
      }
      if (toExtension) continue;
      if (controlWord(C) <= 0) putText(STATUS, "EMPTY");  // a file without data
    } else {
      const bool writesInfo = keyword == "NEW" || keyword == "SCRATCH" || keyword == "UNKNOWN" || keyword == "ANY" ||
                              keyword == "EMPTY";
      std::int64_t a = 1;
      if (writesInfo) {
        // New control information stores integers in 8 bytes, so the thousands become 2 while the
        // item length in the row is kept: 1003 turns into 2003.
        rw(ind, 13) = 2000 + rw(ind, 13) % 1000;
        const std::uint64_t used = static_cast<std::uint64_t>(rw(ind, 19));
        writeName(d, a, "VALDOR");
        // The first 7 is the count including itself. The name takes addresses 1 to 3 and these
        // values 4 to 10, which puts the halves of the used length at 8 and 9, where closeMdFile
        // later stores the final length.
        const std::array<std::int32_t, 7> v{7, 0, static_cast<std::int32_t>(rw(ind, 13) % 1000), 2,
                                            static_cast<std::int32_t>(used & 0xFFFFFFFFu),
                                            static_cast<std::int32_t>(used >> 32), 0};
        writeValues(d, a, v);
        if (keyword == "NEW") {
          std::string full(name);
          std::array<std::int32_t, kTextRecordMaxWords> w{};
          std::int64_t nchar = 0, nwords = 0;
          TXWD73(FText(full), nchar, w, nwords, 1);
          writeName(d, a, "FILENAME");
          // One more than the text's words, because the count word is included.
          const std::array<std::int32_t, 1> c{static_cast<std::int32_t>(nwords + 1)};
          writeValues(d, a, c);
          writeValues(d, a, std::span<const std::int32_t>(w.data(), static_cast<std::size_t>(nwords)));
        }
      }
      if (account) ALMD03(d, NWR, IUNIT, rw(ind, 15), keyword, a);
      if (writesInfo) {
        writeName(d, a, "IEND");
        const std::array<std::int32_t, 5> e{5, 0, 0, 0, 0};
        writeValues(d, a, e);
        // Reported only if no write failed; a single failure makes the later ones do nothing and
        // still shows in IERR here.
        if (p.IERR >= 0) putText(STATUS, "EMPTY");
      }
      if (p.IERR < 0) return;
    }
    break;
  }
  // Set last, so it replaces an EMPTY stored during the walk.
  if (trimmed(result) == "RESULTS") putText(STATUS, "RESULTS");
}

// STATUS chooses between starting a new account, taking over the one stored in the file and
// adjusting the limit of an existing one. ADDR is moved past the ALLOCATE record when that record
// was read or written and otherwise stays.
void ALMD03(std::int64_t IFILE, std::int64_t NWR, std::int64_t IUNIT, std::int64_t& MAXL, std::string_view STATUS,
            std::int64_t& ADDR) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  const std::string kw = trimmed(STATUS);
  const bool fourByte = rw(packetOf(IFILE), 13) / 1000 == 1;
  auto transferFailed = [&] {
    p.IERR = -1;
    errorReturn("ALMD03", -1, 3);
  };
  auto opened = [&](bool modified) {
    if (p.IPSWAL >= 0)
      out(Line("     MD-FILE").i(IFILE, 5).t(modified ? " ALLOCATION ACCOUNT MODIFIED" : " ALLOCATION ACCOUNT OPENED").str());
  };
  // Reads the "ALLOCATE" record at ADDR: false (IERR back to 0) when the
  // record is not there or cannot be read.
  auto readAllocate = [&](Account& acc, std::array<std::int32_t, 20>& raw) {
    const std::int64_t saved = p.IERR;
    const Record rec = readRecord(IFILE, ADDR);
    if (p.IERR < 0 || trimmed(rec.name) != "ALLOCATE") {
      p.IERR = saved;
      return false;
    }
    // Past the name and the count word. Files of kind 1 hold the ten account words as single
    // 4-byte values, the others as twenty halves.
    std::int64_t at = ADDR + rec.textWords + 1;
    const std::int64_t n = fourByte ? 10 : 20;
    raw.fill(0);
    MARS02(IFILE, at, n, std::span<std::int32_t>(raw.data(), static_cast<std::size_t>(n)));
    if (p.IERR < 0) {
      p.IERR = saved;
      return false;
    }
    acc = accountFromSingles(raw);
    // Moved on success only; MAOP02 takes an unchanged address as the sign that it must skip the
    // record itself.
    ADDR = at;
    return true;
  };
  auto writeAllocate = [&](const Account& acc) {
    writeName(IFILE, ADDR, "ALLOCATE");
    // The count word plus twenty halves. Starting at address 11 the name takes 11 to 13, the count
    // 14 and the account 15 to 34, leaving ADDR at 35.
    const std::array<std::int32_t, 1> c{21};
    writeValues(IFILE, ADDR, c);
    writeValues(IFILE, ADDR, accountSingles(acc));
  };
  if (kw == "SCRATCH" || kw == "UNKNOWN" || kw == "ANY" || kw == "NEW" || kw == "EMPTY") {
    if (IUNIT <= 0) {
      writeAccount(IFILE, Account{});
    } else {
      // State 2 together with the record's address makes closeMdFile write the account back into
      // the file; with state 1 and address 0 the stored copy is not refreshed.
      const bool existing = kw == "NEW" || kw == "EMPTY";
      Account acc{existing ? 2 : 1, existing ? ADDR : 0, 0, 0, NWR + 1, MAXL + 1, NWR + 1, 0, 0, 0};
      // The block is claimed before the account is stored, so that both the table and the file's
      // record carry its address.
      acc[7] = newChainBlock(NWR);
      writeAccount(IFILE, acc);
      writeAllocate(acc);
    }
    if (p.IERR < 0) return transferFailed();
    return opened(false);
  }
  Account acc{};
  std::array<std::int32_t, 20> raw{};
  if (kw == "OLD") {
    if (!readAllocate(acc, raw)) {
      writeAccount(IFILE, Account{});
      return;
    }
    if (fourByte) {
      const auto a = [&](int k) { return static_cast<std::int64_t>(raw[static_cast<std::size_t>(k)]); };
      // Converts addresses of 4-byte values to words. Element 4 rounds up to an untouched word,
      // 1026 giving 514, while element 6 rounds down to the word holding the value, 1026 giving
      // 513.
      acc = {a(0), a(1), a(2) / 2 + 1, (a(3) + 1) / 2, a(4) / 2 + 1, a(5), (a(6) + 1) / 2, a(7), a(8), a(9)};
      MAXL = (a(5) - 1) / 2;
    }
    // State 1 leaves the account now in CD-array 10 as it is.
    if (acc[0] == 1) return opened(false);
    if (acc[0] != 2) {
      writeAccount(IFILE, Account{});
      return;
    }
    const std::int64_t limit = std::llabs(MAXL) + 1;
    // Required order: element 6, then the pair 2 and 3 unless both are 0, then element 4, then the
    // limit. With NWR 512 and maximum length 100000 a new account has 513 in elements 4 and 6,
    // zeros in the pair and limit 100001, and passes.
    const bool inside = acc[1] >= 1 && acc[6] >= 1 && acc[6] <= acc[4] && acc[4] <= limit &&
                        ((acc[2] == 0 && acc[3] == 0) || (acc[6] <= acc[2] && acc[2] <= acc[3] && acc[3] <= acc[4]));
    if (!inside) {
      damaged(IFILE, "ALLOCATION ACCOUNT OUT OF RANGE");
      p.IERR = -207;
      errorReturn("ALMD03", -207, 3);
      return;
    }
    // The limit comes from the present maximum length, not from the stored account, and a fresh
    // block replaces the stored chain address, which belonged to another table.
    acc[5] = limit;
    acc[7] = newChainBlock(NWR);
    writeAccount(IFILE, acc);
    if (p.IERR < 0) return transferFailed();
    return opened(false);
  }
  if (kw == "RESTART") {
    if (!readAllocate(acc, raw)) return;
    // State 1 keeps the account in CD-array 10 and changes its limit. If that account is not in
    // state 2, the used length is taken as the word before element 4. State 2 takes the file's
    // copy with a new limit and keeps its chain address.
    if (acc[0] == 1) {
      Account cur = readAccount(IFILE);
      cur[5] = MAXL + 1;
      writeAccount(IFILE, cur);
      cur = readAccount(IFILE);
      if (cur[0] != 2) rw(packetOf(IFILE), 19) = cur[4] - 1;
    } else if (acc[0] == 2) {
      acc[5] = std::llabs(MAXL) + 1;
      writeAccount(IFILE, acc);
    } else {
      return;
    }
    if (p.IERR < 0) return transferFailed();
    return opened(true);
  }
  if (kw == "READ") {
    if (!readAllocate(acc, raw)) return;
    if (fourByte) {
      for (int k = 1; k < 10; ++k) acc[static_cast<std::size_t>(k)] = raw[static_cast<std::size_t>(k)];
      MAXL = raw[5] - 1;
    }
    // State 3 with no chain block marks an account for reading; closeMdFile, which asks for state
    // 2, does not write it back.
    acc[0] = 3;
    acc[7] = 0;
    writeAccount(IFILE, acc);
    if (p.IERR < 0) return transferFailed();
    return opened(false);
  }
  p.IERR = -2;
  blank();
  out("     UNKNOWN FILE STATUS KEYWORD:" + kw);
}

// Lays out CD-array 10 in order: header, one account a file, the table of first free words, then
// the chain blocks. ip runs on from one write to the next, so the order of the writes is the
// layout.
void ALOP03(std::int64_t NWR, std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MAXL) {
  DhsParams& p = par();
  if (p.IERR < 0 || p.NCDA < 10) return;
  const std::int64_t nmd = std::min<std::int64_t>({p.mdGiven, static_cast<std::int64_t>(MMDFU.size()),
                                                    static_cast<std::int64_t>(MAXL.size())});
  const std::int64_t per = NWR - 3;
  // The first chain block starts on a multiple of NWR - 3, plus 1, past all the tables. With NWR
  // 512, 20 arrays and 5 files the tables end at word 80 and T is 510.
  const std::int64_t T = per * ((p.NCDA + 10 * p.mdGiven + 9) / per + 1) + 1;
  std::int64_t ip = 1;
  const Account header{NWR, NWR - 3, 0, 0, 0, 0, 0, 0, 0, 10 * p.mdGiven + 11};
  NCDW01(10, ip, 10, header);
  std::int64_t block = T;
  std::vector<std::int64_t> blocks;
  for (std::int64_t i = 1; i <= p.mdGiven; ++i) {
    // Files beyond the shorter of the two lists get unit and length 0, so they receive an account
    // without a chain block.
    const std::int64_t unit = i <= nmd ? MMDFU[static_cast<std::size_t>(i - 1)] : 0;
    const std::int64_t maxl = i <= nmd ? MAXL[static_cast<std::size_t>(i - 1)] : 0;
    Account acc{0, 0, 0, 0, NWR + 1, maxl + 1, NWR + 1, 0, 0, 0};
    if (unit > 0) {
      acc[0] = 1;
      acc[7] = block;
      blocks.push_back(block);
      block += per;
    }
    NCDW01(10, ip, 10, acc);
  }
  // Each CD-array starts out free from its word 1. The entries go out in tens, with a shorter last
  // write when NCDA is not a multiple of 10.
  for (std::int64_t k = 0; k < p.NCDA; k += 10) {
    std::array<std::int64_t, 10> ones{};
    ones.fill(1);
    NCDW01(10, ip, std::min<std::int64_t>(10, p.NCDA - k), ones);
  }
  for (const std::int64_t b : blocks) {
    std::int64_t at = b;
    CDAC01(10, at, per, 0);
  }
  // Has to follow the loop of ones, which put 1 here: CD-array 10 already holds these tables, so
  // its first free word is the one after the last chain block. newChainBlock starts from this
  // entry.
  std::int64_t at = 10 * p.mdGiven + 20;
  const std::array<std::int64_t, 1> ff{block};
  NCDW01(10, at, 1, ff);
  if (p.IERR < 0) {
    p.IERR = -1;
    errorReturn("ALOP03", -1, 3);
    return;
  }
  if (p.IPSWAL >= 0) {
    out(Line("     ALLOCATION ACCOUNT OPENED FOR").i(p.NCDA, 4).t(" CD-ARRAYS").str());
    for (std::int64_t i = 1; i <= nmd; ++i)
      if (MMDFU[static_cast<std::size_t>(i - 1)] > 0) out(Line("     ALLOCATION ACCOUNT OPENED FOR MD-FILE NO.").i(i, 4).str());
  }
}

// Adjusts an existing table and rebuilds nothing: the block length in the header and the limit in
// each listed file's account change, while free addresses and chains stay.
void ALRE03(std::int64_t NWR, std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MAXL) {
  DhsParams& p = par();
  if (p.IERR < 0 || p.NCDA < 10) return;
  std::int64_t ip = 2;
  const std::array<std::int64_t, 1> len{NWR - 3};
  NCDW01(10, ip, 1, len);
  const std::int64_t nmd = std::min<std::int64_t>({p.mdGiven, static_cast<std::int64_t>(MMDFU.size()),
                                                    static_cast<std::int64_t>(MAXL.size())});
  for (std::int64_t i = 1; i <= nmd; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (MMDFU[k] <= 0 || MAXL[k] <= 0) continue;
    std::int64_t f = rw(packetOf(i), 13) % 1000;
    // A row without a kind counts as one word an item.
    if (f == 0) f = 1;
    // The sixth word of the account, so word 36 for file 3. With 4 words an item and MAXL 100000
    // the limit stored is 25001.
    std::int64_t at = 10 * i + 6;
    const std::array<std::int64_t, 1> limit{MAXL[k] / f + 1};
    NCDW01(10, at, 1, limit);
    if (p.IPSWAL >= 0) out(Line("     ALLOCATION ACCOUNT MODIFIED FOR MD-FILE NO.").i(i, 4).str());
  }
  if (p.IERR < 0) {
    p.IERR = -1;
    errorReturn("ALRE03", -1, 3);
  }
}

// Goes through all pool buffers, waits for a pending write, writes out modified data and returns
// each buffer to the free ring. The files stay open. An error stops the loop, and the buffers not
// yet handled keep their contents.
void CLOS02() {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  if (p.IPSWCD > 0 || p.IPSWMD > 0) {
    blank();
    out("     ENTERING CLOS02");
  }
  const std::int64_t NWR = hNWR();
  const std::vector<std::int64_t> buffers = allBuffers();
  std::int64_t code = 0;
  for (std::size_t k = 0; k < buffers.size() && code == 0; ++k) {
    const std::int64_t x = buffers[k];
    const std::int64_t owner = ownerOf(x);
    // The sign of the owner tells whether the data still has to be written (positive) or not
    // (negative); the rest is the file's row, and 0 means no file.
    const std::int64_t file = owner > 0 ? owner : -owner;
    // Row word 12 holding -x marks a transfer under way from this buffer, so it must be checked
    // and waited for before the buffer is cleared.
    if (file > 0 && rw(file, 12) == -x) {
      const std::int64_t indu = rw(file, 16);
      const std::int64_t st = ICHK00(indu, indu);
      if (st < 0) {
        out(Line("     ERROR RETURN FROM ICHK00. IST:").i(st, 8).t(" UNIT:").i(rowOf(file), 5).t(" INDT:").i(indu, 5).str());
        out(Line("     NID:").i(static_cast<std::int64_t>(k) + 1, 6).t(" NB:").i(hW5(), 6).t(" LAD:").i(x, 8).t(" IX:").i(file, 6).str());
        code = st == -7 ? -7 : -11;
        break;
      }
      (void)IWAT00(indu);
      rw(file, 12) = 0;
      // Negative now, so the data just written is not written a second time by the next step.
      ownerOf(x) = -file;
      nextOf(x) = 0;
      prevOf(x) = 0;
    }
    if (ownerOf(x) > 0) {
      const std::int64_t indu = rw(ownerOf(x), 16);
      const std::int64_t c = IOUT00(indu, NWR, std::span<std::int64_t>(dataOf(x), static_cast<std::size_t>(NWR)), addrOf(x), indu);
      // Fewer than NWR words written counts as a failure; the buffer is then left as it is, with
      // its owner still set.
      if (c < NWR) {
        if (c == -7) {
          out("     Unable to extend file when writing.");
          out(Line("     Buffer index").i(ownerOf(x), 8).t(" File address").i(addrOf(x), 12).t(" MRC").i(rw(ownerOf(x), 19), 12).str());
        }
        code = c == -7 ? -7 : -1;
        break;
      }
    }
    // A buffer whose links were zeroed above is in no ring, and unlinking it would follow index 0.
    if (nextOf(x) > 0 && prevOf(x) > 0) ringUnlink(x);
    addrOf(x) = 0;
    ownerOf(x) = 0;
    stampOf(x) = 0;
    std::fill(dataOf(x), dataOf(x) + NWR, 0);
    ringPushFront(hashHead(), x);
  }
  if (code != 0) {
    p.IERR = code;
    blank(3);
    out(" *** ERROR RETURN FROM CLOS02 ***");
    out(Line("     ERROR FLAG =").i(code, 3).str());
    DHSERH();
    return;
  }
  // Done after the loop, when the buffers are all empty, so no slot still points to data of a
  // file; after an error the slots are left alone.
  for (std::int64_t s = 0; s < hashSize(); ++s) slot(s) = 0;
  if (p.IPSWCD > 0 || p.IPSWMD > 0) out("     LEAVING CLOS02");
}

std::int64_t closeMdFile(std::int64_t IFILE) {
  DhsParams& p = par();
  const std::int64_t d = IFILE % (std::int64_t{1} << 30);
  // A file that is not open returns -1 without touching IERR.
  if (!mdFileOpen(d)) return -1;
  const std::int64_t ind = packetOf(d);
  if (p.IERR < 0) return p.IERR;
  // The control information gets the file's used length and account.
  if (rw(ind, 14) >= 0 && rw(ind, 15) > 0) {
    // Reached for files with control information that may be written; a protected file has a
    // negative length and is closed without an update.
    const Record first = readRecord(d, 1);
    if (p.IERR >= 0 && trimmed(first.name).compare(0, 6, "VALDOR") == 0 && first.count >= 7) {
      const std::uint64_t used = static_cast<std::uint64_t>(rw(ind, 19));
      // Skips the name, the count and three values. With a name of 3 words this is address 8, the
      // low half of the used length, and the high half follows at 9.
      std::int64_t a = 1 + first.textWords + 4;
      const std::array<std::int32_t, 2> v{static_cast<std::int32_t>(used & 0xFFFFFFFFu), static_cast<std::int32_t>(used >> 32)};
      MAWS02(d, a, 2, v);
    }
    // The array must reach the last word of this file's account, for instance word 40 for file 3,
    // before the account can be read.
    if (p.IERR >= 0 && cdArrayLength(10) >= 10 * d + 10) {
      const Account acc = readAccount(d);
      if (p.IERR >= 0 && acc[0] == 2 && acc[1] >= 1) {
        // The name is checked again, so the account overwrites nothing but an ALLOCATE record.
        const Record rec = readRecord(d, acc[1]);
        if (p.IERR >= 0 && trimmed(rec.name) == "ALLOCATE") {
          std::int64_t a = acc[1] + rec.textWords + 1;
          MAWS02(d, a, 20, accountSingles(acc));
        }
      }
    }
    // The row is not cleared here, so the file still counts as open after such a failure.
    if (p.IERR < 0) return p.IERR;
  }
  // Must follow the updates above, which may still sit in pool buffers, and must precede the
  // close, because it writes those buffers to the file.
  const std::int64_t st = releaseFileBuffers(ind, true);
  if (st < 0) {
    p.IERR = st == -7 ? -7 : -1;
    return p.IERR;
  }
  ICLS00(ind - kRowLength + 1);
  // Kind and block-size code stay in the row. MAOP02 fills in the kind only when it is 0, so a
  // file opened later in this row starts from the same item length.
  rw(ind, 15) = 0;
  rw(ind, 16) = 0;
  rw(ind, 19) = 0;
  rw(ind, 12) = 0;
  return 0;
}

}  // namespace wr

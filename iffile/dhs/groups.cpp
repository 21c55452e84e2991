// iffile/dhs/groups.cpp: FDGI73, FDGO73, PHED73, CHNK73, SWTR73.
#include "iffile/dhs/groups.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "iffile/dhs/areas.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/textrec.h"

namespace wr {
namespace {

using namespace dhs;

constexpr std::size_t kStreams = 50;

struct GroupState {
  GroupContext* context = nullptr;
  std::int64_t lastInput = 0;   // entry found last by FDGI73 (b), 0 none
  std::int64_t lastOutput = 0;  // by FDGO73
  // Chunks of the group being written.
  std::string chunkName;
  std::int64_t chunkFile = 0;
  std::int64_t chunkLength = 0;
  std::int64_t streams = 0;
  std::array<std::int64_t, kStreams + 1> next{};
  std::array<std::int64_t, kStreams + 1> left{};
  bool textListMade = false;
  std::vector<std::string> textGroups;  // predefined names of descriptor 41
};

GroupState& state() {
  static GroupState s;
  return s;
}

DhsParams& par() { return DHSPAR(); }

// Names compared as texts, the shorter padded with blanks; case counts.
bool sameName(std::string_view a, std::string_view b) { return trimmedView(a) == trimmedView(b); }

void describe(std::int64_t descriptor, std::int32_t& NREF, std::int32_t& IREC) {
  NREF = static_cast<std::int32_t>(descriptor % 10);
  IREC = static_cast<std::int32_t>((descriptor % 100) / 10);
}

// The predefined position of a name, 0 when none.
std::int64_t predefined(const GroupContext& c, std::string_view name) {
  for (std::int64_t i = 1; i <= c.predefinedCount(); ++i)
    if (sameName(c.predefinedName(i), name)) return i;
  return 0;
}

void traceLookup(std::string_view idgr, std::int32_t IND, std::int32_t NREF, std::int32_t IREC, std::int32_t ISTAT) {
  const GroupContext* c = state().context;
  if (!c || c->traceLevel() < 4) return;
  const std::string name(idgr);
  if (ISTAT == 0)
    out(Line("     Pointer table, IDGR: ").t(name).t("  IND:").i(IND, 4).t("  NREF:").i(NREF, 2).t("  IREC:").i(IREC, 2).str());
  else if (ISTAT == 7309)
    out(Line("     Predefined data group, IDGR: ").t(name).t("  NREF:").i(NREF, 2).t("  IREC:").i(IREC, 2).str());
  else
    out("     Unknown data group type, IDGR: " + name);
}

// The entry b of that name whose IFTAB is file, 0 when none.
std::int64_t findEntry(GroupContext& c, std::string_view idgr, std::int64_t file) {
  for (std::int64_t b = 1; b <= c.tableCount(); ++b)
    if (c.entryWord(18 * b - 17, 6) == file && sameName(c.tableName(b), idgr)) return b;
  return 0;
}

bool remembered(GroupContext& c, std::int64_t b, std::string_view idgr, std::int64_t file) {
  return b >= 1 && b <= c.tableCount() && c.entryWord(18 * b - 17, 6) == file && sameName(c.tableName(b), idgr);
}

void lookup(bool input, std::string_view IDGR, std::int32_t& IND, std::int32_t& NREF, std::int32_t& IREC, std::int32_t& ISTAT) {
  IND = NREF = IREC = 0;
  ISTAT = 7331;
  GroupState& s = state();
  GroupContext* c = s.context;
  if (!c) return;
  std::int64_t& last = input ? s.lastInput : s.lastOutput;
  std::int64_t b = 0;
  if (input) {
    if (remembered(*c, last, IDGR, c->inputFile())) b = last;
    if (!b) b = findEntry(*c, IDGR, c->inputFile());
    if (!b) b = findEntry(*c, IDGR, c->outputFile());
  } else {
    if (remembered(*c, last, IDGR, c->outputFile())) b = last;
    if (!b) b = findEntry(*c, IDGR, c->outputFile());
  }
  if (b) {
    last = b;
    IND = static_cast<std::int32_t>(18 * b - 17);
    describe(c->entryWord(IND, 7), NREF, IREC);
    ISTAT = 0;
  } else if (const std::int64_t i = predefined(*c, IDGR)) {
    describe(c->predefinedDescriptor(i), NREF, IREC);
    ISTAT = 7309;
  } else if (!input) {
    std::int64_t other = 0;
    for (std::int64_t k = 1; k <= c->tableCount(); ++k)
      if (sameName(c->tableName(k), IDGR)) other = k;
    if (other) {
      describe(c->entryWord(18 * other - 17, 7), NREF, IREC);
      ISTAT = 7309;
    } else if (trimmedView(IDGR).empty()) {
      out("     Data group name is blank, IDGR: " + std::string(IDGR));
    }
  }
  traceLookup(IDGR, IND, NREF, IREC, ISTAT);
}

}  // namespace

void installGroupContext(GroupContext* context) { state().context = context; }

void FDGI73(std::string_view IDGR, std::int32_t& IND, std::int32_t& NREF, std::int32_t& IREC, std::int32_t& ISTAT) {
  lookup(true, IDGR, IND, NREF, IREC, ISTAT);
}

void FDGO73(std::string_view IDGR, std::int32_t& IND, std::int32_t& NREF, std::int32_t& IREC, std::int32_t& ISTAT) {
  lookup(false, IDGR, IND, NREF, IREC, ISTAT);
}

void PHED73(std::string_view IDGR, std::int32_t IND, std::int32_t MODE, std::int32_t& ISTAT) {
  DhsParams& p = par();
  ISTAT = 0;
  GroupContext* c = state().context;
  auto fail = [&](std::int32_t code, const std::string& cause) {
    ISTAT = code;
    out(cause);
    if (code == -7337 && c && IND >= 1) {
      const char* labels[] = {"IATAB", "IPTAB", "NWTAB", "NWALL", "IDSEQ", "IFTAB", "NRTAB", "IPSEQ"};
      for (int k = 1; k <= 8; ++k)
        out(Line("         ").t(labels[k - 1]).i(c->entryWord(IND, k), 10).str());
    }
    out(Line(" *** ERROR RETURN FROM PHED73, ERROR FLAG =").i(code, 6).str());
  };
  if (!c || trimmedView(c->outputSystem()) != "VALDOR") return fail(-7308, "     Impossible file type.");
  auto w = [&](int k) -> std::int64_t& { return c->entryWord(IND, k); };
  const std::int64_t file = w(6);
  const std::int64_t cls = file > 0 ? MDIP02(file) : 0;
  const std::int64_t H = w(10);
  const std::string name = padded(IDGR, 8);
  const auto emptyCause = "     Pointer table is empty or corrupted, IDGR:" + std::string(IDGR);
  // The name's text record: NWORDS 32-bit words (packed into 8-byte words,
  // zero-filled, on a class-2 file).
  std::array<std::int32_t, 6> text{};
  std::int64_t nchar = 0, nwords = 0;
  std::int64_t K5 = 0;
  if (H < 1) {
    if (trimmedView(IDGR).empty()) return fail(-7337, emptyCause);
    std::string n = name;
    TXWD73(FText(n), nchar, text, nwords, 1);
  } else {
    std::array<std::int64_t, 6> head{};
    std::int64_t at = H;
    if (cls == 1) {
      std::array<std::int32_t, 6> singles{};
      MARS02(file, at, 6, singles);
      std::memcpy(text.data(), singles.data(), sizeof singles);
      nwords = singles[0] % 256;
      if (p.IERR >= 0 && nwords >= 2 && nwords < 6) K5 = singles[static_cast<std::size_t>(nwords)];
    } else {
      MARI02(file, at, 6, head);
      std::memcpy(text.data(), head.data(), sizeof text);
      nwords = text[0] % 256;
      if (p.IERR >= 0 && nwords >= 2 && nwords < 6) K5 = head[static_cast<std::size_t>(nwords)];
    }
    if (p.IERR < 0) {
      p.IERR = 0;
      return fail(-7324, "     Error reading from to pointer table.");
    }
    (void)SWTX02(file, text);
    std::string stored(8, ' ');
    TXWD73(FText(stored), nchar, text, nwords, 2);
    if (nchar == 0 || trimmedView(stored).empty() || !sameName(stored, name)) return fail(-7337, emptyCause);
  }
  // Writes the values at word (or single) address at.
  auto writeValues = [&](std::int64_t at, std::span<const std::int64_t> v) {
    MAWI02(file, at, static_cast<std::int64_t>(v.size()), v);
    if (p.IERR >= 0) return true;
    const bool protectedFile = p.IERR == -219;
    p.IERR = 0;
    fail(protectedFile ? -7319 : -7314, protectedFile ? "     Writing is not allowed on this file." : "     Error writing to pointer table.");
    return false;
  };
  auto writeText = [&](std::int64_t at) {
    if (cls == 1) {
      MAWS02(file, at, nwords, std::span<const std::int32_t>(text.data(), static_cast<std::size_t>(nwords)));
    } else {
      std::vector<std::int64_t> words(static_cast<std::size_t>(nwords), 0);
      std::memcpy(words.data(), text.data(), static_cast<std::size_t>(nwords) * 4);
      MAWI02(file, at, nwords, words);
    }
    if (p.IERR >= 0) return true;
    const bool protectedFile = p.IERR == -219;
    p.IERR = 0;
    fail(protectedFile ? -7319 : -7314, protectedFile ? "     Writing is not allowed on this file." : "     Error writing to pointer table.");
    return false;
  };
  // A header area of n words in the table's file.
  auto newArea = [&](std::int64_t n) -> std::int64_t {
    std::int64_t f = file;
    const std::int64_t a = IAMI03(f, n);
    if (a > 0 && p.IERR >= 0) return a;
    if (p.IERR == -319) {
      p.IERR = 0;
      fail(-7319, "     Writing is not allowed on this file.");
      return 0;
    }
    out(Line(" *** ERROR PHED73, FLAG=").i(-7313, 6).t(" DHS ERROR FLAG=").i(p.IERR, 6).str());
    p.IERR = 0;
    fail(-7313, Line("     Error in allocation of pointer table.").i(IND, 8).i(w(1), 8).i(w(2), 8).i(w(3), 8).str());
    return 0;
  };
  const std::int64_t nrtab = w(7) >= 100 && w(7) <= 199 ? w(7) - 100 : w(7);
  const int trace = c->traceLevel();
  if (MODE == 0 || MODE == 1) {
    if (w(1) == 0 && file > 0 && H > 0) {
      if (K5 != 5) {
        p.IERR = 0;
        return fail(-7399, "     Error in pointer table header on file.");
      }
      const std::array<std::int64_t, 1> v{w(3)};
      (void)writeValues(H + nwords + 3, v);
    } else if (file > 0 && H == 0) {
      const std::int64_t h = newArea(nwords + 6 + w(4));
      if (h == 0) return;
      w(10) = h;
      w(2) = h + nwords + 5;
      const std::array<std::int64_t, 5> v{5, nrtab, w(2), w(3), w(4)};
      if (!writeText(h)) return;
      (void)writeValues(h + nwords, v);
    }
    return;
  }
  if ((MODE == 2 || MODE == 3) && w(4) >= 0) {
    const bool three = MODE == 3;
    if (w(1) == 0 && file > 0 && H > 0) {
      if (K5 == 5) {
        const std::int64_t v4 = three ? w(3) * 1000000 + w(13) * 1000 + w(14) : w(3) * 100000 + w(13);
        const std::array<std::int64_t, 1> v{v4};
        (void)writeValues(H + nwords + 3, v);
      } else {
        const std::array<std::int64_t, 1> a{w(3)}, b{w(13)};
        if (!writeValues(H + nwords + 3, a) || !writeValues(H + nwords + 5, b)) return;
        if (three) {
          const std::array<std::int64_t, 1> d{w(14)};
          (void)writeValues(H + nwords + 7, d);
        }
      }
    } else if (file > 0 && H == 0) {
      const bool packed = three ? (w(4) < 2148 && w(15) < 1000 && w(16) < 1000) : (w(4) < 21474 && w(15) < 100000);
      const std::int64_t k5 = packed ? 5 : (three ? 9 : 7);
      const std::int64_t cells = w(4) * w(15) * (three ? w(16) : 1);
      const std::int64_t h = newArea(nwords + k5 + 1 + cells);
      if (h == 0) return;
      w(10) = h;
      if (w(2) == 0) w(2) = h + nwords + k5;
      std::vector<std::int64_t> v{k5, nrtab, w(2)};
      if (packed) {
        v.push_back(three ? w(3) * 1000000 + w(13) * 1000 + w(14) : w(3) * 100000 + w(13));
        v.push_back(three ? w(4) * 1000000 + w(15) * 1000 + w(16) : w(4) * 100000 + w(15));
      } else {
        v.insert(v.end(), {w(3), w(4), w(13), w(15)});
        if (three) v.insert(v.end(), {w(14), w(16)});
      }
      if (!writeText(h) || !writeValues(h + nwords, v)) return;
      if (packed && trace > 0) out("     Pointer table for " + std::string(IDGR) + " in compatible form on file.");
      if (!packed && ((!three && trace > 0) || (three && trace >= -1)))
        out("     Pointer table for " + std::string(IDGR) + " in expanded format on file.");
    }
  }
}

void CHNK73(std::string_view IDGR, std::int32_t KSTR, std::int64_t /*X*/, std::int64_t IFILE, std::int64_t& IADR,
            std::int64_t NW, std::int32_t& ISTAT) {
  DhsParams& p = par();
  GroupState& s = state();
  ISTAT = 0;
  if (IFILE < 0) return;
  auto failed = [&](std::int64_t file) {
    if (p.IERR == -319) {
      ISTAT = -7319;
      out("     Writing is not allowed on this file.");
      p.IERR = 0;
      return;
    }
    ISTAT = -7318;
    out(Line(" *** ERROR CHNK73, FLAG=").i(-7318, 6).t(" DHS ERROR FLAG=").i(p.IERR, 6).str());
    out(Line("     Error in allocation of result file record.").t(std::string(IDGR)).i(file, 8).i(NW, 8).str());
  };
  if (IFILE == 0) {
    for (std::int64_t k = 1; k <= std::min<std::int64_t>(s.streams, kStreams); ++k) {
      const auto kk = static_cast<std::size_t>(k);
      if (s.left[kk] > 0) REMS03(s.chunkFile, s.next[kk], s.left[kk]);
      if (p.IERR < 0) return failed(s.chunkFile);
    }
    const GroupContext* c = s.context;
    s = GroupState{};
    s.context = const_cast<GroupContext*>(c);
    return;
  }
  if (s.chunkFile == 0) {
    s.chunkName = padded(IDGR, 8);
    s.chunkFile = IFILE;
    std::int64_t nwr = 1024;
    IDHS00("NWR", nwr, 2);
    s.chunkLength = 2 * nwr;
    s.streams = 0;
    s.next.fill(0);
    s.left.fill(0);
  }
  auto direct = [&](std::int64_t file) {
    if (NW < 1) return;
    std::int64_t f = file;
    IADR = IAMS03(f, NW);
    if (p.IERR < 0 || IADR == 0) failed(file);
  };
  if (IFILE != s.chunkFile) return direct(IFILE);
  const std::int64_t L = s.chunkLength;
  auto newChunk = [&](std::size_t k) {
    std::int64_t f = s.chunkFile;
    const std::int64_t start = IAMS03(f, L);
    if (p.IERR < 0 || start == 0) return false;
    s.next[k] = start;
    s.left[k] = L;
    const std::int64_t q = start % L;
    if (q >= 2) {
      REMS03(s.chunkFile, start + L - q + 1, q - 1);
      if (p.IERR < 0) return false;
      s.left[k] = L - q + 1;
    }
    return true;
  };
  for (std::int64_t k = s.streams + 1; k <= std::min<std::int64_t>(KSTR, kStreams); ++k)
    if (!newChunk(static_cast<std::size_t>(k))) return failed(IFILE);
  s.streams = std::max<std::int64_t>(s.streams, KSTR);
  if (NW >= L) return direct(IFILE);
  if (NW < 1) return;
  const std::int64_t k = s.streams <= static_cast<std::int64_t>(kStreams)
                             ? KSTR
                             : (static_cast<std::int64_t>(kStreams) * KSTR - static_cast<std::int64_t>(kStreams)) / s.streams + 1;
  const auto kk = static_cast<std::size_t>(std::clamp<std::int64_t>(k, 1, kStreams));
  const std::int64_t n = NW + NW % 2;
  while (s.left[kk] < n)
    if (!newChunk(kk)) return failed(IFILE);
  IADR = s.next[kk];
  s.next[kk] += n;
  s.left[kk] -= n;
}

void SWTR73(std::string_view IDGR, std::int64_t IFILE, std::span<std::int32_t> IREC, std::int64_t NW) {
  if (SWAP00(0, IFILE) <= 0) return;
  GroupState& s = state();
  if (!s.textListMade && s.context) {
    for (std::int64_t i = 1; i <= s.context->predefinedCount(); ++i)
      if (s.context->predefinedDescriptor(i) == 41) s.textGroups.emplace_back(trimmedView(s.context->predefinedName(i)));
    s.textListMade = true;
  }
  std::int64_t word = 0;
  const std::string_view name = trimmedView(IDGR);
  if (name == "DATE" || name == "TEXT") word = 6;
  else if (std::find(s.textGroups.begin(), s.textGroups.end(), name) != s.textGroups.end()) word = 5;
  else return;
  NW = std::min<std::int64_t>(NW, static_cast<std::int64_t>(IREC.size()));
  while (word <= NW) {
    const std::int64_t n = SWTX02(IFILE, IREC.subspan(static_cast<std::size_t>(word - 1), static_cast<std::size_t>(NW - word + 1)));
    if (n < 1) break;
    word += n;
  }
}

void resetGroupsForTest() { state() = GroupState{}; }

}  // namespace wr

// fatigue/wsimport.cpp: scatter diagrams from the results interface file.
#include "fatigue/wsimport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "fatigue/efroom.h"
#include "fatigue/wstat.h"
#include "results/schema/rsschema.h"

namespace wr {
namespace {

constexpr int kHeaderWords = 8;
constexpr int kColumns = 3;
constexpr int kDiagramWords = kHeaderWords + kColumns * kWsMaxCells;  // 1883
constexpr int kReferenceWords = 20;
constexpr int kOccurrences = 2;

struct WsImportState {
  WsToolkit toolkit;
  int fwdTable = 0;  // 0: not looked up yet
  int fwdDir = 0;
  int fwdSta = 0;
};

WsImportState& state() {
  static WsImportState s;
  return s;
}

void noGroup(std::string_view, int& delivered, std::span<const int>, std::span<float>,
             int& status) {
  delivered = 0;
  status = kIfNoGroup;
}
void noGroupPart(std::string_view, int& delivered, std::span<const int>, int, std::span<float>,
                 int& status) {
  delivered = 0;
  status = kIfNoGroup;
}
void noTextGroup(std::string_view, std::span<const int>, FText, int& nnames, int, TextArray,
                 int& nlines, int& status) {
  nnames = 0;
  nlines = 0;
  status = kIfNoGroup;
}

const WsToolkit& toolkit() {
  WsToolkit& t = state().toolkit;
  if (t.gres73 == nullptr) t.gres73 = noGroup;
  if (t.grem73 == nullptr) t.grem73 = noGroupPart;
  if (t.gtxt73 == nullptr) t.gtxt73 = noTextGroup;
  return t;
}

// A count or reference stored as a real, rounded to the nearest integer
// (halves away from zero); values that are not numbers or lie beyond the
// integers give -1, which every caller refuses as a count.
int wordInt(float w) {
  if (!std::isfinite(w) || std::fabs(w) > 2.0e9f) return -1;
  return static_cast<int>(std::lround(w));
}

// Delivered words bounded by the room they were read into.
int bounded(int delivered, std::size_t room) {
  return std::clamp(delivered, 0, static_cast<int>(room));
}

void reportRead(std::string_view group, int reference, int status) {
  MSGPUT("Cannot read record $$$$$$$ of data group $$$$$$$$ of the interface file,");
  MSGFIN(reference);
  MSGFTX(group);
  MSGPUT("status $$$$$$$$");
  MSGFIN(status);
  MSGUSE(2);
}

void reportNotStored(std::string_view name, std::string_view why) {
  MSGPUT("The scatter diagram $$$$$$$$ read from the interface file");
  MSGFTX(name);
  MSGPUT(why);
  MSGPUT("The scatter diagram is not stored");
  MSGUSE(2);
}

// The FWD row keyed by one of the forms of the direction (degrees) in which
// a heading may have been registered, the lowest key first; JNOADR when
// none. A direction already within [0, 360) is used as it is, so that the
// key of an unchanged heading is the heading's own.
int directionRow(float degrees) {
  const WsImportState& s = state();
  float base = degrees;
  if (!(base >= 0.0f && base < 360.0f)) base -= 360.0f * std::floor(base / 360.0f);
  for (const float d : {base - 360.0f, base, base + 360.0f}) {
    int ix = 0;
    int iarec = JNOADR;
    DSKIN1(s.fwdTable, s.fwdDir, DIRKEY(d), ix, iarec);
    if (iarec != JNOADR) return iarec;
  }
  return JNOADR;
}

// One diagram read whole: header values and its rows.
struct FileDiagram {
  int reference = 0;  // word 4: the direction record
  int kind = 0;       // word 5
  int cells = 0;      // word 6
  int columns = 0;    // word 8
  std::vector<float> hs, tz, value;
};

// Outcome of reading one diagram.
enum class Read { Done, End, Refused };

// Reads the parts of diagram k; End when part 1 is not there.
Read readDiagram(int k, FileDiagram& d, bool& failed) {
  const WsToolkit& t = toolkit();
  std::vector<float> words(kDiagramWords, 0.0f);
  const std::array<int, 2> first{k, 1};
  int delivered = 0;
  int st = 0;
  t.gres73("WSCATTER", delivered, first, words, st);
  if (st != 0 && st != kIfTooLong) {
    if (st < 0) {
      reportRead("WSCATTER", k, st);
      failed = true;
    }
    return Read::End;
  }
  const int have = bounded(delivered, words.size());
  if (have < kHeaderWords) {
    reportRead("WSCATTER", k, st);
    failed = true;
    return Read::Refused;
  }
  d.reference = wordInt(words[3]);
  d.kind = wordInt(words[4]);
  d.cells = wordInt(words[5]);
  const int inPart = wordInt(words[6]);
  d.columns = wordInt(words[7]);
  // A record longer than the room delivered its first words: as many rows
  // as a diagram may have.
  if (d.columns != kColumns || d.cells < 0 || d.cells > kWsMaxCells) {
    return Read::Done;  // judged by the caller, which knows the name
  }
  // Rows of part 1, then of the continuation parts, each bounded by the
  // words it delivered.
  const auto takeRows = [&](std::span<const float> w, int rows) {
    for (int i = 0; i < rows && static_cast<int>(d.hs.size()) < d.cells; ++i) {
      d.hs.push_back(w[static_cast<std::size_t>(3 * i)]);
      d.tz.push_back(w[static_cast<std::size_t>(3 * i + 1)]);
      d.value.push_back(w[static_cast<std::size_t>(3 * i + 2)]);
    }
  };
  const int rows1 = std::clamp(inPart, 0, (have - kHeaderWords) / kColumns);
  takeRows(std::span<const float>(words).subspan(kHeaderWords), rows1);
  for (int part = 2; static_cast<int>(d.hs.size()) < d.cells; ++part) {
    const int missing = d.cells - static_cast<int>(d.hs.size());
    std::vector<float> more(static_cast<std::size_t>(kColumns * missing), 0.0f);
    const std::array<int, 2> refs{k, part};
    delivered = 0;
    st = 0;
    t.grem73("WSCATTER", delivered, refs, kHeaderWords + 1, more, st);
    if (st != 0 && st != kIfTooLong) {
      if (st < 0) {
        reportRead("WSCATTER", k, st);
        failed = true;
        return Read::Refused;
      }
      break;
    }
    const int got = bounded(delivered, more.size()) / kColumns;
    if (got == 0) break;
    takeRows(more, got);
  }
  return Read::Done;
}

// The direction in degrees of reference record r; false (reported) when it
// cannot be read or names no direction.
bool directionOf(int r, int k, float& degrees) {
  std::array<float, kReferenceWords> words{};
  const std::array<int, 1> refs{r};
  int delivered = 0;
  int st = 0;
  toolkit().gres73("WDRESREF", delivered, refs, words, st);
  if (st != 0) {
    reportRead("WDRESREF", r, st);
    return false;
  }
  const int have = bounded(delivered, words.size());
  const int entries = have >= 4 ? std::clamp(wordInt(words[3]), 0, (have - 4) / 3) : 0;
  bool found = false;
  for (int e = 0; e < entries; ++e) {
    const std::size_t at = 4 + 3 * static_cast<std::size_t>(e);
    if (wordInt(words[at]) == 1 && std::isfinite(words[at + 2])) {
      // 45 / 0.7853982 is 180 / pi as the headings are converted.
      degrees = words[at + 2] * 45.0f / 0.7853982f;
      found = true;
    }
  }
  if (!found) {
    MSGPUT("The result reference record $$$$$$$ of scatter diagram $$$$$$$");
    MSGFIN(r);
    MSGFIN(k);
    MSGPUT("gives no wave direction. The scatter diagram is not stored");
    MSGUSE(2);
  }
  return found;
}

// Name and text of diagram k from its text record, else the defaults.
void nameAndText(int k, int reference, float degrees, std::string& name, std::string& text,
                 bool& failed) {
  name.assign(kWsNameLength, ' ');
  text.assign(kWsTextLength, ' ');
  const std::array<int, 1> refs{k};
  int nnames = 0;
  int nlines = 0;
  int st = 0;
  toolkit().gtxt73("TDSCATTE", refs, FText(name), nnames, 1,
                   TextArray(FText(text), kWsTextLength), nlines, st);
  if (st < 0) {
    reportRead("TDSCATTE", k, st);
    failed = true;
  }
  if (st != 0) {
    text.assign(kWsTextLength, ' ');
    if (reference >= 1) {
      putText(FText(text), "Scatter diagram for global wave direction: ");
      int count = 0;
      TXITOC(static_cast<int>(std::lround(degrees)), "Left", FText(text).subspan(43, 4), 4, count);
    } else {
      putText(FText(text), "Omnidirectional scatter diagram for");
    }
  }
  if (st != 0 || trimmedView(name).empty()) {
    name.assign(kWsNameLength, ' ');
    putText(FText(name), "SCAT");
    int count = 0;
    TXITOC(k, "Left", FText(name).subspan(4, 4), 4, count);
  }
  UPCASE(FText(name));
}

// Judges, converts and stores diagram k; false when it was refused.
bool storeDiagram(int k, FileDiagram& d, float orientation, bool& failed) {
  float degrees = 0.0f;
  if (d.reference >= 1 && !directionOf(d.reference, k, degrees)) return false;
  std::string name;
  std::string text;
  nameAndText(k, d.reference, degrees, name, text, failed);
  if (wsFindRow(name) != JNOADR) {
    MSGPUT("Wave statistics $$$$$$$$$$$$ already exists");
    MSGFTX(name);
    MSGUSE(2);
    return true;
  }
  if (!efListHasRoom(EfNamed::WaveStatistics, 1)) return false;
  if (d.columns != kColumns) {
    MSGPUT("The scatter diagram $$$$$$$$ read from the interface");
    MSGPUT("file containts $$$ columns. It shall have 3 columns, ");
    MSGPUT("the first for Hs, second for Tz and third for");
    MSGPUT("probablities or occurencies");
    MSGFTX(name);
    MSGFIN(d.columns);
    MSGUSE(2);
    return false;
  }
  if (d.cells < 0 || d.cells > kWsMaxCells) {
    reportNotStored(name, "announces " + std::to_string(d.cells) +
                              " sea states; it may have 0 to 625.");
    return false;
  }
  if (static_cast<int>(d.hs.size()) < d.cells) {
    reportNotStored(name, "holds " + std::to_string(d.hs.size()) + " of the " +
                              std::to_string(d.cells) + " sea states it announces.");
    return false;
  }
  const auto finite = [](const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
  };
  if (!finite(d.hs) || !finite(d.tz) || !finite(d.value)) {
    reportNotStored(name, "holds values that are not numbers.");
    return false;
  }
  float total = 0.0f;
  if (d.kind == kOccurrences) {
    double sum = 0.0;
    for (const float v : d.value) sum += v;
    const double rounded = std::round(sum);
    const int occurrences =
        std::fabs(rounded) < 2.0e9 ? static_cast<int>(rounded) : (rounded > 0 ? 2000000000 : -1);
    MSGPUT("Total number occurencies in the scatter diagram: $$$$$$$$");
    MSGFIN(occurrences);
    MSGUSE(0);
    if (occurrences <= 0) {
      reportNotStored(name, "has no occurrences to divide by.");
      return false;
    }
    for (float& v : d.value) {
      v /= static_cast<float>(occurrences);
      total += v;
    }
  } else {
    for (const float v : d.value) total += v;
    MSGPUT("Total probability of the scatter diagram: $$$$$$G$$$");
    MSGFRE(total);
    MSGUSE(0);
  }
  if (d.cells == 0) {
    MSGPUT("No cells in the diagram specified. The");
    MSGPUT("scatter diagram is not stored");
    MSGUSE(2);
    return false;
  }
  int st = 0;
  if (wsStoreScatter(name, text, std::move(d.hs), std::move(d.tz), std::move(d.value), total, st) ==
      JNOADR) {
    wsReportNotEstablished(name, st);
    return false;
  }
  wsEnsureShape(kWsPmShape, kWsPmType);
  const WsImportState& s = state();
  if (d.reference >= 2 && s.fwdTable > 0) {
    const int row = directionRow(degrees - orientation);
    if (row != JNOADR) {
      int nchar = kWsNameLength;
      DSXC1(JPUT, s.fwdTable, row, s.fwdSta, FText(name), nchar);
    }
  }
  return true;
}

}  // namespace

void installWsToolkit(const WsToolkit& t) { state().toolkit = t; }

void EFWSRI(int& status) {
  status = 0;
  float orientation = 0.0f;
  DAGERC("STRUCT ORIENT", orientation);
  WsImportState& s = state();
  if (s.fwdTable <= 0) {
    int table = 0;
    int kind = 0;
    int st = 0;
    DEDIGT("FWD.DIR", table, s.fwdDir, kind, st);
    if (st == 0) DEDIGT("FWD.STA", table, s.fwdSta, kind, st);
    if (st == 0) s.fwdTable = table;
  }
  if (wstFields() == nullptr || funFields() == nullptr) {
    MSGPUT("Cannot establish wave statistics: no table WST in the data set");
    MSGUSE(2);
    status = 1;
    return;
  }
  bool failed = false;
  for (int k = 1;; ++k) {
    // A database that cannot be written stops the import at once.
    if (dsWriteFailure()) {
      failed = true;
      break;
    }
    FileDiagram d;
    const Read r = readDiagram(k, d, failed);
    if (r == Read::End) break;
    if (r == Read::Refused || !storeDiagram(k, d, orientation, failed)) failed = true;
  }
  if (failed) status = 1;
}

void resetWsImportForTest() { state() = WsImportState{}; }

}  // namespace wr

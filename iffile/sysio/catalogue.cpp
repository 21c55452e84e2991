// iffile/sysio/catalogue.cpp: ICAT00 in its three forms, DAOP00, ICLS00,
// ICMT00.
#include "iffile/sysio/catalogue.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <string>

#include "common/files.h"
#include "common/iostxt.h"
#include "iffile/sysio/host.h"
#include "iffile/sysio/report.h"
#include "iffile/sysio/word_io.h"
#include "platform/fixed_text.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// Longest file name kept; ICAT00 cuts CNAME to this many characters, and cuts again after the
// temporary prefix has been put in front.
constexpr std::size_t kNameLength = 260;

// Everything remembered between calls. The three maps share the key INDU, but ICLS00 removes only
// from open; names and scratch keep the last file of an entry, so a failure noted after the close
// can still name it.
struct CatalogueState {
  std::string fileName;      // of the last call, trimmed
  std::string statusText;    // 8 characters at most
  std::string tempPrefix;    // trimmed; read once
  bool prefixRead = false;
  std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> open;  // entry -> (IORG, IUIDNT) of its open file
  std::map<std::int64_t, std::string> names;                            // entry -> the name its file was opened by
  std::map<std::int64_t, bool> scratch;                                 // entry -> its file is a scratch file
  // An empty failure.what means that no failure is recorded.
  FileLayerFailure failure;
};

CatalogueState& state() {
  static CatalogueState s;
  return s;
}

// Status 4 and other numbers give an empty text; ICAT00 turns those away before it asks.
const char* statusTextOf(std::int64_t istat) {
  switch (istat) {
    case 1: return "NEW";
    case 2: return "OLD";
    case 3: return "UNKNOWN";
    case 5: return "SCRATCH";
    case 6: return "READ";
    default: return "";
  }
}

// The prefix is fetched at the first scratch name that needs it, and a later change of the folder
// goes unnoticed until resetCatalogueForTest clears prefixRead.
const std::string& tempPrefix() {
  auto& s = state();
  if (!s.prefixRead) {
    std::string t(kTempNameLength, ' ');
    TMPNAM(FText(t));
    s.tempPrefix = std::string(trimmedView(t));
    s.prefixRead = true;
  }
  return s.tempPrefix;
}

std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = upperAscii(c);
  return r;
}

void argumentError(std::string_view text, std::int64_t value) {
  sysio::report("  ** ERROR **, ICAT00 has detected an error ", Line(text).i(value, 10).str(),
                sysio::Stars::None, std::nullopt);
}

// ident is a record-layer unit when org is 1 and otherwise the descriptor that CIOOPN delivered,
// so the pair must stay together. The outcome of the close is dropped.
void closeFile(std::int64_t org, std::int64_t ident) {
  if (org == 1) {
    (void)rio::close(static_cast<int>(ident));
  } else {
    std::int64_t err = 0, result = 0;
    CIOCLS(ident, err, result);
  }
}

// Closes the earlier file of the entry when it is still open and is not the
// connection just made (a unit opened again is closed by the record layer).
void closeEarlier(std::int64_t indu, std::int64_t org, std::int64_t ident) {
  auto& open = state().open;
  const auto it = open.find(indu);
  if (it == open.end()) return;
  if (it->second != std::make_pair(org, ident)) closeFile(it->second.first, it->second.second);
  open.erase(it);
}

// Byte-order marks at the start of a direct-access results file: a first
// word above 65,535 as this machine reads it and the characters "VALD" next
// to it, in 8-byte words ("VALD    " in word 1) or in the 4-byte words of
// the text records this system writes (first 32-bit value, then "VALD").
bool otherByteOrder(const std::array<std::int64_t, 2>& w) {
  // The test works on the stored bytes, since the characters must match whatever the byte order. A
  // count of 1 written in the other order reads as 16,777,216 in 4 bytes, far above the limit.
  char b[16];
  std::memcpy(b, w.data(), sizeof b);
  if (std::memcmp(b + 8, "VALD    ", 8) == 0 && w[0] > 65535) return true;
  std::int32_t first = 0;
  std::memcpy(&first, b, 4);
  return std::memcmp(b + 4, "VALD", 4) == 0 && first > 65535;
}

// Returns 0 or a negative code. status is changed for the caller: READ becomes OLD, so both count
// as an existing file afterwards and only spec.readOnly carries the difference.
std::int64_t openSequential(std::int64_t IU, std::string& status, std::int64_t& ISTAT) {
  auto& s = state();
  rio::OpenSpec spec;
  spec.access = rio::Access::Sequential;
  spec.form = rio::Form::Unformatted;
  // No file name goes into spec for a scratch file; s.fileName then serves for messages only.
  if (status == "SCRATCH") {
    spec.status = "SCRATCH";
  } else if (status == "READ") {
    status = "OLD";
    spec.file = s.fileName;
    spec.status = "OLD";
    spec.readOnly = true;
  } else if (status == "NEW") {
    // An existing file of that name is moved to name.bak so that NEW can create its own. r is not
    // examined; the open below decides whether the call succeeds.
    if (!s.fileName.empty()) {
      int r = 0;
      RENFIL(s.fileName, s.fileName + ".bak", r);
    }
    spec.file = s.fileName;
    spec.status = "NEW";
  } else {
    spec.file = s.fileName;
    spec.status = status;
  }
  const int ios = rio::open(static_cast<int>(IU), spec);
  if (ios != 0) {
    s.failure = {s.fileName, "opened", ioReason(ios, rio::lastSystemErrorText()), status == "SCRATCH"};
    sysio::report(" *** ERROR ***, ICAT00 has detected a record I/O error:",
                  Line("     Sequential OPEN failed, IOSTAT = ").i(ios, 10).str(), sysio::Stars::None,
                  sysio::ioStatusText(ios));
    // Callers take a negative value as failure, so a positive IOSTAT is negated: 29 is returned as
    // -29, while -1 stays -1.
    return ios > 0 ? -ios : ios;
  }
  ISTAT = status == "SCRATCH" ? 5 : 0;
  return 0;
}

}  // namespace

// Opens a file for the entry at INDU and returns 0 or a negative code. ISTAT is the wanted status
// on entry and the state found on return. The control words and maps are written only at the end,
// so a failed open leaves them describing the earlier file.
std::int64_t ICAT00(std::int64_t INDU, std::int64_t NWS, std::int64_t& MXPHYS, std::int64_t IU,
                    std::string_view CNAME, std::int64_t& ISTAT, std::int64_t IORG) {
  auto& s = state();
  const FileLayerHost& host = fileLayerHost();
  // argumentError returns nothing; the comma operator runs the report first and then hands back
  // the code, from -1 to -5 by argument.
  if (INDU < 1) return argumentError("     INDU less equal 0 ", INDU), -1;
  if (NWS < 1) return argumentError("     NWS less equal 0 ", NWS), -2;
  if (ISTAT != 1 && ISTAT != 2 && ISTAT != 3 && ISTAT != 5 && ISTAT != 6)
    return argumentError("     Illegal ISTAT :", ISTAT), -3;
  if (IORG != 1 && IORG != 2) return argumentError("     Illegal IORG : ", IORG), -4;
  if (IU < 0) return argumentError("     Negative unit number :", IU), -5;

  std::string status = statusTextOf(ISTAT);
  s.statusText = status;
  std::string name(trimmedView(CNAME.substr(0, std::min(CNAME.size(), kNameLength))));
  // A blank name is built from the unit: IU 7 gives SCR0007 for a scratch file and DHS0007
  // otherwise.
  if (name.empty()) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(IU));
    name = std::string(status == "SCRATCH" ? "SCR" : "DHS") + digits;
  }
  // Only a scratch name without a path separator or drive colon is placed in the temporary folder;
  // one that carries its own path is used as given.
  const bool inTempFolder = status == "SCRATCH" && name.find_first_of("/\\:") == std::string::npos;
  if (inTempFolder) name = (tempPrefix() + name).substr(0, kNameLength);
  s.fileName = name;
  // The temporary folder (TMPDIR) that cannot take the run's temporary file
  // takes no scratch file either, which is never made elsewhere.
  if (const std::string_view why = tempFileFailure(); inTempFolder && !why.empty()) {
    s.failure = {name, "made in the folder of TMPDIR", std::string(why), true};
    sysio::report(" *** ERROR ***, ICAT00 has detected an error:", "     The temporary folder cannot take the file",
                  sysio::Stars::None, std::string(why));
    return kNoTempFolder;
  }

  std::int64_t length = 0;
  std::int64_t ident = 0;
  bool readOnly = false;
  if (IORG == 1) {
    const std::int64_t r = openSequential(IU, status, ISTAT);
    if (r != 0) return r;
    s.statusText = status;
    // READ is already OLD here. An existing sequential file is marked by length -1, others by 0.
    length = status == "OLD" ? -1 : 0;
    MXPHYS = kSequentialMaxWords;
    ident = IU;
  } else {
    std::int64_t err = 0, fd = 0;
    CIOOPN(ISTAT, err, fd, length, name);
    // Only status 2 and a refusal of write access lead to the second attempt; a missing file, for
    // example, fails at once.
    if (fd < 0 && ISTAT == 2 && (err == EACCES || err == EPERM || err == EROFS)) {
      // An existing file this process may not write is opened for reading.
      CIOOPN(6, err, fd, length, name);
      readOnly = fd >= 0;
    }
    if (fd < 0) {
      s.failure = {name, "opened", err != 0 ? sysio::errnoText(err) : "status " + std::to_string(fd),
                   status == "SCRATCH"};
      sysio::report(" *** ERROR ***, ICAT00 has detected CIO I/O  error:",
                    Line("     Direct access CIO OPEN failed, IOSTAT = ").i(fd, 10).str(),
                    sysio::Stars::None, sysio::errnoText(err));
      return fd;
    }
    CIOSWP(fd, 0);
    // For a direct file ISTAT comes back as 3 when it has content and 4 when it is empty; a
    // scratch file keeps 5.
    if (ISTAT != 5) ISTAT = length >= 1 ? 3 : 4;
    // A file asked for as existing but found empty is told apart from a new one: length 0 under
    // OLD first gives ISTAT 4, then becomes ISTAT 0 with length -1.
    if ((status == "OLD" || status == "READ") && length == 0) {
      ISTAT = 0;
      length = -1;
    }
    // This must follow the assignments above, which would overwrite the 6 that tells the caller
    // that writing is not possible.
    if (readOnly) ISTAT = 6;
    MXPHYS = kDirectMaxWords;
    ident = fd;
  }

  const std::int64_t iw = printUnit();
  if (IORG == 1 && *host.switchSa >= 0) {
    putLine(iw, Line(" Sequential file opened (CNAME,IU,NWS,STATUS) : ")
                    .t(name).i(IU, 5).i(NWS, 8).t(" ").t(status).str());
  } else if (IORG == 2 && *host.switchMd >= 0) {
    putLine(iw, Line(" Direct file opened: ").t(name).str());
    putLine(iw, Line(" (IUINP,NWS,IUIDNT,MXPHYS,STATUS) : ")
                    .i(IU, 5).i(NWS, 8).i(ident, 5).i(length, 14).t(" ").t(status).str());
  }

  const std::int64_t ipl = controlHeader(9);
  // Number of the entry, counted from 1, with ipl words to each: if ipl were 10, INDU 1 would give
  // 1 and INDU 11 would give 2.
  const std::int64_t n = (INDU - 1 + ipl) / ipl;
  // A 2 left by a file detected earlier under this entry goes back to -2, the value the check
  // below requires, so the new file is tested on its own.
  if (host.swapMode(0, n) == 2) host.swapMode(-2, n);
  if (IORG == 2 && (status == "READ" || status == "OLD") && host.swapMode(0, n) == -2) {
    const std::string up = upper(name);
    if (up.size() >= 5 && up.compare(up.size() - 4, 4, ".OIN") == 0) {
      // The zeros match no mark, so a read that delivers nothing leaves the file unswapped.
      std::array<std::int64_t, 2> w{0, 0};
      std::int64_t err = 0, got = 0;
      CIORW(ident, 2, 0, 2, w, err, got);
      if (otherByteOrder(w)) {
        host.swapMode(2, n);
        CIOSWP(ident, 1);
        // A file opened with READ is read-only already; for OLD the caller learns through ISTAT 6
        // that it must not write.
        if (status == "OLD") {
          ISTAT = 6;
          putLine(iw, " File is swapped, only read access is allowed.");
        }
      }
    }
  }
  if (*host.switchMd >= 0) {
    const std::int64_t mode = host.swapMode(0, n);
    if (mode == 1) putLine(iw, " File is swapped (forced)");
    else if (mode == 2) putLine(iw, " File is swapped (autodetect)");
    else if (mode < 0) putLine(iw, " File is native");
  }

  // Done only now that the new file is open, and before s.open is overwritten, because the map
  // holds the only pair used to close the earlier file.
  closeEarlier(INDU, IORG, ident);
  // ICLS00 and ICMT00 work from these words alone: INDU + 4 selects the layer, INDU + 2 gives the
  // sequential unit and INDU + 6 the direct descriptor.
  controlWord(INDU) = length;
  controlWord(INDU + 1) = 1;
  controlWord(INDU + 2) = IU;
  controlWord(INDU + 3) = NWS;
  controlWord(INDU + 4) = IORG;
  controlWord(INDU + 5) = -1;
  controlWord(INDU + 6) = ident;
  s.open[INDU] = {IORG, ident};
  s.names[INDU] = name;
  s.scratch[INDU] = status == "SCRATCH";
  return 0;
}

// Scratch form. The sign of IU selects the organisation: -12 opens sequential unit 12, while 12 or
// 0 opens a direct file. IU is replaced by the entry index even when the open fails, so the return
// value must be checked.
std::int64_t ICAT00(std::int64_t& IU, std::int64_t NWS, std::int64_t& MXPHYS) {
  const std::int64_t org = IU < 0 ? 1 : 2;
  const std::int64_t unit = IU < 0 ? -IU : IU;
  const std::int64_t indu = controlHeader(2);
  std::int64_t istat = 5;
  const std::int64_t r = ICAT00(indu, NWS, MXPHYS, unit, "", istat, org);
  IU = indu;
  return r;
}

// Same sign rule for a named file, opened as UNKNOWN; the resulting ISTAT stays local and does not
// reach the caller.
std::int64_t ICAT00(std::int64_t& IU, std::int64_t NWS, std::int64_t& MXPHYS, std::string_view CNAME) {
  const std::int64_t org = IU < 0 ? 1 : 2;
  const std::int64_t unit = IU < 0 ? -IU : IU;
  const std::int64_t indu = controlHeader(2);
  std::int64_t istat = 3;
  const std::int64_t r = ICAT00(indu, NWS, MXPHYS, unit, CNAME, istat, org);
  IU = indu;
  return r;
}

// Moves a file aside to name.bak before a new one is made. Any status but 1, or a blank name, does
// nothing and returns 0; a failed rename returns -205.
std::int64_t DAOP00(std::string_view CNAME, std::int64_t ISTAT) {
  const std::string_view name = trimmedView(CNAME);
  if (ISTAT != 1 || name.empty()) return 0;
  std::int64_t err = 0, result = 0;
  CIORNM(name, std::string(name) + ".bak", err, result);
  if (result >= 0) return 0;
  const std::string line = " *** ERROR ***, DAOP00 has detected CIO Rename  error:";
  const auto& h = fileLayerHost();
  h.message(line);
  h.printLine(line);
  const std::string text = std::string(5, ' ') + sysio::errnoText(err);
  h.message(text);
  h.printLine(text);
  return -205;
}

std::int64_t ICLS00(std::int64_t INDU) {
  auto& s = state();
  if (INDU < 1) return 0;
  if (controlWord(INDU + 4) == 1) {
    (void)rio::close(static_cast<int>(controlWord(INDU + 2)));
  } else {
    std::int64_t err = 0, result = 0;
    CIOCLS(controlWord(INDU + 6), err, result);
  }
  // Without this, a later ICAT00 on the entry would close the same unit or descriptor a second
  // time, when it may already belong to another file.
  s.open.erase(INDU);
  return 0;
}

// Acts on direct files only; a sequential entry returns 0 untouched. The result of CIOCMT is
// passed on, its err value is not.
std::int64_t ICMT00(std::int64_t INDU) {
  if (controlWord(INDU + 4) != 2) return 0;
  std::int64_t err = 0, result = 0;
  CIOCMT(controlWord(INDU + 6), err, result);
  return result;
}

FileLayerFailure lastFileLayerFailure() { return state().failure; }

bool fileLayerFailed() { return !state().failure.what.empty(); }

// A successful open does not clear the record, so an old failure stays visible until this call or
// until a newer one replaces it.
void forgetFileLayerFailure() { state().failure = FileLayerFailure{}; }

// For reads and writes that failed outside ICAT00. An entry never opened gives an empty file name
// and counts as not scratch.
void noteFileLayerFailure(std::int64_t INDU, bool write, std::string reason) {
  const auto named = state().names.find(INDU);
  const auto scratch = state().scratch.find(INDU);
  state().failure = {named != state().names.end() ? named->second : std::string(), write ? "written" : "read",
                     std::move(reason), scratch != state().scratch.end() && scratch->second};
}

// Gives two lines, such as "The scratch file /tmp/SCR0007" and "could not be written (disk
// full).", or none when no failure is recorded.
std::vector<std::string> fileLayerFailureLines(const FileLayerFailure& failure) {
  if (failure.what.empty()) return {};
  return {(failure.scratch ? "The scratch file " : "The file ") + failure.file,
          "could not be " + failure.what + " (" + failure.reason + ")."};
}

void resetCatalogueForTest() {
  // The files are closed first, since replacing the state discards the pairs needed to close them.
  for (const auto& [indu, file] : state().open) closeFile(file.first, file.second);
  state() = CatalogueState{};
}

}  // namespace wr

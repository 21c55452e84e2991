// common/files.cpp: file names, opening and closing files on units, backup
// copies, direct-access records, the session's log and input files and the
// run's temporary file name.
#include "common/files.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/iostxt.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "platform/file_control.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

namespace wr {
namespace {

constexpr int kStatusLength = 10;
constexpr int kFormLength = 20;
constexpr int kInputNameLength = 256;
constexpr int kMessageBoxError = 102;
constexpr int kIoTextLength = 72;
const char* const kTempStopAction = "TMPNAM temporary file";

struct FilesState {
  std::string logName;                 // trimmed; empty before OPNLOG opened one
  std::optional<std::string> tempName;  // 80 characters once made
  std::string tempFile;                // the file created for it ("" when none)
  std::string tempFailure;             // why its folder cannot take it ("" when it can)
};

FilesState& state() {
  static FilesState s;
  return s;
}


std::string joined(std::string_view dir, std::string_view name, std::string_view ext, int length) {
  std::string r(static_cast<std::size_t>(length), ' ');
  FILNAM(dir, name, ext, FText(r));
  return std::string(trimmedView(r));
}

// The status word as compared: cut or blank-padded to 10 characters, then
// without the trailing blanks.
std::string statusWord(std::string_view status) {
  return std::string(trimmedView(padded(status, kStatusLength)));
}

// Splits a form word into the form and the record length after "=".
void parseForm(std::string_view formWord, std::string& form, int& recl) {
  std::string f = padded(formWord, kFormLength);
  recl = 0;
  const std::size_t eq = f.find('=');
  if (eq != std::string::npos) {
    const std::string_view digits = trimmedView(std::string_view(f).substr(eq + 1, 4));
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') ++i;
    int value = 0;
    bool ok = i < digits.size();
    for (; i < digits.size(); ++i) {
      if (digits[i] < '0' || digits[i] > '9') {
        ok = false;
        break;
      }
      value = value * 10 + (digits[i] - '0');
    }
    recl = ok ? value : 0;
    std::fill(f.begin() + static_cast<std::ptrdiff_t>(eq), f.end(), ' ');
  }
  form = std::string(trimmedView(f));
  if (form == "IEEE-UNFORMATTED") form = "UNFORMATTED";
}

// The form word's form for the record I/O layer; false for an unknown word.
bool formOf(const std::string& form, rio::Form& out) {
  if (form == "FORMATTED") {
    out = rio::Form::Formatted;
    return true;
  }
  if (form == "UNFORMATTED") {
    out = rio::Form::Unformatted;
    return true;
  }
  return false;
}

constexpr int kKeywordValueError = 45;  // I/O error number: keyword value error in OPEN

// Moves an existing file aside to its ".bak" copy; failures are not reported.
void backup(const std::string& file) {
  if (file.empty()) return;
  int status = 0;
  RENFIL(file, file + ".bak", status);
}

std::string ioText(int iostat) {
  std::string t(kIoTextLength, ' ');
  IOSTXT(iostat, FText(t));
  return std::string(trimmedView(t));
}

// "Error opening " + name in an error box, the reason (the I/O text) in a
// second one (not in batch mode), and the end of the program with exit
// code 1.
[[noreturn]] void openFailure(std::string_view name, std::string_view reason) {
  AIMSGB(kMessageBoxError, "Error opening " + std::string(name));
  if (!RUNMOD()) AIMSGB(kMessageBoxError, reason);
  ENDPRG(1);
}

// A log that is not a regular file (a pipe, a device) is neither moved
// aside nor opened, which would wait for a reader: it fails as an open,
// the reason after the name, since line mode shows no second box.
void refuseNotRegular(const std::string& file) {
  if (!notRegularFile(file)) return;
  const std::string reason(kNotRegularFileText);
  openFailure(file.substr(0, kLogNameLength) + " (" + reason + ")", reason);
}

std::string parameter(std::string_view name, int length) {
  std::string v(static_cast<std::size_t>(length), ' ');
  PARSTO("GET", name, FText(v));
  return v;
}

}  // namespace

// ---------------------------------------------------------------- names

void FILNAM(std::string_view dir, std::string_view name, std::string_view ext, FText result) {
  std::fill(result.begin(), result.end(), ' ');
  std::size_t at = 0;
  for (const std::string_view part : {dir, name, ext}) {
    const std::string_view p = trimmedView(part);
    const std::size_t n = std::min(p.size(), result.size() - at);
    std::copy_n(p.data(), n, result.data() + at);
    at += n;
    if (at >= result.size()) break;
  }
}

void RENFIL(std::string_view oldName, std::string_view newName, int& status) {
  const std::string_view o = trimmedView(oldName);
  const std::string_view n = trimmedView(newName);
  if (o.size() > static_cast<std::size_t>(kFileNameLength) ||
      n.size() > static_cast<std::size_t>(kFileNameLength)) {
    status = -2;
    return;
  }
  if (!rio::fileExists(o)) {
    status = 1;
    return;
  }
  int st = 0;
  OSRNAM(o, n, st);
  status = st == 0 ? 0 : (st == 1 ? 1 : -1);
}

// ---------------------------------------------------------------- sequential

void FILOPN(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, std::string_view form, int& iostat) {
  const std::string file = joined(dir, name, ext, kFileNameLength);
  std::string formWord;
  int recl = 0;
  parseForm(form, formWord, recl);
  const std::string word = statusWord(status);

  rio::OpenSpec spec;
  spec.file = file;
  spec.access = rio::Access::Sequential;
  if (word == "OLD") {
    spec.status = "OLD";
  } else if (word == "READ") {
    spec.status = "OLD";
    spec.readOnly = true;
  } else if (word == "APPEND") {
    spec.status = "OLD";
    spec.append = true;
  } else if (word == "NEW" || word == "PRINT") {
    spec.status = "NEW";
  } else if (word == "SCRATCH") {
    spec.status = "SCRATCH";
    spec.file.clear();
  } else if (word == "UNKNOWN") {
    spec.status = "UNKNOWN";
  } else {
    return;  // not a status word: nothing opened, iostat unchanged
  }
  if (!formOf(formWord, spec.form)) {
    iostat = kKeywordValueError;
    return;
  }
  if (recl > 0) spec.recl = recl;
  if (spec.status == "NEW") backup(file);

  iostat = rio::open(unit, spec);
  if (iostat == 0 && word != "APPEND") (void)rio::rewind(unit);
}

void FILFMT(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, int& iostat) {
  std::string word = padded(status, kStatusLength);
  if (trimmedView(word) == "NEW") word = padded("PRINT", kStatusLength);
  FILOPN(unit, dir, name, ext, word, "FORMATTED", iostat);
}

void OPNOLD(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, std::string_view form, int& iostat) {
  if (statusWord(status) == "OLD") {
    FILOPN(unit, dir, name, ext, "READ", form, iostat);
  } else {
    FILOPN(unit, dir, name, ext, status, form, iostat);
  }
}

void CLSFIL(int unit, int& iostat) { iostat = rio::close(unit, true); }

void CLSUNT(int unit, int& iostat) { CLSFIL(unit, iostat); }

// ---------------------------------------------------------------- direct access

void OPNSCR(int unit, std::string_view dir, std::string_view name, std::string_view ext,
            std::string_view status, int reclen, std::string_view form, int& iostat) {
  std::string formWord(trimmedView(padded(form, kFormLength)));
  if (formWord == "IEEE-UNFORMATTED") formWord = "UNFORMATTED";
  rio::OpenSpec spec;
  if (!formOf(formWord, spec.form)) {
    iostat = kKeywordValueError;
    return;
  }
  spec.access = rio::Access::Direct;
  spec.recl = spec.form == rio::Form::Unformatted ? 4 * reclen : reclen;
  spec.status = statusWord(status);
  if (spec.status != "SCRATCH") {
    spec.file = joined(dir, name, ext, kFileNameLength);
    if (spec.status == "NEW") backup(spec.file);
  }
  iostat = rio::open(unit, spec);
}

void CLSSCR(int unit, int& iostat) { CLSFIL(unit, iostat); }

void RWDREC(std::string_view op, int unit, int record, std::span<int> words, int n, int& iostat) {
  static_assert(sizeof(int) == 4, "records are 32-bit words");
  const std::string_view o = trimmedView(op);
  const std::size_t count = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(words.size())));
  const auto bytes = std::as_writable_bytes(words.first(count));
  if (o == "W") {
    iostat = rio::writeDirect(unit, record, bytes);
  } else if (o == "R") {
    iostat = rio::readDirect(unit, record, bytes);
    // A record past the end of the file is the end of the file.
    if (iostat == rio::kEndOfFile || iostat == 36) iostat = -3;
  } else {
    iostat = -999;
  }
}

// ---------------------------------------------------------------- session files

void OPNLOG(std::string_view name, int unit) {
  const std::string outname = parameter("OUTNAME", kParameterLength);
  const std::string_view out = trimmedView(outname);
  int iostat = 0;
  std::string logName;
  std::string heldLog;  // the log of a running session, left alone
  if (out.empty()) {
    logName = joined(" ", name, ".MLG", kLogNameLength);
    refuseNotRegular(logName);
    if (fileLockHeld(logName)) {
      // A running session writes that log: this one writes its own, named
      // by its process, and the running session's log and backup stay.
      heldLog = logName;
      int pid = 0;
      OSGPID(pid);
      const std::string own = std::string(trimmedView(name)) + "-" + std::to_string(pid);
      FILFMT(unit, " ", own, ".MLG", "NEW", iostat);
      logName = joined(" ", own, ".MLG", kLogNameLength);
    } else {
      FILFMT(unit, " ", name, ".MLG", "NEW", iostat);
    }
    // Held while the session runs, so that a second session leaves it alone.
    if (iostat == 0) (void)lockUnitExclusive(unit);
  } else if (out == "NOOPEN") {
    return;
  } else {
    if (rio::unitOf(out) != 0) return;
    logName = std::string(trimmedView(padded(out, kLogNameLength)));
    refuseNotRegular(std::string(out));
    FILFMT(unit, " ", out, " ", "NEW", iostat);
  }
  if (iostat != 0) openFailure(logName, ioText(iostat));
  state().logName = logName;
  if (!heldLog.empty()) {
    const std::string lines[] = {" The message log " + heldLog + " is in use by a running session:",
                                 " this session's messages are logged in " + logName + "."};
    int input = 5, output = 6;
    STDUNT(2, input, output);
    for (const std::string& line : lines) {
      if (unit == output) {
        AIPRTL(0, line);
      } else {
        (void)rio::writeLine(unit, line);
      }
    }
  }
}

void OPNINP(std::string_view /*name*/, int unit) {
  const std::string inpname = parameter("INPNAME", kInputNameLength);
  if (trimmedView(inpname).empty()) return;
  int iostat = 0;
  FILOPN(unit, " ", inpname, " ", "READ", "FORMATTED", iostat);
  if (iostat != 0) openFailure(trimmedView(inpname), ioText(iostat));
}

void ENDRUN(std::string_view /*name*/) {
  int input = 5, output = 6;
  STDUNT(2, input, output);
  int iostat = 0;
  CLSUNT(output, iostat);
  if (!trimmedView(parameter("INPFILE", kParameterLength)).empty()) CLSUNT(input, iostat);
}

std::string_view messageLogName() { return state().logName; }

// ---------------------------------------------------------------- temporary name

void TMPNAM(FText result) {
  auto& s = state();
  if (!s.tempName) {
    std::string tmpdir(kTempNameLength, ' ');
    ENVVAR("TMPDIR", FText(tmpdir));
    std::string dir(trimmedView(tmpdir));
    if (!dir.empty() && dir.back() != '/') dir += '/';

    std::string user(20, ' ');
    USRNAM(FText(user));
    if (trimmedView(user).empty()) user = "TMP";

    int pid = 0;
    OSGPID(pid);
    char digits[11];
    std::snprintf(digits, sizeof digits, "%010d", pid < 0 ? 0 : pid);
    const std::string base = joined("", user, std::string_view(digits + 6, 4), kTempNameLength) + "-";

    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
    auto candidate = [&] {
      std::string name = dir + base;
      for (int i = 0; i < 6; ++i) name += kChars[pick(gen)];
      return name;
    };

    // The folder of TMPDIR, and the working directory only when TMPDIR is
    // unset or blank: a folder that cannot take the file (missing, not a
    // folder, not writable, a name too long) is kept as the failure, and
    // the scratch files are refused rather than made elsewhere.
    std::string name = candidate();
    if (name.size() > static_cast<std::size_t>(kTempNameLength)) {
      s.tempFailure = "its name and the file's are longer than " + std::to_string(kTempNameLength) + " characters";
    } else {
      int created = 1;
      for (int attempt = 0; attempt < 100 && created == 1; ++attempt) {
        if (attempt > 0) name = candidate();
        created = createFileExclusive(name, &s.tempFailure);
      }
      if (created == 0) {
        s.tempFailure.clear();
        s.tempFile = name;
        const std::string file = name;
        registerStopAction(kTempStopAction, [file](int) { removeFileIfPresent(file); });
      } else if (created == 1) {
        s.tempFailure = "no free name for the file";
      } else if (s.tempFailure.empty()) {
        s.tempFailure = "the file cannot be made";
      }
    }
    s.tempName = padded(name, kTempNameLength);
  }
  putText(result, *s.tempName);
}

std::string_view tempFileFailure() {
  std::string t(kTempNameLength, ' ');
  TMPNAM(FText(t));
  return state().tempFailure;
}

void resetFilesForTest() {
  auto& s = state();
  if (!s.tempFile.empty()) removeFileIfPresent(s.tempFile);
  removeStopAction(kTempStopAction);
  s = FilesState{};
}

}  // namespace wr

// common/strpar.cpp: start-up parameters, installation identities and the
// identity of the user, computer, program and run mode.
#include "common/strpar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "common/ai_services.h"
#include "common/banner.h"
#include "common/text_helpers.h"
#include "common/txtlib.h"
#include "platform/os_services.h"

namespace wr {

const std::vector<std::string> kBuiltinInstallationLines = {
    "INSTALLATION LOCAL",
    "LETTER-CASE MIXED",
};

namespace {

constexpr int kUserLength = 20;
constexpr int kNodeLength = 80;
constexpr int kTextLength = 50;
constexpr int kProgramLength = 20;
constexpr int kIdentityKeyLength = 50;
constexpr int kEnvValueLength = 255;
constexpr int kEnvNameLength = 79;

struct Parameter {
  std::string name;   // without trailing blanks
  std::string value;  // 90 characters
};

struct IdentityState {
  std::vector<Parameter> parameters;
  std::vector<std::string> lines;  // each 70 characters
  std::optional<std::string> user, node, processor, opsys, installation, program;
  std::optional<int> hostNumber;
  std::optional<bool> upperCase, batch;
};

IdentityState& state() {
  static IdentityState s;
  return s;
}


bool isBlank(std::string_view s) { return TRMLEN(s) == 0; }

// The text an OS service hands back in `room` characters.
template <typename Service>
std::string fromService(Service service, int room) {
  std::string buf(static_cast<std::size_t>(room), ' ');
  int n = room;
  service(FText(buf), n);
  n = std::clamp(n, 0, room);
  return padded(std::string_view(buf).substr(0, static_cast<std::size_t>(n)),
                static_cast<std::size_t>(room));
}

// Upper-cased first 10 characters of a start-up argument (blank when not
// given).
std::string argumentWord(std::string_view name) {
  std::string value(10, ' ');
  int status = 0;
  AIGART(name, FText(value), status);
  UPCASE(FText(value));
  return value;
}

const std::string& programName() {
  auto& s = state();
  if (!s.program) s.program = std::string(kProgramLength, ' ');
  return *s.program;
}

}  // namespace

// ---------------------------------------------------------------- STRPAR

void PARSTO(std::string_view op, std::string_view name, FText value) {
  auto& params = state().parameters;
  const std::string_view key = trimmedView(name);
  const std::string_view o = trimmedView(op);
  auto it = std::find_if(params.begin(), params.end(),
                         [&](const Parameter& p) { return p.name == key; });
  if (o == "PUT") {
    const std::string v = padded(view(value), kParameterLength);
    if (it != params.end()) {
      it->value = v;
    } else if (static_cast<int>(params.size()) < kMaxParameters) {
      params.push_back({std::string(key), v});
    }
  } else if (o == "GET") {
    putText(value, it != params.end() ? std::string_view(it->value) : std::string_view());
  }
}

// ---------------------------------------------------------------- IDTTAB

void WRDGET(std::string_view op, std::string_view line, int k, FText value) {
  if (trimmedView(op) != "GET") return;
  std::size_t pos = 0;
  const std::size_t len = line.size();
  for (int i = 0; i < k; ++i) {
    while (pos < len && line[pos] != ' ') ++pos;
    while (pos < len && line[pos] == ' ') ++pos;
  }
  std::size_t end = pos;
  while (end < len && line[end] != ' ') ++end;
  putText(value, line.substr(pos, end - pos));
}

void IDLOOK(std::string_view op, std::string_view name, std::span<std::string> values, int n,
            int& nfound) {
  nfound = 0;
  const int count = std::clamp(n, 0, static_cast<int>(values.size()));
  for (int i = 0; i < count; ++i) std::fill(values[i].begin(), values[i].end(), ' ');

  const std::string_view o = trimmedView(op);
  const int d = TRMLEN(name);
  std::string key = padded(name, kIdentityKeyLength);
  if (o == "GET-TAIL" && d < kIdentityKeyLength) key[static_cast<std::size_t>(d)] = ':';
  const std::size_t mlen =
      static_cast<std::size_t>(std::min(o == "IDENTS" ? d : d + 1, kIdentityKeyLength));
  const std::string_view keyPart = std::string_view(key).substr(0, mlen);

  const auto& lines = state().lines;
  auto matches = [&](const std::string& line) { return std::string_view(line).substr(0, mlen) == keyPart; };

  if (o == "IDENTS") {
    for (const auto& line : lines) {
      if (nfound >= count) break;
      if (!matches(line)) continue;
      const std::size_t blank = line.find(' ');
      putText(FText(values[static_cast<std::size_t>(nfound)]),
              std::string_view(line).substr(0, blank == std::string::npos ? line.size() : blank + 1));
      ++nfound;
    }
  } else if (o == "GET-TAIL") {
    const std::size_t colon = static_cast<std::size_t>(d);
    for (const auto& line : lines) {
      if (!matches(line) || colon + 1 >= line.size()) continue;  // colon in the last column
      if (count > 0) {
        const std::string_view rest = std::string_view(line).substr(colon + 1);
        if (rest[0] == ' ') {
          putText(FText(values[0]), rest);
        } else {
          putText(FText(values[0]), rest.substr(0, rest.find(' ')));
        }
      }
      nfound = 1;
      break;
    }
  } else if (o == "GET") {
    for (std::size_t li = 0; li < lines.size(); ++li) {
      if (!matches(lines[li])) continue;
      // Fills values from index `from` with the words of line, the first
      // word to take being word `k0` of the line.
      auto fill = [&](const std::string& line, int from, int k0) {
        for (int j = from; j < count; ++j) {
          WRDGET("GET", line, k0 + (j - from), FText(values[static_cast<std::size_t>(j)]));
        }
        for (int j = count; j > 0; --j) {
          if (!isBlank(values[static_cast<std::size_t>(j - 1)])) {
            nfound = j;
            return;
          }
        }
        nfound = 0;
      };
      fill(lines[li], 0, 1);
      for (std::size_t ci = li + 1; ci < lines.size() && lines[ci][0] == ' '; ++ci) {
        if (nfound < count) fill(lines[ci], nfound, 1);
      }
      break;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (isBlank(values[static_cast<std::size_t>(i)])) putText(FText(values[static_cast<std::size_t>(i)]), ",");
  }
}

// ---------------------------------------------------------------- identities

void USRNAM(FText text) {
  auto& s = state();
  if (!s.user) {
    s.user = fromService([](FText t, int& n) { OSUSER(t, n); }, kUserLength);
  }
  putText(text, *s.user);
}

void NODNAM(FText text) {
  auto& s = state();
  if (!s.node) s.node = fromService([](FText t, int& n) { OSHOST(t, n); }, kNodeLength);
  putText(text, *s.node);
}

void CPUTXT(FText text) {
  auto& s = state();
  if (!s.processor) s.processor = fromService([](FText t, int& n) { OSCPUT(t, n); }, kTextLength);
  putText(text, *s.processor);
}

void OSVTXT(FText text) {
  auto& s = state();
  if (!s.opsys) s.opsys = fromService([](FText t, int& n) { OSVERS(t, n); }, kTextLength);
  putText(text, *s.opsys);
}

void HSTNUM(int& n) {
  auto& s = state();
  if (!s.hostNumber) {
    int number = 0;
    const std::array<int, 1> list = {-1};
    OSHSID(number, list);
    std::int64_t h = number;
    if (h < 0) h = -h;
    if (h > 2147483647) h = 2147483647;
    if (h == 0) {
      char date[8];
      DATYMD(date);
      int status = 0;
      h = TXCTOI(std::string_view(date, 6), status);
    }
    s.hostNumber = static_cast<int>(h);
  }
  n = *s.hostNumber;
}

bool LETCAS() {
  auto& s = state();
  if (!s.upperCase) {
    std::array<std::string, 1> v = {std::string(kTextLength, ' ')};
    int nfound = 0;
    IDLOOK("GET", "LETTER-CASE", v, 1, nfound);
    s.upperCase = trimmedView(v[0]) == "UPPER";
  }
  return *s.upperCase;
}

void HSTINF(FText installation, FText processor, FText opsys, int& hostnum, bool& uppercase) {
  auto& s = state();
  if (!s.installation) {
    std::array<std::string, 1> v = {std::string(kTextLength, ' ')};
    int nfound = 0;
    IDLOOK("GET", "INSTALLATION", v, 1, nfound);
    std::string node(kNodeLength, ' ');
    NODNAM(node);
    std::string text(trimmedView(v[0]));
    text += ' ';
    text += trimmedView(node);
    s.installation = padded(text, kTextLength);
    std::string cpu(kTextLength, ' ');
    CPUTXT(cpu);
    int h = 0;
    HSTNUM(h);
    std::string os(kTextLength, ' ');
    OSVTXT(os);
    LETCAS();
  }
  putText(installation, *s.installation);
  putText(processor, *s.processor);
  putText(opsys, *s.opsys);
  hostnum = *s.hostNumber;
  uppercase = *s.upperCase;
}

void ACCNAM(FText text) { putText(text, ""); }

void SESSID(FText user, FText account, bool& batch) {
  USRNAM(user);
  ACCNAM(account);
  batch = RUNMOD();
}

bool RUNMOD() {
  auto& s = state();
  if (!s.batch) {
    bool b = trimmedView(argumentWord("RUN-MODE")) == "BATCH" || trimmedView(argumentWord("BATCH")) == "ON" ||
             trimmedView(argumentWord("INTERFACE")) == "LINE" || trimmedView(argumentWord("INTER")) == "LINE";
    if (!b) {
      std::string v(kParameterLength, ' ');
      PARSTO("GET", "BATCH", v);
      std::string first = v.substr(0, 10);
      UPCASE(first);
      b = trimmedView(first) == "ON";
    }
    s.batch = b;
  }
  return *s.batch;
}

void PRGNAM(std::string_view option, FText name) {
  const bool put = !option.empty() && (option[0] == 'P' || option[0] == 'p');
  if (put) {
    if (!isBlank(view(name))) state().program = padded(view(name), kProgramLength);
  } else {
    putText(name, programName());
  }
}

void ENVVAR(std::string_view name, FText value) {
  const std::string_view n = trimmedView(name);
  if (n.size() > static_cast<std::size_t>(kEnvNameLength)) {
    putText(value, "");
    return;
  }
  const int room = static_cast<int>(std::min<std::size_t>(value.size(), kEnvValueLength));
  std::string buf(static_cast<std::size_t>(room), ' ');
  int m = room;
  OSGENV(n, FText(buf), m);
  m = std::clamp(m, 0, room);
  putText(value, std::string_view(buf).substr(0, static_cast<std::size_t>(m)));
}

void MEMSIZ(std::string_view buffer, int& size) {
  const std::string program(trimmedView(programName()));
  std::string nodeText(kNodeLength, ' ');
  NODNAM(nodeText);
  const std::string node(trimmedView(std::string_view(nodeText).substr(0, 20)));
  const std::string nodeKey = node + "=";

  std::vector<std::string> keys;
  if (!isBlank(buffer)) keys.push_back("MSIZE-" + program + "-" + std::string(trimmedView(buffer)));
  keys.push_back("MSIZE-" + program);
  keys.push_back("MSIZE");

  auto toInt = [](std::string_view t) {
    int status = 0;
    const int v = TXCTOI(t, status);
    return status == 0 ? v : 0;
  };
  std::vector<std::string> values(30, std::string(kTextLength, ' '));
  size = 0;
  for (const auto& key : keys) {
    int nfound = 0;
    IDLOOK("GET", key, values, 30, nfound);
    if (nfound == 0) continue;
    const int general = toInt(values[0]);
    int computer = 0;
    for (const auto& v : values) {
      if (v.compare(0, nodeKey.size(), nodeKey) == 0) computer = toInt(std::string_view(v).substr(nodeKey.size()));
    }
    if (computer != 0) {
      size = computer;
      return;
    }
    if (general != 0) {
      size = general;
      return;
    }
  }
}

// ---------------------------------------------------------------- start-up

void installIdentities(const std::vector<std::string>& lines) {
  auto& tab = state().lines;
  tab.clear();
  for (const auto& line : lines) {
    if (static_cast<int>(tab.size()) >= kMaxIdentityLines) break;
    tab.push_back(padded(line, kIdentityLineLength));
  }
}

bool readInstallationSettings(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::vector<std::string> lines;
  std::string line;
  while (static_cast<int>(lines.size()) < kMaxIdentityLines && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (in.bad()) return false;
  installIdentities(lines);
  return true;
}

std::string loadInstallationSettings(const std::string& programDir) {
  std::string file(255, ' ');
  int m = static_cast<int>(file.size());
  OSGENV("WAVEREST_INSTALLATION", FText(file), m);
  file.resize(static_cast<std::size_t>(m));
  if (!file.empty() && readInstallationSettings(file)) return file;
  if (!programDir.empty()) {
    const std::string beside = programDir + "/waverest-installation.txt";
    if (readInstallationSettings(beside)) return beside;
  }
  installIdentities(kBuiltinInstallationLines);
  return "";
}

void recordStartupParameters() {
  for (const std::string_view name : {"OUTNAME", "INPNAME", "INPFILE", "BATCH"}) {
    std::string value(kParameterLength, ' ');
    int status = 0;
    AIGART(name, FText(value), status);
    if ((status == 0 || status == -4) && !isBlank(value)) PARSTO("PUT", name, FText(value));
  }
}

void resetStrparForTest() { state() = IdentityState{}; }

}  // namespace wr

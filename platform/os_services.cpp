// platform/os_services.cpp: user, computer, system identity, host number, environment, rename, pid on POSIX.
#include "platform/os_services.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wr {
namespace {

// Hands s back in chars: at most n (room on entry) and chars.size()
// characters, the rest of chars blank; n becomes the number given.
void giveText(FText chars, int& n, std::string_view s) {
  const std::size_t room = n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), chars.size());
  const std::size_t k = std::min(room, s.size());
  putText(chars, s.substr(0, k));
  n = static_cast<int>(k);
}

std::string loginName() {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name &&
      found->pw_name[0] != '\0') {
    return found->pw_name;
  }
  for (const char* var : {"USER", "LOGNAME"}) {
    const char* v = std::getenv(var);
    if (v && v[0] != '\0') return v;
  }
  return {};
}

// Parses a hardware address "aa:bb:cc:dd:ee:ff"; false unless six bytes.
bool parseMac(const std::string& s, unsigned char (&b)[6]) {
  unsigned v[6];
  char tail = 0;
  if (std::sscanf(s.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                  &tail) != 6) {
    return false;
  }
  for (int k = 0; k < 6; ++k) b[k] = static_cast<unsigned char>(v[k]);
  return true;
}

}  // namespace

void OSUSER(FText chars, int& n) {
  std::string name = loginName();
  if (name.empty()) name = " ";
  if (name.size() > 256) name.resize(256);
  giveText(chars, n, name);
}

void OSHOST(FText chars, int& n) {
  char host[256] = {};
  std::string name;
  if (gethostname(host, sizeof host - 1) == 0) name = host;
  if (name.empty()) name = " ";
  if (name.size() > 49) name.resize(49);
  giveText(chars, n, name);
}

void OSCPUT(FText chars, int& n) {
  utsname u{};
  std::string machine;
  if (uname(&u) == 0) machine = u.machine;
  long type = 0;
  if (machine == "x86_64" || machine == "amd64") {
    type = 8664;
  } else if (machine == "i586" || machine == "i686") {
    type = 586;
  } else if (machine == "i386" || machine == "i486") {
    type = machine[1] == '3' ? 386 : 486;
  } else if (machine == "ia64") {
    type = 2200;
  } else {
    std::string digits;
    for (char c : machine) {
      if (c >= '0' && c <= '9') digits.push_back(c);
    }
    if (!digits.empty() && digits.size() <= 9) type = std::stol(digits);
  }
  giveText(chars, n, std::to_string(type));
}

void OSVERS(FText chars, int& n) {
  utsname u{};
  unsigned num[3] = {0, 0, 0};
  std::string system = "Unknown";
  if (uname(&u) == 0) {
    if (u.sysname[0] != '\0') system = u.sysname;
    // The first three numbers of the release, e.g. 6.1.0-18-amd64 gives 6, 1, 0.
    const char* p = u.release;
    for (int k = 0; k < 3 && *p; ++k) {
      while (*p && (*p < '0' || *p > '9')) ++p;
      unsigned v = 0;
      while (*p >= '0' && *p <= '9') v = v * 10 + static_cast<unsigned>(*p++ - '0');
      num[k] = v;
    }
  }
  char text[320];
  std::snprintf(text, sizeof text, "%s %u.%u [%u]", system.c_str(), num[0], num[1], num[2]);
  giveText(chars, n, text);
}

void OSHSID(int& number, std::span<const int> /*list*/) { number = hostNumberFrom("/sys/class/net"); }

int hostNumberFrom(const std::string& netClassDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> adapters;
  for (const auto& entry : fs::directory_iterator(netClassDir, ec)) {
    if (entry.path().filename() != "lo") adapters.push_back(entry.path());
  }
  std::sort(adapters.begin(), adapters.end());
  // Physical adapters (those with a device) first, then any other.
  std::stable_partition(adapters.begin(), adapters.end(), [](const fs::path& p) {
    std::error_code e;
    return fs::exists(p / "device", e);
  });
  for (const auto& path : adapters) {
    std::ifstream in(path / "address");
    std::string line;
    unsigned char b[6];
    if (!std::getline(in, line) || !parseMac(line, b)) continue;
    if (std::all_of(std::begin(b), std::end(b), [](unsigned char c) { return c == 0; })) continue;
    const std::uint32_t hi = b[2] + 256u * b[3];
    const std::uint32_t lo = b[4] + 256u * b[5];
    const int number = static_cast<int>(((hi << 16) + lo) & 0x7FFFFFFFu);
    if (number != 0) return number;
  }
  return 0;
}

void OSGENV(std::string_view name, FText value, int& m) {
  const char* v = nullptr;
  if (name.size() <= 79 && name.find('\0') == std::string_view::npos) {
    v = std::getenv(std::string(name).c_str());
  }
  if (!v) {
    putText(value, "");
    m = 0;
    return;
  }
  giveText(value, m, v);
}

void OSRNAM(std::string_view oldName, std::string_view newName, int& status) {
  if (oldName.size() >= 256 || newName.size() >= 256) {
    status = -2;
    return;
  }
  const std::string from(oldName), to(newName);
  struct stat st {};
  if (from.empty() || from.find('\0') != std::string::npos || lstat(from.c_str(), &st) != 0) {
    status = 1;
    return;
  }
  // rename() replaces an existing file of the new name in one step, so the
  // old file of that name is never lost when the rename itself fails, and a
  // rename of a file onto itself leaves it in place.
  if (to.empty() || to.find('\0') != std::string::npos) {
    status = -1;
    return;
  }
  status = std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

void OSGPID(int& pid) { pid = static_cast<int>(static_cast<unsigned>(getpid()) & 0x7FFFFFFFu); }

}  // namespace wr

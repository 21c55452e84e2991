// platform/case_names.cpp: the files of a folder whose names equal a name
// ignoring case, on POSIX.
#include "platform/case_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace wr {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::vector<std::string> osFilesIgnoringCase(std::string_view path) {
  const std::string given(path);
  // An embedded NUL would end the name early in stat and opendir, which would then answer for a
  // shorter name.
  if (given.empty() || given.find('\0') != std::string::npos) return {};
  struct stat st {};
  if (::stat(given.c_str(), &st) == 0) return {given};
  const std::size_t slash = given.rfind('/');
  // The folder keeps its slash: "runs/A.gdf" splits into "runs/" and "A.gdf". A bare name gives an
  // empty folder, so "." is searched but the results carry no prefix.
  const std::string folder = slash == std::string::npos ? std::string() : given.substr(0, slash + 1);
  const std::string_view leaf = std::string_view(given).substr(folder.size());
  if (leaf.empty()) return {};
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (d == nullptr) return {};
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(d)) {
    if (!equalIgnoringCase(e->d_name, leaf)) continue;
    const std::string candidate = folder + e->d_name;
    // stat follows symbolic links, so a link to a folder and a dangling link are both left out.
    if (::stat(candidate.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) found.push_back(candidate);
  }
  ::closedir(d);
  // readdir promises no order; sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace wr

// results/import/rsinput.cpp: the names of FILE READ's input files found
// ignoring case, and the refusal of a name that fits more than one file.
#include "results/import/rsinput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/messag.h"
#include "platform/case_names.h"

namespace wr {
namespace {

// The candidates named at most; the rest are counted.
constexpr std::size_t kNamed = 10;

int& refusals() {
  static int n = 0;
  return n;
}

}  // namespace

bool rsInputFile(std::string& file) {
  const std::vector<std::string> found = osFilesIgnoringCase(file);
  if (found.size() == 1) file = found.front();
  if (found.size() <= 1) return true;
  MSGPUT("Cannot choose the file to read: there is no file");
  MSGPUT(file.substr(0, 90));
  MSGPUT("and " + std::to_string(found.size()) + " files have its name in another case:");
  for (std::size_t i = 0; i < std::min(found.size(), kNamed); ++i) MSGPUT("  " + found[i].substr(0, 88));
  if (found.size() > kNamed) {
    MSGPUT("  and " + std::to_string(found.size() - kNamed) + " more");
  }
  MSGPUT("Rename all but one of them.");
  MSGUSE(2);
  ++refusals();
  return false;
}

bool rsInputExists(const std::string& file) { return !osFilesIgnoringCase(file).empty(); }

int rsInputRefusals() { return refusals(); }

}  // namespace wr

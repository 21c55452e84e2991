// ui/framework/base/text_files.cpp: text files on a free unit.
#include "ui/framework/base/text_files.h"

#include <cstdio>

#include "platform/record_io.h"

namespace wr {
namespace {

constexpr int kNoFreeUnit = 32;  // no unit to use: "invalid logical unit number"

int freeUnit() {
  for (int u = rio::kMaxUnit; u >= 10; --u) {
    if (!rio::isOpen(u)) return u;
  }
  return 0;
}

}  // namespace

void vkWriteStdout(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

int vkWriteLines(VkTextIn path, bool append, std::span<const std::string> lines) {
  if (path.null()) {
    for (const std::string& l : lines) vkWriteStdout(l + "\n");
    return 0;
  }
  const int unit = freeUnit();
  if (unit == 0) return kNoFreeUnit;
  rio::OpenSpec spec;
  spec.file = std::string(*path);
  spec.status = append ? "UNKNOWN" : "REPLACE";
  spec.append = append;
  int status = rio::open(unit, spec);
  for (std::size_t i = 0; status == 0 && i < lines.size(); ++i) status = rio::writeLine(unit, lines[i]);
  rio::close(unit);
  return status;
}

int vkReadLines(std::string_view path, std::vector<std::string>& lines) {
  lines.clear();
  const int unit = freeUnit();
  if (unit == 0) return kNoFreeUnit;
  rio::OpenSpec spec;
  spec.file = std::string(path);
  spec.status = "OLD";
  spec.readOnly = true;
  int status = rio::open(unit, spec);
  std::string line;
  while (status == 0 && (status = rio::readLine(unit, line)) == 0) {
    lines.push_back(line);
  }
  rio::close(unit);
  return status == rio::kEndOfFile ? 0 : status;
}

}  // namespace wr

// fuzz/ui/framework/linemode/help_file_fuzz.cpp: arbitrary bytes read as a
// help file (its sections and directives), shown for a few keys in line
// and window mode.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/message_queue.h"
#include "ui/framework/linemode/help.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* sink = [] {
    std::FILE* f = std::fopen("/dev/null", "w");
    wr::setMessageStreamsForTest(f, f);
    return f;
  }();
  (void)sink;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    start = i + 1;
  }
  wr::resetHelpForTest();
  wr::vkHelpLoadLinesForTest(lines);
  std::vector<std::string> keys{"HelpAboutCbk", "SPECTRUM", ""};
  if (!lines.empty() && lines[0].size() > 7) keys.push_back(lines[0].substr(7));
  (void)wr::VkHelpShowKeys(keys, true);
  (void)wr::VkHelpShowKeys(keys, false);
  return 0;
}

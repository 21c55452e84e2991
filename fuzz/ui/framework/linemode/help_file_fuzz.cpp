// fuzz/ui/framework/linemode/help_file_fuzz.cpp: arbitrary bytes read as a
// help file (its sections and directives), shown for a few keys in line
// and window mode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "ui/framework/linemode/help.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wr::fuzz::quietMessages();
  std::vector<std::string> lines;
  for (std::string_view l : wr::fuzz::inputLines({reinterpret_cast<const char*>(data), size})) lines.emplace_back(l);
  wr::resetHelpForTest();
  wr::vkHelpLoadLinesForTest(lines);
  std::vector<std::string> keys{"HelpAboutCbk", "SPECTRUM", ""};
  if (!lines.empty() && lines[0].size() > 7) keys.push_back(lines[0].substr(7));
  (void)wr::VkHelpShowKeys(keys, true);
  (void)wr::VkHelpShowKeys(keys, false);
  return 0;
}

// fuzz/ui/framework/base/arguments_fuzz.cpp: the argument-file reader (its
// sections, pieces and command-line parser) and the framework's number
// conversions on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/arguments.h"
#include "ui/framework/base/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  wr::resetArgumentsForTest();
  (void)wr::vkArgParseLine("/ARGINFO=NONE");  // quiet: the messages are built but not written
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i == bytes.size() || bytes[i] == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  }
  (void)wr::vkArgFileLines(lines, "WAVEREST");
  (void)wr::vkArgParseLine(bytes);
  int status = 0;
  for (const char* name : {"STATUS", "ARG1", "P", "READ-SUPERELEMENT", "EYEDIR-X"}) {
    (void)wr::VkArgGet(name, status);
    (void)wr::VkArgGetInt(name, status);
  }
  // Number conversions on each line.
  for (const std::string& line : lines) {
    double d = 0;
    float r = 0;
    int n = 0;
    (void)wr::VkTextToDouble(line, d);
    (void)wr::VkTextToReal(line, r);
    (void)wr::VkTextToInt(line, n);
    (void)wr::VkNumTextTidy(line);
    (void)wr::VkDoubleToText(d);
    (void)wr::VkRealToText(r);
    int pos = 0;
    (void)wr::VkStrUnquote(line, '\'', pos);
  }
  return 0;
}

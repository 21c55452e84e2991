// iffile/sysio/report.cpp: the file layer's error report.
#include "iffile/sysio/report.h"

#include <string>

#include "common/iostxt.h"
#include "iffile/sysio/host.h"
#include "iffile/sysio/word_io.h"
#include "platform/fixed_text.h"

namespace wr::sysio {
namespace {

// Turns a failure into a heading, a message line and an optional line of error text. The heading
// goes straight to the print unit, the other lines through both routines of the installed host,
// which must therefore be in place first.
constexpr std::size_t kLine = 131;

std::string cut(std::string_view s) {
  return std::string(trimmedView(s.substr(0, std::min(s.size(), kLine))));
}

void handOn(std::string_view handed, std::string_view printed) {
  const auto& h = fileLayerHost();
  h.message(cut(handed));
  h.printLine(cut(printed));
}

std::string starred(std::string_view line) {
  std::string s(line);
  // The marker overwrites the first five characters, so message lines start with five blanks;
  // shorter lines are padded first.
  if (s.size() < 5) s.resize(5, ' ');
  s.replace(0, 5, " *** ");
  return s;
}

}  // namespace

void report(std::string_view heading, std::string_view messageLine, Stars stars,
            const std::optional<std::string>& errorText) {
  putLine(printUnit(), heading);
  switch (stars) {
    case Stars::None: handOn(messageLine, messageLine); break;
    case Stars::WhenPrinted: handOn(messageLine, starred(messageLine)); break;
    case Stars::Always: {
      const std::string s = starred(messageLine);
      handOn(s, s);
      break;
    }
  }
  if (errorText) {
    const std::string text = std::string(5, ' ') + errorText->substr(0, kLine - 5);
    handOn(text, text);
  }
}

std::string errnoText(long long err) {
  std::string t = cioErrorText(err);
  const std::size_t z = t.find('\0');
  if (z != std::string::npos) t.resize(z);
  return t;
}

std::string ioStatusText(int status) {
  // 126 characters plus the five blanks that report puts in front fill the 131 columns exactly.
  std::string t(126, ' ');
  IOSTXT(status, FText(t));
  return std::string(trimmedView(t));
}

}  // namespace wr::sysio

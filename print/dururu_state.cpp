// print/dururu_state.cpp: the extended print module's state block and the
// look-ups its parts share.
#include "print/dururu_state.h"

#include "platform/fixed_text.h"

namespace wr::dururu {

// Keeps the module's one state, built at the first call of state(), and turns names and 1-based
// numbers into entries of it. Names are compared padded or cut to ten characters, so stored names
// must have that form. A look-up answers 0 for a miss, which no slot uses.
State::State() {
  names.fill(std::string(kNameLength, ' '));
  headings.fill(std::string());
  for (auto& b : id.banner) b.assign(kBannerLineLength, ' ');
}

State& state() {
  static State s;
  return s;
}

// The caller keeps both numbers in range, from 1 up; assigning to the result changes the stored
// record.
int& attribute(int record, int attributeNumber) {
  return state().fields[static_cast<std::size_t>(record - 1)][static_cast<std::size_t>(attributeNumber - 1)];
}

std::string tenCharacters(std::string_view name) { return padded(trimmedView(name), kNameLength); }

int findTable(std::string_view name) {
  const State& s = state();
  const std::string n = tenCharacters(name);
  // A free slot holds a blank name, which a blank request would otherwise match.
  if (trimmedView(n).empty()) return 0;
  for (int i = 0; i < s.slotsInUse; ++i) {
    if (s.names[static_cast<std::size_t>(i)] == n) return i + 1;
  }
  return 0;
}

int findDestination(std::string_view name) {
  const State& s = state();
  const std::string n = tenCharacters(name);
  for (int i = 0; i < s.destinationCount; ++i) {
    if (s.destinations[static_cast<std::size_t>(i)].name == n) return i + 1;
  }
  return 0;
}

bool joinedText(int entry, std::string& text, int& status) {
  const State& s = state();
  text.clear();
  int steps = 0;
  while (entry != 0) {
    // A chain can visit at most 600 different entries, so a 601st step proves a loop.
    if (entry < 1 || entry > s.longInUse || !s.longTexts[static_cast<std::size_t>(entry - 1)].used ||
        ++steps > kLongTexts) {
      status = 96;
      return false;
    }
    const LongText& t = s.longTexts[static_cast<std::size_t>(entry - 1)];
    text += t.text;
    if (text.size() > static_cast<std::size_t>(kLongTextLength)) {
      status = 97;
      return false;
    }
    entry = t.next;
  }
  return true;
}

int leastPageLines(int type) {
  // With a banner of 4 lines, type 1 needs 3 lines and other types 8.
  const int main = type == 1 ? 0 : state().id.bannerCount + 1;
  return main + 2 + 1;
}

std::string_view fromFirstNonBlank(std::string_view text) {
  const std::string_view t = trimmedView(text);
  const std::size_t first = t.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : t.substr(first);
}

}  // namespace wr::dururu

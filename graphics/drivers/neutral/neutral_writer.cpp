// graphics/drivers/neutral/neutral_writer.cpp: the record writer of the
// neutral plot file.
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "graphics/drivers/neutral/neutral.h"
#include "graphics/drivers/neutral/neutral_state.h"
#include "platform/record_io.h"

namespace wr {

namespace {

// Gathers three-word items into records of 200 floats and writes a record once its last word is
// filled. The calls share the one writer that neutralWriter returns: NEUOPN picks the unit, NEUITM
// forms an item and NEUPUT spreads its words over the records. A code of 32 or more also ends the
// plot, with zero padding and two trailer records.
constexpr int kRecordWords = 200;

void NEUWRT() {
  NeutralWriter& w = neutralWriter();
  if (!rio::isOpen(w.unit)) {
    rio::OpenSpec spec;
    spec.file = "fort." + std::to_string(w.unit);
    spec.form = rio::Form::Unformatted;
    const int s = rio::open(w.unit, spec);
    if (s != 0 && w.error == 0) w.error = s;
  }
  std::array<std::byte, kRecordWords * 4> bytes{};
  std::memcpy(bytes.data(), w.record.data(), bytes.size());
  const int s = rio::writeRecord(w.unit, bytes);
  if (s != 0 && w.error == 0) w.error = s;
  w.state = 1;
}

// An item may straddle two records: the 67th after word 1 fills words 199 and 200, and its third
// word opens the next record.
void NEUPUT(std::span<const float> words) {
  NeutralWriter& w = neutralWriter();
  for (const float v : words) {
    w.record[static_cast<std::size_t>(w.position - 1)] = v;
    if (++w.position > kRecordWords) {
      NEUWRT();
      w.position = 1;
    }
  }
}

void NEUPAD() {
  NeutralWriter& w = neutralWriter();
  if (w.position <= 1) return;
  // Rounds up to whole items: at position 4, 197 words are free and 66 items give 198 zeros, one
  // running over into the next record.
  const int items = (kRecordWords - w.position + 1 + 2) / 3;
  static constexpr std::array<float, 3> kZero{};
  for (int i = 0; i < items; ++i) NEUPUT(kZero);
}

void NEUEOF() {
  std::array<float, 10> group{};
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < kRecordWords; k += 10) {
      for (int i = 0; i < 10; ++i) group[static_cast<std::size_t>(i)] = -static_cast<float>(k + i + 1);
      NEUPUT(group);
    }
  }
}

}  // namespace

NeutralWriter& neutralWriter() {
  static NeutralWriter w;
  return w;
}

void NEUOPN(float first, int unit) {
  NeutralWriter& w = neutralWriter();
  // The unit holding a file with nothing written yet (the file of the
  // earlier plots closed, a new one opened on the unit): a new plot file,
  // which begins with its start item.
  if (w.state == 1 && unit == w.unit && rio::writtenLength(unit) == 0) w = NeutralWriter{};
  if (w.state == 1 && unit == w.unit) return;
  if (w.state == 1) {
    char line[80];
    std::snprintf(line, sizeof line, " **IRREGULAR OPEN CALL ENCOUNTERED TO PLOT FILE:%5d", unit);
    (void)rio::writeLine(6, line);
    // Ends the plot on the old unit, so it must come before w.unit changes.
    NEUITM(0.0f, 0.0f, 999);
  }
  w.unit = unit;
  w.position = 1;
  w.state = 1;
  NEUITM(first, static_cast<float>(unit), 6);
}

void NEUITM(float x, float y, int code) {
  NeutralWriter& w = neutralWriter();
  const std::array<float, 3> item{x, y, static_cast<float>(code)};
  NEUPUT(item);
  if (code < 32) return;
  NEUPAD();
  // Drops zeros that ran over; NEUEOF must start at word 1 for its 400 words to make exactly two
  // records.
  w.position = 1;
  NEUEOF();
  const int s = rio::backspace(w.unit);
  if (s != 0 && w.error == 0) w.error = s;
}

void NEUFRM() { NEUITM(0.0f, 0.0f, 16); }

void NEUPEN(int pen) { NEUITM(static_cast<float>(pen), 0.0f, 12); }

int neutralWriteError() { return neutralWriter().error; }

}  // namespace wr

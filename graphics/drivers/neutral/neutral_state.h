// graphics/drivers/neutral/neutral_state.h: the state of the neutral plot
// file's writer, for the driver's own sources.
#pragma once

#include <array>

namespace wr {

struct NeutralWriter {
  int unit = 0;
  int position = 1;  // the next free word of the record, 1 to 200
  int state = 0;     // 0 never opened, 1 open
  int error = 0;     // the first I/O status other than 0
  std::array<float, 200> record{};
};

NeutralWriter& neutralWriter();

}  // namespace wr

// bench/graphics_plot/plot_picture.h: the picture the plotting-layer
// benchmarks draw into: kernel and plotting layer started afresh, a
// picture open on the counting device in window 0..1 with kernel text.
#pragma once

#include <array>

#include "bench/support/counting_device.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/layer.h"

namespace wr::bench {

inline void openPlotPicture() {
  resetGraphicsKernelForTest();
  resetPlottingLayerForTest();
  registerCountingDriver({1, 0.2f});
  (void)NITDEV(kCountingDevice);
  const std::array<float, 4> w{0, 1, 0, 1};
  WINDW(w);
  (void)SOFCHA(0);
  (void)BGNPIC(1);
  countedWords = 0;
}

}  // namespace wr::bench

// bench/ui/item_tree_bench.cpp: building the real menu-item tree from the
// built-in menu description, as every start of the program does.
#include <benchmark/benchmark.h>

#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/items.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/tree_builder.h"
#include "ui/framework/menu/builtin_menu.h"
#include "ui/framework/menu/menu_parse.h"

namespace {

void BM_BuildBuiltinTree(benchmark::State& state) {
  for (auto _ : state) {
    wr::resetItemsForTest();
    wr::resetWindowLayerForTest();
    wr::VkMenuItem* root = wr::VkItemInit(wr::kVkRoot);
    wr::VkMenuItem* mainWindow = wr::VkItemInit(wr::kVkMainWindow);
    wr::VkItemLink(root, mainWindow);
    wr::VkItemTreeBuilder builder;
    benchmark::DoNotOptimize(wr::vkMenuParseLines(mainWindow, builder, wr::kVkBuiltinMenu));
    builder.finish();
    wr::VkConditionNamesInit();
  }
}
BENCHMARK(BM_BuildBuiltinTree)->Unit(benchmark::kMillisecond);

}  // namespace

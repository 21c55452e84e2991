// ui/framework/stand_ins.h: the narrow stand-ins through which VkInit and
// VkStart reach the parts of the framework that are not built yet. Each
// says which part replaces it; that part's work deletes the stand-in and
// calls its own routine from ui/framework/entry.cpp.
//
// State block: none. Units: none.
#pragma once

#include "ui/framework/base/strings.h"
#include "ui/framework/base/window_layer.h"

namespace wr {

// The framework's hook that receives flushed message lines (process talk).
void standInMessageHook();
}  // namespace wr

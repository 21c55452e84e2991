// ui/framework/base/services.h: the framework's services for the
// application side, installed at program start.
//
// State block: none of its own. Units: none.
#pragma once

namespace wr {

// Installs the message queue (AIMSGO, AIMSGB, AIPRTL), the callback registry
// (AIRGCB, AIFNCB), the start-up arguments (AIGART) and the objects a
// command keeps should it be refused (AIKEPT, vkNoteKept) behind
// common/ai_services.h, then registers the binding library's version
// routine as "VERSION_1".
void installFrameworkServices();

}  // namespace wr

// ui/framework/base/services.cpp: installing the framework's services.
#include "ui/framework/base/services.h"

#include "common/ai_services.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"

namespace wr {

void installFrameworkServices() {
  installMessageQueueServices();
  installCallbackRegistry();
  installArgumentServices();
  AiServices s = aiServices();
  s.kept = &vkNoteKept;
  installAiServices(s);
  AIRGCB(1, reinterpret_cast<AiRoutine>(&frameworkVersion), "VERSION_1");
}

}  // namespace wr

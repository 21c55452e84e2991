// ui/framework/message_queue.h: moved to ui/framework/base/message_queue.h; this header
// keeps the includes written before the move working. New code includes
// the base header.
#pragma once

#include "ui/framework/base/message_queue.h"

// ui/framework/callback_registry.h: moved to ui/framework/base/callback_registry.h; this header
// keeps the includes written before the move working. New code includes
// the base header.
#pragma once

#include "ui/framework/base/callback_registry.h"

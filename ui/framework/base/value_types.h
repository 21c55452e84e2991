// ui/framework/base/value_types.h: the value types of fields (VkValueType),
// shared by the data-buffer exchange, the menu-item tree and the
// menu-description language. Stateless.
#pragma once

namespace wr {

// 1 Integer, 2 Real, 3 Double (INT, REA, DBL entries), 4 Name, 5 Filename,
// 6 Dirname, 7 Text (TXT entries).
enum VkValueType : int {
  kVkInteger = 1,
  kVkReal = 2,
  kVkDouble = 3,
  kVkName = 4,
  kVkFilename = 5,
  kVkDirname = 6,
  kVkTextType = 7,
};

}  // namespace wr

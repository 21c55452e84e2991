// ui/framework/menu/menu_codes.h: the codes that the menu-description
// language and the menu-item tree share: item types, attribute codes, the
// kinds of attribute values, bound records, and the names of all of them;
// the value types of input fields are the framework's (value_types.h).
//
// The item tree adopts these codes as they are; the language turns keywords
// into them. Stateless.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/value_types.h"

namespace wr {

// VkItemType: the type of a menu item. VkItemTypeName gives the names.
enum VkItemType : int {
  kVkAttDialogBox = 0,
  kVkDefineList = 1,
  kVkDialogBox = 2,
  kVkFinalButtons = 3,
  kVkFixedmenu = 4,
  kVkGraphicsType = 5,
  kVkInputField = 6,
  kVkLabel = 7,
  kVkListBox = 8,
  kVkMainWindow = 9,
  kVkMatrix = 10,
  kVkMenuBar = 11,
  kVkMenuButton = 12,
  kVkMListBox = 13,
  kVkOptionButton = 14,
  kVkOptionMenu = 15,
  kVkPFListBox = 16,
  kVkPullDown = 17,
  kVkPushButton = 18,
  kVkRadioBox = 19,
  kVkRadioButton = 20,
  kVkRoot = 21,
  kVkSelection = 22,
  kVkSeparator = 23,
  kVkOmbraDbs = 24,
  kVkOmbraJnl = 25,
  kVkSlider = 26,
  kVkTextEdit = 27,
  kVkToggleButton = 28,
  kVkToolBar = 29,
};

// VkAttribute: the positions of the attribute names in alphabetical order
// ("List" before "Line"). 27, 44, 53 and 54 have no name in the language.
enum VkAttribute : int {
  kVkAttrAccel = 0,
  kVkAttrAction = 1,
  kVkAttrActTxt = 2,
  kVkAttrAppDef = 3,
  kVkAttrBitmap = 4,
  kVkAttrBounds = 5,
  kVkAttrCbkAcc = 6,
  kVkAttrCbkEch = 7,
  kVkAttrCbkFil = 8,
  kVkAttrCbkHlp = 9,
  kVkAttrCbkPck = 10,
  kVkAttrCbkUpd = 11,
  kVkAttrDefault = 12,
  kVkAttrDelete = 13,
  kVkAttrExit = 14,
  kVkAttrFilter = 15,
  kVkAttrGraphics = 16,
  kVkAttrHeight = 17,
  kVkAttrHelpKey = 18,
  kVkAttrIdent = 19,
  kVkAttrIfAppState = 20,
  kVkAttrIfFlag = 21,
  kVkAttrIfState = 22,
  kVkAttrInit = 23,
  kVkAttrInterrupt = 24,
  kVkAttrJnlNewline = 25,
  kVkAttrJnlReplace = 26,
  kVkAttrJump = 27,  // jump target (an item)
  kVkAttrLastAsDef = 28,
  kVkAttrLength = 29,
  kVkAttrList = 30,
  kVkAttrLine = 31,
  kVkAttrLoop = 32,
  kVkAttrNoLabel = 33,
  kVkAttrNoLog = 34,
  kVkAttrNotFromList = 35,
  kVkAttrObsolete = 36,
  kVkAttrPosGlob = 37,
  kVkAttrPosInp = 38,
  kVkAttrPosLab = 39,
  kVkAttrPrompt = 40,
  kVkAttrReturn = 41,
  kVkAttrSelect = 42,
  kVkAttrSetState = 43,
  kVkAttrChoice = 44,  // chosen alternative (an item)
  kVkAttrTip = 45,
  kVkAttrTopLabel = 46,
  kVkAttrTransient = 47,
  kVkAttrTransparent = 48,
  kVkAttrType = 49,
  kVkAttrUpdateList = 50,
  kVkAttrUpperCase = 51,
  kVkAttrValidate = 52,
  kVkAttrValidity = 53,  // -1 valid, 0 hidden, other values disabled
  kVkAttrValue = 54,     // the value as text
  kVkAttrWidth = 55,
};
constexpr int kVkAttrCount = 56;

// Kinds of an attribute value (VkAttrValue::kind). 0 to 6 are the kinds
// the language writes; 7 is what the Type attribute becomes for anything but
// a Filename field: an array of ten value types.
enum VkAttrKind : int {
  kVkValText = 0,
  kVkValList = 1,
  kVkValInteger = 2,
  kVkValPair = 3,
  kVkValItem = 4,
  kVkValBounds = 5,
  kVkValName = 6,
  kVkValValueTypes = 7,
};

// One bound record of a numeric field (a Matrix has one per column).
enum VkBoundKind : int {
  kVkBoundNone = 0,
  kVkBoundGreater = 1,  // low: greater than
  kVkBoundAtLeast = 2,  // low: at least
  kVkBoundLess = 3,     // high: less than
  kVkBoundAtMost = 4,   // high: at most
};
struct VkBound {
  int lowKind = kVkBoundNone;
  int highKind = kVkBoundNone;
  double low = 0;
  double high = 0;
};

// "AttDialogBox" ... "ToolBar" for 0 to 29, "??????" for any other code.
std::string_view VkItemTypeName(int type);
// "Integer" ... "Text" for 1 to 7, "??????" for any other code.
std::string_view VkValueTypeName(int valueType);
// The name of an attribute as messages of the language show it: "NoLog" for
// 34; "??????" for HelpKey, Interrupt, UpperCase, 27, 44, 53, 54 and codes
// outside 0 to 55.
std::string_view vkAttrMessageName(int code);
// The keyword of an attribute as written ("Nolog" for 34); the unnamed codes
// read "Jump", "Choice", "validity", "value".
std::string_view vkAttrKeyword(int code);

// How an attribute's value is written in the language: the kind of value the
// attribute takes; switches (written without a value) are kVkValInteger with
// vkAttrIsSwitch true.
int vkAttrWrittenKind(int code);
bool vkAttrIsSwitch(int code);

}  // namespace wr

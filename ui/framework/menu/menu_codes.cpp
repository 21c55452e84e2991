// ui/framework/menu/menu_codes.cpp: names of the item types, value types and
// attributes.
#include "ui/framework/menu/menu_codes.h"

namespace wr {

namespace {

constexpr std::string_view kUnknown = "??????";

constexpr std::array<std::string_view, 30> kItemTypeNames = {
    "AttDialogBox", "DefineList",   "DialogBox", "FinalButtons", "Fixedmenu", "GraphicsType",
    "InputField",   "Label",        "ListBox",   "MainWindow",   "Matrix",    "MenuBar",
    "MenuButton",   "MListBox",     "OptionButton", "OptionMenu", "PFListBox", "PullDown",
    "PushButton",   "RadioBox",     "RadioButton", "Root",       "Selection", "Separator",
    "OmbraDbs",     "OmbraJnl",     "Slider",    "TextEdit",     "ToggleButton", "ToolBar"};

constexpr std::array<std::string_view, 8> kValueTypeNames = {
    kUnknown, "Integer", "Real", "Double", "Name", "Filename", "Dirname", "Text"};

struct AttrInfo {
  std::string_view keyword;
  int kind;     // written kind (kVkVal...)
  bool isSwitch;
};

constexpr AttrInfo kText{"", kVkValText, false};

constexpr std::array<AttrInfo, kVkAttrCount> kAttrs = {{
    {"Accel", kVkValText, false},         {"Action", kVkValList, false},
    {"ActTxt", kVkValText, false},        {"AppDef", kVkValInteger, true},
    {"Bitmap", kVkValList, false},        {"Bounds", kVkValBounds, false},
    {"CbkAcc", kVkValName, false},        {"CbkEch", kVkValName, false},
    {"CbkFil", kVkValName, false},        {"CbkHlp", kVkValName, false},
    {"CbkPck", kVkValName, false},        {"CbkUpd", kVkValName, false},
    {"Default", kVkValList, false},       {"Delete", kVkValInteger, true},
    {"Exit", kVkValInteger, true},        {"Filter", kVkValInteger, true},
    {"Graphics", kVkValInteger, true},    {"Height", kVkValInteger, false},
    {"HelpKey", kVkValList, false},       {"Ident", kVkValList, false},
    {"IfAppState", kVkValList, false},    {"IfFlag", kVkValList, false},
    {"IfState", kVkValList, false},       {"Init", kVkValInteger, true},
    {"Interrupt", kVkValText, false},     {"JnlNewline", kVkValInteger, true},
    {"JnlReplace", kVkValList, false},    {"Jump", kVkValItem, false},
    {"LastAsDef", kVkValInteger, true},   {"Length", kVkValInteger, false},
    {"List", kVkValList, false},          {"Line", kVkValInteger, true},
    {"Loop", kVkValText, false},          {"NoLabel", kVkValInteger, true},
    {"Nolog", kVkValInteger, true},       {"NotFromList", kVkValList, false},
    {"Obsolete", kVkValInteger, true},    {"PosGlob", kVkValPair, false},
    {"PosInp", kVkValPair, false},        {"PosLab", kVkValPair, false},
    {"Prompt", kVkValList, false},        {"Return", kVkValInteger, true},
    {"Select", kVkValInteger, true},      {"SetState", kVkValText, false},
    {"Choice", kVkValItem, false},        {"Tip", kVkValText, false},
    {"TopLabel", kVkValText, false},      {"Transient", kVkValInteger, true},
    {"Transparent", kVkValInteger, true}, {"Type", kVkValList, false},
    {"UpdateList", kVkValList, false},    {"UpperCase", kVkValInteger, true},
    {"Validate", kVkValInteger, true},    {"validity", kVkValInteger, false},
    {"value", kVkValText, false},         {"Width", kVkValInteger, false},
}};

const AttrInfo& attr(int code) {
  return (code >= 0 && code < kVkAttrCount) ? kAttrs[static_cast<std::size_t>(code)] : kText;
}

}  // namespace

std::string_view VkItemTypeName(int type) {
  return (type >= 0 && type < static_cast<int>(kItemTypeNames.size()))
             ? kItemTypeNames[static_cast<std::size_t>(type)]
             : kUnknown;
}

std::string_view VkValueTypeName(int valueType) {
  return (valueType >= 1 && valueType <= 7) ? kValueTypeNames[static_cast<std::size_t>(valueType)]
                                            : kUnknown;
}

std::string_view vkAttrMessageName(int code) {
  switch (code) {
    case kVkAttrHelpKey:
    case kVkAttrInterrupt:
    case kVkAttrUpperCase:
    case kVkAttrJump:
    case kVkAttrChoice:
    case kVkAttrValidity:
    case kVkAttrValue:
      return kUnknown;
    case kVkAttrNoLog:
      return "NoLog";
    default:
      return (code >= 0 && code < kVkAttrCount) ? attr(code).keyword : kUnknown;
  }
}

std::string_view vkAttrKeyword(int code) {
  return (code >= 0 && code < kVkAttrCount) ? attr(code).keyword : kUnknown;
}

int vkAttrWrittenKind(int code) { return attr(code).kind; }

bool vkAttrIsSwitch(int code) { return attr(code).isSwitch; }

}  // namespace wr

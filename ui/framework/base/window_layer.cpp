// ui/framework/base/window_layer.cpp: the installed window layer, the
// interface mode and the headless window layer.
#include "ui/framework/base/window_layer.h"

#include <utility>

namespace wr {
namespace {

// Holds the run's choice of window layer and interface mode, and implements the headless layer
// used while no other is installed. Everything lives in one object behind state(), and
// windowLayer() picks between the installed pointer and the headless member at each call, so a
// reference kept across installWindowLayer may still name the previous layer. Each headless
// operation below turns its arguments into one line, hands it to record(), and then returns a
// fixed value or one of the layer's settable answers.
struct WindowLayerState {
  HeadlessWindowLayer headless;
  WindowLayer* installed = nullptr;  // nullptr: the headless one
  VkInterfaceMode mode = VkInterfaceMode::Window;
  VkControlRead read;
};

// Built on the first call, so code running during static initialisation of another file can use it
// whatever the order.
WindowLayerState& state() {
  static WindowLayerState s;
  return s;
}

// A null text is spelled out, so a record tells it from an empty text, which adds nothing.
std::string shown(VkTextIn t) { return t.null() ? "(none)" : std::string(*t); }

}  // namespace

VkInterfaceMode vkInterfaceMode() { return state().mode; }
void vkSetInterfaceMode(VkInterfaceMode mode) { state().mode = mode; }

WindowLayer& windowLayer() {
  WindowLayerState& s = state();
  return s.installed ? *s.installed : s.headless;
}

VkControlRead& vkControlRead() { return state().read; }

// Only the pointer is kept: the caller keeps ownership, and the interface mode stays as it was.
void installWindowLayer(WindowLayer* layer) { state().installed = layer; }
HeadlessWindowLayer& headlessWindowLayer() { return state().headless; }

void resetWindowLayerForTest() {
  WindowLayerState& s = state();
  // Assigning in place clears the calls and restores the default answers while references from
  // headlessWindowLayer() stay valid.
  s.headless = HeadlessWindowLayer{};
  s.installed = nullptr;
  s.mode = VkInterfaceMode::Window;
  s.read = VkControlRead{};
}

std::string_view vkItemOpName(VkItemOp op) {
  switch (op) {
    case VkItemOp::ReadControl: return "ReadControl";
    case VkItemOp::ShowValue: return "ShowValue";
    case VkItemOp::RefreshList: return "RefreshList";
    case VkItemOp::Create: return "Create";
    case VkItemOp::Update: return "Update";
    case VkItemOp::Hide: return "Hide";
  }
  // Reached only by a value outside the enumerators; without a default label a compiler can warn
  // when a new operation lacks a name.
  return "?";
}

void HeadlessWindowLayer::record(std::string call) {
  // The older half goes once twice the kept calls are held: each call costs
  // a constant on average.
  if (calls.size() >= 2 * kKeptCalls) {
    // At 20000 held calls the first 10000 go and the new one makes 10001, so an index into calls
    // does not stay with its call.
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(calls.size() - kKeptCalls));
  }
  calls.push_back(std::move(call));
}

void HeadlessWindowLayer::WiItemOp(VkItemOp op, VkMenuItem* /*item*/, VkTextIn label) {
  record("WiItem " + std::string(vkItemOpName(op)) + " " + shown(label));
}

void HeadlessWindowLayer::WiTextSetInstance(std::intptr_t instance) {
  record("WiTextSetInstance " + std::to_string(instance));
}

// The count is recorded as passed, not taken from the vector's size.
void HeadlessWindowLayer::WiStart(int count, std::span<const VkText> vector) {
  std::string c = "WiStart " + std::to_string(count);
  for (const VkText& v : vector) c += " " + shown(v);
  record(c);
}

void HeadlessWindowLayer::WiMainLoop() { record("WiMainLoop"); }
void HeadlessWindowLayer::WiShutdown() { record("WiShutdown"); }
void HeadlessWindowLayer::WiSetTitle(VkTextIn text) { record("WiSetTitle " + shown(text)); }
void HeadlessWindowLayer::WiLayout() { record("WiLayout"); }

void HeadlessWindowLayer::WiRunCommand(int flag, VkTextIn line) {
  record("WiRunCommand " + std::to_string(flag) + " " + shown(line));
}

void HeadlessWindowLayer::WiBusyCursor() { record("WiBusyCursor"); }
void HeadlessWindowLayer::WiArrowCursor() { record("WiArrowCursor"); }
void HeadlessWindowLayer::WiPopDialog(VkMenuItem* /*item*/) { record("WiPopDialog"); }
void HeadlessWindowLayer::WiSelectPrinter() { record("WiSelectPrinter"); }
void HeadlessWindowLayer::WiShowMainWindow() { record("WiShowMainWindow"); }

void HeadlessWindowLayer::WiMsgInit(VkTextIn title, int mode) {
  record("WiMsgInit " + shown(title) + " " + std::to_string(mode));
}

int HeadlessWindowLayer::WiMsgBox(int kind, VkMsgItem owner, std::string_view text) {
  // Any non-null owner counts, kVkNoOwnerWindow included: kind 101 then gives "WiMsgBox 101 owner
  // " and the text.
  record("WiMsgBox " + std::to_string(kind) + (owner ? " owner " : " ") + std::string(text));
  return msgBoxAnswer;
}

void HeadlessWindowLayer::WiMsgDlgShow(VkTextIn text) { record("WiMsgDlgShow " + shown(text)); }
void HeadlessWindowLayer::WiMsgDlgHide() { record("WiMsgDlgHide"); }

int HeadlessWindowLayer::WiMsgDlgPoll() {
  record("WiMsgDlgPoll");
  return dlgPollAnswer;
}

int HeadlessWindowLayer::WiPrintWinOpen(VkTextIn title, int flag) {
  record("WiPrintWinOpen " + shown(title) + " " + std::to_string(flag));
  return 1;
}

int HeadlessWindowLayer::WiPrintWinLine(std::string_view line) {
  record("WiPrintWinLine " + std::string(line));
  return printLineAnswer;
}

int HeadlessWindowLayer::WiMessageBox(std::string_view text, std::string_view caption, int icon) {
  record("WiMessageBox " + std::to_string(icon) + " [" + std::string(caption) + "] " + std::string(text));
  return 0;
}

void HeadlessWindowLayer::WiBeep(int hertz, int milliseconds) {
  record("WiBeep " + std::to_string(hertz) + " " + std::to_string(milliseconds));
}

int HeadlessWindowLayer::WiPrintWinReset() {
  record("WiPrintWinReset");
  return 1;
}

}  // namespace wr

// graphics/kernel/capture_driver.cpp: the recording driver for tests.
#include "graphics/kernel/capture_driver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace wr {

namespace {

// The live capture drivers by device type.
std::array<CaptureDriver*, kDeviceTypeCount + 1>& live() {
  // Indexed by the device type itself, so entry 0 stays unused. As a local static it is ready even
  // for a driver built during static initialisation.
  static std::array<CaptureDriver*, kDeviceTypeCount + 1> drivers{};
  return drivers;
}

// An exhausted queue answers 0, so a test lists just the answers that matter.
int takeFront(std::vector<int>& queue) {
  if (queue.empty()) return 0;
  const int v = queue.front();
  queue.erase(queue.begin());
  return v;
}

}  // namespace

// The word carries the bit pattern of the float, so it is reinterpreted and not converted.
float CapturedCall::realArg(int i) const { return std::bit_cast<float>(words[static_cast<std::size_t>(i)]); }

std::string CapturedCall::text() const {
  std::string s;
  const int n = argument();
  for (int i = 0; i < n; ++i) {
    // Two characters to a word, the high byte first, after the command word: 3 characters take
    // both halves of words[1] and the high half of words[2].
    const int w = words[static_cast<std::size_t>(1 + i / 2)];
    s += static_cast<char>((w >> (i % 2 == 0 ? 8 : 0)) & 255);
  }
  return s;
}

CaptureDriver::CaptureDriver(int deviceType, std::string_view name) : name_(name) {
  entry_.name = name_;
  entry_.deviceType = deviceType;
  entry_.start = onStart;
  entry_.command = onCommand;
  entry_.end = onEnd;
  entry_.control = onControlCall;
  // A type outside the range leaves the object unregistered. Registration goes by the address of
  // entry_, which is why the class cannot be copied.
  if (deviceType >= 1 && deviceType <= kDeviceTypeCount) {
    live()[static_cast<std::size_t>(deviceType)] = this;
    registerDriver(entry_);
  }
}

CaptureDriver::~CaptureDriver() {
  const int t = entry_.deviceType;
  // A later driver for the same type may have taken the place; the older one then leaves both the
  // slot and the registration alone.
  if (t >= 1 && t <= kDeviceTypeCount && live()[static_cast<std::size_t>(t)] == this) {
    live()[static_cast<std::size_t>(t)] = nullptr;
    if (driverOf(t) == &entry_) unregisterDriver(t);
  }
}

// The callbacks are static and get just the entry, so the device type leads back to the object,
// which must still be live.
CaptureDriver* CaptureDriver::of(const GraphicsDriver& self) {
  return live()[static_cast<std::size_t>(self.deviceType)];
}

void CaptureDriver::onStart(const GraphicsDriver& self, DrvBuf&, DevCtl&) {
  of(self)->calls_.push_back(CapturedCall{drvop::kStart, 0, {}, {}});
}

void CaptureDriver::onEnd(const GraphicsDriver& self, DrvBuf&, DevCtl&) {
  of(self)->calls_.push_back(CapturedCall{drvop::kEnd, 0, {}, {}});
}

void CaptureDriver::onCommand(const GraphicsDriver& self, DrvBuf& buffer, DevCtl&) {
  CaptureDriver* d = of(self);
  CapturedCall call{drvop::kCommand, 0, {}, {}};
  const int n = std::clamp(buffer.count(), 0, DrvBuf::kWords);
  // Word 1 of the buffer is the command word and becomes words[0]. The clamp keeps a wrong count
  // from reaching past the buffer.
  call.words.assign(buffer.word.begin() + 1, buffer.word.begin() + 1 + n);
  d->calls_.push_back(std::move(call));
  // The probe of INQDRV sends command 0: it uses up no prepared status, and the word stays 0,
  // which INQDRV takes as a driver being present.
  if (buffer.command() != 0) buffer.status = takeFront(d->commandStatuses);
}

void CaptureDriver::onControlCall(const GraphicsDriver& self, DrvBuf& buffer, DevCtl& control) {
  CaptureDriver* d = of(self);
  CapturedCall call{drvop::kControl, control.control(), {}, {}};
  // Taken before the answers below overwrite the same parameters.
  for (int k = 1; k <= 16; ++k) call.params.push_back(control.p(k));
  d->calls_.push_back(std::move(call));
  // Here the codes are 64 lower than in CapturedCall::function: status, 67 in a trace, is 3.
  switch (control.function()) {
    case ctl::kOpen - 64:
      control.p(4) = d->kind;
      control.p(5) = d->reply2;
      control.p(6) = d->caps;
      break;
    case ctl::kDescribe - 64: {
      // p1 and p3 hold the numbers wanted, as G1DDSC sends them.
      const int ni = std::min(control.p(1), static_cast<int>(d->describeInts.size()));
      for (int i = 0; i < ni; ++i) buffer.word[static_cast<std::size_t>(i + 1)] = d->describeInts[static_cast<std::size_t>(i)];
      const int nr = std::min(control.p(3), static_cast<int>(d->describeReals.size()));
      for (int k = 0; k < nr; ++k) buffer.setAnswerReal(k + 1, d->describeReals[static_cast<std::size_t>(k)]);
      break;
    }
    case ctl::kStatus - 64:
      control.p(1) = takeFront(d->statusAnswers);
      break;
    default:
      break;
  }
  // Comes last so that a test can replace the standard answers.
  if (d->onControl) d->onControl(buffer, control);
}

std::vector<CapturedCall> CaptureDriver::commands() const {
  std::vector<CapturedCall> r;
  for (const CapturedCall& c : calls_) {
    if (c.opcode == drvop::kCommand) r.push_back(c);
  }
  return r;
}

std::vector<int> CaptureDriver::commandWords() const {
  std::vector<int> r;
  for (const CapturedCall& c : calls_) {
    if (c.opcode == drvop::kCommand) r.push_back(c.command());
  }
  return r;
}

std::vector<std::string> CaptureDriver::trace() const {
  std::vector<std::string> r;
  for (const CapturedCall& c : calls_) {
    switch (c.opcode) {
      case drvop::kStart: r.emplace_back("start"); break;
      case drvop::kEnd: r.emplace_back("end"); break;
      case drvop::kCommand: r.push_back("cmd " + std::to_string(c.command())); break;
      default: r.push_back("ctl " + std::to_string(c.function())); break;
    }
  }
  return r;
}

}  // namespace wr

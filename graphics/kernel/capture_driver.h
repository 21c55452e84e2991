// graphics/kernel/capture_driver.h: a driver that records everything the
// kernel hands it (opcodes, control functions with their parameters, every
// command in the driver buffer with its arguments) and answers as it is
// told, so that tests see what reaches a device without any file format.
//
// A CaptureDriver installs itself for one device type while it lives and
// puts the type's default entry back when it goes. Several may live at
// once, for different device types.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/kernel/driver.h"

namespace wr {

// One call of the driver.
struct CapturedCall {
  int opcode = 0;
  int control = 0;          // opcode 4: the control word
  std::vector<int> params;  // opcode 4: p1 to p16 as sent
  std::vector<int> words;   // opcode 2: DRVBUF words 1 .. count as sent

  int command() const { return words.empty() ? 0 : words[0]; }
  int cls() const { return picClass(command()); }
  int type() const { return picType(command()); }
  int argument() const { return picArgument(command()); }
  // Argument word i (1-based: DRVBUF word i + 1) as an integer or a real.
  int intArg(int i) const { return words[static_cast<std::size_t>(i)]; }
  float realArg(int i) const;
  // The character codes of a text command.
  std::string text() const;
  int function() const { return control & 127; }  // opcode 4: the function code
};

class CaptureDriver {
 public:
  explicit CaptureDriver(int deviceType, std::string_view name = "CAPTURE");
  ~CaptureDriver();
  CaptureDriver(const CaptureDriver&) = delete;
  CaptureDriver& operator=(const CaptureDriver&) = delete;

  // Answers. Open: p4 kind, p5 second reply word, p6 capability bits.
  int kind = 0;
  int reply2 = 0;
  int caps = 1;
  // Status answers to the status function (67), taken in order; 0 after.
  std::vector<int> statusAnswers;
  // The driver-buffer status answered to the next commands, in order; 0 after.
  std::vector<int> commandStatuses;
  // Describe: the integers from word 1 and the reals of the real view (as
  // many as asked for; the kernel's presets stay for the rest).
  std::vector<int> describeInts;
  std::vector<float> describeReals;
  // Called for every control function after it is recorded (for example to
  // answer the text measure); may change the blocks.
  std::function<void(DrvBuf&, DevCtl&)> onControl;

  const std::vector<CapturedCall>& calls() const { return calls_; }
  // The commands only (opcode 2), in order.
  std::vector<CapturedCall> commands() const;
  // Their command words.
  std::vector<int> commandWords() const;
  // Every call as a short word: "start", "end", "cmd <command word>",
  // "ctl <function code>".
  std::vector<std::string> trace() const;
  void clear() { calls_.clear(); }

 private:
  static void onStart(const GraphicsDriver& self, DrvBuf& buffer, DevCtl& control);
  static void onCommand(const GraphicsDriver& self, DrvBuf& buffer, DevCtl& control);
  static void onEnd(const GraphicsDriver& self, DrvBuf& buffer, DevCtl& control);
  static void onControlCall(const GraphicsDriver& self, DrvBuf& buffer, DevCtl& control);
  static CaptureDriver* of(const GraphicsDriver& self);

  std::string name_;
  GraphicsDriver entry_;
  std::vector<CapturedCall> calls_;
};

}  // namespace wr

// ui/framework/linemode/process_talk.cpp: process records, headers and
// transfers, the debug log, and the command read.
#include "ui/framework/linemode/process_talk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>

#include "common/messag.h"
#include "common/msgstw.h"
#include "platform/os_system.h"
#include "platform/record_io.h"
#include "platform/text_stream.h"
#include "ui/framework/base/text_files.h"

namespace wr {


namespace {

constexpr std::size_t kCommandLength = 999;

// A text whose storage is cleared before it is released or replaced.
class Secret {
 public:
  ~Secret() { clear(); }
  void set(std::string_view s) {
    clear();
    value_ = s;
  }
  void clear() {
    volatile char* p = value_.data();
    for (std::size_t i = 0; i < value_.size(); ++i) p[i] = '\0';
    value_.clear();
  }

 private:
  std::string value_;
};

struct Process {
  std::string name;
  VkText program, node, parentNode, user, modelPrefix, modelName, modelStatus, commandInput, debugFile;
  Secret password;
  std::vector<std::string> arguments;
  int netAddress = 0, attentionIdent = 0, processIdent = 0, callIdent = 0;
  bool open = false;
  TextStream debug;
};

class NoTransport final : public PrTlkTransport {
 public:
  bool connect(std::string_view, int&) override { return true; }
  int send(int, const void*, int) override { return 0; }
  int receive(int, void*, int) override { return 0; }
  bool close(int) override { return true; }
};

struct ProcessTalk {
  std::list<Process> records;  // stable addresses
  Process* selected = nullptr;
  PrTlkTransport* transport = nullptr;
};

ProcessTalk& pt() {
  static ProcessTalk p;
  return p;
}

PrTlkTransport& transport() {
  static NoTransport none;
  return pt().transport ? *pt().transport : none;
}

void fail(std::string_view op, int code, const std::string& line) {
  MSGPUT(line);
  MSGSTS("DATABUF PROCESS", op, code, 2);
  MSGSTU(9);
}

std::string fmt(const char* f, std::string_view a) {
  std::string s(f);
  const std::size_t at = s.find("%s");
  if (at != std::string::npos) s.replace(at, 2, a);
  return s;
}

// The attribute the name abbreviates (an exact name wins); -1 for none.
int attributeIndex(std::string_view name, std::span<const std::string_view> names) {
  int found = -1, matches = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int m = VkStrAbbrevMatch(names[i], name);
    if (m == -1) return static_cast<int>(i);
    if (m > 0) {
      found = static_cast<int>(i);
      ++matches;
    }
  }
  return matches == 1 ? found : -1;
}

constexpr std::string_view kTextNames[] = {"PROGRAM",      "NODE",       "PARENT-NODE",  "USER",
                                           "PASSWORD",     "MODEL-PREFIX", "MODEL-NAME", "MODEL-STATUS",
                                           "COMMAND-INPUT-FILE", "DEBUG-FILE", "ARG-ADD", "ARG-DELETE"};
constexpr std::string_view kIntNames[] = {"NET-ADDRESS", "ATTENTION-IDENT", "PROCESS-IDENT", "CALL-IDENT"};

int* intAttribute(Process& p, int index) {
  int* slots[] = {&p.netAddress, &p.attentionIdent, &p.processIdent, &p.callIdent};
  return slots[index];
}

void log(Process& p, const std::string& line) {
  if (p.debug.isOpen()) {
    (void)p.debug.write(line + "\n");
    (void)p.debug.flush();
  }
}

void logHeader(Process& p, bool sending, const PrTlkHeader& h) {
  if (!p.debug.isOpen()) return;
  char b[160];
  const std::string key(h.key.data(), strnlen(h.key.data(), h.key.size()));
  std::snprintf(b, sizeof b, "%10lld %s", static_cast<long long>(osNowSeconds()),
                sending ? "Sending:  " : "Received: ");
  std::string line = b;
  std::snprintf(b, sizeof b, "%8d with %8d values and ", h.type, h.count);
  line += b;
  line += key.empty() ? std::string("no key") : "key \"" + key + "\"";
  log(p, line);
}

PrTlkHeader makeHeader(int type, int count, std::string_view key) {
  PrTlkHeader h;
  h.type = type;
  h.count = count;
  const std::size_t n = std::min<std::size_t>(key.size(), 31);
  std::copy_n(key.data(), n, h.key.data());
  return h;
}

bool sendBytes(Process& p, const void* data, int bytes) {
  return transport().send(p.callIdent, data, bytes) == bytes;
}

bool receiveBytes(Process& p, void* data, int bytes) {
  return transport().receive(p.callIdent, data, bytes) == bytes;
}

bool receiveHeader(Process& p, PrTlkHeader& h) {
  if (!receiveBytes(p, &h, sizeof h)) return false;
  logHeader(p, false, h);
  return true;
}

// A header sent and its acknowledgement (type 0 with the count expected).
bool sendHeader(Process& p, const PrTlkHeader& h, int expected) {
  if (!sendBytes(p, &h, sizeof h)) return false;
  logHeader(p, true, h);
  PrTlkHeader ack;
  return receiveHeader(p, ack) && ack.type == 0 && ack.count == expected;
}

bool acknowledge(Process& p, int count) {
  const PrTlkHeader ack = makeHeader(0, count, "");
  if (!sendBytes(p, &ack, sizeof ack)) return false;
  logHeader(p, true, ack);
  return true;
}

bool sendText(Process& p, const VkText& t) {
  const std::string s = t.value_or("");
  const int bytes = static_cast<int>(s.size()) + 1;
  return sendHeader(p, makeHeader(kPrTlkText, bytes, ""), 0) && sendBytes(p, s.c_str(), bytes) &&
         [&] {
           PrTlkHeader ack;
           return receiveHeader(p, ack) && ack.type == 0 && ack.count == bytes;
         }();
}

bool receiveText(Process& p, VkText& out) {
  PrTlkHeader h;
  if (!receiveHeader(p, h) || h.type != kPrTlkText || h.count < 1 || !acknowledge(p, 0)) return false;
  std::string s(static_cast<std::size_t>(h.count), '\0');
  if (!receiveBytes(p, s.data(), h.count) || !acknowledge(p, h.count)) return false;
  s.resize(std::strlen(s.c_str()));
  out = s;
  return true;
}

// The selected record and the index of the attribute named (index); none,
// reported, with the failure's code in index: -11 no name or no such
// attribute, -4 no process selected.
Process* attributeOf(std::string_view op, VkTextIn attribute, std::span<const std::string_view> names,
                     const char* noProcess, const char* noAttribute, int& index) {
  index = -11;
  if (attribute.null()) {
    fail(op, -11, "Illegal attribute type: NULL");
    return nullptr;
  }
  Process* p = pt().selected;
  if (!p) {
    index = -4;
    fail(op, -4, fmt(noProcess, *attribute) + ", no process is selected");
    return nullptr;
  }
  index = attributeIndex(*attribute, names);
  if (index < 0) {
    index = -11;
    fail(op, -11, fmt(noAttribute, *attribute));
    return nullptr;
  }
  return p;
}

bool connected(const Process* p) { return p && p->open && p->callIdent > 0; }

void releaseDebug(Process& p) {
  p.debug.close();
  p.debugFile.reset();
}

}  // namespace

void installProcessTalkTransport(PrTlkTransport* t) { pt().transport = t; }

int PrTlkSet(VkTextIn name) {
  ProcessTalk& s = pt();
  const std::string n(name.null() ? "" : *name);
  auto it = std::find_if(s.records.begin(), s.records.end(),
                         [&](const Process& p) { return VkStrEqualIC(p.name, n) == 1; });
  if (it == s.records.end()) {
    s.records.emplace_back();
    s.records.back().name = n;
    it = std::prev(s.records.end());
  }
  s.selected = &*it;
  BfSelect(it->name);
  return 0;
}

int PrTlkSetText(VkTextIn attribute, VkTextIn text) {
  int k = 0;
  Process* p = attributeOf("PrTlkSetText", attribute, kTextNames, "Cannot set text attribute: %s",
                           "There is no text attribute named: %s", k);
  if (!p) return k;
  const std::string value = VkStrTrim(text).value_or("");
  VkText* slots[] = {&p->program, &p->node, &p->parentNode, &p->user, nullptr, &p->modelPrefix,
                     &p->modelName, &p->modelStatus, &p->commandInput};
  switch (k) {
    case 0:
      p->program = value;
      if (p->arguments.empty()) p->arguments.emplace_back();
      p->arguments[0] = value;
      break;
    case 4:
      p->password.set(value);
      break;
    case 9:
      releaseDebug(*p);
      if (!value.empty() && p->debug.open(value, false)) p->debugFile = value;
      break;
    case 10:
      if (p->arguments.empty()) p->arguments.emplace_back();
      p->arguments.push_back(value);
      break;
    case 11: {
      auto it = std::find(p->arguments.begin() + (p->arguments.empty() ? 0 : 1), p->arguments.end(), value);
      if (it != p->arguments.end()) p->arguments.erase(it);
      break;
    }
    default:
      *slots[k] = value;
      break;
  }
  return 0;
}

int PrTlkSetInt(VkTextIn attribute, int value) {
  int k = 0;
  Process* p = attributeOf("PrTlkSetInt", attribute, kIntNames, "Cannot set integer attribute: %s",
                           "There is no integer attribute named: %s", k);
  if (!p) return k;
  *intAttribute(*p, k) = value;
  return 0;
}

int PrTlkGetInt(VkTextIn attribute, int& value) {
  value = 0;
  int k = 0;
  Process* p = attributeOf("PrTlkGetInt", attribute, kIntNames, "Cannot get integer attribute: %s",
                           "There is no integer attribute named: %s", k);
  if (!p) return k;
  value = *intAttribute(*p, k);
  return 0;
}

int PrTlkOpen() {
  Process* p = pt().selected;
  if (!p) return -4;
  if (p->netAddress > 0) {
    int ident = 0;
    if (transport().connect(p->parentNode.value_or(""), ident)) p->callIdent = ident;
  }
  if (p->callIdent > 0) p->open = true;
  return 0;
}

int PrTlkClose() {
  Process* p = pt().selected;
  if (!p) {
    fail("PrTlkClose", -3, "Cannot close process, no process is selected");
    return -3;
  }
  if (!p->open) {
    fail("PrTlkClose", -3, fmt("Cannot close %s, process is not open", p->name));
    return -3;
  }
  int status = 0;
  for (int* id : {&p->callIdent, &p->attentionIdent, &p->processIdent}) {
    if (*id > 0 && !transport().close(*id)) status = -8;
    *id = 0;
  }
  p->open = false;
  if (status != 0) {
    fail("PrTlkClose", -8, "Cannot close " + p->name + ", connection to " + p->parentNode.value_or("") +
                               " will not close");
  }
  return status;
}

int PrTlkDelete(VkTextIn name) {
  ProcessTalk& s = pt();
  const std::string n(name.null() ? "" : *name);
  auto it = std::find_if(s.records.begin(), s.records.end(),
                         [&](const Process& p) { return VkStrEqualIC(p.name, n) == 1; });
  if (it == s.records.end()) {
    fail("PrTlkDelete", -1, fmt("Cannot delete process %s, it does not exist", n));
    return -1;
  }
  if (it->open) {
    fail("PrTlkDelete", -2, fmt("Cannot delete process %s, it has an open connection", n));
    return -2;
  }
  if (s.selected == &*it) s.selected = nullptr;
  s.records.erase(it);
  return 0;
}

bool prTlkConnected() { return connected(pt().selected); }

int PrBufSendData(const BfEntry& e) {
  Process* p = pt().selected;
  if (!connected(p)) return -9;
  bool ok = sendHeader(*p, makeHeader(100 + e.type, e.count, e.key), 0);
  char b[96];
  std::snprintf(b, sizeof b, "%8d values of type %s", e.count, std::string(bfTypeName(e.type)).c_str());
  log(*p, b);
  if (ok && (e.type == kBfInt || e.type == kBfIvc)) {
    ok = sendBytes(*p, e.ints.data(), static_cast<int>(e.ints.size() * 4));
  } else if (ok && (e.type == kBfRea || e.type == kBfRvc)) {
    ok = sendBytes(*p, e.reals.data(), static_cast<int>(e.reals.size() * 4));
  } else if (ok && (e.type == kBfDbl || e.type == kBfDvc)) {
    ok = sendBytes(*p, e.doubles.data(), static_cast<int>(e.doubles.size() * 8));
  } else if (ok) {
    for (const VkText& t : e.texts) ok = ok && sendText(*p, t);
  }
  if (!ok) {
    fail("PrBufSendData", -9, "Failed to send " + std::string(bfTypeName(e.type)) + " data with key: " + e.key +
                                  " to " + p->name);
    return -9;
  }
  return 0;
}

int PrBufReceiveData(const PrTlkHeader& h) {
  Process* p = pt().selected;
  if (!connected(p)) return -10;
  const int type = h.type - 100;
  const std::string key(h.key.data(), strnlen(h.key.data(), h.key.size()));
  const std::size_t n = static_cast<std::size_t>(std::max(h.count, 0));
  bool ok = acknowledge(*p, 0);
  if (ok && (type == kBfInt || type == kBfIvc)) {
    std::vector<int> v(n);
    ok = receiveBytes(*p, v.data(), static_cast<int>(n * 4));
    if (ok) type == kBfInt && n == 1 ? BfPutInt(key, v[0]) : BfPutIvc(key, v);
  } else if (ok && (type == kBfRea || type == kBfRvc)) {
    std::vector<float> v(n);
    ok = receiveBytes(*p, v.data(), static_cast<int>(n * 4));
    if (ok) type == kBfRea && n == 1 ? BfPutRea(key, v[0]) : BfPutRvc(key, v);
  } else if (ok && (type == kBfDbl || type == kBfDvc)) {
    std::vector<double> v(n);
    ok = receiveBytes(*p, v.data(), static_cast<int>(n * 8));
    if (ok) type == kBfDbl && n == 1 ? BfPutDbl(key, v[0]) : BfPutDvc(key, v);
  } else if (ok && (type == kBfTxt || type == kBfTvc)) {
    VkTextVec texts(n);
    for (VkText& t : texts) ok = ok && receiveText(*p, t);
    if (ok) type == kBfTxt && n == 1 ? BfPutTxt(key, texts[0]) : BfPutTvc(key, texts);
  } else {
    ok = false;
  }
  if (!ok) {
    fail("PrBufReceiveData", -10, "Failed to receive " + std::string(bfTypeName(type)) + " data with key: " + key +
                                      " to " + p->name);
    return -10;
  }
  return 0;
}

int PrTlkSendEvent(int event, bool withBuffer) {
  Process* p = pt().selected;
  if (!p) {
    fail("PrTlkSendEvent", -9, "Cannot send event: " + std::to_string(event) + ", no process is selected");
    return 0;
  }
  log(*p, "PrTlkSendEvent start");
  if (!connected(p)) {
    if (withBuffer) BfBufDump(nullptr, 0);
    log(*p, "PrTlkSendEvent exit, process not opened");
    return 0;
  }
  bool ok = true;
  if (withBuffer) {
    for (const BfEntry& e : bfCurrent().entries) ok = ok && PrBufSendData(e) == 0;
  }
  ok = ok && sendHeader(*p, makeHeader(event, 0, ""), 0);
  if (!ok) {
    fail("PrTlkSendEvent", -9, "Failed to send event: " + std::to_string(event) + " to " + p->name);
    return 0;
  }
  log(*p, "PrTlkSendEvent exit");
  return 1;
}

int PrTlkReceiveEvent(int event) {
  Process* p = pt().selected;
  if (!p) return kPrTlkAny;
  log(*p, "PrTlkReceiveEvent start");
  if (!connected(p)) {
    log(*p, "PrTlkReceiveEvent exit, process not opened");
    return kPrTlkAny;
  }
  for (;;) {
    PrTlkHeader h;
    if (!receiveHeader(*p, h)) break;
    if (h.type > 100 && h.type < kPrTlkText) {
      if (PrBufReceiveData(h) != 0) break;
      continue;
    }
    if (!acknowledge(*p, 0)) break;
    if (event == kPrTlkAny || h.type == event) {
      log(*p, "PrTlkReceiveEvent exit");
      return h.type;
    }
  }
  fail("PrTlkReceiveEvent", -10, "Failed to receive event from " + p->name);
  return kPrTlkAny;
}

VkText PrTlkReceiveCommand(VkTextIn prompt) {
  Process* p = pt().selected;
  if (p) log(*p, "PrTlkReceiveCommand start");
  if (!connected(p)) {
    if (!prompt.null()) vkWriteStdout(*prompt);
    std::string line;
    if (rio::readLine(5, line) != 0) return std::string();
    if (line.size() > kCommandLength) line.resize(kCommandLength);
    if (p) log(*p, "PrTlkReceiveCommand cmd: " + line);
    return line + "\n";
  }
  if (PrTlkReceiveEvent(kPrTlkCommand) != kPrTlkCommand) {
    fail("PrTlkReceiveCommand", -10, "Failed to receive command text from " + p->name);
    return std::string();
  }
  VkText text = BfGetTxt("Commandtext");
  log(*p, "PrTlkReceiveCommand cmd: " + text.value_or(""));
  return text ? text : std::string();
}

VkText prTlkDebugFile() { return pt().selected ? pt().selected->debugFile : VkText(); }

std::vector<std::string> prTlkArguments() {
  return pt().selected ? pt().selected->arguments : std::vector<std::string>{};
}

void resetProcessTalkForTest() {
  pt().records.clear();
  pt().selected = nullptr;
  pt().transport = nullptr;
}

}  // namespace wr

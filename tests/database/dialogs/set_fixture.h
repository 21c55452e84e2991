// tests/database/dialogs/set_fixture.h: a new database set up as the session
// start does it (default settings, the Set pages offered, the print
// destinations "FILE", "SCREEN" and "CSVFILE" with "SCREEN" current), the
// framework's buffer filled as the framework fills a dialog's fields, and
// the tables of cases the page tests are written in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ai_services.h"
#include "database/dalib_fixture.h"
#include "database/dialogs/dabridge.h"
#include "database/dialogs/dacset.h"
#include "common/msgstw.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/data_buffer.h"
#include "print/destinations.h"
#include "print/page.h"

namespace wr::test {

// A value of a field or a setting: integer, real, double, text, a field
// that holds only its undefined marker, or no field at all.
struct Value {
  char type = 'U';
  int i = 0;
  float r = 0;
  double d = 0;
  std::string t;
  bool operator==(const Value&) const = default;
};
inline Value I(int v) { return {'I', v, 0, 0, ""}; }
inline Value R(float v) { return {'R', 0, v, 0, ""}; }
inline Value D(double v) { return {'D', 0, 0, v, ""}; }
inline Value T(std::string v) { return {'T', 0, 0, 0, std::move(v)}; }
inline Value U() { return {}; }
inline Value None() { return {'-', 0, 0, 0, ""}; }

inline std::ostream& operator<<(std::ostream& o, const Value& v) {
  switch (v.type) {
    case 'I': return o << "I(" << v.i << ")";
    case 'R': return o << "R(" << v.r << ")";
    case 'D': return o << "D(" << v.d << ")";
    case 'T': return o << "T(\"" << v.t << "\")";
    case '-': return o << "None()";
    default: return o << "U()";
  }
}

// Idents or keys with their values, in order.
using Values = std::vector<std::pair<std::string, Value>>;

// The session start's validity settings of the Set pages (-1: offered).
inline constexpr std::string_view kOfferedPages[] = {
    "VLD SET CMPNAM", "VLD SET DISPLAY", "VLD SET DRAWING", "VLD SET GRAPH",
    "VLD SET GRA LIN", "VLD SET GRA X",   "VLD SET GRA Y",   "VLD SET GRA Z",
    "VLD SET PLOT",   "VLD SET PRINT",   "VLD SET TITLE"};

class SetCommandTest : public SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    newDatabase();
    defaults();
    printDestinations();
  }
  void resetModules() override {
    SettingsStoreTest::resetModules();
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetMsgstwForTest();
    resetDabridgeForTest();
    resetSetCommandForTest();
    resetPageLayerForTest();
    resetDururuForTest();
  }

  // What the session start does for a new database after the store is set
  // up: the default settings, and the Set pages offered.
  static void defaults() {
    int st = 0;
    DAINCD("/data/run/", "MODEL", "WAVEREST", "1.0-00", "31-DEC-2026", 0, kDbUnit, st);
    ASSERT_EQ(st, 0);
    for (std::string_view k : kOfferedPages) DACHIC(k, -1);
  }

  // The print destinations of the session start; "SCREEN" current.
  static void printDestinations() {
    int n = 0;
    int st = 0;
    INIOPT();
    PTDDEF("FILE", 4, kPtFileType, n, st);
    PTDDEF("SCREEN", 6, kPtScreenType, n, st);
    PTDDEF("CSVFILE", kPtCsvUnit, kPtCsvType, n, st);
    PTDSEL("SCREEN", n, st);
    ASSERT_EQ(st, 0);
  }

  // The framework's buffer holds exactly these fields.
  static void fill(const Values& fields) {
    VkAiClear();
    for (const auto& [ident, v] : fields) {
      switch (v.type) {
        case 'I': VkAiPutInt(ident, v.i); break;
        case 'R': VkAiPutRea(ident, v.r); break;
        case 'D': VkAiPutDbl(ident, v.d); break;
        case 'T': VkAiPutTxt(ident, v.t); break;
        default: VkAiSetUndefined(ident); break;
      }
    }
  }

  // A field as the buffer holds it now.
  static Value field(const std::string& ident) {
    const VkText type = VkAiKeyType(ident);
    const std::string t = type ? *type : "";
    Value v;
    if (t == "INT") {
      v.type = 'I';
      VkAiGetInt(ident, v.i);
    } else if (t == "REA") {
      v.type = 'R';
      VkAiGetRea(ident, v.r);
    } else if (t == "DBL") {
      v.type = 'D';
      VkAiGetDbl(ident, v.d);
    } else if (t == "TXT") {
      VkText text;
      VkAiGetTxt(ident, text);
      v = T(text ? *text : "");
    } else if (t.empty()) {
      v = None();
    } else if (t != "UND") {
      v = T("<" + t + ">");
    }
    return v;
  }

  // A setting of the value's type (a text without its trailing blanks).
  static Value setting(const std::string& key, char type) {
    switch (type) {
      case 'I': return I(getInt(key));
      case 'R': {
        float v = -999;
        DAGERC(key, v);
        return R(v);
      }
      case 'D': {
        double v = -999;
        DAGEDC(key, v);
        return D(v);
      }
      default: return T(std::string(trimmedView(getText(key))));
    }
  }

  static void store(const Values& settings) {
    for (const auto& [key, v] : settings) {
      switch (v.type) {
        case 'I': DACHIC(key, v.i); break;
        case 'R': DACHRC(key, v.r); break;
        case 'D': DACHDC(key, v.d); break;
        default: DACHTC(key, padded(v.t, kDaTextLength)); break;
      }
    }
  }

  static void expectSettings(const Values& settings) {
    for (const auto& [key, v] : settings) EXPECT_EQ(setting(key, v.type), v) << key;
  }
  static void expectFields(const Values& fields) {
    for (const auto& [ident, v] : fields) EXPECT_EQ(field(ident), v) << ident;
  }

  static int call(std::string_view action) {
    int istat = -7;
    DACSET(action, istat);
    return istat;
  }

  // Every line shown since the last call, joined by newlines.
  static std::string messages() {
    std::string all;
    for (const auto& m : takeShown()) {
      for (const std::string& l : m) all += l + "\n";
    }
    for (const std::string& l : messageLog().queued) all += l + "\n";
    messageLog().queued.clear();
    return all;
  }
};

// One event of a page: the settings before it, the fields the buffer holds,
// the action code; then the status, the settings (accept) or fields (show)
// after it, a text the messages hold ("" for no message at all), and the
// settings a refused event changed before its failing step, which stay
// (told to the framework as kept, AIKEPT).
struct PageCase {
  std::string name;
  Values before;
  Values fields;
  std::string action;
  int istat = 0;
  Values after;
  std::string message;
  int kept = 0;
};

inline void PrintTo(const PageCase& c, std::ostream* o) { *o << c.name; }
inline std::string caseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

// Runs a case: fields after a show ("+Upd"), settings after anything else.
class PageCaseTest : public SetCommandTest, public ::testing::WithParamInterface<PageCase> {
 protected:
  static int& keptTold() {
    static int n = 0;
    return n;
  }
  void run() {
    const PageCase& c = GetParam();
    store(c.before);
    fill(c.fields);
    messages();
    const AiServices before = aiServices();
    AiServices counting = before;
    counting.kept = [](int n) { keptTold() += n; };
    installAiServices(counting);
    keptTold() = 0;
    EXPECT_EQ(call(c.action), c.istat);
    installAiServices(before);
    EXPECT_EQ(keptTold(), c.kept);
    if (c.action.ends_with("+Upd")) {
      expectFields(c.after);
    } else {
      expectSettings(c.after);
    }
    const std::string m = messages();
    if (c.message.empty()) {
      EXPECT_EQ(m, "");
    } else {
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
  }
};

}  // namespace wr::test

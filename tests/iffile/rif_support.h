// tests/iffile/rif_support.h: scaffolding of the toolkit's tests: the data
// handling system and the toolkit started as the session start does it
// (PLEXAN with one MD-file on unit 12), files made and reopened by name,
// records built from their words.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "iffile/dhs/textrec.h"
#include "iffile/dhs_support.h"
#include "iffile/plexan.h"
#include "iffile/riffile.h"
#include "platform/record_io.h"
#include "support/common_support.h"

namespace wr::test {

class RifTest : public DhsTest {
 protected:
  void SetUp() override {
    DhsTest::SetUp();
    resetMessagForTest();
    saved_ = aiServices();
    installRecordingQueue(saved_);
    startMessages();
    resetPlexanForTest();
    resetRifForTest();
    int slots = 10, status = 1;
    const std::array<int, 2> storage{10, 11};
    const std::array<int, 1> md{12};
    PLEXAN(6, -1, slots, storage, 1, md, status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override {
    resetRifForTest();
    resetPlexanForTest();
    installAiServices(saved_);
    resetMessagForTest();
    DhsTest::TearDown();
  }
  // Every line the message module showed since the last call.
  static std::vector<std::string> shownLines() {
    std::vector<std::string> out;
    for (const ShownMessage& m : gShown)
      for (const std::string& l : m.lines) out.emplace_back(trimmedView(l));
    gShown.clear();
    return out;
  }
  AiServices saved_;

  // OPEN73 of MD-file 1 on name + ".OIN" in the test folder; the status
  // text back.
  static std::string open73(const std::string& name, const std::string& keyword) {
    std::string st = padded(keyword, 7);
    OPEN73(1, "", name, ".OIN", FText(st));
    return std::string(trimmedView(st));
  }
  // A new direct-access file made the current output.
  static void create(const std::string& name) { ASSERT_NE(open73(name, "NEW"), "ERROR"); }
  // Closes the files and opens name again for reading, its first
  // superelement selected.
  static void reopen(const std::string& name) {
    int st = -1;
    CLOS73(0, st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(open73(name, "OLD"), "RESULTS");
    int ref = 0;
    CSEL73(ref, st);
    ASSERT_EQ(st, 0);
  }

  // Stores a record; the status back.
  static int put(const std::string& name, const std::vector<float>& rec) {
    int len = static_cast<int>(rec.size()), st = -1;
    PRES73(name, static_cast<int>(rec.size()), rec, len, st);
    return st;
  }
  // Reads the record of the references (the array of room words); the
  // status back, the words delivered in out.
  static int get(const std::string& name, std::initializer_list<int> refs, std::vector<float>& out, int room = 1000) {
    out.assign(static_cast<std::size_t>(room), -99.0f);
    const std::vector<int> r(refs);
    int nw = 0, st = -1;
    GRES73(name, nw, r, static_cast<int>(r.size()), out, room, st);
    out.resize(static_cast<std::size_t>(std::max(nw, 0)));
    return st;
  }
};

// The tests of sequential interface files: the file on unit kSeqUnit.
class SequentialRifTest : public RifTest {
 protected:
  static constexpr int kSeqUnit = 14;
  // Opens the sequential unit on path for reading (an old file) or writing.
  static void openUnit(const std::string& path, bool formatted, bool write) {
    rio::OpenSpec spec;
    spec.file = path;
    spec.status = write ? "REPLACE" : "OLD";
    spec.form = formatted ? rio::Form::Formatted : rio::Form::Unformatted;
    ASSERT_EQ(rio::open(kSeqUnit, spec), 0);
  }
  // The file kind MDCI02 takes for the form.
  static std::string kind(bool formatted) { return formatted ? "FORMATTED" : "UNFORMATTED"; }
  // The import's copy: the sequential file as the current input, a new
  // direct-access file as the output, each record delivered with status 0
  // stored; then the direct-access file as input and output. The status of
  // the end of the copy back.
  static int copyIn(const std::string& path, bool formatted, std::vector<std::string>* names = nullptr) {
    openUnit(path, formatted, false);
    EXPECT_NE(open73("copy", "SCRATCH"), "ERROR");
    int in = kSeqUnit, out = 1, st = -1;
    MDCI02(in, kind(formatted), out, "VALDOR", 0, st);
    EXPECT_EQ(st, 0);
    std::string name(8, ' ');
    std::vector<float> rec(10000);
    int end = 0;
    for (;;) {
      int nw = 0, len = 10000;
      GREC73(FText(name), nw, rec, len, st);
      if (st < 0) {
        end = st;
        break;
      }
      if (trimmedView(name) == "IEND") {
        end = st;
        break;
      }
      if (st != 0) continue;
      if (names) names->emplace_back(trimmedView(name));
      int put = -1;
      PRES73(name, nw, rec, len, put);
      if (put < 0) {
        end = put;
        break;
      }
    }
    in = 1;
    out = 1;
    MDCI02(in, "VALDOR", out, "VALDOR", 0, st);
    EXPECT_EQ(st, 0);
    return end;
  }
};

// A packed text line as words of a record (as reals holding the bit
// patterns).
inline std::vector<float> packedLine(const std::string& text) {
  std::string t = text;
  std::array<std::int32_t, 21> w{};
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(t), nchar, w, nwords, 1);
  std::vector<float> f(static_cast<std::size_t>(nwords));
  std::memcpy(f.data(), w.data(), f.size() * 4);
  return f;
}

// A TEXT / DATE record of the lines (each packed at 72 characters).
inline std::vector<float> textRecord(const std::vector<std::string>& lines) {
  std::vector<float> r{0, 0, 0, static_cast<float>(lines.size()), 72};
  for (const auto& l : lines) {
    const auto p = packedLine(padded(l, 72));
    r.insert(r.end(), p.begin(), p.end());
  }
  r[0] = static_cast<float>(r.size());
  return r;
}

// A named text record of one reference (name and lines of `chars`).
inline std::vector<float> namedText(int ref, const std::string& name, const std::vector<std::string>& lines,
                                    int chars) {
  std::vector<float> r{0, static_cast<float>(ref), static_cast<float>(100 + static_cast<int>(name.size())),
                       static_cast<float>(100 * static_cast<int>(lines.size()) + chars)};
  const auto n = packedLine(name);
  r.insert(r.end(), n.begin(), n.end());
  for (const auto& l : lines) {
    const auto p = packedLine(padded(l, static_cast<std::size_t>(chars)));
    r.insert(r.end(), p.begin(), p.end());
  }
  r[0] = static_cast<float>(r.size());
  return r;
}

}  // namespace wr::test

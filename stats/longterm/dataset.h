// stats/longterm/dataset.h: keeps the results database's current data set
// and makes it current again when it goes out of scope, on every path;
// optionally selects another one (1: the common data set) meanwhile.
#pragma once

#include "results/schema/rsdatasets.h"

namespace wr {

class LtDataSet {
 public:
  explicit LtDataSet(int select = 0) {
    RSGDIR(saved_);
    int st = 0;
    if (select > 0 && select != saved_) RSSDIR(select, st);
  }
  ~LtDataSet() {
    int now = 0, st = 0;
    RSGDIR(now);
    if (now != saved_) RSSDIR(saved_, st);
  }
  LtDataSet(const LtDataSet&) = delete;
  LtDataSet& operator=(const LtDataSet&) = delete;
  int saved() const { return saved_; }

 private:
  int saved_ = 1;
};

}  // namespace wr

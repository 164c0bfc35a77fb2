#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/contracts/Maker.h"
#include "ui/StatusBar.h"

namespace torvela::contract {

// What every StatusBar does, the fake as the Qt one (StatusBarContract.cpp).
class StatusBarSubject {
  public:
    virtual ~StatusBarSubject() = default;
    virtual StatusBar& Bar() = 0;
};

class StatusBarContract : public ::testing::TestWithParam<Maker<StatusBarSubject>> {
  protected:
    std::unique_ptr<StatusBarSubject> subject = GetParam().make();
    StatusBar& bar = subject->Bar();
};

}  // namespace torvela::contract

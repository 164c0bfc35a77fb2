#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/contracts/Maker.h"
#include "ui/ListBox.h"

namespace torvela::contract {

// What every ListBox does, the fake as the Qt list (ListBoxContract.cpp).
class ListBoxSubject {
  public:
    virtual ~ListBoxSubject() = default;
    virtual ListBox& List() = 0;
    // Calls click at each click the list raises.
    virtual void OnClick(std::function<void()> click) = 0;
};

class ListBoxContract : public ::testing::TestWithParam<Maker<ListBoxSubject>> {
  protected:
    ListBoxContract();

    void Fill(const std::vector<std::string>& names);
    std::vector<std::string> Entries() const;

    std::unique_ptr<ListBoxSubject> subject = GetParam().make();
    ListBox& list = subject->List();
    // At each click, the index and the entry the selection display would see.
    std::vector<int> clicks;
    std::vector<std::string> clickedNames;
};

}  // namespace torvela::contract

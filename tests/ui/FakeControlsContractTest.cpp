// The fakes the window logic is tested against run the contracts of what they stand for.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/fakes/FakeListBox.h"
#include "tests/fakes/FakeStatusBar.h"
#include "tests/fakes/FakeTextBox.h"
#include "tests/ui/contracts/ListBoxContract.h"
#include "tests/ui/contracts/StatusBarContract.h"
#include "tests/ui/contracts/TextBoxContract.h"

namespace torvela::contract {
namespace {

// Lets the shared list box tests drive the fake: List() hands it out as a plain ListBox, and
// OnClick puts the test's callback into the fake's own onClick member.
class FakeListBoxSubject : public ListBoxSubject {
  public:
    ListBox& List() override { return list_; }
    void OnClick(std::function<void()> click) override { list_.onClick = std::move(click); }

  private:
    FakeListBox list_;
};

class FakeStatusBarSubject : public StatusBarSubject {
  public:
    StatusBar& Bar() override { return bar_; }

  private:
    FakeStatusBar bar_;
};

// Calls go in through the TextBox interface, while Shown, Selected and Focused read the fake's
// state directly, so a test can compare the two. The Lines value given at construction picks the
// single-line or the multi-line fake.
class FakeTextBoxSubject : public TextBoxSubject {
  public:
    explicit FakeTextBoxSubject(FakeTextBox::Lines lines) : box_(lines) {}

    TextBox& Box() override { return box_; }
    std::string Shown() const override { return box_.Shown(); }
    std::string Selected() const override { return box_.selected; }
    bool Focused() const override { return box_.focused; }

  private:
    FakeTextBox box_;
};

// Pairs a name with a function that builds a new Made at each call, so no state carries over from
// one subject to the next. The arguments are copied into the lambda because it runs after MakerOf
// has returned. With "FakeLineBox" and Lines::Single, each call gives a new
// FakeTextBoxSubject(Lines::Single).
template <typename Subject, typename Made, typename... Args>
Maker<Subject> MakerOf(std::string name, Args... args) {
    return {std::move(name), [args...] { return std::make_unique<Made>(args...); }};
}

// The two text box makers are named because each goes into two suites below: the common contract
// and the one for its own kind.
const Maker<TextBoxSubject> kLineBox =
    MakerOf<TextBoxSubject, FakeTextBoxSubject>("FakeLineBox", FakeTextBox::Lines::Single);
const Maker<TextBoxSubject> kCommentBox =
    MakerOf<TextBoxSubject, FakeTextBoxSubject>("FakeCommentBox", FakeTextBox::Lines::Multi);

INSTANTIATE_TEST_SUITE_P(
    Fakes, ListBoxContract,
    ::testing::Values(MakerOf<ListBoxSubject, FakeListBoxSubject>("FakeListBox")), MakerName());
INSTANTIATE_TEST_SUITE_P(
    Fakes, StatusBarContract,
    ::testing::Values(MakerOf<StatusBarSubject, FakeStatusBarSubject>("FakeStatusBar")),
    MakerName());
INSTANTIATE_TEST_SUITE_P(Fakes, TextBoxContract, ::testing::Values(kLineBox, kCommentBox),
                         MakerName());
// The contracts that depend on the number of lines get only the box they fit; a maker added to
// TextBoxContract above does not join them by itself.
INSTANTIATE_TEST_SUITE_P(Fakes, LineBoxContract, ::testing::Values(kLineBox), MakerName());
INSTANTIATE_TEST_SUITE_P(Fakes, MultiLineBoxContract, ::testing::Values(kCommentBox), MakerName());

}  // namespace
}  // namespace torvela::contract

// The Qt adapters run the same contracts as the fakes that stand for them in the logic's tests.

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/ui/contracts/ListBoxContract.h"
#include "tests/ui/contracts/StatusBarContract.h"
#include "tests/ui/contracts/TextBoxContract.h"
#include "ui/qt/ItemListView.h"
#include "ui/qt/QtLineEditBox.h"
#include "ui/qt/QtListBox.h"
#include "ui/qt/QtPlainTextBox.h"
#include "ui/qt/QtStatusBar.h"

namespace torvela::contract {
namespace {

// Puts the adapter over a real ItemListView, so the contract's calls through List() act on a live
// widget.
class QtListBoxSubject : public ListBoxSubject {
  public:
    ListBox& List() override { return list_; }
    // As the window connects it: row -1 is no selection, and no click.
    void OnClick(std::function<void()> click) override {
        // The view is also the context object, so the connection ends with it and the click
        // handler cannot run afterwards.
        QObject::connect(&view_, &ItemListView::currentRowChanged, &view_,
                         [click = std::move(click)](int row) {
                             if (row >= 0) {
                                 click();
                             }
                         });
    }

  private:
    // Declared before the adapter, which is built from a reference to it; the same order holds in
    // the subjects below.
    ItemListView view_;
    QtListBox list_{view_};
};

class QtStatusBarSubject : public StatusBarSubject {
  public:
    StatusBar& Bar() override { return status_; }

  private:
    QStatusBar bar_;
    // The first panel covers x 1 to 100 and the second starts at 102, which leaves one pixel
    // between them.
    QtStatusBar status_{bar_, QRect(1, 1, 100, 16), QRect(102, 1, 40, 16)};
};

// The widget in a form beside another box that held the focus first.
template <typename Widget>
class InForm {
  public:
    // With the focus on the other box at first, Focused() turns true only when the box under test
    // has taken it.
    InForm() { other_->setFocus(); }

  protected:
    // Asks the form which child would hold the focus. This works though the form is never shown,
    // where the widget's own hasFocus() would stay false.
    bool HasFocus() const { return form_.focusWidget() == widget_; }

    // Must come first: it is the parent of both boxes and deletes them.
    QWidget form_;
    Widget* widget_ = new Widget(&form_);
    QLineEdit* other_ = new QLineEdit(&form_);
};

// InForm is a base, so the widget exists before box_ is built on it.
class QtLineEditBoxSubject : public TextBoxSubject, InForm<QLineEdit> {
  public:
    TextBox& Box() override { return box_; }
    // The displayed text, so masking would show here as asterisks.
    std::string Shown() const override { return widget_->displayText().toStdString(); }
    std::string Selected() const override { return widget_->selectedText().toStdString(); }
    bool Focused() const override { return HasFocus(); }

  private:
    QtLineEditBox box_{*widget_};
};

// The document's breaks between blocks, as the logic writes line breaks.
std::string WithCrLf(QString text) {
    // Qt separates blocks with U+2029 in both raw and selected text, so two blocks "a" and "b"
    // come out as "a\r\nb".
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text.toStdString();
}

class QtPlainTextBoxSubject : public TextBoxSubject, InForm<QPlainTextEdit> {
  public:
    TextBox& Box() override { return box_; }
    // The raw text: toPlainText() would show a non-breaking space as a blank.
    std::string Shown() const override { return WithCrLf(widget_->document()->toRawText()); }
    std::string Selected() const override { return WithCrLf(widget_->textCursor().selectedText()); }
    bool Focused() const override { return HasFocus(); }

  private:
    QtPlainTextBox box_{*widget_};
};

template <typename Subject, typename Made>
Maker<Subject> MakerOf(std::string name) {
    // Only stores how to build a subject. The constants below are initialised before main() has
    // made the QApplication that widgets need, so no subject may be created here.
    return {std::move(name), [] { return std::make_unique<Made>(); }};
}

const Maker<TextBoxSubject> kLineBox =
    MakerOf<TextBoxSubject, QtLineEditBoxSubject>("QtLineEditBox");
const Maker<TextBoxSubject> kCommentBox =
    MakerOf<TextBoxSubject, QtPlainTextBoxSubject>("QtPlainTextBox");

INSTANTIATE_TEST_SUITE_P(Qt, ListBoxContract,
                         ::testing::Values(MakerOf<ListBoxSubject, QtListBoxSubject>("QtListBox")),
                         MakerName());
INSTANTIATE_TEST_SUITE_P(
    Qt, StatusBarContract,
    ::testing::Values(MakerOf<StatusBarSubject, QtStatusBarSubject>("QtStatusBar")), MakerName());
// Both boxes run the shared text contract; the two suites below add the rules for a single line
// and for several lines to the box they concern.
INSTANTIATE_TEST_SUITE_P(Qt, TextBoxContract, ::testing::Values(kLineBox, kCommentBox),
                         MakerName());
INSTANTIATE_TEST_SUITE_P(Qt, LineBoxContract, ::testing::Values(kLineBox), MakerName());
INSTANTIATE_TEST_SUITE_P(Qt, MultiLineBoxContract, ::testing::Values(kCommentBox), MakerName());

}  // namespace
}  // namespace torvela::contract

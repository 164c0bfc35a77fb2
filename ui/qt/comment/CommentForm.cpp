/*
 * Builds a window around one read-only text box and keeps the box fitted as the window is resized.
 * The box is created with the form and wrapped by text_, through which SetContent replaces the
 * text. Sizes are kept in twips and turned into pixels for Qt, and resizeEvent converts both ways
 * because the fitting works in twips.
 */
#include "ui/qt/comment/CommentForm.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShortcut>

#include "ui/Texts.h"
#include "ui/comment/CommentLayout.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/Twips.h"

namespace torvela {
namespace {

constexpr int kClientWidth = 4695;
constexpr int kClientHeight = 3135;

QPlainTextEdit* MakeTextBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("txtMain"));
    // The margin comes off twice in each direction, once for each side: the width is 4695 - 2 *
    // kCommentBoxMargin twips.
    box->setGeometry(TwipsRect(kCommentBoxMargin, kCommentBoxMargin,
                               kClientWidth - 2 * kCommentBoxMargin,
                               kClientHeight - 2 * kCommentBoxMargin));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setReadOnly(true);
    // Read-only still lets the user select by keyboard and copy.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

}  // namespace

// txtMain_ is declared before text_, so the box exists by the time text_ is bound to it.
CommentForm::CommentForm()
    : GothicForm(nullptr, Qt::Window), txtMain_(MakeTextBox(this)), text_(*txtMain_) {
    setObjectName(QStringLiteral("frmComment"));
    // Closing deletes the form, so it must be made with new, and whoever keeps it needs a pointer
    // that notices, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(texts::kCommentCaptionSuffix));
    setWindowIcon(Picture(PictureName::Notebook));
    resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    txtMain_->setFocus();
    // A window that only shows text closes on Escape, as a viewer does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void CommentForm::SetContent(const QString& caption, const std::string& text) {
    setWindowTitle(caption);
    text_.SetText(text);
}

void CommentForm::resizeEvent(QResizeEvent* event) {
    // The current size, not the event's: a window system may deliver a stale one late.
    const QSize client = size();
    const CommentBoxSize fitted =
        FitCommentBox(client.width() * kTwipsPerPixel, client.height() * kTwipsPerPixel,
                      {txtMain_->width() * kTwipsPerPixel, txtMain_->height() * kTwipsPerPixel});
    txtMain_->resize(TwipsToPixels(fitted.width), TwipsToPixels(fitted.height));
    QWidget::resizeEvent(event);
}

}  // namespace torvela

/*
 * Shows a comment or the version text in one shared window. Both commands go through Show(), which
 * gets the form from Ensure(), fills it and brings it to the front.
 */
#include "ui/qt/comment/QtCommentWindow.h"

#include "ui/Texts.h"
#include "ui/comment/CommentContent.h"

namespace torvela {

QtCommentWindow::~QtCommentWindow() {
    delete form_;
}

void QtCommentWindow::ShowComment(const std::string& title, const std::string& comment) {
    Show(CommentCaption(title), comment);
}

void QtCommentWindow::ShowVersionInfo() {
    Show(texts::kVersionCaption, VersionText());
}

QIcon QtCommentWindow::Icon() {
    return Ensure().windowIcon();
}

CommentForm& QtCommentWindow::Ensure() {
    // The QPointer reads null again once a closed form is deleted.
    if (form_ == nullptr) {
        form_ = new CommentForm;
    }
    return *form_;
}

void QtCommentWindow::Show(const std::string& caption, const std::string& text) {
    CommentForm& form = Ensure();
    form.SetContent(QString::fromStdString(caption), text);
    // Clears the minimized bit alone, so a maximized window stays maximized.
    form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
    form.show();
    form.raise();
    form.activateWindow();
}

}  // namespace torvela

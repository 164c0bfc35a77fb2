#pragma once

#include <QString>
#include <QWidget>
#include <utility>

#include "ui/Form.h"

namespace torvela {

// The window's caption, marked with " *" while edits are not saved, as editors mark it.
class QtForm : public Form {
  public:
    QtForm(QWidget& window, QString caption) : window_(window), caption_(std::move(caption)) {
        window_.setWindowTitle(caption_);
    }

    void SetModified(bool modified) override {
        window_.setWindowTitle(modified ? caption_ + QStringLiteral(" *") : caption_);
    }

  private:
    QWidget& window_;
    QString caption_;
};

}  // namespace torvela

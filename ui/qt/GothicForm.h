#pragma once

#include <QWidget>

#include "ui/qt/Fonts.h"

namespace torvela {

// A window whose font is in place before its controls are made: a control made first lays out
// its text in the default font, loading that font only to do it all again.
class GothicForm : public QWidget {
  protected:
    GothicForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
        setFont(GothicFont(9));
    }
};

}  // namespace torvela

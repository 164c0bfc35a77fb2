/*
 * Two labels in a QStatusBar serve as panels 1 and 2, held in slots 0 and 1.
 */
#include "ui/QtStatusBar.h"

#include <QLabel>
#include <QStatusBar>

namespace torvela {
namespace {

QLabel* MakePanel(QStatusBar& bar, int width) {
    // The bar, as parent, deletes the label.
    auto* panel = new QLabel(&bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(width);
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

}  // namespace

QtStatusBar::QtStatusBar(QStatusBar& bar, int hintWidth, int positionWidth)
    : panels_{MakePanel(bar, hintWidth), MakePanel(bar, positionWidth)} {
    bar.setSizeGripEnabled(false);
    // The bar's temporary messages hide this panel but not the permanent one.
    bar.addWidget(panels_[0]);
    bar.addPermanentWidget(panels_[1]);
}

std::string QtStatusBar::PanelText(int panel) const {
    if (panel < 1 || panel > static_cast<int>(panels_.size())) {
        return {};
    }
    return panels_[panel - 1]->text().toStdString();
}

void QtStatusBar::SetPanelText(int panel, const std::string& text) {
    // Without this check, panel 0 would index slot -1 and panel 3 slot 2, past the end.
    if (panel < 1 || panel > static_cast<int>(panels_.size())) {
        return;
    }
    panels_[panel - 1]->setText(QString::fromStdString(text));
}

}  // namespace torvela

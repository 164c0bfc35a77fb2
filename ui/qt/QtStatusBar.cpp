#include "ui/qt/QtStatusBar.h"

#include <QLabel>
#include <QStatusBar>

namespace torvela {
namespace {

// Placed, not added to the bar: QStatusBar keeps 3 pixels above its widgets and 2 below, which
// leaves a 17-pixel bar's panels 10 pixels inside their frames for a 13-pixel line of text.
QLabel* MakePanel(QStatusBar& bar, QRect place) {
    auto* panel = new QLabel(&bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(place);
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

}  // namespace

QtStatusBar::QtStatusBar(QStatusBar& bar, QRect hintPanel, QRect positionPanel)
    : panels_{MakePanel(bar, hintPanel), MakePanel(bar, positionPanel)} {
    bar.setSizeGripEnabled(false);
}

std::string QtStatusBar::PanelText(int panel) const {
    if (panel < 1 || panel > static_cast<int>(panels_.size())) {
        return {};
    }
    return panels_[panel - 1]->text().toStdString();
}

void QtStatusBar::SetPanelText(int panel, const std::string& text) {
    if (panel < 1 || panel > static_cast<int>(panels_.size())) {
        return;
    }
    panels_[panel - 1]->setText(QString::fromStdString(text));
}

}  // namespace torvela

#pragma once

#include <QRect>
#include <array>

#include "ui/StatusBar.h"

class QLabel;
class QStatusBar;

namespace torvela {

// staMain: a status bar of two sunken text panels, the hint panel and the position panel.
class QtStatusBar : public StatusBar {
  public:
    // Creates the two panels in the bar, at their places in logical pixels of the bar.
    QtStatusBar(QStatusBar& bar, QRect hintPanel, QRect positionPanel);

    std::string PanelText(int panel) const override;
    void SetPanelText(int panel, const std::string& text) override;

  private:
    std::array<QLabel*, 2> panels_;
};

}  // namespace torvela

#pragma once

#include <array>

#include "ui/StatusBar.h"

class QLabel;
class QStatusBar;

namespace torvela {

// staMain: a status bar of two sunken text panels, the hint panel and the position panel.
class QtStatusBar : public StatusBar {
  public:
    // Creates the two panels in the bar, widths in logical pixels.
    QtStatusBar(QStatusBar& bar, int hintWidth, int positionWidth);

    std::string PanelText(int panel) const override;
    void SetPanelText(int panel, const std::string& text) override;

  private:
    std::array<QLabel*, 2> panels_;
};

}  // namespace torvela

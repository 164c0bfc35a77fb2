#pragma once

#include <string>

#include "ui/Shape.h"
#include "ui/StatusBar.h"

namespace torvela {

// What the hover feedback writes. Where the buttons sit and what the hints say never change, so
// they are read from the layout (MainLayout.h) and the texts (Texts.h), not from the controls.
struct HoverControls {
    Shape& shpButton;
    StatusBar& staMain;
};

// The hint panel says what lies under the pointer, and the highlight sits on the hovered button.
// Driven by mouse moves alone: no timers, no leave events.
class MainHover {
  public:
    explicit MainHover(const HoverControls& controls) : controls_(controls) {}

    // The pointer over the window surface: over no control, a separator or the highlight.
    void Form_MouseMove();
    void imgButton_MouseMove(int index);
    void txtCustom_MouseMove(int index);
    void lstMain_MouseMove();
    void txtTitle_MouseMove();
    void txtURL_MouseMove();
    void txtText_MouseMove();

  private:
    void SetHint(const std::string& text);

    HoverControls controls_;
};

}  // namespace torvela

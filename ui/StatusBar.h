#pragma once

#include <string>

namespace torvela {

// A status bar of two text panels, 1 and 2 as the window logic names them; any other number
// names no panel, which holds nothing and takes nothing.
class StatusBar {
  public:
    virtual ~StatusBar() = default;

    virtual std::string PanelText(int panel) const = 0;
    virtual void SetPanelText(int panel, const std::string& text) = 0;
};

}  // namespace torvela

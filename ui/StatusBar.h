#pragma once

#include <string>

namespace torvela {

// A status bar of text panels, numbered from 1 as the window logic names them.
class StatusBar {
  public:
    virtual ~StatusBar() = default;

    virtual std::string PanelText(int panel) const = 0;
    virtual void SetPanelText(int panel, const std::string& text) = 0;
};

}  // namespace torvela

/*
 * Keeps the text of two panels numbered from 1; any other number reads as empty, and writes to it
 * are dropped.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "ui/StatusBar.h"

namespace torvela {

class FakeStatusBar : public StatusBar {
  public:
    std::string PanelText(int panel) const override {
        return IsPanel(panel) ? panels_[Index(panel)] : std::string();
    }
    void SetPanelText(int panel, const std::string& text) override {
        if (IsPanel(panel)) {
            panels_[Index(panel)] = text;
        }
    }

  private:
    static bool IsPanel(int panel) { return panel >= 1 && panel <= 2; }
    // Panel 1 is panels_[0]. Check IsPanel first: panel 0 would wrap to a huge index.
    static std::size_t Index(int panel) { return static_cast<std::size_t>(panel - 1); }

    std::array<std::string, 2> panels_;
};

}  // namespace torvela

#pragma once

#include <map>
#include <string>

#include "ui/StatusBar.h"

namespace torvela {

class FakeStatusBar : public StatusBar {
  public:
    std::string PanelText(int panel) const override {
        const auto found = panels_.find(panel);
        return found == panels_.end() ? std::string() : found->second;
    }
    void SetPanelText(int panel, const std::string& text) override { panels_[panel] = text; }

  private:
    std::map<int, std::string> panels_;
};

}  // namespace torvela

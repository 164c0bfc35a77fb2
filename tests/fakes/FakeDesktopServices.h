#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/DesktopServices.h"

namespace torvela {

// Records every call in order as one line of text, and answers message boxes as the test says.
class FakeDesktopServices : public DesktopServices {
  public:
    std::vector<std::string> calls;

    // Answers for the next message boxes, in order; Answer::No once they run out.
    void SetNextAnswers(std::deque<Answer> answers) { answers_ = std::move(answers); }

    void ShellOpen(const std::string& target) override { calls.push_back("ShellOpen " + target); }
    void ClearClipboard() override { calls.push_back("ClearClipboard"); }
    void SetClipboardText(const std::string& text) override {
        calls.push_back("SetClipboardText " + text);
    }
    void SetClipboardSecret(const std::string& text) override {
        calls.push_back("SetClipboardSecret " + text);
    }
    Answer ShowMessageBox(const std::string& prompt, MessageStyle style,
                          const std::string& title) override;
    void Beep() override { calls.push_back("Beep"); }
    void EndProgram() override { calls.push_back("EndProgram"); }

  private:
    std::deque<Answer> answers_;
};

}  // namespace torvela

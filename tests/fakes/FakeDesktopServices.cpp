#include "tests/fakes/FakeDesktopServices.h"

namespace torvela {

Answer FakeDesktopServices::ShowMessageBox(const std::string& prompt, MessageStyle style,
                                           const std::string& title) {
    // The style's Windows number, so that a test states what a Windows user would get.
    calls.push_back("ShowMessageBox " + prompt + " | " + std::to_string(static_cast<int>(style)) +
                    " | " + title);
    if (answers_.empty()) {
        return Answer::No;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace torvela

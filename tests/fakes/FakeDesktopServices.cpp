#include "tests/fakes/FakeDesktopServices.h"

namespace torvela {

int FakeDesktopServices::ShowMessageBox(const std::string& prompt, int style,
                                        const std::string& title) {
    calls.push_back("ShowMessageBox " + prompt + " | " + std::to_string(style) + " | " + title);
    if (answers_.empty()) {
        return msgbox::No;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace torvela

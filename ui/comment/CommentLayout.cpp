/*
 * Derives the comment box's size from the client area less its margins.
 */
#include "ui/comment/CommentLayout.h"

#include <algorithm>

namespace torvela {

CommentBoxSize FitCommentBox(int clientWidth, int clientHeight, CommentBoxSize current) {
    constexpr int kAllowance = 2 * kCommentBoxMargin;
    CommentBoxSize fitted = current;
    // A client height of 240 keeps the current height; 241 gives 1.
    if (clientHeight > kAllowance) {
        fitted.height = clientHeight - kAllowance;
    }
    fitted.width = std::max(0, clientWidth - kAllowance);
    return fitted;
}

}  // namespace torvela

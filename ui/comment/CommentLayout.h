#pragma once

namespace torvela {

// The comment box keeps a margin of 120 twips inside the client area on every side. Its height
// follows only while the client area is taller than the two margins; its width always does,
// never below zero. All values in twips.
struct CommentBoxSize {
    int width;
    int height;
};

inline constexpr int kCommentBoxMargin = 120;

CommentBoxSize FitCommentBox(int clientWidth, int clientHeight, CommentBoxSize current);

}  // namespace torvela

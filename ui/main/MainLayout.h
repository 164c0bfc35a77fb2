#pragma once

#include <array>
#include <string_view>

// The windowless elements of frmMain, in twips from the top-left corner of the client area.
namespace torvela::main_layout {

struct ButtonSpec {
    int left;
    int top;
    std::string_view tag;  // the hover hint
};

inline constexpr int kButtonSize = 240;

inline constexpr std::array<ButtonSpec, 11> kButtons = {{
    {3000, 4920, "URLを開く"},
    {6600, 480, "クリップボードにURLをコピー"},
    {3480, 4920, "アイテムの新規作成"},
    {3840, 4920, "アイテムの削除"},
    {4320, 4920, "データを書き込む"},
    {6600, 960, "カスタムフィールド1をクリップボードにコピー"},
    {6600, 1320, "カスタムフィールド2をクリップボードにコピー"},
    {4800, 4920, "クリップボードをクリア"},
    {5160, 4920, "コメントを大きく表示"},
    {5520, 4920, "ショートカットを作成"},
    {6600, 4920, "バージョン情報"},
}};

}  // namespace torvela::main_layout

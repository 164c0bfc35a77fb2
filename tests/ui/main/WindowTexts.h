#pragma once

#include <string>
#include <system_error>

// What the main window says, as the fakes record it.
namespace torvela::test {

// The message boxes as FakeDesktopServices records them.
inline const std::string kSaveFailed =
    "ShowMessageBox "
    "処理を中断します。\r\n同名のデータが存在する、又は使用できない文字が含まれています。"
    " | 16 | ファイルを開けません。";
inline const std::string kConfirmDelete = "ShowMessageBox 本当に削除しますか？ | 292 | 確認";
inline const std::string kConfirmOverwrite =
    "ShowMessageBox 「新規データ」は既に存在します。上書きしますか？ | 292 | 確認";
inline const std::string kConfirmChangedElsewhere =
    "ShowMessageBox このアイテムは他のプログラムによって変更されています。上書きしますか？ | 292 | "
    "確認";
inline const std::string kDeleteFailed =
    "ShowMessageBox "
    "処理を中断します。\r\nアイテムのファイルが見つからないか、削除が許可されていません。"
    " | 16 | ファイルを削除できません。";
inline const std::string kNewItemFailed =
    "ShowMessageBox 処理を中断します。\r\n「新規データ」を書き込めませんでした。"
    " | 16 | ファイルを書き込めません。";
// A shortcut the disk refused, with its path and the system's reason.
inline std::string ShortcutFailed(const std::string& path, int error) {
    return "ShowMessageBox "
           "処理を中断します。\r\nショートカットファイルを書き込めませんでした。\r\n" +
           path + "\r\n理由: " + std::generic_category().message(error) +
           " | 16 | ファイルを開けません。";
}

// A save the disk refused, with the system's reason.
inline std::string ItemWriteFailed(int error) {
    return "ShowMessageBox "
           "処理を中断します。\r\nアイテムのファイルを書き込めませんでした。\r\n理由: " +
           std::generic_category().message(error) + " | 16 | ファイルを開けません。";
}

// The comment box of an item whose file could not be read.
inline std::string UnreadableComment(int error) {
    return "（このファイルを読み込めません。\r\n理由: " + std::generic_category().message(error) +
           "）";
}

// The message at start-up when the data folder cannot be used; what is one of its first lines.
inline std::string FolderProblemBox(const std::string& what, const std::string& folder, int error) {
    return "ShowMessageBox " + what + "\r\n" + folder +
           "\r\n理由: " + std::generic_category().message(error) +
           " | 16 | フォルダを使用できません。";
}

}  // namespace torvela::test

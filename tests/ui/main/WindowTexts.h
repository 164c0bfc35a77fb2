#pragma once

#include <cerrno>
#include <string>

#include "store/SystemError.h"

// What the main window says, as the fakes record it.
namespace torvela::test {

// The reason line's words for the errors the tests make, as the user must read them.
inline std::string Reason(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
            return "ディスクに十分な空き領域がありません。";
        case EDQUOT:
            return "ディスクの使用量が割り当ての上限に達しています。";
        case EACCES:
            return "アクセスが拒否されました。";
        case EPERM:
            return "この操作は許可されていません。";
        case EROFS:
            return "ファイルシステムが読み取り専用です。";
        case ENAMETOOLONG:
            return "ファイル名が長すぎます。";
        case ENOENT:
            return "ファイルまたはフォルダが見つかりません。";
        case EEXIST:
            return "同じ名前のファイルが既に存在します。";
        case EISDIR:
            return "ファイルではなくフォルダです。";
        case ENOTDIR:
            return "パスの途中にフォルダではないものがあります。";
        case EIO:
            return "入出力エラーが発生しました。";
        case EMFILE:
        case ENFILE:
            return "開いているファイルが多すぎます。";
        case EBUSY:
        case ETXTBSY:
            return "ファイルまたはフォルダが使用中です。";
        case EMLINK:
            return "ファイルへのリンクが多すぎます。";
        case ELOOP:
            return "シンボリックリンクが多すぎるか、循環しています。";
        case EINVAL:
            return "パラメーターが間違っています。";
        case ENOTCONN:
            return "ファイルシステムとの接続が切れています。";
        case ENOMEM:
            return "メモリが不足しています。";
        case kTempFileGone:
            return "書き込み中の一時ファイルが他のプログラムによって削除されました。";
        default:
            return "システムエラーが発生しました（エラー番号 " + std::to_string(error) + "）。";
    }
}

inline std::string ReasonLine(int error) {
    return "理由: " + Reason(error);
}

// The message boxes as FakeDesktopServices records them.
inline const std::string kSaveFailed =
    "ShowMessageBox "
    "処理を中断します。\r\n同名のデータが存在する、又は使用できない文字が含まれています。"
    " | 16 | ファイルを開けません。";
inline const std::string kConfirmDelete = "ShowMessageBox 本当に削除しますか？ | 292 | 確認";
inline const std::string kConfirmSaveChanges = "ShowMessageBox 変更を保存しますか？ | 547 | 確認";
inline const std::string kConfirmOverwrite =
    "ShowMessageBox 「新規データ」は既に存在します。上書きしますか？ | 292 | 確認";
inline const std::string kConfirmChangedElsewhere =
    "ShowMessageBox このアイテムは他のプログラムによって変更されています。上書きしますか？ | 292 | "
    "確認";
inline std::string DeleteFailed(int error) {
    return "ShowMessageBox 処理を中断します。\r\nアイテムのファイルを削除できませんでした。\r\n" +
           ReasonLine(error) + " | 16 | ファイルを削除できません。";
}
// A save refused because the shown item cannot be saved back: its file is gone, it is shown in
// part, or it could not be read.
inline const std::string kGoneSaveRefused =
    "ShowMessageBox 処理を中断します。\r\nアイテムのファイルが他のプログラムによって削除されたか、"
    "名前が変更されています。何も書き込んでいません。 | 16 | ファイルを開けません。";
inline const std::string kShownInPartSaveRefused =
    "ShowMessageBox 処理を中断します。\r\nアイテムが大きすぎるため、一部だけを表示しています。"
    "何も書き込んでいません。 | 16 | ファイルを開けません。";
inline std::string CannotCheckSaveRefused(int error) {
    return "ShowMessageBox 処理を中断します。\r\nアイテムのファイルが他のプログラムによって"
           "変更されたかどうかを確認できないため、何も書き込んでいません。\r\n" +
           ReasonLine(error) + " | 16 | ファイルを開けません。";
}
inline std::string UnreadableSaveRefused(int error) {
    return "ShowMessageBox 処理を中断します。\r\nアイテムのファイルを読み込めなかったため、"
           "何も書き込んでいません。\r\n" +
           ReasonLine(error) + " | 16 | ファイルを開けません。";
}
// The new-item template the disk refused, by the new-item or the delete command.
inline std::string NewItemFailed(int error) {
    return "ShowMessageBox 処理を中断します。\r\n「新規データ」を書き込めませんでした。\r\n" +
           ReasonLine(error) + " | 16 | ファイルを書き込めません。";
}
// A shortcut the disk refused, with its path and the system's reason.
inline std::string ShortcutFailed(const std::string& path, int error) {
    return "ShowMessageBox "
           "処理を中断します。\r\nショートカットファイルを書き込めませんでした。\r\n" +
           path + "\r\n" + ReasonLine(error) + " | 16 | ファイルを書き込めません。";
}

// A save the disk refused, with the system's reason.
inline std::string ItemWriteFailed(int error) {
    return "ShowMessageBox "
           "処理を中断します。\r\nアイテムのファイルを書き込めませんでした。\r\n" +
           ReasonLine(error) + " | 16 | ファイルを書き込めません。";
}

// The comment box of an item whose file could not be read.
inline std::string UnreadableComment(int error) {
    return "（このファイルを読み込めません。\r\n" + ReasonLine(error) + "）";
}

// The message at start-up when the data folder cannot be used; what is one of its first lines.
inline std::string FolderProblemBox(const std::string& what, const std::string& folder, int error) {
    return "ShowMessageBox " + what + "\r\n" + folder + "\r\n" + ReasonLine(error) +
           " | 16 | フォルダを使用できません。";
}

}  // namespace torvela::test

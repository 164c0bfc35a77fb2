#include "ui/main/ReasonLine.h"

#include <cerrno>

namespace torvela {
namespace {

// The reasons a user meets in practice; any other is named by its number.
std::string ReasonText(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:  // a limit on file size: to the user, the disk is as good as full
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
        default:
            return "システムエラーが発生しました（エラー番号 " + std::to_string(error) + "）。";
    }
}

}  // namespace

std::string ReasonLine(int error) {
    return "理由: " + ReasonText(error);
}

}  // namespace torvela

#pragma once

// Every word the two windows show the user, in one place. The texts that end in a line break
// are followed by the reason line (ReasonLine.h), and what else the window puts beside them.
// A message box's texts are given as its prompt and then its title.
namespace torvela::texts {

// ---- Main window: hover hints ----

// The buttons', by their index; the layout gives each to its button as its Tag.
inline constexpr char kOpenUrlHint[] = "URLを開く";
inline constexpr char kCopyUrlHint[] = "クリップボードにURLをコピー";
inline constexpr char kNewItemHint[] = "アイテムの新規作成";
inline constexpr char kDeleteItemHint[] = "アイテムの削除";
inline constexpr char kSaveItemHint[] = "データを書き込む";
inline constexpr char kCopyCustom1Hint[] = "カスタムフィールド1をクリップボードにコピー";
inline constexpr char kCopyCustom2Hint[] = "カスタムフィールド2をクリップボードにコピー";
inline constexpr char kClearClipboardHint[] = "クリップボードをクリア";
inline constexpr char kShowCommentHint[] = "コメントを大きく表示";
inline constexpr char kWriteShortcutHint[] = "ショートカットを作成";
inline constexpr char kShowVersionHint[] = "バージョン情報";

// The custom boxes', their Tags in the layout.
inline constexpr char kCustom1TitleHint[] = "カスタムフィールド1のタイトル";
inline constexpr char kCustom1ValueHint[] = "カスタムフィールド1";
inline constexpr char kCustom2TitleHint[] = "カスタムフィールド2のタイトル";
inline constexpr char kCustom2ValueHint[] = "カスタムフィールド2";

// The controls that have no Tag of their own.
inline constexpr char kListHint[] = "登録されているアイテムのリスト";
inline constexpr char kTitleHint[] = "アイテムのタイトル";
inline constexpr char kUrlHint[] = "アイテムのURL";
inline constexpr char kCommentHint[] = "アイテムのコメント";

// ---- Main window: what a command did, in the hint panel, around the item's title ----

inline constexpr char kDoneStart[] = "「";
inline constexpr char kSavedEnd[] = "」を保存しました。";
inline constexpr char kCreatedEnd[] = "」を作成しました。";
inline constexpr char kDeletedEnd[] = "」を削除しました。";
// Before the shortcut file's name, which kCreatedEnd follows.
inline constexpr char kShortcutWrittenStart[] = "ショートカット「";

// ---- Main window: questions ----

inline constexpr char kConfirmTitle[] = "確認";
inline constexpr char kDeletePrompt[] = "本当に削除しますか？";
// Before the edits in the boxes would be thrown away.
inline constexpr char kSaveChangesPrompt[] = "変更を保存しますか？";
inline constexpr char kOverwriteNewItemPrompt[] =
    "「新規データ」は既に存在します。上書きしますか？";
inline constexpr char kChangedElsewherePrompt[] =
    "このアイテムは他のプログラムによって変更されています。上書きしますか？";

// ---- Main window: refusals ----

// A save refused before anything is written.
inline constexpr char kSaveFailedTitle[] = "ファイルを開けません。";
inline constexpr char kSaveFailedPrompt[] =
    "処理を中断します。\r\n同名のデータが存在する、又は使用できない文字が含まれています。";
// A save that cannot be right whatever the boxes hold: the file the boxes came from is gone, or
// they hold less than it does.
inline constexpr char kGoneSavePrompt[] =
    "処理を中断します。\r\nアイテムのファイルが他のプログラムによって削除されたか、"
    "名前が変更されています。何も書き込んでいません。";
inline constexpr char kShownInPartSavePrompt[] =
    "処理を中断します。\r\nアイテムが大きすぎるため、一部だけを表示しています。"
    "何も書き込んでいません。";
// Followed by the reason line.
inline constexpr char kCannotCheckSavePrompt[] =
    "処理を中断します。\r\nアイテムのファイルが他のプログラムによって変更されたかどうかを"
    "確認できないため、何も書き込んでいません。\r\n";
inline constexpr char kUnreadableSavePrompt[] =
    "処理を中断します。\r\nアイテムのファイルを読み込めなかったため、"
    "何も書き込んでいません。\r\n";

inline constexpr char kDeleteFailedTitle[] = "ファイルを削除できません。";
inline constexpr char kDeleteFailedPrompt[] =
    "処理を中断します。\r\nアイテムのファイルを削除できませんでした。\r\n";

// A write the disk refused, whichever command asked for it.
inline constexpr char kWriteFailedTitle[] = "ファイルを書き込めません。";
inline constexpr char kNewItemFailedPrompt[] =
    "処理を中断します。\r\n「新規データ」を書き込めませんでした。\r\n";
inline constexpr char kItemWriteFailedPrompt[] =
    "処理を中断します。\r\nアイテムのファイルを書き込めませんでした。\r\n";
// Followed by the shortcut's path, a line break and the reason line.
inline constexpr char kShortcutFailedPrompt[] =
    "処理を中断します。\r\nショートカットファイルを書き込めませんでした。\r\n";

// The data folder at start-up: what failed, then the folder and the reason line.
inline constexpr char kFolderProblemTitle[] = "フォルダを使用できません。";
inline constexpr char kFolderCreateFailed[] = "データフォルダを作成できません。";
inline constexpr char kFolderListFailed[] = "データフォルダのファイルを一覧できません。";
inline constexpr char kFolderWriteFailed[] = "データフォルダに書き込めません。";

// The comment box in place of an item that could not be read, around the reason line.
inline constexpr char kUnreadableMarkStart[] = "（このファイルを読み込めません。\r\n";
inline constexpr char kUnreadableMarkEnd[] = "）";

// ---- The reason line ----

inline constexpr char kReasonStart[] = "理由: ";
inline constexpr char kReasonNoSpace[] = "ディスクに十分な空き領域がありません。";
inline constexpr char kReasonQuota[] = "ディスクの使用量が割り当ての上限に達しています。";
inline constexpr char kReasonAccess[] = "アクセスが拒否されました。";
inline constexpr char kReasonNotPermitted[] = "この操作は許可されていません。";
inline constexpr char kReasonReadOnly[] = "ファイルシステムが読み取り専用です。";
inline constexpr char kReasonNameTooLong[] = "ファイル名が長すぎます。";
inline constexpr char kReasonNotFound[] = "ファイルまたはフォルダが見つかりません。";
inline constexpr char kReasonExists[] = "同じ名前のファイルが既に存在します。";
inline constexpr char kReasonIsFolder[] = "ファイルではなくフォルダです。";
inline constexpr char kReasonNotFolder[] = "パスの途中にフォルダではないものがあります。";
inline constexpr char kReasonInputOutput[] = "入出力エラーが発生しました。";
inline constexpr char kReasonTooManyOpen[] = "開いているファイルが多すぎます。";
inline constexpr char kReasonBusy[] = "ファイルまたはフォルダが使用中です。";
inline constexpr char kReasonTooManyLinks[] = "ファイルへのリンクが多すぎます。";
inline constexpr char kReasonLinkLoop[] = "シンボリックリンクが多すぎるか、循環しています。";
inline constexpr char kReasonInvalid[] = "パラメーターが間違っています。";
inline constexpr char kReasonNotConnected[] = "ファイルシステムとの接続が切れています。";
inline constexpr char kReasonNoMemory[] = "メモリが不足しています。";
inline constexpr char kReasonTempFileGone[] =
    "書き込み中の一時ファイルが他のプログラムによって削除されました。";
// Around the error's number.
inline constexpr char kReasonOtherStart[] = "システムエラーが発生しました（エラー番号 ";
inline constexpr char kReasonOtherEnd[] = "）。";

// ---- Comment window ----

// After the item's title; alone while nothing is shown.
inline constexpr char kCommentCaptionSuffix[] = "のコメント";
inline constexpr char kVersionCaption[] = "バージョン情報";
// The version text's words, between the program's settings.
inline constexpr char kVersionWord[] = " Ver";
inline constexpr char kHomePageLabel[] = "URL:";
inline constexpr char kIconCreditLabel[] = "メニューアイコン提供:";

}  // namespace torvela::texts

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeCommentWindow.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/fakes/FakeMainControls.h"
#include "tests/support/TempFolder.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainController.h"

namespace torvela::test {

using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

// The message boxes as FakeDesktopServices records them.
inline const std::string kSaveFailed =
    "ShowMessageBox "
    "処理を中断します。\r\n同名のデータが存在する、又は使用できない文字が含まれています。"
    " | 16 | ファイルを開けません。";
inline const std::string kConfirmDelete = "ShowMessageBox 本当に削除しますか？ | 292 | 確認";
inline const std::string kConfirmOverwrite =
    "ShowMessageBox 「新規データ」は既に存在します。上書きしますか？ | 292 | 確認";
inline const std::string kDeleteFailed =
    "ShowMessageBox "
    "処理を中断します。\r\nアイテムのファイルが見つからないか、削除が許可されていません。"
    " | 16 | ファイルを削除できません。";
inline const std::string kNewItemFailed =
    "ShowMessageBox 処理を中断します。\r\n「新規データ」を書き込めませんでした。"
    " | 16 | ファイルを書き込めません。";

inline Item Sample(const std::string& title, const std::string& custom2Title = "ID") {
    return {.Title = title,
            .URL = "https://" + title + ".example/",
            .Custom1Title = "ユーザー",
            .Custom1Value = "user-" + title,
            .Custom2Title = custom2Title,
            .Custom2Value = "secret-" + title,
            .Comment = "comment of " + title + "\r\nsecond line"};
}

inline std::string BytesOf(const Item& item) {
    return EncodeItemFile(item).value();
}

// The main window's logic on fakes, over a real program folder whose data folder holds alpha,
// beta and gamma, started and showing alpha.
class CommandsFixture : public ::testing::Test {
  protected:
    void StartWith(const std::string& custom2Title) {
        window.lstMain.onClick = [this] { controller.lstMain_Click(); };
        ASSERT_TRUE(store.CreateDataFolder());
        for (const char* title : {"alpha", "beta", "gamma"}) {
            ASSERT_EQ(store.StoreItem(Sample(title, custom2Title)), FileResult::Ok);
        }
        controller.Form_Load();
        desktop.calls.clear();
    }

    void Select(int index) {
        window.lstMain.SetListIndex(index);
        desktop.calls.clear();
    }

    Names Boxes() const { return window.Boxes(); }

    TempFolder program;
    ItemStore store{program.Path("data")};
    ShortcutWriter shortcuts{program.Path()};
    FakeMainControls window;
    FakeDesktopServices desktop;
    FakeCommentWindow commentWindow;
    MainController controller{window.Controls(), store, desktop};
    MainCommands commands{window.Controls(), store, shortcuts, commentWindow, desktop, controller};
};

}  // namespace torvela::test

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
#include "tests/support/FolderBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/main/WindowTexts.h"
#include "ui/main/Buttons.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainController.h"

namespace torvela::test {

using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

inline Item Sample(const std::string& title, const std::string& custom2Title = "ID") {
    return {.Title = StoredName(title),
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
// beta and gamma (or the files given), started and showing the first. The files are an hour
// old, as a collection in use is, so that a save tells a change made since by a stat alone.
class CommandsFixture : public ::testing::Test {
  protected:
    // The events the Qt window forwards: the list's click to the commands, the boxes' changes.
    void Wire() {
        window.lstMain.onClick = [this] { commands.lstMain_Click(); };
        window.txtTitle.onChange = [this] { controller.txtTitle_Change(); };
        window.txtURL.onChange = [this] { controller.txtURL_Change(); };
        for (int i = 0; i < 4; ++i) {
            window.txtCustom[static_cast<std::size_t>(i)].onChange = [this, i] {
                controller.txtCustom_Change(i);
            };
        }
        window.txtText.onChange = [this] { controller.txtText_Change(); };
    }

    void StartWith(const std::string& custom2Title) {
        Wire();
        ASSERT_EQ(store.CreateDataFolder(), SystemError{});
        for (const char* title : {"alpha", "beta", "gamma"}) {
            ASSERT_EQ(store.StoreItem(Sample(title, custom2Title)).outcome, SaveOutcome::Written);
            ASSERT_TRUE(MakeOld(store.ItemPath(title)));
        }
        controller.Form_Load();
        desktop.calls.clear();
    }

    // Item files as other programs wrote them, byte for byte, names included.
    void StartWithFiles(const Files& files) {
        Wire();
        ASSERT_EQ(store.CreateDataFolder(), SystemError{});
        ASSERT_TRUE(PutFiles(store.DataFolder(), files));
        for (const auto& [name, bytes] : files) {
            ASSERT_TRUE(MakeOld(store.DataFolder() + "/" + name));
        }
        controller.Form_Load();
        desktop.calls.clear();
    }

    void Select(int index) {
        window.lstMain.SetListIndex(index);
        desktop.calls.clear();
    }

    Names Boxes() const { return window.Boxes(); }

    // A click as the window reports it: by the button's index.
    void Click(Button button) { commands.imgButton_Click(static_cast<int>(IndexOf(button))); }

    TempFolder program;
    ItemStore store{program.Path("data")};
    ShortcutWriter shortcuts{program.Path()};
    FakeMainControls window;
    FakeDesktopServices desktop;
    FakeCommentWindow commentWindow;
    MainController controller{window.Controls(), store, shortcuts, desktop};
    MainCommands commands{window.Controls(), store, shortcuts, commentWindow, desktop, controller};
};

}  // namespace torvela::test

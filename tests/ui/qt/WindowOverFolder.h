#pragma once

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela::test {

// The real main window over a program folder of the test's own, the data folder inside it, with
// desktop services that record what they are asked instead of doing it. Not loaded yet.
struct WindowOverFolder {
    TempFolder folder;
    ItemStore store{folder.Path("data")};
    ShortcutWriter shortcuts{folder.Path()};
    FakeDesktopServices desktop;
    MainWindow window{store, shortcuts, desktop};
};

}  // namespace torvela::test

/*
 * Walks and presses the main window through the QAccessibleInterface tree Qt hands to assistive
 * programs, and checks names, roles, places and effects. Its eleven buttons are no widgets of
 * their own, so tests find them as children of the window's interface by role and exact name. A
 * press only queues the command; once posted events are sent, the fake desktop's call list, the
 * data folder or the status panels show what ran. The fixture loads and shows the window before
 * any test queries it. A last test builds its own window, to watch the button interfaces go with
 * it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/fakes/FakeDesktopServices.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/qt/WindowOverFolder.h"
#include "ui/qt/main/MainWindow.h"

namespace torvela {
namespace {

using test::TempFolder;

// The window as a screen reader walks it, from the interface Qt hands out for it.
class AccessibilityTest : public ::testing::Test, protected test::WindowOverFolder {
  protected:
    // Screen positions are compared later, so the window must be exposed before a test body
    // starts. A failed assertion here keeps the body from running at all.
    void SetUp() override {
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAccessibleInterface* Frame() { return QAccessible::queryAccessibleInterface(&window); }

    // Scans direct children only and returns the first match, or null, which callers must check.
    // The name has to match in full: "カスタムフィールド1" also begins the names "カスタムフィールド1のタイトル" and
    // "カスタムフィールド1をクリップボードにコピー".
    QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, QAccessible::Role role,
                                     const QString& name) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            if (child && child->role() == role && child->text(QAccessible::Name) == name) {
                return child;
            }
        }
        return nullptr;
    }

    QAccessibleInterface* Button(const char* name) {
        return ChildNamed(Frame(), QAccessible::PushButton, QString::fromUtf8(name));
    }

    // Presses as a screen reader does, then lets the event loop run what the press queued.
    void Press(const char* name) {
        // The assertions below return from this helper only. The calling test goes on and fails at
        // its own checks.
        QAccessibleInterface* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_NE(button->actionInterface(), nullptr) << name;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents();
    }
};

// The name finds the button. The key is expected twice, as the description and as the binding of
// the press action, and is read as Latin-1, so it must stay plain ASCII.
struct ButtonCase {
    const char* name;
    const char* key;
    int left;  // twips
    int top;
};

// Rows are found by name, so their order does not matter. Every position is a multiple of 15,
// which keeps the division to pixels below exact.
constexpr ButtonCase kButtons[] = {
    {"URLを開く", "Ctrl+O", 3000, 4920},
    {"クリップボードにURLをコピー", "Ctrl+Shift+C", 6600, 480},
    {"アイテムの新規作成", "Ctrl+N", 3480, 4920},
    {"アイテムの削除", "Del", 3840, 4920},
    {"データを書き込む", "Ctrl+S", 4320, 4920},
    {"カスタムフィールド1をクリップボードにコピー", "Ctrl+B", 6600, 960},
    {"カスタムフィールド2をクリップボードにコピー", "Ctrl+P", 6600, 1320},
    {"クリップボードをクリア", "Ctrl+Shift+Del", 4800, 4920},
    {"コメントを大きく表示", "Ctrl+M", 5160, 4920},
    {"ショートカットを作成", "Ctrl+L", 5520, 4920},
    {"バージョン情報", "F1", 6600, 4920},
};

TEST_F(AccessibilityTest, TheMainWindowIsAFrameNamedByItsCaption) {
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Frame()->role(), QAccessible::Window);
    EXPECT_EQ(Frame()->text(QAccessible::Name), QStringLiteral("Torvela 1.0"));
}

TEST_F(AccessibilityTest, ThePictureButtonsArePushButtonsNamedByTheirHintsWithTheirKeys) {
    // The table alone would only reveal a missing button; the count also reveals an extra one.
    int buttons = 0;
    for (int i = 0; i < Frame()->childCount(); ++i) {
        buttons += Frame()->child(i)->role() == QAccessible::PushButton ? 1 : 0;
    }
    EXPECT_EQ(buttons, 11);

    for (const ButtonCase& expected : kButtons) {
        SCOPED_TRACE(expected.name);
        QAccessibleInterface* button = Button(expected.name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isValid());
        EXPECT_EQ(button->text(QAccessible::Description), QString::fromLatin1(expected.key));
        ASSERT_NE(button->actionInterface(), nullptr);
        // Equality with a one-entry list also rules out further actions, such as one for setting
        // the focus.
        EXPECT_EQ(button->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(button->actionInterface()->keyBindingsForAction(
                      QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(expected.key)});

        // 15 twips make one pixel, so the first row's 3000, 4920 is 200, 328 inside the window.
        // Accessible rectangles are in screen coordinates, hence mapToGlobal.
        const QRect place(window.mapToGlobal(QPoint(expected.left / 15, expected.top / 15)),
                          QSize(16, 16));
        EXPECT_EQ(button->rect(), place);
        EXPECT_TRUE(Frame()->rect().contains(place));
        // The hit test must return the very same interface as the lookup by name, not an equal one
        // made for this call.
        EXPECT_EQ(Frame()->childAt(place.center().x(), place.center().y()), button);
        EXPECT_EQ(button->parent(), Frame());
    }
}

// Screen readers address a child by its index: every child's index must lead back to it.
TEST_F(AccessibilityTest, EveryChildOfTheFrameIsFoundAgainByItsIndex) {
    // Only direct child widgets are children of the frame; deeper ones belong to their own
    // parents' interfaces. The eleven buttons are not among the widgets and are added to the
    // count.
    const int widgets =
        static_cast<int>(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    ASSERT_EQ(Frame()->childCount(), widgets + 11);
    for (int i = 0; i < Frame()->childCount(); ++i) {
        QAccessibleInterface* child = Frame()->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(Frame()->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), Frame()) << i;
    }
    // An index one past the end, or negative, must give null instead of some neighbouring child.
    EXPECT_EQ(Frame()->child(widgets + 11), nullptr);
    EXPECT_EQ(Frame()->child(-1), nullptr);
}

struct PressCase {
    const char* button;
    std::vector<std::string> calls;
};

// The template the first start writes is shown: URL, ID / ID and PASSWORD / PASSWORD, masked.
TEST_F(AccessibilityTest, APressRunsTheButtonsOwnCommandBeepFirstOnceTheCallerHasItsAnswer) {
    // The cases share one window, since opening, copying and clearing leave the shown item as it
    // is. The second field's value must go out through SetClipboardSecret, while the first goes
    // out as ordinary text.
    const PressCase cases[] = {
        {"URLを開く", {"Beep", "ShellOpen URL"}},
        {"クリップボードにURLをコピー", {"Beep", "ClearClipboard", "SetClipboardText URL"}},
        {"カスタムフィールド1をクリップボードにコピー",
         {"Beep", "ClearClipboard", "SetClipboardText ID"}},
        {"カスタムフィールド2をクリップボードにコピー",
         {"Beep", "ClearClipboard", "SetClipboardSecret PASSWORD"}},
        {"クリップボードをクリア", {"Beep", "ClearClipboard"}},
    };
    for (const PressCase& pressed : cases) {
        SCOPED_TRACE(pressed.button);
        desktop.calls.clear();
        QAccessibleInterface* button = Button(pressed.button);
        ASSERT_NE(button, nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The command must wait for the event loop. Run inside doAction, one that opens a modal
        // box would hold the screen reader's call until the user answered.
        EXPECT_TRUE(desktop.calls.empty()) << "ran inside the caller's call";
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(desktop.calls, pressed.calls);
    }
}

TEST_F(AccessibilityTest, PressingNewItemWritesTheTemplateIntoTheStore) {
    // The first start has already written this file. Removing it, and checking that there was one
    // to remove, means the bytes read below can only come from the press.
    const std::string path = folder.Path("data/新規データ.txt");
    ASSERT_EQ(std::remove(path.c_str()), 0);

    Press("アイテムの新規作成");

    EXPECT_EQ(desktop.calls, std::vector<std::string>{"Beep"});
    // Each field is a quoted line ended by CR LF. The last line is spelled in escapes because its
    // bytes are not valid UTF-8, unlike this source's other strings.
    EXPECT_EQ(test::ReadBytes(path),
              "\"URL\"\r\n\"ID\"\r\n\"ID\"\r\n\"PASSWORD\"\r\n\"PASSWORD\"\r\n"
              "\"\x83\x52\x83\x81\x83\x93\x83\x67\"\r\n");
}

struct ControlCase {
    const char* objectName;
    QAccessible::Role role;
    const char* name;
};

TEST_F(AccessibilityTest, TheListAndEveryBoxAreNamedByTheirHints) {
    const ControlCase cases[] = {
        {"lstMain", QAccessible::List, "登録されているアイテムのリスト"},
        {"txtTitle", QAccessible::EditableText, "アイテムのタイトル"},
        {"txtURL", QAccessible::EditableText, "アイテムのURL"},
        {"txtCustom0", QAccessible::EditableText, "カスタムフィールド1のタイトル"},
        {"txtCustom1", QAccessible::EditableText, "カスタムフィールド1"},
        {"txtCustom2", QAccessible::EditableText, "カスタムフィールド2のタイトル"},
        {"txtCustom3", QAccessible::EditableText, "カスタムフィールド2"},
        {"txtText", QAccessible::EditableText, "アイテムのコメント"},
    };
    for (const ControlCase& control : cases) {
        SCOPED_TRACE(control.objectName);
        // The name is checked on two paths: as a child found from the frame, and on the interface
        // asked directly from the widget.
        EXPECT_NE(ChildNamed(Frame(), control.role, QString::fromUtf8(control.name)), nullptr);
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.objectName));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                  QString::fromUtf8(control.name));
    }
}

TEST_F(AccessibilityTest, TheStatusPanelsReadAsTheirText) {
    QAccessibleInterface* bar = nullptr;
    // Stops at the first status bar; without one the assertion below ends the test before the
    // panels are read.
    for (int i = 0; i < Frame()->childCount() && !bar; ++i) {
        if (Frame()->child(i)->role() == QAccessible::StatusBar) {
            bar = Frame()->child(i);
        }
    }
    ASSERT_NE(bar, nullptr);
    // Reads the panels anew at each call through the same bar interface, so the second call must
    // see the text set after the first.
    const auto panelTexts = [bar] {
        QStringList texts;
        for (int i = 0; i < bar->childCount(); ++i) {
            texts.append(bar->child(i)->text(QAccessible::Name));
        }
        return texts;
    };
    // Nothing has been done yet, so the hint panel is empty; the other shows the first of one
    // item.
    EXPECT_EQ(panelTexts(), (QStringList{QString(), QStringLiteral("1/1")}));

    // Press also sends the posted events, so the save has run and set its hint before the panels
    // are read again.
    Press("データを書き込む");

    EXPECT_EQ(panelTexts(), (QStringList{QStringLiteral("「新規データ」を保存しました。"),
                                         QStringLiteral("1/1")}));
}

TEST_F(AccessibilityTest, TheCommentWindowIsAFrameNamedByItsCaption) {
    Press("コメントを大きく表示");

    QWidget* comment = nullptr;
    // The comment window is top-level, not a child of the main one, so it is searched for among
    // all the application's windows. Hidden ones are passed over, as only a shown window proves
    // the command opened it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("frmComment") && widget->isVisible()) {
            comment = widget;
        }
    }
    ASSERT_NE(comment, nullptr);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(comment);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    // The caption is built from the shown item's title: 新規データ gives 新規データのコメント.
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("新規データのコメント"));
}

// The buttons have no widget whose end would take them along: the window's interface does.
TEST(AccessibleButtons, GoWithTheirWindow) {
    // The fixture's window lives until the test ends, so this test makes one it can destroy
    // midway. What the window is given is declared before it and therefore outlives it.
    TempFolder folder;
    ItemStore store{folder.Path("data")};
    ShortcutWriter shortcuts{folder.Path()};
    FakeDesktopServices desktop;
    auto window = std::make_unique<MainWindow>(store, shortcuts, desktop);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    std::vector<QAccessible::Id> buttons;
    // The window is neither loaded nor shown here: the buttons must be in the tree as soon as it
    // is constructed.
    for (int i = 0; i < frame->childCount(); ++i) {
        if (frame->child(i)->role() == QAccessible::PushButton) {
            // Ids are kept instead of pointers, which would dangle once the window is gone. An id
            // can still be looked up then.
            buttons.push_back(QAccessible::uniqueId(frame->child(i)));
        }
    }
    ASSERT_EQ(buttons.size(), 11U);

    window.reset();

    for (const QAccessible::Id id : buttons) {
        // Null means Qt's interface cache has dropped the button. An entry left behind would be an
        // interface whose window no longer exists.
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << id;
    }
}

}  // namespace
}  // namespace torvela

/*
 * Runs QtDesktopServices against the real QDesktopServices, clipboard and message boxes of Qt.
 * URLs that would reach a browser are caught by handlers and recorded instead. Clearing the
 * clipboard takes effect only when the event loop runs, so tests send the posted events before
 * they look; setting text or a secret shows at once. A message box blocks its caller, so its
 * answer is queued before it is opened. The clipboard is shared by the whole process, so each
 * clipboard test sets its own content first.
 */
#include "platform/qt/QtDesktopServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <string>

#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

// QDesktopServices calls its handler by name through the meta-object, so this must be a QObject
// with Open as a slot. Being declared in a .cpp file, it also needs the .moc include at the end.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    QList<QUrl> opened;

  public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class ShellOpenTest : public ::testing::Test {
  protected:
    // Handlers are registered for the whole process, one per scheme. A test whose target has
    // another scheme needs it added here and in the destructor, or the target goes to the system.
    ShellOpenTest() {
        for (const char* scheme : {"http", "https", "file"}) {
            // The slot is named by a string, so renaming Open without changing it here would still
            // compile.
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "Open");
        }
    }
    // The destructor's body runs before the members are destroyed, so no handler is left pointing
    // at a dead recorder.
    ~ShellOpenTest() override {
        for (const char* scheme : {"http", "https", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    UrlRecorder recorder;
    QtDesktopServices desktop;
};

TEST_F(ShellOpenTest, DropsOneEnclosingPairOfQuotes) {
    desktop.ShellOpen("\"https://example.com/a?b=c\"");
    desktop.ShellOpen("https://example.com/plain");
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("https://example.com/a?b=c")));
    EXPECT_EQ(recorder.opened[1], QUrl(QStringLiteral("https://example.com/plain")));
}

TEST_F(ShellOpenTest, CompletesTargetsWithoutScheme) {
    const test::TempFolder folder;
    // The file has to exist, as a missing path opens nothing. The space in its name shows that the
    // path is turned into a file URL and not parsed as typed.
    const std::string file = folder.Path("some file.txt");
    ASSERT_TRUE(test::WriteBytes(file, "text"));
    desktop.ShellOpen("www.example.com");
    desktop.ShellOpen(file);
    // Read strictly as a URL, "localhost:" would be a scheme; it must be taken as a host with a
    // port.
    desktop.ShellOpen("localhost:8080/status");
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("http://www.example.com")));
    EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(QString::fromStdString(file)));
    EXPECT_EQ(recorder.opened[2], QUrl(QStringLiteral("http://localhost:8080/status")));
}

// The new item's URL is the word "URL": fromUserInput alone made it http://url, an error page.
// The host opened last shows that the recorder was listening.
TEST_F(ShellOpenTest, ABareWordOrAMissingPathOpensNothing) {
    for (const char* target : {"URL", "\"URL\"", "foo", "/no/such/torvela/file"}) {
        desktop.ShellOpen(target);
    }
    desktop.ShellOpen("example.co.jp/path");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("http://example.co.jp/path")));
}

TEST_F(ShellOpenTest, AnEmptyTargetOpensNothing) {
    desktop.ShellOpen("");
    // Two quote characters are a pair around nothing, so the target only turns out empty once the
    // pair is dropped.
    desktop.ShellOpen("\"\"");
    EXPECT_TRUE(recorder.opened.isEmpty());
}

// fromUserInput read "ｈｔｔｐｓ" as a host name: http://https//全角.jp, and nothing at all when
// the colon and slashes are full-width too.
TEST_F(ShellOpenTest, NarrowsAFullWidthUrl) {
    // The first target has only its letters in full width, the second its colon and slashes as
    // well. Both must come out as the same URL.
    desktop.ShellOpen("ｈｔｔｐｓ://全角.jp");
    desktop.ShellOpen("ｈｔｔｐｓ：／／全角.jp");
    ASSERT_EQ(recorder.opened.size(), 2);
    for (const QUrl& url : recorder.opened) {
        EXPECT_EQ(url, QUrl(QStringLiteral("https://全角.jp")));
        // The encoded form shows that the host was kept as the name 全角.jp, not altered along with
        // the scheme.
        EXPECT_EQ(url.toEncoded(), QByteArrayLiteral("https://xn--15q488k.jp"));
    }
}

// The clear takes effect once the event loop runs.
void RunPostedEvents() {
    QCoreApplication::sendPostedEvents();
}

// Empty text in every format it offers: withdrawn, the clipboard would get back what weston or a
// clipboard manager kept of the last copy.
void ExpectCleared() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // An empty text must be on offer; a clipboard offering nothing at all would fail here.
    EXPECT_TRUE(data->hasText());
    for (const QString& format : data->formats()) {
        EXPECT_TRUE(data->data(format).isEmpty()) << format.toStdString();
    }
    EXPECT_FALSE(data->hasFormat(QStringLiteral("x-kde-passwordManagerHint")));
}

TEST(ClipboardTest, HoldsExactlyThePlainTextAndClears) {
    QtDesktopServices desktop;
    // The old secret is there so that its text and its hint both have to vanish when plain text
    // follows. The trailing space of that text must survive.
    desktop.SetClipboardSecret("old secret");
    desktop.ClearClipboard();
    desktop.SetClipboardText("コピー text ");
    // A clear still waiting in the queue would wipe the new text at this point.
    RunPostedEvents();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("コピー text "));
    EXPECT_FALSE(data->hasFormat(QStringLiteral("x-kde-passwordManagerHint")));

    desktop.SetClipboardSecret("another secret");
    desktop.ClearClipboard();
    RunPostedEvents();
    ExpectCleared();
}

// A compositor takes one selection per input event (weston drops the next), so the clear and
// the text of one copy must reach it as one offer.
TEST(ClipboardTest, ACopyClearsAndSetsInOneOffer) {
    QtDesktopServices desktop;
    desktop.SetClipboardText("before");
    int offers = 0;
    // Counting starts after "before" was set, so only the clear and the secret can raise the
    // number: two separate changes would give 2.
    const QMetaObject::Connection counting = QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::dataChanged, [&offers] { ++offers; });
    desktop.ClearClipboard();
    desktop.SetClipboardSecret("secret");
    RunPostedEvents();
    // The lambda refers to a local counter while the clipboard outlives this test; left connected,
    // a later change would write to a dead variable.
    QObject::disconnect(counting);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("secret"));

    // Two clears in a row must still end in an emptied clipboard, with neither undoing the other.
    desktop.ClearClipboard();
    desktop.ClearClipboard();
    RunPostedEvents();
    ExpectCleared();
}

TEST(ClipboardTest, ASecretCarriesTheHintForClipboardManagers) {
    QtDesktopServices desktop;
    desktop.SetClipboardSecret("pässwörd");
    // Read without sending posted events: a secret, unlike a clear, is in place when the call
    // returns.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("pässwörd"));
    // This format is the KDE convention that asks clipboard managers to keep the entry out of
    // their history.
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArrayLiteral("secret"));
    desktop.ClearClipboard();
    RunPostedEvents();
}

// An empty argument also matches a clipboard without any text, so ExpectCleared is still needed to
// tell an emptied one from a withdrawn one.
bool ClipboardHolds(const QString& text) {
    return QGuiApplication::clipboard()->text() == text;
}

// A password copied goes by itself once it has stayed long enough to be pasted; a copy made
// since, by this program or another, stays.
TEST(ClipboardTest, ASecretGoesByItselfUnlessAnotherCopyTookItsPlace) {
    // The short lifetime keeps the test quick. Waiting for the secret to go may take up to ten
    // seconds on a slow machine but ends as soon as it has gone.
    constexpr std::chrono::milliseconds kLifetime{50};
    QtDesktopServices desktop(nullptr, kLifetime);
    desktop.SetClipboardSecret("pässwörd");
    EXPECT_TRUE(ClipboardHolds(QStringLiteral("pässwörd")));
    EXPECT_TRUE(QTest::qWaitFor([] { return ClipboardHolds(QString()); }, 10'000));
    ExpectCleared();

    desktop.SetClipboardSecret("second");
    desktop.ClearClipboard();
    desktop.SetClipboardText("https://example.jp/");
    RunPostedEvents();
    // Four lifetimes, 200 ms, is long enough for the timer of "second" to have fired, had it still
    // been running; the URL copied since must remain.
    QTest::qWait(static_cast<int>(4 * kLifetime.count()));
    EXPECT_TRUE(ClipboardHolds(QStringLiteral("https://example.jp/")));

    desktop.SetClipboardSecret("third");
    // Set on QClipboard directly, past QtDesktopServices, so the service has to notice from the
    // clipboard itself that its secret was replaced.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's"));
    QTest::qWait(static_cast<int>(4 * kLifetime.count()));
    EXPECT_TRUE(ClipboardHolds(QStringLiteral("another program's")));
}

// Answers the message box that opens next, once the event loop runs inside exec().
void AnswerNextMessageBox(std::function<void(QMessageBox&)> answer) {
    // Must be called before the box is opened, since ShowMessageBox returns only once answered.
    // The answer is captured by copy because the timer fires after this function has returned.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

TEST(MessageBoxTest, YesNoQuestionHasNoPreselected) {
    QtDesktopServices desktop;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool noPreselected = false;
    AnswerNextMessageBox([&](QMessageBox& box) {
        icon = box.icon();
        noPreselected = box.defaultButton() == box.button(QMessageBox::No);
        // Clicking whatever button is the default does what the Enter key would, so the result
        // also proves that Enter answers No.
        box.defaultButton()->click();
    });
    EXPECT_EQ(desktop.ShowMessageBox("本当に削除しますか？", MessageStyle::YesNoQuestionNoDefault,
                                     "確認"),
              Answer::No);
    EXPECT_TRUE(noPreselected);
    EXPECT_EQ(icon, QMessageBox::Question);

    // Each queued answer serves one box, so the second question needs its own.
    AnswerNextMessageBox([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(desktop.ShowMessageBox("本当に削除しますか？", MessageStyle::YesNoQuestionNoDefault,
                                     "確認"),
              Answer::Yes);
}

TEST(MessageBoxTest, ErrorShowsOkAloneWithTitleAndPrompt) {
    QtDesktopServices desktop;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The box is only at hand inside the callback, so its properties are copied out and compared
    // after the call returns.
    AnswerNextMessageBox([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = static_cast<int>(box.buttons().size());
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        desktop.ShowMessageBox("一行目\r\n二行目", MessageStyle::ErrorOk, "ファイルを開けません。"),
        Answer::Ok);
    EXPECT_EQ(title, QStringLiteral("ファイルを開けません。"));
    // The prompt must arrive unchanged, with its CR LF line break kept.
    EXPECT_EQ(text, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace torvela

#include "DesktopServicesTest.moc"

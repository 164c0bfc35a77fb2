#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

#include "generated/ProgramVersion.h"
#include "platform/qt/QtDesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/qt/main/MainWindow.h"

int main(int argc, char* argv[]) {
    // A write past a file-size limit then fails with EFBIG, reported as a full disk with the
    // edits kept, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // How the desktop ties the window to its menu entry and so to the themed icon; on Wayland
    // the only way.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(torvela::program_version::kDesktopName));

    // Every text the user sees is Japanese, the toolkit's own buttons and menus included,
    // whatever the system's locale.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }

    const std::string programFolder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const torvela::ItemStore store(programFolder + "/data");
    const torvela::ShortcutWriter shortcuts(programFolder);
    torvela::QtDesktopServices desktop;
    torvela::MainWindow window(store, shortcuts, desktop);
    desktop.SetOwner(&window);

    window.Load();
    window.show();
    return QApplication::exec();
}

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <iostream>

#include "app/CommandLine.h"
#include "app/StartUpSignals.h"
#include "generated/ProgramVersion.h"
#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/QtDesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/qt/main/MainWindow.h"

int main(int argc, char* argv[]) {
    torvela::SetStartUpSignals();

    const std::string programFolder = torvela::ThisProgramFolder();
    if (programFolder.empty()) {
        std::cerr << "torvela: cannot tell where the program is: /proc/self/exe cannot be read\n";
        return 1;
    }
    // Answered before the toolkit starts, which aborts without a display.
    const torvela::CommandLine line = torvela::ParseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
        case torvela::CommandLine::Action::Help:
            std::cout << torvela::UsageText(programFolder);
            return 0;
        case torvela::CommandLine::Action::Version:
            std::cout << torvela::VersionLines();
            return 0;
        case torvela::CommandLine::Action::Misuse:
            std::cerr << "torvela: " << line.misuse << "\n" << torvela::UsageText(programFolder);
            return 2;
        case torvela::CommandLine::Action::Run:
            break;
    }
    const auto problem = torvela::DisplayProblem(
        torvela::DisplaySettingsFromEnvironment(line.platform, line.display),
        torvela::DisplayAnswers);
    if (problem) {
        std::cerr << *problem << "\n";
        return 1;
    }
    // Installed in /usr/bin, the program folder is the user's own, made on the first start. One
    // that cannot be made is reported with its reason by the window, as its data folder.
    static_cast<void>(torvela::MakePrivateFolders(programFolder));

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

    const torvela::ItemStore store(programFolder + "/data");
    const torvela::ShortcutWriter shortcuts(programFolder);
    torvela::QtDesktopServices desktop;
    torvela::MainWindow window(store, shortcuts, desktop);
    desktop.SetOwner(&window);

    window.Load();
    window.show();
    return QApplication::exec();
}

// Start-up to the first item shown, for the program's main window and for its floor:
//
//   torvela_startup make FOLDER COUNT [cp932]
//                                       writes COUNT generated items into FOLDER, their names
//                                       in code page 932 with cp932, as Windows writes them
//   torvela_startup program FOLDER      the main window on that data folder
//   torvela_startup floor FOLDER        the same window written apart from the program with
//                                       plain Qt calls (bench/FloorWindow.h), the folder sorted
//                                       once into a flat model, the first item shown
//
// The last two print "elapsed_us=N peak_rss_kib=N entries=N" once the list has been painted
// with its first entry selected; then where the time went, from the start of main:
// "phases: app=N ... shown=N" in microseconds. Under callgrind they dump the count of everything
// up to that paint as "shown". The program sorts the rest of its list after that paint: a row read
// from the middle makes it do so at once, and "sorted_us=N" and a dump "sorted" tell what that
// took beyond the paint; then they quit.

#include <sys/resource.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/FloorWindow.h"
#include "bench/Instructions.h"
#include "bench/ItemFolder.h"
#include "platform/qt/QtDesktopServices.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "ui/qt/main/MainWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point kStart = Clock::now();

long long Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

// The ends of the steps of the start, for the line of phases.
std::string phases;

void Phase(const char* name) {
    phases.append(" ").append(name).append("=").append(std::to_string(Since(kStart)));
}

long PeakRssKib() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Quits once the list has painted itself with an entry current: that is the first item shown.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QAbstractItemView& list) : list_(list) {
        list.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && list_.currentIndex().isValid()) {
            seen_ = true;
            // After this paint has finished.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Report() {
        const long long elapsed = Since(kStart);
        torvela::bench::DumpCount("shown");
        std::printf("elapsed_us=%lld peak_rss_kib=%ld entries=%d\n", elapsed, PeakRssKib(),
                    list_.model()->rowCount());
        std::printf("phases:%s shown=%lld\n", phases.c_str(), elapsed);
        const int rows = list_.model()->rowCount();
        static_cast<void>(list_.model()->index(rows / 2, 0).data());
        torvela::bench::DumpCount("sorted");
        std::printf("sorted_us=%lld\n", Since(kStart));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QAbstractItemView& list_;
    bool seen_ = false;
};

void GiveUpLater() {
    // A window that never paints must not hang the benchmark script.
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "no first paint within 60 s\n");
        QCoreApplication::exit(1);
    });
}

// Every text the user sees is Japanese, the toolkit's own included, as in app/main.cpp.
void LoadTranslator(QTranslator& translator) {
    if (translator.load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }
}

// As app/main.cpp starts the program, on the given data folder.
int RunProgram(int argc, char* argv[], const std::string& dataFolder) {
    QApplication app(argc, argv);
    Phase("app");
    QTranslator translator;
    LoadTranslator(translator);
    Phase("translator");
    const std::string programFolder = std::filesystem::path(dataFolder).parent_path().string();
    const torvela::ItemStore store(dataFolder);
    const torvela::ShortcutWriter shortcuts(programFolder);
    torvela::QtDesktopServices desktop;
    torvela::MainWindow window(store, shortcuts, desktop);
    desktop.SetOwner(&window);
    Phase("window");

    window.Load();
    Phase("load");
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("lstMain"));
    if (list == nullptr) {
        std::fprintf(stderr, "the main window has no lstMain\n");
        return 1;
    }
    FirstPaint firstPaint(*list);
    GiveUpLater();
    window.show();
    return QApplication::exec();
}

int RunFloor(int argc, char* argv[], const std::string& dataFolder) {
    QApplication app(argc, argv);
    Phase("app");
    QTranslator translator;
    LoadTranslator(translator);
    Phase("translator");
    torvela::bench::FloorWindow window(dataFolder);
    Phase("window");
    window.Load();
    Phase("load");
    FirstPaint firstPaint(window.View());
    GiveUpLater();
    window.show();
    return QApplication::exec();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: torvela_startup make FOLDER COUNT [cp932] | program FOLDER | "
                 "floor FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        return Usage();
    }
    const std::string_view mode = argv[1];
    const std::string folder = argv[2];
    if (mode == "make" && (argc == 4 || (argc == 5 && std::string_view(argv[4]) == "cp932"))) {
        std::filesystem::create_directories(folder);
        const auto names = argc == 5 ? torvela::bench::Names::Cp932 : torvela::bench::Names::Utf8;
        return torvela::bench::WriteItems(folder, std::atoi(argv[3]), names) ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    if (mode == "program" && argc == 3) {
        return RunProgram(qtArgc, argv, folder);
    }
    if (mode == "floor" && argc == 3) {
        return RunFloor(qtArgc, argv, folder);
    }
    return Usage();
}

// Looks an icon name up in the hicolor theme as a Qt desktop does, through XDG_DATA_DIRS and
// the theme's index, and prints the sizes found there, one a line. With SIZE and OUT.png, also
// writes the picture it would show at that size.
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 && args.size() != 4) {
        std::fprintf(stderr, "usage: theme_icon NAME [SIZE OUT.png]\n");
        return 2;
    }
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = QIcon::fromTheme(args[1]);
    if (icon.isNull()) {
        std::fprintf(stderr, "no icon %s in the theme under %s\n", qPrintable(args[1]),
                     qPrintable(QIcon::themeSearchPaths().join(QLatin1Char(':'))));
        return 1;
    }
    for (const QSize& size : icon.availableSizes()) {
        std::printf("%dx%d\n", size.width(), size.height());
    }
    if (args.size() == 4) {
        const int size = args[2].toInt();
        if (!icon.pixmap(size).save(args[3], "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
            return 1;
        }
    }
    return 0;
}

// Baseline for the editor start-up benchmark: a bare main window of the given
// size showing the given background picture, and nothing else.
//   bare_window <width> <height> <picture>
// A relative picture path is taken from PE_APP_DIR (else the program's folder),
// as the editor resolves its own.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool widthOk = false;
    bool heightOk = false;
    const int width = args.value(1).toInt(&widthOk);
    const int height = args.value(2).toInt(&heightOk);
    if (args.size() != 4 || !widthOk || !heightOk || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: bare_window <width> <height> <picture>\n");
        return 2;
    }
    const QString dir = qEnvironmentVariableIsSet("PE_APP_DIR") ? qEnvironmentVariable("PE_APP_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    const QPixmap picture(QDir(dir).filePath(args[3]));
    if (picture.isNull()) {
        std::fprintf(stderr, "bare_window: cannot load %s\n", qPrintable(args[3]));
        return 3;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.resize(width, height);
    window.setMenuBar(new QMenuBar(&window));
    auto* background = new QLabel(&window);
    background->setPixmap(picture);
    background->setGeometry(0, window.menuBar()->height() + 2, picture.width(), picture.height());
    window.setCentralWidget(new QWidget(&window));
    background->lower();
    window.show();
    return app.exec();
}

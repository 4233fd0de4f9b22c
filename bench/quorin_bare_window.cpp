// Baseline for the Quorin start-up benchmark: a bare main window of the same
// size showing the same background picture, and nothing else.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = qEnvironmentVariableIsSet("PE_APP_DIR") ? qEnvironmentVariable("PE_APP_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.resize(884, 912);
    window.setMenuBar(new QMenuBar(&window));
    auto* background = new QLabel(&window);
    const QPixmap picture(QDir(dir).filePath(QStringLiteral("image/quorin/bk.jpg")));
    background->setPixmap(picture);
    background->setGeometry(0, window.menuBar()->height() + 2, picture.width(), picture.height());
    window.setCentralWidget(new QWidget(&window));
    background->lower();
    window.show();
    return app.exec();
}

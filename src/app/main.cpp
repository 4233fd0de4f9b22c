// Entry point: one run of the program is one editor window.
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PrepareStartUpEnvironment();
    QApplication app(argc, argv);
    return RunPresetEditor(app);
}

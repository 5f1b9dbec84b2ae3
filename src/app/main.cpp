#include "app/FontSetup.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    QWidget window;
    window.resize(800, 550);
    window.show();
    return app.exec();
}

#include "widgets/DensePicture.h"
#include "widgets/FontSetup.h"
#include "widgets/HintStyle.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "app/Translations.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // No OpenGL context at start: the guides page makes the one its HTML view shares when it
    // is first shown, instead of the application object making it here for every run.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf16(SettingsStore::kOrganisation));
    // No display name: the platform would append it to every window title.
    InstallRussianTranslations(app);
    // From a picture read as PNG: an icon made from the file name would have every picture
    // plug-in loaded to find the format.
    QApplication::setWindowIcon(QIcon(loadDensePicture(u":/assets/AppIcon.png"_s)));
    InstallFontSubstitutions();
    HintStyle::install();

    TMainForm form;
    form.show();
    return app.exec();
}

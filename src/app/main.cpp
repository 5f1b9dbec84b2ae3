#include "widgets/FontSetup.h"
#include "widgets/HintStyle.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The guides page embeds a web view later on, which needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf16(SettingsStore::kOrganisation));
    // Window titles that end with this name are shown without a suffix.
    QGuiApplication::setApplicationDisplayName(u"Offline Справочник для Tarnvale Online v1.4 beta"_s);
    QApplication::setWindowIcon(QIcon(u":/assets/AppIcon.png"_s));
    InstallFontSubstitutions();
    HintStyle::install();

    TMainForm form;
    // Hidden until its button is pressed; it goes when the main window does.
    form.setCalcForm(new TCalcForm(&form));
    form.show();
    return app.exec();
}

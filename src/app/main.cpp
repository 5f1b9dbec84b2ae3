#include "widgets/FontSetup.h"
#include "widgets/HintStyle.h"
#include "widgets/ImageList.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
class CalcFormAfterFirstPaint : public QObject
{
public:
    explicit CalcFormAfterFirstPaint(TMainForm &form) : m_form(form) { form.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_form.removeEventFilter(this);
            QTimer::singleShot(0, &m_form, [form = &m_form] {
                if (!form->calcForm())
                    form->setCalcForm(new TCalcForm(form));
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm &m_form;
};
} // namespace

int main(int argc, char *argv[])
{
    // No OpenGL context at start: the guides page makes the one its HTML view shares when it
    // is first shown, instead of the application object making it here for every run.
    QApplication app(argc, argv);
    // The first page draws from these; they decode while the windows are built.
    ImageList::list1().preload();
    ImageList::list2().preload();
    QCoreApplication::setOrganizationName(QString::fromUtf16(SettingsStore::kOrganisation));
    // Window titles that end with this name are shown without a suffix.
    QGuiApplication::setApplicationDisplayName(u"Offline Справочник для Tarnvale Online v1.4 beta"_s);
    QApplication::setWindowIcon(QIcon(u":/assets/AppIcon.png"_s));
    InstallFontSubstitutions();
    HintStyle::install();

    TMainForm form;
    // The calculator is hidden until its button is pressed; it is built right after the main
    // window's first paint so that it does not hold that paint up. It goes with the main window.
    CalcFormAfterFirstPaint calcBuilder(form);
    form.show();
    return app.exec();
}

#include "GuideViewLoader.h"

#include "GuideViewModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPluginLoader>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Exported by Qt Gui; what the application object calls itself when the sharing attribute is
// set before it is created.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace {
QString &pathOverride()
{
    static QString path;
    return path;
}

bool makeShareContext(QString *error)
{
    if (qt_gl_global_share_context())
        return true;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    if (!context->create()) {
        delete context;
        *error = u"Не удалось создать контекст OpenGL (платформа «%1»), без него гайды показать нельзя."_s.arg(
            QGuiApplication::platformName());
        return false;
    }
    // The sharing attribute itself is not set: this late it only draws a warning, and the
    // engine finds the context without it.
    qt_gl_set_global_share_context(context);
    return true;
}

// The engine's sandbox refuses to start for the superuser; only then is it turned off.
void allowRunningAsRoot()
{
    if (::geteuid() != 0)
        return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--no-sandbox"))
        return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(flags + " --no-sandbox").trimmed());
}

// On Linux the engine builds no accessibility tree unless this is set, and a screen reader
// finds the guide's document empty. Set, it builds the tree only while an assistive tool is
// active. The user's own setting stays.
void allowAccessibility()
{
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}
} // namespace

namespace GuideViewLoader {

QString modulePath()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"handbook_webview.so"_s);
}

void setModulePath(const QString &path)
{
    pathOverride() = path;
}

GuideViewModule *load(QString *error)
{
    static bool contextTried = false;
    static QString contextError;
    if (!contextTried) {
        contextTried = true;
        makeShareContext(&contextError);
    }
    if (!contextError.isEmpty()) {
        *error = contextError;
        return nullptr;
    }
    static GuideViewModule *module = nullptr;
    if (module)
        return module;
    allowRunningAsRoot();
    allowAccessibility();
    // Never unloaded: the engine cannot be shut down and started again within one run.
    QPluginLoader loader(modulePath());
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    QObject *instance = loader.instance();
    module = qobject_cast<GuideViewModule *>(instance);
    if (!module) {
        *error = u"Модуль просмотра гайдов «%1» не загружен: %2"_s.arg(
            QDir::toNativeSeparators(modulePath()),
            instance ? u"это не модуль просмотра гайдов"_s : loader.errorString());
    }
    return module;
}

} // namespace GuideViewLoader

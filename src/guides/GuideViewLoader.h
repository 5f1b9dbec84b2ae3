#pragma once

#include <QString>

class GuideViewModule;

// Loads the HTML view module once per run. Before it does, it creates the OpenGL context that
// the HTML engine shares, which the program does not make at start because it costs a large
// part of the start-up time.
namespace GuideViewLoader {

// The module's file; by default "handbook_webview.so" beside the executable.
QString modulePath();
void setModulePath(const QString &path);

// The loaded module, or null with the reason in `error` (in Russian, for the page).
// Once loaded, the module stays for the whole run.
GuideViewModule *load(QString *error);

} // namespace GuideViewLoader

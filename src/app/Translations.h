#pragma once

class QCoreApplication;

// Loads Qt's own Russian texts (standard buttons, file dialogs) for the whole program; false
// when the system has none, and the standard texts stay as they are.
bool InstallRussianTranslations(QCoreApplication &app);

#pragma once

class QWidget;

// Installs, once, the program's own accessible interfaces: every tab bar (TabBarAccessible)
// and every page area (StackAccessible). Called by the windows and strips that need them, so
// that tests which build a page alone get them too.
void installAccessibleFactory();

// Gives `view`, a view whose document an embedded engine provides, a DocumentViewAccessible.
// Called once the view exists: the engine installs its own interfaces when its first view is
// made, and the one installed last is asked first.
void installDocumentViewAccessible(QWidget *view);

#pragma once

// Installs, once, the program's own accessible interfaces: every tab bar (TabBarAccessible)
// and every page area (StackAccessible). Called by the windows and strips that need them, so
// that tests which build a page alone get them too.
void installAccessibleFactory();

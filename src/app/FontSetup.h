#pragma once

// Maps the font names the windows are designed with to fonts installed on this system.
void InstallFontSubstitutions();

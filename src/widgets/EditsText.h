#pragma once

class QWidget;

// Whether typing into `widget` edits text, so that letters and Backspace belong to it rather
// than to the window's shortcuts.
bool EditsText(const QWidget *widget);

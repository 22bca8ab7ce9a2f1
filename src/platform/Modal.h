#pragma once

class QWidget;

// Shows a window above all others and returns once it is hidden again, however it
// was closed; the window itself lives on with its contents.
void ShowModal(QWidget* window);

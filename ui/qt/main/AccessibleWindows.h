#pragma once

class QWidget;

namespace torvela {

// How a screen reader meets the program: frmMain and frmComment as frames, frmMain with its
// picture buttons beside its widgets. Installed before the first window has an interface, once.
void InstallAccessibleWindows();

// Names frmMain's list and boxes as their hints name them.
void NameControls(QWidget& frmMain);

}  // namespace torvela

#pragma once
// Which windows stand above the others. A few windows stay on top of the
// program (the start-list guide, the group conditions, the per-leg pop-ups),
// and so does every modal dialog (boxes, file, printer, font and colour
// dialogs). The window manager puts the last one clicked of two such windows
// in front, so a stay-on-top window could cover the box that holds the whole
// program. While any modal window is shown the stay-on-top windows give that
// up, and they take it back when the last modal window has gone.

class QWidget;

namespace stacking {

// Watches every window of the application from now on; once is enough.
void install();

// Makes `window` stay on top of the program's other windows whenever no modal
// window is shown.
void keepOnTop(QWidget* window);

}  // namespace stacking

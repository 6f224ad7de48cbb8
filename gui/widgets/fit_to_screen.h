#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace ostrel {

// Keeps a window within the available geometry of its screen (the screen less
// panels and docks). Each time the window is shown it is made no larger than
// that room, frame included, and a window that Qt or the program placed is
// moved so that its frame lies on it; a window left to the window manager is
// placed there anyway once it fits. A window whose layout cannot shrink to the
// room has its content, but for the button boxes at the end of its layout, put
// into a scroll area at once, so that its buttons stay in view. Call it when the
// window's layout is built.
//
// Compiled into the printing module too, which does not link the windows'
// library: it depends on Qt Widgets only.
void FitToScreen(QWidget* window);

// The room of `window`: the available geometry of its screen less its frame,
// which before the window is first shown is that of its parent window, else of
// another window on screen, else a guess at a title bar and borders.
QRect ScreenRoom(const QWidget* window);
QMargins FrameMargins(const QWidget* window);

}  // namespace ostrel

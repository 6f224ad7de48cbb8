#include "gui/widgets/fit_to_screen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace ostrel {

namespace {

// A frame not known yet (before the window manager has framed any window):
// about a title bar and thin borders.
constexpr QMargins kGuessedFrame(4, 30, 4, 4);

QMargins KnownFrame(const QWidget* window) {
  if (!window || !window->isWindow() || !window->windowHandle()) return {};
  return window->windowHandle()->frameMargins();
}

// The content that does not fit, scrolled: the scroll area asks for the whole
// of it, so that where there is room the window looks as without it.
class ContentScroll : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    if (!widget()) return QScrollArea::sizeHint();
    return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
  }
  QSize minimumSizeHint() const override {
    if (!widget()) return QScrollArea::minimumSizeHint();
    // As wide as the content needs beside the vertical scroll bar, so that it
    // scrolls one way only; a few lines high.
    return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
            4 * fontMetrics().lineSpacing()};
  }
};

// The height the window's layout needs at the width it gets.
int NeededHeight(const QWidget* window, int width) {
  const QLayout* layout = window->layout();
  int height = window->minimumSizeHint().height();
  if (layout && layout->hasHeightForWidth())
    height = std::max(height, layout->totalHeightForWidth(width));
  return height;
}

// Moves the layout of `window`, but for the button boxes at its end, into a
// scroll area; the button boxes stay under it.
void ScrollContent(QWidget* window) {
  QLayout* layout = window->layout();
  std::vector<QWidget*> buttons;
  while (layout->count() > 0) {
    auto* box = qobject_cast<QDialogButtonBox*>(layout->itemAt(layout->count() - 1)->widget());
    if (!box) break;
    layout->removeWidget(box);
    buttons.insert(buttons.begin(), box);
  }
  const QMargins margins = layout->contentsMargins();
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("ScrolledContent"));
  content->setLayout(layout);  // takes the layout, and its widgets, from the window
  auto* area = new ContentScroll(window);
  area->setObjectName(QStringLiteral("ContentScroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(area, 1);
  if (!buttons.empty()) {
    auto* foot = new QVBoxLayout;
    foot->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    for (QWidget* box : buttons) foot->addWidget(box);
    outer->addLayout(foot);
  }
}

// The window made to fit, each time it is shown: once before it appears, and
// once after its own show handling, which may have sized or placed it again (a
// message box sizes itself, a dialog centres itself over its parent).
class Fitter : public QObject {
 public:
  explicit Fitter(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent))
      fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  void fit() {
    // A maximized or full-screen window is the window manager's to size.
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect room = ScreenRoom(window_);
    if (room.isEmpty()) return;
    const QSize size = window_->size().boundedTo(room.size()).expandedTo(window_->minimumSize());
    if (size != window_->size()) window_->resize(size);
    // Placed by Qt (a dialog over its parent) or the program: kept on the screen.
    // A window left to the window manager is placed by it where it fits.
    if (!window_->testAttribute(Qt::WA_Moved) && !window_->parentWidget()) return;
    const QRect client = window_->geometry();
    const int x =
        std::clamp(client.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y =
        std::clamp(client.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    if (x == client.x() && y == client.y()) return;
    const bool moved = window_->testAttribute(Qt::WA_Moved);
    // Placed by its client area, which a window manager that has not framed the
    // window yet places as asked; a frame position would be taken for it.
    window_->setGeometry(QRect(QPoint(x, y), size));
    // Still to be placed over its parent by Qt at the next showing.
    if (!moved && window_->parentWidget()) window_->setAttribute(Qt::WA_Moved, false);
  }

  QWidget* window_;
};

}  // namespace

QMargins FrameMargins(const QWidget* window) {
  QMargins frame = KnownFrame(window);
  if (!frame.isNull()) return frame;
  // Not framed yet: as its parent, or as another window, is framed.
  if (window->parentWidget()) frame = KnownFrame(window->parentWidget()->window());
  if (!frame.isNull()) return frame;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window) frame = KnownFrame(other);
    if (!frame.isNull()) return frame;
  }
  return window->windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : kGuessedFrame;
}

QRect ScreenRoom(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return {};
  return screen->availableGeometry().marginsRemoved(FrameMargins(window));
}

void FitToScreen(QWidget* window) {
  if (window->layout()) {
    const QRect room = ScreenRoom(window);
    const int width = std::min(window->sizeHint().width(), room.width());
    if (!room.isEmpty() && NeededHeight(window, width) > room.height()) ScrollContent(window);
  }
  new Fitter(window);
}

}  // namespace ostrel

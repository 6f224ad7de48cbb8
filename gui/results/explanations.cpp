#include "gui/results/explanations.h"

#include <QEvent>
#include <QLabel>

#include "gui/widgets/value_cells.h"

namespace ostrel {

ExplanationLine::ExplanationLine(QLabel* line, QObject* parent) : QObject(parent), line_(line) {}

void ExplanationLine::addCaption(QWidget* caption, std::string_view text) {
  captions_[caption] = Q(text);
  // Moves without a button reach only widgets that track the mouse.
  caption->setMouseTracking(true);
  caption->installEventFilter(this);
}

void ExplanationLine::addClearingSurface(QWidget* surface) {
  surfaces_.insert(surface);
  surface->setMouseTracking(true);
  surface->installEventFilter(this);
}

bool ExplanationLine::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove) return QObject::eventFilter(watched, event);
  if (const auto it = captions_.find(watched); it != captions_.end()) {
    line_->setText(it->second);
    // Taken here, so that the frame around the caption does not see the move too.
    return true;
  }
  if (surfaces_.count(watched)) {
    // A move reaches a surface only where no tracking control lies on it: its
    // bare part, or a control that passes the move on.
    line_->clear();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ostrel

#include "gui/widgets/reflow_grid.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <numeric>

namespace ostrel {

namespace {

enum class Measure { kHint, kMinimum };

// The widths of `columns` columns of `items` in reading order, as the frames ask or at least.
std::vector<int> ColumnWidths(const std::vector<QLayoutItem*>& items, int columns, Measure m) {
  std::vector<int> widths(static_cast<std::size_t>(columns), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const QSize size = m == Measure::kHint ? items[i]->sizeHint() : items[i]->minimumSize();
    int& w = widths[i % widths.size()];
    w = std::max(w, size.width());
  }
  return widths;
}

int Total(const std::vector<int>& lengths, int spacing) {
  if (lengths.empty()) return 0;
  return std::accumulate(lengths.begin(), lengths.end(), 0) +
         spacing * static_cast<int>(lengths.size() - 1);
}

int HeightAt(QLayoutItem* item, int width) {
  const int height =
      item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
  return std::max(height, item->minimumSize().height());
}

}  // namespace

ReflowGrid::ReflowGrid(int columns, QWidget* parent)
    : QLayout(parent),
      columns_(std::max(columns, 1)),
      stretch_(static_cast<std::size_t>(columns_), 0) {}

ReflowGrid::~ReflowGrid() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void ReflowGrid::addCell(QLayout* layout) {
  addChildLayout(layout);
  addItem(layout);
}

void ReflowGrid::setColumnStretch(int column, int stretch) {
  if (column < 0 || column >= columns_) return;
  stretch_[static_cast<std::size_t>(column)] = std::max(stretch, 0);
  invalidate();
}

void ReflowGrid::addItem(QLayoutItem* item) {
  items_.push_back(item);
  invalidate();
}

int ReflowGrid::count() const {
  return static_cast<int>(items_.size());
}

QLayoutItem* ReflowGrid::itemAt(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

QLayoutItem* ReflowGrid::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  invalidate();
  return item;
}

Qt::Orientations ReflowGrid::expandingDirections() const {
  Qt::Orientations directions;
  for (QLayoutItem* item : items_) directions |= item->expandingDirections();
  return directions;
}

std::vector<QLayoutItem*> ReflowGrid::shown() const {
  std::vector<QLayoutItem*> items;
  for (QLayoutItem* item : items_) {
    if (!item->isEmpty()) items.push_back(item);
  }
  return items;
}

int ReflowGrid::spacingOf(Qt::Orientation orientation) const {
  if (spacing() >= 0) return spacing();
  // The style's spacing, as a grid layout takes it.
  if (const QWidget* w = parentWidget()) {
    return w->style()->pixelMetric(orientation == Qt::Horizontal
                                       ? QStyle::PM_LayoutHorizontalSpacing
                                       : QStyle::PM_LayoutVerticalSpacing,
                                   nullptr, w);
  }
  return 6;
}

int ReflowGrid::columnsAt(int width) const {
  const std::vector<QLayoutItem*> items = shown();
  const QMargins m = contentsMargins();
  const int inner = width - m.left() - m.right();
  const int most = std::clamp(static_cast<int>(items.size()), 1, columns_);
  const int spacing = spacingOf(Qt::Horizontal);
  // As many as fit at the widths the frames ask for, else at their least widths.
  for (Measure measure : {Measure::kHint, Measure::kMinimum}) {
    for (int n = most; n >= 1; --n) {
      if (Total(ColumnWidths(items, n, measure), spacing) <= inner) return n;
    }
  }
  return 1;
}

ReflowGrid::Arrangement ReflowGrid::arrange(int columns, int width) const {
  const std::vector<QLayoutItem*> items = shown();
  const int spacing = spacingOf(Qt::Horizontal);
  Arrangement a;
  a.widths = ColumnWidths(items, columns, Measure::kHint);
  if (width >= 0) {
    if (Total(a.widths, spacing) > width)
      a.widths = ColumnWidths(items, columns, Measure::kMinimum);
    // The room left, by the columns' stretch or evenly.
    std::vector<int> shares(a.widths.size(), 1);
    if (columns == columns_ && std::accumulate(stretch_.begin(), stretch_.end(), 0) > 0)
      shares = stretch_;
    const int parts = std::accumulate(shares.begin(), shares.end(), 0);
    const int extra = width - Total(a.widths, spacing);
    if (extra > 0) {
      int given = 0;
      std::size_t last = 0;  // the last column with a share takes what rounding leaves
      for (std::size_t c = 0; c < a.widths.size(); ++c) {
        a.widths[c] += extra * shares[c] / parts;
        given += extra * shares[c] / parts;
        if (shares[c] > 0) last = c;
      }
      a.widths[last] += extra - given;
    }
  }
  const std::size_t n = a.widths.size();
  a.heights.assign((items.size() + n - 1) / n, 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    int& h = a.heights[i / n];
    h = std::max(h, HeightAt(items[i], a.widths[i % n]));
  }
  return a;
}

int ReflowGrid::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  const Arrangement a = arrange(columnsAt(width), width - m.left() - m.right());
  return Total(a.heights, spacingOf(Qt::Vertical)) + m.top() + m.bottom();
}

QSize ReflowGrid::minimumSize() const {
  // One column at the least widths; the height that of the widest
  // arrangement, the least it ever takes.
  int width = 0;
  for (QLayoutItem* item : shown()) width = std::max(width, item->minimumSize().width());
  const int columns = std::clamp(static_cast<int>(shown().size()), 1, columns_);
  const Arrangement a = arrange(columns, -1);
  const QMargins m = contentsMargins();
  return QSize(width, Total(a.heights, spacingOf(Qt::Vertical))) +
         QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize ReflowGrid::sizeHint() const {
  const int columns = std::clamp(static_cast<int>(shown().size()), 1, columns_);
  const Arrangement a = arrange(columns, -1);
  const QMargins m = contentsMargins();
  return QSize(Total(a.widths, spacingOf(Qt::Horizontal)),
               Total(a.heights, spacingOf(Qt::Vertical))) +
         QSize(m.left() + m.right(), m.top() + m.bottom());
}

void ReflowGrid::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const std::vector<QLayoutItem*> items = shown();
  if (items.empty()) return;
  const QRect inner = contentsRect();
  const Arrangement a = arrange(columnsAt(rect.width()), inner.width());
  const std::size_t n = a.widths.size();
  const int hspacing = spacingOf(Qt::Horizontal);
  const int vspacing = spacingOf(Qt::Vertical);
  int y = inner.top();
  for (std::size_t row = 0; row < a.heights.size(); ++row) {
    int x = inner.left();
    for (std::size_t c = 0; c < n && row * n + c < items.size(); ++c) {
      items[row * n + c]->setGeometry(QRect(x, y, a.widths[c], a.heights[row]));
      x += a.widths[c] + hspacing;
    }
    y += a.heights[row] + vspacing;
  }
}

}  // namespace ostrel

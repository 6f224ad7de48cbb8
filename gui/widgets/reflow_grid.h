#pragma once

#include <QLayout>
#include <vector>

namespace ostrel {

// A grid of frames that takes as many columns as the width allows, up to
// `columns`: where there is room the frames stand side by side as designed, on
// a narrower page they fall into fewer columns, in the order they were added,
// so that the page grows downwards instead of scrolling sideways. Every frame of
// a row gets the row's height, every frame of a column the column's width;
// hidden frames take no cell.
class ReflowGrid : public QLayout {
 public:
  explicit ReflowGrid(int columns, QWidget* parent = nullptr);
  ~ReflowGrid() override;

  // A layout of several frames, as one cell.
  void addCell(QLayout* layout);

  // With all its columns side by side, the room left goes to the columns in
  // proportion to their stretch, as in a grid layout; without any, or in fewer
  // columns, it is shared out evenly.
  void setColumnStretch(int column, int stretch);

  // How many columns the frames take at `width`, margins included.
  int columnsAt(int width) const;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Arrangement {
    std::vector<int> widths;   // of the columns
    std::vector<int> heights;  // of the rows
  };
  std::vector<QLayoutItem*> shown() const;
  // The cells in `columns` columns, `width` wide inside the margins (or as
  // wide as the frames ask when negative).
  Arrangement arrange(int columns, int width) const;
  int spacingOf(Qt::Orientation orientation) const;

  std::vector<QLayoutItem*> items_;
  int columns_;
  std::vector<int> stretch_;  // of each column
};

}  // namespace ostrel

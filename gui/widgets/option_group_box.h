#pragma once

#include <QString>
#include <vector>

#include "gui/widgets/hint_frame.h"

class QGridLayout;
class QLabel;
class QRadioButton;

namespace ostrel::catalogue {
struct OptionGroup;
}

namespace ostrel {

// One option group of the catalogue as a captioned frame of radio buttons named
// "Option1(0)", "Option1(1)", ..., with its caption and value labels when the
// group has them. A click, or any other change of the chosen option, reports
// the option's index once.
class OptionGroupBox : public HintFrame {
  Q_OBJECT
 public:
  OptionGroupBox(const catalogue::OptionGroup& group, QWidget* parent = nullptr);

  QRadioButton* option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
  int count() const { return static_cast<int>(options_.size()); }
  QLabel* captionLabel() const { return captionLabel_; }
  QString array() const { return array_; }
  // The grid of options: option on row r, column 0 (one column), for controls beside them.
  QGridLayout* grid() const { return grid_; }

  // Shows `index` as selected without reporting a click.
  void setSelected(int index);

 signals:
  void optionClicked(int index);

 private:
  QString array_;
  std::vector<QRadioButton*> options_;
  QLabel* captionLabel_ = nullptr;
  QGridLayout* grid_ = nullptr;
  bool showingSelection_ = false;  // setSelected() at work: nothing to report
  bool toggledInClick_ = false;    // the press under way has changed the choice
};

// "Option1(0)": the name of element `index` of a control array.
QString ElementName(QStringView array, int index);

}  // namespace ostrel

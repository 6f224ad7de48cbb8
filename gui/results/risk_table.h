#pragma once

#include <QString>
#include <array>

#include "core/session/buttons.h"

class QGridLayout;
class QBoxLayout;
class QLabel;
class QWidget;

namespace ostrel {

class Form1;
class PagePrinter;
class ValueTriple;
struct Session;

// The pieces that the risk pages 7.2 and 7.3 share: the sums tables with their
// column captions and "+" / "=" signs, and the last row of the page.

// Grid column of the first box of each column of a sums table (direct,
// indirect, total, tolerable); a value takes three grid columns.
inline constexpr std::array<int, 4> kRiskColumnStart{1, 5, 9, 13};

// "direct strike": a column caption as part of a value's spoken name.
QString RiskColumnName(int column);

// The four column captions in grid row 0, named `names`.
void AddRiskColumnCaptions(Form1& form, QGridLayout* table, const std::array<QString, 4>& names,
                           QWidget* parent);

// "+" between the direct and indirect value and "=" before the total, in `gridRow`.
void AddRiskSigns(Form1& form, QGridLayout* table, int gridRow, const QString& plusName,
                  const QString& equalsName, QWidget* parent);

// Places a value's three controls in `gridRow` of `column` (0 to 3).
void PlaceRiskValue(QGridLayout* table, const ValueTriple& value, int gridRow, int column);

// The last row of a risk page: the date (Label53(`dateIndex`)), "Find
// measures..." (FindMeasures(`dateIndex`), which the advisor's launcher opens the advisor by),
// "Report..." (Report(`dateIndex`), hidden until a file's window gives it its menu), the "Back to
// ..." button, "Print" and the buttons `back` and `next`, which printing hides, added at the end of
// `layout`. The session shows or hides "Back to ...".
struct RiskPageFoot {
  int dateIndex;
  Button backTo;
  const char* printName;
  Button back;
  Button next;
};
// How the largest components take their height: as many lines as their text
// needs at the width they get, no room while hidden; or at least two lines,
// kept while hidden, so that the window opened before the results has room
// for them.
enum class DominantHeight { kItsLines, kTwoLinesKept };
// The largest components of the risks too high, word-wrapped, hidden while
// every risk is within; the measures acting on them in its tip.
QLabel* AddDominantLabel(Form1& form, const QString& name, QWidget* parent, DominantHeight height);
// Shows the risks of the structure (`line` 0) or of a line (1 to 3).
void ShowDominant(QLabel* area, const Session& s, int line);

void AddRiskPageFoot(Form1& form, QWidget* page, QBoxLayout* layout, const RiskPageFoot& foot,
                     PagePrinter& printer);

}  // namespace ostrel

#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <set>
#include <string_view>

class QLabel;
class QWidget;

namespace ostrel {

// What the pointer over a caption of the result pages explains. The index is
// that of the caption's control array; an index without an explanation gives
// an empty view.
std::string_view ComponentExplanation(int label20);  // page 7.2, "RA1:" ... "RZ4:"
std::string_view AreaExplanation(int label39);       // page 7.1, collection areas
std::string_view EventsExplanation(int label40);     // page 7.1, numbers of dangerous events

// One explanation line: pointer moves over its captions show their text, pointer
// moves over its clearing surfaces (a frame around the captions, the bare
// surface of the result tab set) empty it. Moves over anything else, such as
// the value labels, leave it as it is. Nothing else writes the line, so its
// text stays when the pages are filled again or another page is shown.
class ExplanationLine : public QObject {
  Q_OBJECT
 public:
  ExplanationLine(QLabel* line, QObject* parent);

  QLabel* line() const { return line_; }
  void addCaption(QWidget* caption, std::string_view text);
  void addClearingSurface(QWidget* surface);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* line_;
  std::map<const QObject*, QString> captions_;
  std::set<const QObject*> surfaces_;
};

}  // namespace ostrel

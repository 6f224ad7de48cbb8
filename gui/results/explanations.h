#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <set>
#include <string_view>

class QLabel;
class QWidget;

namespace ostrel {

// One explanation line of the result pages (its texts come with the rows in
// core/display/result_rows.h): pointer moves over its captions show their
// text, pointer moves over its clearing surfaces (a frame around the captions, the bare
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

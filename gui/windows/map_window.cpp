#include "gui/windows/map_window.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "core/catalogue/counties.h"
#include "core/catalogue/county_map.h"
#include "core/session/buttons.h"
#include "core/session/session.h"
#include "gui/assets/assets.h"
#include "gui/widgets/catalogue_text.h"
#include "gui/widgets/fit_to_screen.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

constexpr int kWidth = catalogue::kMapWidth;
constexpr int kHeight = catalogue::kMapHeight;
constexpr int kMargin = 16;           // of "Return" from the lower left corner
constexpr int kCountyListSource = 2;  // "Ng / Td for Greek counties:" of Option36
constexpr int kEnvironmentPage = 2;   // page 3 in SSTab1

}  // namespace

MapWindow::MapWindow(Form1* wizard, QWidget* parent) : QWidget(parent), wizard_(wizard) {
  setObjectName("Form3");
  setWindowTitle("Isokeraunic map of Greece");
  // As large as the map at most, which then fills it; smaller, the map scrolls.
  setMaximumSize(kWidth, kHeight);
  setMinimumSize(240, 200);
  resize(kWidth, kHeight);

  area_ = new QScrollArea(this);
  area_->setObjectName("MapArea");
  area_->setAccessibleName("Map of Greece");
  area_->setFrameShape(QFrame::NoFrame);
  area_->setGeometry(rect());

  image1_ = new QLabel;
  image1_->setObjectName("Image1");
  image1_->setAccessibleName("Ground flash density classes of the Greek counties");
  image1_->setPixmap(QPixmap(ostrel::assets::kMapGreece));
  image1_->setFixedSize(kWidth, kHeight);
  image1_->setMouseTracking(true);
  image1_->installEventFilter(this);
  area_->setWidget(image1_);
  // The overlays follow the part of the map shown, once the scroll area has
  // laid out its scroll bars.
  area_->viewport()->installEventFilter(this);

  status_ = new QLabel(this);
  status_->setObjectName("MapStatus");
  status_->setAccessibleName("Map note");
  status_->setWordWrap(true);
  status_->setMargin(4);
  status_->setAutoFillBackground(true);
  status_->setFrameShape(QFrame::Box);
  status_->hide();

  // Over the open sea in the lower left corner of the map.
  command1_ = new QPushButton("Return", this);
  command1_->setObjectName("Command1");
  command1_->setAccessibleName("Return");
  command1_->resize(100, 32);
  connect(command1_, &QPushButton::clicked, this, &QWidget::hide);
  placeOverlays();
  // On a screen lower than the map, as high as the screen allows.
  FitToScreen(this);
}

bool MapWindow::canChoose() const {
  if (!wizard_) return false;
  const Session& s = wizard_->session();
  return s.SSTab1.current == kEnvironmentPage &&
         s.selected[static_cast<std::size_t>(GroupIndex("Option36"))] == kCountyListSource;
}

QString MapWindow::describe(int county) const {
  const catalogue::County& c = catalogue::Counties()[static_cast<std::size_t>(county)];
  return QStringLiteral("%1: class %2, Ng %3 flashes/km²/year")
      .arg(Q(c.text))
      .arg(c.classCode)
      .arg(QLocale().toString(catalogue::NgForClassCode(c.classCode), 'g', 6));
}

void MapWindow::clickMap(QPointF point) {
  const int county = catalogue::CountyAtMapPoint({point.x(), point.y()});
  if (county < 0) {
    status_->hide();  // a click beside the markers puts the note away
    return;
  }
  QString text = describe(county);
  if (canChoose()) {
    // The same way as the list, so that undo and the Ng in use follow.
    wizard_->chooseCounty(county);
    text += QStringLiteral(" - chosen on page 3.");
  } else {
    text += QStringLiteral(
        ". To take a county from the map, choose \"Ng / Td for Greek counties\" on page 3 "
        "first.");
  }
  status_->setText(text);
  status_->setAccessibleName(text);
  status_->show();
  placeOverlays();
}

QString MapWindow::status() const {
  return status_->isHidden() ? QString() : status_->text();
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_->viewport() && event->type() == QEvent::Resize) placeOverlays();
  if (watched == image1_) {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) clickMap(mouse->position());
    } else if (event->type() == QEvent::MouseMove) {
      const QPointF at = static_cast<QMouseEvent*>(event)->position();
      const bool onMarker = catalogue::CountyAtMapPoint({at.x(), at.y()}) >= 0;
      image1_->setCursor(onMarker ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const int county = catalogue::CountyAtMapPoint({double(help->x()), double(help->y())});
      if (county < 0) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(
            help->globalPos(),
            describe(county) + (canChoose() ? QStringLiteral("\nClick to choose it.")
                                            : QStringLiteral("\nChoose \"Ng / Td for "
                                                             "Greek counties\" on page 3 "
                                                             "to take it from the map.")),
            image1_);
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MapWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  area_->setGeometry(rect());
  placeOverlays();
}

void MapWindow::placeOverlays() {
  // Within the part of the window the map shows, clear of the scroll bars.
  const QRect view(area_->viewport()->mapTo(this, QPoint(0, 0)), area_->viewport()->size());
  command1_->move(view.left() + kMargin, view.bottom() + 1 - kMargin - command1_->height());
  command1_->raise();
  if (!status_->isHidden()) {
    status_->setFixedWidth(std::min(view.width() - 2 * 8, 360));
    status_->adjustSize();
    status_->move(view.left() + 8, view.top() + 8);
    status_->raise();
  }
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape both mean "Return": back to the wizard.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    command1_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ostrel

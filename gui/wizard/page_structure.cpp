#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/assets/assets.h"
#include "gui/widgets/option_group_box.h"
#include "gui/wizard/form1.h"

namespace ostrel {

namespace {

constexpr QSize kSketch(239, 151);
constexpr QSize kPlan(436, 152);

// Dimension boxes with their labels; the session shows only those of the chosen shape.
QWidget* DimensionBoxes(Form1& form, QWidget* page, std::string_view firstBox,
                        const QString& labelArray, const QStringList& captions) {
  const int first = TypedBoxIndex(firstBox);
  auto* boxes = new QWidget(page);
  auto* grid = new QGridLayout(boxes);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < captions.size(); ++i) {
    auto* label = form.addLabel(ElementName(labelArray, i), captions[i], boxes);
    auto* box = form.addTypedBox(first + i, captions[i], boxes);
    box->setMaximumWidth(120);
    label->setBuddy(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
  }
  grid->setColumnStretch(2, 1);
  return boxes;
}

// The shape choice with the sketches of its shapes; the session shows the chosen one.
// The frame has no caption on screen, where the sketches say what it is; a
// screen reader needs the name.
QWidget* ShapeFrame(Form1& form, QWidget* page, std::string_view array,
                    const QString& accessibleName,
                    std::initializer_list<std::pair<const char*, const char*>> sketches) {
  OptionGroupBox* shape = form.addGroup(array, page);
  shape->setAccessibleName(accessibleName);
  auto* row = new QHBoxLayout;
  for (const auto& [name, resource] : sketches) {
    row->addWidget(
        form.addPicture(QString::fromLatin1(name), QString::fromLatin1(resource), kSketch, shape));
  }
  static_cast<QVBoxLayout*>(shape->layout())->addLayout(row);
  return shape;
}

void BasicStructurePage(Form1& form, QWidget* page) {
  auto* layout = new QGridLayout(page);
  layout->addWidget(form.addGroup("Option30", page), 0, 0);

  layout->addWidget(
      ShapeFrame(form, page, "Option99", QStringLiteral("Shape of the basic structure"),
                 {{"Image3", assets::kShapeFlat},
                  {"Image4", assets::kShapeGabled},
                  {"Image2", assets::kShapeCylinder},
                  {"Image1", assets::kShapeComplex}}),
      1, 0, 2, 1);

  const QStringList captions = {"Height (m):",  "Width (m):",    "Length (m):", "Height1 (m):",
                                "Height2 (m):", "Diameter (m):", "Ad/b (m²):",  "Am (m²):"};
  layout->addWidget(DimensionBoxes(form, page, "Text1(0)", QStringLiteral("Label1"), captions), 0,
                    1, 2, 1);

  auto* plans = new QVBoxLayout;
  plans->addWidget(
      form.addPicture(QStringLiteral("Image9"), assets::kAreaRectangular, kPlan, page));
  plans->addWidget(
      form.addPicture(QStringLiteral("Image16"), assets::kAreaCylindrical, kPlan, page));
  for (const QString& text :
       {QStringLiteral("Ad/b is the collection area of the isolated structure."),
        QStringLiteral("Am    is the collection area of flashes striking near the structure."),
        QStringLiteral("(extends to a line located at a distance of 250 m from the perimeter of "
                       "the structure)")}) {
    auto* note = new QLabel(text, page);
    note->setWordWrap(true);
    plans->addWidget(note);
  }
  layout->addLayout(plans, 2, 1);
  layout->setRowStretch(3, 1);
  layout->addWidget(form.addNavigation(Button::kBackToTitle, Button::kNextFromBasicStructure, page),
                    4, 0, 1, 2);
}

void AdjacentStructurePage(Form1& form, QWidget* page) {
  auto* layout = new QGridLayout(page);
  layout->addWidget(
      ShapeFrame(form, page, "Option34", QStringLiteral("Shape of the adjacent structure"),
                 {{"Image6", assets::kAdjacentShapeFlat},
                  {"Image5", assets::kAdjacentShapeGabled},
                  {"Image7", assets::kAdjacentShapeCylinder},
                  {"Image8", assets::kAdjacentShapeComplex}}),
      0, 0, 2, 1);

  const QStringList captions = {"Height (m):",  "Width (m):",    "Length (m):", "Height1 (m):",
                                "Height2 (m):", "Diameter (m):", "Ad/a (m²):"};
  layout->addWidget(DimensionBoxes(form, page, "Text28(0)", QStringLiteral("Label21"), captions), 0,
                    1);
  auto* comparison = new QVBoxLayout;
  comparison->addWidget(
      form.addPicture(QStringLiteral("Image13"), assets::kLinesNeitherCylindrical, kPlan, page));
  comparison->addWidget(
      form.addPicture(QStringLiteral("Image11"), assets::kLinesBasicCylindrical, kPlan, page));
  comparison->addWidget(
      form.addPicture(QStringLiteral("Image15"), assets::kLinesAdjacentCylindrical, kPlan, page));
  comparison->addWidget(
      form.addPicture(QStringLiteral("Image14"), assets::kLinesBothCylindrical, kPlan, page));
  layout->addLayout(comparison, 1, 1);
  layout->setRowStretch(2, 1);
  layout->addWidget(form.addNavigation(Button::kBackFromAdjacentStructure,
                                       Button::kNextFromAdjacentStructure, page),
                    3, 0, 1, 2);
}

}  // namespace

void BuildStructurePages(Form1& form, QWidget* page) {
  QTabWidget* tabs = form.addTabSet(TabSetId::kStructures, page);
  BasicStructurePage(form, tabs->widget(0));
  AdjacentStructurePage(form, tabs->widget(1));
}

}  // namespace ostrel

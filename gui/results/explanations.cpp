#include "gui/results/explanations.h"

#include <QEvent>
#include <QLabel>
#include <array>

#include "gui/widgets/value_cells.h"

namespace ostrel {

namespace {

// By component letter, whatever the loss type.
constexpr std::string_view kTouchStepStructure =
    "Risk of dangerous touch and step potentials inside and outside the structure from a direct "
    "strike to the structure.";
constexpr std::string_view kPhysicalStructure =
    "Risk of destruction due to fire, explosion, mechanical, chemical damage from a direct strike "
    "to the structure.";
constexpr std::string_view kFailureDirectStructure =
    "Risk of electrical/electronic equipment failure due to overvoltage from a direct strike to "
    "the structure.";
constexpr std::string_view kFailureNearStructure =
    "Risk of electrical/electronic equipment failure due to overvoltage from an indirect strike to "
    "the structure.";
constexpr std::string_view kTouchStepLines =
    "Risk of dangerous touch and step potentials inside and outside the structure from a direct "
    "strike to the service lines.";
constexpr std::string_view kPhysicalLines =
    "Risk of destruction due to fire, explosion, mechanical, chemical damage from a direct strike "
    "to the service lines.";
constexpr std::string_view kFailureDirectLines =
    "Risk of electrical/electronic equipment failure due to overvoltage from a direct strike to "
    "the service lines.";
constexpr std::string_view kFailureNearLines =
    "Risk of electrical/electronic equipment failure due to overvoltage from an indirect strike to "
    "the service lines.";

// Label20 index to text, in the order of the component frames:
// RA1 RB1 RC1 RM1 RU1 RV1 RW1 RZ1, RB2 RC2 RM2 RV2 RW2 RZ2, RB3 RV3, RA4 ... RZ4.
constexpr std::array<std::string_view, 24> kComponents{
    kTouchStepStructure, kPhysicalStructure,      kFailureDirectStructure, kFailureNearStructure,
    kTouchStepLines,     kPhysicalLines,          kFailureDirectLines,     kFailureNearLines,
    kPhysicalStructure,  kFailureDirectStructure, kFailureNearStructure,   kPhysicalLines,
    kFailureDirectLines, kFailureNearLines,       kPhysicalStructure,      kPhysicalLines,
    kTouchStepStructure, kPhysicalStructure,      kFailureDirectStructure, kFailureNearStructure,
    kTouchStepLines,     kPhysicalLines,          kFailureDirectLines,     kFailureNearLines,
};

// Label39 and Label40 indices 0 to 13; 5 to 9 are the value labels.
constexpr std::array<std::string_view, 14> kAreas{
    "Collection area of basic structure.",
    "Collection area of the adjacent structure.",
    "Collection area near the basic structure.",
    "Collection area of power line 1.",
    "Collection area of the ground near power line 1.",
    "",
    "",
    "",
    "",
    "",
    "Collection area of power line 2.",
    "Collection area of the ground near power line 2.",
    "Collection area of telecommunication line.",
    "Collection area of the ground near the relecommunication line.",
};

constexpr std::array<std::string_view, 14> kEvents{
    "for the structure.",
    "for the adjacent structure.",
    "due to flashes near the structure.",
    "due to flashes to power line 1.",
    "due to flashes near power line 1.",
    "",
    "",
    "",
    "",
    "",
    "due to flashes to power line 2.",
    "due to flashes near power line 2.",
    "due to flashes to the telecommunication line.",
    "due to flashes near the telecommunication line.",
};

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& texts, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
  return texts[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view ComponentExplanation(int label20) {
  return At(kComponents, label20);
}
std::string_view AreaExplanation(int label39) {
  return At(kAreas, label39);
}
std::string_view EventsExplanation(int label40) {
  return At(kEvents, label40);
}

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

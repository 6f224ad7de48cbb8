#include "core/session/session.h"

#include <algorithm>
#include <optional>

#include "core/catalogue/line_controls.h"
#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"
#include "core/display/display_form.h"
#include "core/engine/line_events.h"
#include "core/engine/line_probabilities.h"
#include "core/engine/loss_factors.h"
#include "core/engine/risks.h"
#include "core/engine/structure_areas.h"
#include "core/session/number_text.h"

namespace ostrel {

namespace {

using catalogue::FindGroup;
using catalogue::OptionGroup;
using catalogue::OptionGroups;

// Index of a group in catalogue order, or -1.
int GroupIndex(std::string_view array) {
  const OptionGroup* g = FindGroup(array);
  return g ? static_cast<int>(g - OptionGroups().data()) : -1;
}

int ScrollIndex(std::string_view name) {
  const auto* b = catalogue::FindScrollBar(name);
  return b ? static_cast<int>(b - catalogue::ScrollBars().data()) : -1;
}

// Record fields written by each group, resolved once.
const std::vector<std::vector<double Assessment::*>>& GroupWrites() {
  static const auto writes = [] {
    std::vector<std::vector<double Assessment::*>> all;
    for (const OptionGroup& g : OptionGroups()) {
      auto& fields = all.emplace_back();
      for (std::string_view name : g.writes) fields.push_back(*DoubleField(name));
    }
    return all;
  }();
  return writes;
}

std::string_view FrameOf(std::string_view array) {
  return FindGroup(array)->frame;
}

void Show(Session& s, std::string_view control, bool visible) {
  s.shown.insert_or_assign(std::string(control), visible);
}

void Enable(Session& s, std::string_view control, bool on) {
  s.enabled.insert_or_assign(std::string(control), on);
}

// A parameter row of a line page: its label, read-only box and scroll bar.
void ShowRow(Session& s, std::string_view bar, bool visible) {
  const auto* b = catalogue::FindScrollBar(bar);
  Show(s, b->label, visible);
  Show(s, b->textBox, visible);
  Show(s, b->name, visible);
}

std::string Indexed(std::string_view array, int i) {
  return std::string(array) + "(" + std::to_string(i) + ")";
}

// Tab a is left for tab b: only the tab moved to can be selected.
void Move(TabSet& t, int from, int to) {
  t.enabled[static_cast<std::size_t>(from)] = false;
  t.enabled[static_cast<std::size_t>(to)] = true;
  t.current = to;
}

// The first tab becomes the only one that can be selected.
void Reset(TabSet& t) {
  std::fill(t.enabled.begin(), t.enabled.end(), false);
  t.enabled[0] = true;
  t.current = 0;
}

TabSet Tabs(std::size_t count) {
  TabSet t;
  t.enabled.assign(count, false);
  t.enabled[0] = true;
  return t;
}

void RunChoiceHandling(Session& s, std::string_view array, int index);

// A handler selecting an option of another group acts as the user's click, but
// only when the selection really changes.
void SelectFromHandler(Session& s, std::string_view array, int index) {
  const int g = GroupIndex(array);
  if (s.selected[static_cast<std::size_t>(g)] == index) return;
  s.selected[static_cast<std::size_t>(g)] = index;
  RunChoiceHandling(s, array, index);
}

// Boxes and sketches of the chosen shape; the number is the index of label and box.
struct ShapeLayout {
  std::string_view sketch;
  std::string_view plan;
  std::vector<int> boxes;
};

void ShowBasicShape(Session& s, int shape) {
  static const ShapeLayout layouts[] = {{"Image3", "Image9", {0, 1, 2}},
                                        {"Image4", "Image9", {1, 2, 3, 4}},
                                        {"Image2", "Image16", {0, 5}},
                                        {"Image1", "Image9", {6, 7}}};
  const ShapeLayout& l = layouts[shape];
  for (std::string_view image : {"Image1", "Image2", "Image3", "Image4"})
    Show(s, image, image == l.sketch);
  for (std::string_view image : {"Image9", "Image16"}) Show(s, image, image == l.plan);
  for (int i = 0; i < 8; ++i) {
    const bool visible = std::find(l.boxes.begin(), l.boxes.end(), i) != l.boxes.end();
    Show(s, Indexed("Label1", i), visible);
    Show(s, Indexed("Text1", i), visible);
  }
}

void ShowAdjacentShape(Session& s, int shape) {
  static const ShapeLayout layouts[] = {{"Image6", "", {0, 1, 2}},
                                        {"Image5", "", {1, 2, 3, 4}},
                                        {"Image7", "", {0, 5}},
                                        {"Image8", "", {6}}};
  const ShapeLayout& l = layouts[shape];
  for (std::string_view image : {"Image5", "Image6", "Image7", "Image8"})
    Show(s, image, image == l.sketch);
  for (int i = 0; i < 7; ++i) {
    const bool visible = std::find(l.boxes.begin(), l.boxes.end(), i) != l.boxes.end();
    Show(s, Indexed("Label21", i), visible);
    Show(s, Indexed("Text28", i), visible);
  }
}

// Exactly one plan of basic structure, line and adjacent structure is shown.
void ShowComparisonPicture(Session& s) {
  const Choices c = ChoicesOf(s);
  const bool basic = c.Option99 == kCylindrical;
  const bool adjacent = c.Option34 == kCylindrical;
  const std::string_view picture =
      basic ? (adjacent ? "Image14" : "Image11") : (adjacent ? "Image15" : "Image13");
  for (std::string_view image : {"Image11", "Image13", "Image14", "Image15"})
    Show(s, image, image == picture);
}

// Only the input of the chosen source of Ng is open; the locked ones are reset.
void SelectNgSource(Session& s, int source) {
  Enable(s, "Text6", source == kTypedNg);
  Enable(s, "Text7", source == kTypedTd);
  Enable(s, "Combo1", source == kCountyList);
  if (source != kTypedNg) s.Text6 = "0";
  if (source != kTypedTd) s.Text7 = "0";
  if (source != kCountyList) s.Combo1 = 0;
}

enum LineType { kOverhead = 0, kBuried = 1, kNoLine = 2 };

double Assessment::*KdOf(int line) {
  return line == 1 ? &Assessment::Kd1 : (line == 2 ? &Assessment::Kd2 : &Assessment::Kd3);
}

// Type of service of line 1 or line 3: which groups of the page apply.
void SelectServiceType(Session& s, const catalogue::LineControls& l, int type) {
  const bool present = type != kNoLine;
  for (std::string_view array :
       {l.cableType, l.transformer, l.apparatus, l.protection, l.screenKnown}) {
    Show(s, FrameOf(array), present);
  }
  Show(s, l.parametersFrame, present);
  Show(s, FrameOf(l.shield), type == kBuried);
  if (!l.extraLine.empty()) Show(s, FrameOf(l.extraLine), present);
  if (type == kNoLine) {
    if (!l.extraLine.empty()) {
      // The extra power line question has no choice handling: only its selection changes.
      s.selected[static_cast<std::size_t>(GroupIndex(l.extraLine))] = 1;
    }
    return;
  }
  ShowRow(s, l.heightBar, type == kOverhead);
  ShowRow(s, l.resistivityBar, type == kBuried);
  SelectFromHandler(s, l.cableType, 0);
  // An overhead line's shield is not in contact with the soil, a buried one's is.
  SelectFromHandler(s, l.shield, type == kOverhead ? 1 : 0);
  s.record.*KdOf(l.line) = type == kOverhead ? 0.4 : 1;
}

// The second power line's type switches only its rows and its shield.
void SelectSecondLineType(Session& s, const catalogue::LineControls& l, int type) {
  ShowRow(s, l.heightBar, type == kOverhead);
  ShowRow(s, l.resistivityBar, type == kBuried);
  Show(s, FrameOf(l.shield), type == kBuried);
  SelectFromHandler(s, l.shield, type == kOverhead ? 1 : 0);
  s.record.Kd2 = type == kOverhead ? 0.4 : 1;
}

// An unscreened cable has no apparatus, protection, screen or shield to describe.
void SelectCableType(Session& s, const catalogue::LineControls& l, int type) {
  const bool screened = type == 0;
  for (std::string_view array : {l.apparatus, l.protection, l.screenKnown, l.shield}) {
    Show(s, FrameOf(array), screened);
  }
}

const catalogue::LineControls* LineWith(std::string_view array,
                                        std::string_view catalogue::LineControls::*role) {
  for (const auto& l : catalogue::kLineControls) {
    if (l.*role == array) return &l;
  }
  return nullptr;
}

void RunChoiceHandling(Session& s, std::string_view array, int index) {
  const int g = GroupIndex(array);
  for (double Assessment::*field : GroupWrites()[static_cast<std::size_t>(g)]) {
    s.record.*field =
        OptionGroups()[static_cast<std::size_t>(g)].options[static_cast<std::size_t>(index)].value;
  }
  if (array == "Option30") {
    s.record.AdjExists = index == 0;
  } else if (array == "Option99") {
    ShowBasicShape(s, index);
  } else if (array == "Option34") {
    ShowAdjacentShape(s, index);
    ShowComparisonPicture(s);
  } else if (array == "Option36") {
    SelectNgSource(s, index);
  } else if (const auto* l = LineWith(array, &catalogue::LineControls::serviceType)) {
    if (l->line == 2) {
      SelectSecondLineType(s, *l, index);
    } else {
      SelectServiceType(s, *l, index);
    }
  } else if (const auto* l = LineWith(array, &catalogue::LineControls::cableType)) {
    SelectCableType(s, *l, index);
  } else if (const auto* l = LineWith(array, &catalogue::LineControls::screenKnown)) {
    Enable(s, l->screenBar, index == 1);
  }
}

// Reads one typed box; a refused text leaves the field as it was.
bool ReadBox(const std::string& text, char separator, double& field, std::string_view name,
             PressOutcome& out) {
  const std::optional<double> value = ParseTypedNumber(text, separator);
  if (!value) {
    out.accepted = false;
    out.warning = "Unacceptable value for " + std::string(name);
    return false;
  }
  field = *value;
  return true;
}

struct Box {
  int index;
  double Assessment::*field;
  std::string_view name;
};

// Boxes of each shape in the order they are checked.
const std::vector<Box>& BasicBoxes(int shape) {
  using A = Assessment;
  static const std::vector<Box> boxes[] = {
      {{1, &A::Wb, "Width"}, {2, &A::Lb, "Length"}, {0, &A::Hb, "Height"}},
      {{1, &A::Wb, "Width"},
       {2, &A::Lb, "Length"},
       {3, &A::H1b, "Height1"},
       {4, &A::H2b, "Height2"}},
      {{5, &A::Db, "Diameter"}, {0, &A::Hb, "Height"}},
      {{6, &A::Adb, "Ad/b"}, {7, &A::Am, "Am"}},
  };
  return boxes[shape];
}

const std::vector<Box>& AdjacentBoxes(int shape) {
  using A = Assessment;
  static const std::vector<Box> boxes[] = {
      {{1, &A::Wa, "Width"}, {2, &A::La, "Length"}, {0, &A::Ha, "Height"}},
      {{1, &A::Wa, "Width"},
       {2, &A::La, "Length"},
       {3, &A::H1a, "Height1"},
       {4, &A::H2a, "Height2"}},
      {{5, &A::Da, "Diameter"}, {0, &A::Ha, "Height"}},
      {{6, &A::Ada, "Ad/a"}},
  };
  return boxes[shape];
}

template <std::size_t N>
bool ReadBoxes(Session& s, const std::array<std::string, N>& texts, const std::vector<Box>& boxes,
               char separator, PressOutcome& out) {
  for (const Box& b : boxes) {
    if (!ReadBox(texts[static_cast<std::size_t>(b.index)], separator, s.record.*b.field, b.name,
                 out)) {
      return false;
    }
  }
  return true;
}

// The line page's scroll bars go into the record when the page is left.
void StoreLineParameters(Session& s, const catalogue::LineControls& l) {
  const auto value = [&](std::string_view bar) { return static_cast<double>(ScrollValue(s, bar)); };
  Assessment& a = s.record;
  double Assessment::*const fields[3][4] = {
      {&Assessment::Lcc1, &Assessment::ro1, &Assessment::Hc1, &Assessment::Rs1},
      {&Assessment::Lcc2, &Assessment::ro2, &Assessment::Hc2, &Assessment::Rs2},
      {&Assessment::Lcc3, &Assessment::ro3, &Assessment::Hc3, &Assessment::Rs3}};
  const auto& f = fields[l.line - 1];
  a.*f[0] = value(l.lengthBar);
  a.*f[1] = value(l.resistivityBar);
  a.*f[2] = value(l.heightBar);
  // An unknown screen resistance is taken as 10 ohm/km.
  a.*f[3] = Selected(s, l.screenKnown) == 0 ? 10 : value(l.screenBar) / 10;
}

void FormNumber(Session& s) {
  const Choices c = ChoicesOf(s);
  double n = 0;
  if (Line1Present(c)) n = 1;
  if (Line2Present(c)) n = n + 1;
  if (Line3Present(c)) n = n + 1;
  s.record.Number = n + ScrollValue(s, "HScroll2");
}

}  // namespace

void StartSession(Session& s) {
  s = Session{};
  StartAssessment(s.record);
  for (const OptionGroup& g : OptionGroups()) s.selected.push_back(g.defaultIndex);
  for (const auto& b : catalogue::ScrollBars()) s.scroll.push_back(b.start);
  s.Text1.fill("0");
  s.Text28.fill("0");
  s.Text6 = "0";
  s.Text7 = "0";

  s.SSTab1 = Tabs(7);
  s.SSTab5 = Tabs(2);
  s.SSTab3 = Tabs(4);
  s.SSTab2 = Tabs(4);
  s.SSTab4 = Tabs(3);

  ShowBasicShape(s, 0);
  ShowAdjacentShape(s, 0);
  for (std::string_view image : {"Image11", "Image13", "Image14", "Image15"}) Show(s, image, false);
  Show(s, "Frame38", false);
  Enable(s, "Text6", true);
  Enable(s, "Text7", false);
  Enable(s, "Combo1", false);

  for (const auto& l : catalogue::kLineControls) {
    for (std::string_view array :
         {l.cableType, l.transformer, l.apparatus, l.protection, l.screenKnown}) {
      Show(s, FrameOf(array), true);
    }
    Show(s, l.parametersFrame, true);
    if (!l.extraLine.empty()) Show(s, FrameOf(l.extraLine), true);
    Show(s, FrameOf(l.shield), false);
    ShowRow(s, l.lengthBar, true);
    ShowRow(s, l.heightBar, true);
    ShowRow(s, l.resistivityBar, false);
    Enable(s, l.screenBar, false);
  }
  for (int i = 0; i < 3; ++i) Enable(s, Indexed("Check3", i), false);
  for (int i = 0; i < 5; ++i) Show(s, Indexed("Command5", i), false);
  Show(s, "Command28", false);
  Show(s, "Command35", false);
  for (std::string_view frame : {"Frame59", "Frame60", "Frame61"}) Show(s, frame, true);
}

Choices ChoicesOf(const Session& s) {
  struct Indices {
    int Option99, Option34, Option36, Option6, Option40, Option37, Option44, Option7, Option9,
        Option10, Option13, Option38, Option42, Option46;
  };
  static const Indices g{GroupIndex("Option99"), GroupIndex("Option34"), GroupIndex("Option36"),
                         GroupIndex("Option6"),  GroupIndex("Option40"), GroupIndex("Option37"),
                         GroupIndex("Option44"), GroupIndex("Option7"),  GroupIndex("Option9"),
                         GroupIndex("Option10"), GroupIndex("Option13"), GroupIndex("Option38"),
                         GroupIndex("Option42"), GroupIndex("Option46")};
  const auto at = [&](int i) { return s.selected[static_cast<std::size_t>(i)]; };
  Choices c;
  c.Option99 = at(g.Option99);
  c.Option34 = at(g.Option34);
  c.Option36 = at(g.Option36);
  c.Combo1 = s.Combo1;
  c.Option6 = at(g.Option6);
  c.Option40 = at(g.Option40);
  c.Option37 = at(g.Option37);
  c.Option44 = at(g.Option44);
  c.Option7 = at(g.Option7);
  c.Option9 = at(g.Option9);
  c.Option10 = at(g.Option10);
  c.Option13 = at(g.Option13);
  c.Check2 = s.Check2;
  c.Check3 = s.Check3;
  c.Option38 = at(g.Option38);
  c.Option42 = at(g.Option42);
  c.Option46 = at(g.Option46);
  return c;
}

int Selected(const Session& s, std::string_view array) {
  const int g = GroupIndex(array);
  return g < 0 ? -1 : s.selected[static_cast<std::size_t>(g)];
}

void ClickOption(Session& s, std::string_view array, int index) {
  const int g = GroupIndex(array);
  if (g < 0 || index < 0 ||
      static_cast<std::size_t>(index) >=
          OptionGroups()[static_cast<std::size_t>(g)].options.size()) {
    return;
  }
  s.selected[static_cast<std::size_t>(g)] = index;
  RunChoiceHandling(s, array, index);
}

void SetCheck2(Session& s, bool ticked) {
  s.Check2 = ticked;
  // The other measures count only without "No protection measures"; their ticks stay.
  for (int i = 0; i < 3; ++i) Enable(s, Indexed("Check3", i), !ticked);
}

void SetCheck3(Session& s, int index, bool ticked) {
  if (index >= 0 && index < 3) s.Check3[static_cast<std::size_t>(index)] = ticked;
}

void SetScroll(Session& s, std::string_view name, int value) {
  const int i = ScrollIndex(name);
  if (i < 0) return;
  const auto& b = catalogue::ScrollBars()[static_cast<std::size_t>(i)];
  s.scroll[static_cast<std::size_t>(i)] = std::clamp(value, b.minimum, b.maximum);
}

int ScrollValue(const Session& s, std::string_view name) {
  const int i = ScrollIndex(name);
  return i < 0 ? 0 : s.scroll[static_cast<std::size_t>(i)];
}

std::string ScrollText(const Session& s, std::string_view name, char decimalSeparator) {
  const auto* b = catalogue::FindScrollBar(name);
  if (!b) return {};
  const int v = ScrollValue(s, name);
  return b->tenths ? GeneralNumber(v / 10.0, decimalSeparator) : std::to_string(v);
}

bool IsShown(const Session& s, std::string_view control) {
  const auto it = s.shown.find(control);
  return it == s.shown.end() || it->second;
}

bool IsEnabled(const Session& s, std::string_view control) {
  const auto it = s.enabled.find(control);
  return it == s.enabled.end() || it->second;
}

PressOutcome PressCommand1(Session& s, int index, char separator) {
  PressOutcome out;
  Assessment& a = s.record;
  const Choices c = ChoicesOf(s);
  switch (index) {
    case 0:
      out.effect = PressEffect::kShowTitle;
      break;
    case 1:
      ShowComparisonPicture(s);
      if (!ReadBoxes(s, s.Text1, BasicBoxes(c.Option99), separator, out)) return out;
      ComputeAdb(a, c);
      ComputeAm(a, c);
      if (!a.AdjExists) {
        a.Wa = a.La = a.Ha = a.H1a = a.H2a = a.Da = a.Ada = 0;
        Move(s.SSTab1, 0, 1);
      } else {
        Move(s.SSTab5, 0, 1);
      }
      break;
    case 2:
      Move(s.SSTab5, 1, 0);
      break;
    case 3:
      if (!ReadBoxes(s, s.Text28, AdjacentBoxes(c.Option34), separator, out)) return out;
      ComputeAda(a, c);
      Move(s.SSTab1, 0, 1);
      break;
    case 4:
      Move(s.SSTab1, 1, 0);
      break;
    case 5:
      Show(s, "Frame38", a.AdjExists);
      Move(s.SSTab1, 1, 2);
      break;
    case 6:
      Move(s.SSTab1, 2, 1);
      break;
    case 7:
      if (c.Option36 == kTypedNg && !ReadBox(s.Text6, separator, a.Ng, "Ng", out)) return out;
      if (c.Option36 == kTypedTd && !ReadBox(s.Text7, separator, a.Td, "Td", out)) return out;
      ComputeNg(a, c);
      Move(s.SSTab1, 2, 3);
      Reset(s.SSTab3);
      break;
    case 8:
      Move(s.SSTab1, 3, 2);
      break;
    case 9:
      StoreLineParameters(s, catalogue::kLineControls[0]);
      ComputeAl1(a, c);
      ComputeAi1(a, c);
      ComputeND(a);
      ComputeNDa(a);
      ComputeNM(a);
      ComputeNL1(a);
      ComputeNI1(a);
      Move(s.SSTab3, 0, Line2Present(c) ? 1 : 2);
      break;
    case 10:
      Move(s.SSTab3, 1, 0);
      break;
    case 11:
      Move(s.SSTab3, 1, 2);
      break;
    case 12:
      Move(s.SSTab3, 2, Line2Present(c) ? 1 : 0);
      break;
    case 13:
      // The second power line's page is read here, whether or not that line exists.
      StoreLineParameters(s, catalogue::kLineControls[1]);
      ComputeAl2(a, c);
      ComputeAi2(a, c);
      ComputeNL2(a);
      ComputeNI2(a);
      StoreLineParameters(s, catalogue::kLineControls[2]);
      ComputeAl3(a, c);
      ComputeAi3(a, c);
      ComputeNL3(a);
      ComputeNI3(a);
      Move(s.SSTab3, 2, 3);
      break;
    case 14:
      Move(s.SSTab3, 3, 2);
      break;
    case 15:
      FormNumber(s);
      Move(s.SSTab1, 3, 4);
      break;
    case 16:
      Move(s.SSTab1, 4, 3);
      break;
    case 17:
      ComputeProbabilities(a, c);
      Move(s.SSTab1, 4, 5);
      Reset(s.SSTab2);
      break;
    case 18:
      Move(s.SSTab1, 5, 4);
      break;
    case 19:
      ComputeLossFactorsType1(a);
      Move(s.SSTab2, 0, 1);
      break;
    case 20:
      Move(s.SSTab2, 1, 0);
      break;
    case 21:
      ComputeLossFactorsType2(a);
      Move(s.SSTab2, 1, 2);
      break;
    case 22:
      Move(s.SSTab2, 2, 1);
      break;
    case 23:
      ComputeLossFactorsType3(a);
      Move(s.SSTab2, 2, 3);
      break;
    case 24:
      Move(s.SSTab2, 3, 2);
      break;
    case 25:
      for (int i = 0; i < 5; ++i) Show(s, Indexed("Command5", i), true);
      ComputeLossFactorsType4(a);
      ComputeRisks(a, c);
      Move(s.SSTab1, 5, 6);
      Reset(s.SSTab4);
      break;
    case 26:
      Move(s.SSTab1, 6, 5);
      break;
    case 27:
      s.structureVerdicts = ShowStructureRisksRecord(a);
      Show(s, "Command28", a.All != 0);
      Move(s.SSTab4, 0, 1);
      break;
    case 28:
      Move(s.SSTab4, 1, 0);
      break;
    case 29: {
      s.serviceVerdicts = ShowServiceRisksRecord(a);
      Show(s, "Command35", a.All2 != 0);
      const auto frames = LineFrameLayout(c);
      const std::string_view names[3] = {"Frame59", "Frame60", "Frame61"};
      for (int i = 0; i < 3; ++i) Show(s, names[i], frames[static_cast<std::size_t>(i)].visible);
      Move(s.SSTab4, 1, 2);
      break;
    }
    case 30:
      Move(s.SSTab4, 2, 1);
      break;
    case 31:
      out.effect = PressEffect::kExit;
      break;
    default:
      break;
  }
  return out;
}

void PressCommand5(Session& s, int index) {
  // Replays every "Next >>" from the button's page to the results; none of them
  // checks a typed value, so the replay always reaches the results.
  static const std::vector<int> replays[] = {
      {17, 19, 21, 23, 25, 27},
      {9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29},
      {11, 13, 15, 17, 19, 21, 23, 25, 27, 29},
      {13, 15, 17, 19, 21, 23, 25, 27, 29},
      {15, 17, 19, 21, 23, 25, 27, 29},
  };
  if (index < 0 || index > 4) return;
  for (int step : replays[index]) PressCommand1(s, step);
}

void PressCommand28(Session& s) {
  s.SSTab1.enabled[4] = true;
  s.SSTab1.enabled[6] = false;
  s.SSTab1.current = 4;
}

void PressCommand35(Session& s) {
  Move(s.SSTab1, 6, 3);
  Reset(s.SSTab3);
}

}  // namespace ostrel

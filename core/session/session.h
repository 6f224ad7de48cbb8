#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/display/risk_display.h"
#include "core/record/assessment.h"
#include "core/record/choices.h"

namespace ostrel {

// One tab set of the wizard: the page shown and which pages may be selected.
struct TabSet {
  int current = 0;
  std::vector<bool> enabled;
};

// What a press asks of the windows beyond the record and the page state.
enum class PressEffect { kNone, kShowTitle, kExit };

struct PressOutcome {
  bool accepted = true;
  std::string warning;  // "Unacceptable value for Width" when a typed value is refused
  PressEffect effect = PressEffect::kNone;
};

// The whole state of one run of the wizard without any window: the record, every
// selection, the typed texts and scroll values, the tab sets and which of the
// controls that the choices show or hide are visible. The windows mirror it;
// the calculator drives it directly.
struct Session {
  Assessment record;

  std::vector<int> selected;  // by option group, in catalogue order
  bool Check2 = true;
  std::array<bool, 3> Check3{};
  int Combo1 = 0;

  std::array<std::string, 8> Text1;
  std::array<std::string, 7> Text28;
  std::string Text6, Text7;
  std::vector<int> scroll;  // by scroll bar, in catalogue order

  TabSet SSTab1, SSTab5, SSTab3, SSTab2, SSTab4;

  // Controls whose visibility or enabled state the choices steer, by control
  // name ("Frame47", "Text1(3)", "HScroll7"). Controls not listed stay visible.
  std::map<std::string, bool, std::less<>> shown;
  std::map<std::string, bool, std::less<>> enabled;

  StructureVerdicts structureVerdicts;
  ServiceVerdicts serviceVerdicts;
};

// Prepares a run: start values, start selections, first page.
void StartSession(Session& s);

// The engine's view of the selections.
Choices ChoicesOf(const Session& s);

// Selected index of an option array ("Option6"); -1 for an unknown name.
int Selected(const Session& s, std::string_view array);

// The user clicks option `index` of `array`: the selection changes and the
// group's choice handling runs (its value, and for some groups further
// selections and what they show or hide). Unknown names and indices change nothing.
void ClickOption(Session& s, std::string_view array, int index);

void SetCheck2(Session& s, bool ticked);
void SetCheck3(Session& s, int index, bool ticked);

// Moves a scroll bar, clamped to its range; its read-only text box follows.
void SetScroll(Session& s, std::string_view name, int value);
int ScrollValue(const Session& s, std::string_view name);
// The text that the scroll bar's box shows ("1000", or "0.1" for a screen resistance).
std::string ScrollText(const Session& s, std::string_view name, char decimalSeparator = '.');

bool IsShown(const Session& s, std::string_view control);
bool IsEnabled(const Session& s, std::string_view control);

// "Next >>", "<< Back" and "Exit" of the wizard (index 0 to 31). Typed values are
// read with the given decimal separator. A refused value ends the press with
// its warning and nothing after it stored or computed.
PressOutcome PressCommand1(Session& s, int index, char decimalSeparator = '.');

// "Back to Results" on pages 5 (0), 4.1 (1), 4.2 (2), 4.3 (3), 4.4 (4).
void PressCommand5(Session& s, int index);
void PressCommand28(Session& s);  // "Back to Protection Measures"
void PressCommand35(Session& s);  // "Back to Service Lines"

}  // namespace ostrel

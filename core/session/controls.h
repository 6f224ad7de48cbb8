#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrel {

// Whether the choices steer a control's visibility or whether it can be used.
enum class Aspect : std::uint8_t { kShown, kEnabled };

struct SteeredControl {
  std::string_view name;  // control name, "Frame47", "Text1(3)", "HScroll7"
  Aspect aspect;
};

// Every control whose visibility or enabled state the choices steer; the
// session keeps one bit for each, by its place here. Controls not listed are
// always shown and enabled.
inline constexpr SteeredControl kSteeredControls[] = {
    // Page 1.1: shape sketches, plans and dimension boxes.
    {"Image1", Aspect::kShown},
    {"Image2", Aspect::kShown},
    {"Image3", Aspect::kShown},
    {"Image4", Aspect::kShown},
    {"Image9", Aspect::kShown},
    {"Image16", Aspect::kShown},
    {"Label1(0)", Aspect::kShown},
    {"Label1(1)", Aspect::kShown},
    {"Label1(2)", Aspect::kShown},
    {"Label1(3)", Aspect::kShown},
    {"Label1(4)", Aspect::kShown},
    {"Label1(5)", Aspect::kShown},
    {"Label1(6)", Aspect::kShown},
    {"Label1(7)", Aspect::kShown},
    {"Text1(0)", Aspect::kShown},
    {"Text1(1)", Aspect::kShown},
    {"Text1(2)", Aspect::kShown},
    {"Text1(3)", Aspect::kShown},
    {"Text1(4)", Aspect::kShown},
    {"Text1(5)", Aspect::kShown},
    {"Text1(6)", Aspect::kShown},
    {"Text1(7)", Aspect::kShown},
    // Page 1.2: sketches, dimension boxes and the comparison plans.
    {"Image5", Aspect::kShown},
    {"Image6", Aspect::kShown},
    {"Image7", Aspect::kShown},
    {"Image8", Aspect::kShown},
    {"Label21(0)", Aspect::kShown},
    {"Label21(1)", Aspect::kShown},
    {"Label21(2)", Aspect::kShown},
    {"Label21(3)", Aspect::kShown},
    {"Label21(4)", Aspect::kShown},
    {"Label21(5)", Aspect::kShown},
    {"Label21(6)", Aspect::kShown},
    {"Text28(0)", Aspect::kShown},
    {"Text28(1)", Aspect::kShown},
    {"Text28(2)", Aspect::kShown},
    {"Text28(3)", Aspect::kShown},
    {"Text28(4)", Aspect::kShown},
    {"Text28(5)", Aspect::kShown},
    {"Text28(6)", Aspect::kShown},
    {"Image11", Aspect::kShown},
    {"Image13", Aspect::kShown},
    {"Image14", Aspect::kShown},
    {"Image15", Aspect::kShown},
    // Page 2 and 3.
    {"Frame38", Aspect::kShown},
    {"Text6", Aspect::kEnabled},
    {"Text7", Aspect::kEnabled},
    {"Combo1", Aspect::kEnabled},
    // Page 4.1: frames, parameter rows (label, box, bar) and the screen bar.
    {"Frame9", Aspect::kShown},
    {"Frame10", Aspect::kShown},
    {"Frame34", Aspect::kShown},
    {"Frame30", Aspect::kShown},
    {"Frame46", Aspect::kShown},
    {"Frame47", Aspect::kShown},
    {"Frame45", Aspect::kShown},
    {"Frame56", Aspect::kShown},
    {"Label2", Aspect::kShown},
    {"Text2", Aspect::kShown},
    {"HScroll4", Aspect::kShown},
    {"Label3", Aspect::kShown},
    {"Text3", Aspect::kShown},
    {"HScroll5", Aspect::kShown},
    {"Label4", Aspect::kShown},
    {"Text4", Aspect::kShown},
    {"HScroll6", Aspect::kShown},
    {"HScroll7", Aspect::kEnabled},
    // Page 4.2.
    {"Frame11", Aspect::kShown},
    {"Frame50", Aspect::kShown},
    {"Frame35", Aspect::kShown},
    {"Frame31", Aspect::kShown},
    {"Frame54", Aspect::kShown},
    {"Frame48", Aspect::kShown},
    {"Frame57", Aspect::kShown},
    {"Label5", Aspect::kShown},
    {"Text9", Aspect::kShown},
    {"HScroll1", Aspect::kShown},
    {"Label8", Aspect::kShown},
    {"Text15", Aspect::kShown},
    {"HScroll3", Aspect::kShown},
    {"Label10", Aspect::kShown},
    {"Text16", Aspect::kShown},
    {"HScroll10", Aspect::kShown},
    {"HScroll8", Aspect::kEnabled},
    // Page 4.3.
    {"Frame12", Aspect::kShown},
    {"Frame53", Aspect::kShown},
    {"Frame36", Aspect::kShown},
    {"Frame32", Aspect::kShown},
    {"Frame55", Aspect::kShown},
    {"Frame52", Aspect::kShown},
    {"Frame58", Aspect::kShown},
    {"Label11", Aspect::kShown},
    {"Text17", Aspect::kShown},
    {"HScroll11", Aspect::kShown},
    {"Label43", Aspect::kShown},
    {"Text18", Aspect::kShown},
    {"HScroll12", Aspect::kShown},
    {"Label44", Aspect::kShown},
    {"Text19", Aspect::kShown},
    {"HScroll13", Aspect::kShown},
    {"HScroll9", Aspect::kEnabled},
    // Page 5 and the result pages.
    {"Check3(0)", Aspect::kEnabled},
    {"Check3(1)", Aspect::kEnabled},
    {"Check3(2)", Aspect::kEnabled},
    {"Command5(0)", Aspect::kShown},
    {"Command5(1)", Aspect::kShown},
    {"Command5(2)", Aspect::kShown},
    {"Command5(3)", Aspect::kShown},
    {"Command5(4)", Aspect::kShown},
    {"Command28", Aspect::kShown},
    {"Command35", Aspect::kShown},
    {"Frame59", Aspect::kShown},
    {"Frame60", Aspect::kShown},
    {"Frame61", Aspect::kShown},
};

inline constexpr std::size_t kSteeredCount = std::size(kSteeredControls);

// Place of a steered control in kSteeredControls, or -1.
constexpr int SteeredIndex(std::string_view name) {
  for (std::size_t i = 0; i < kSteeredCount; ++i) {
    if (kSteeredControls[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The place of a control known to be steered; a misspelt name does not compile.
consteval std::size_t Steered(std::string_view name) {
  const int i = SteeredIndex(name);
  if (i < 0) throw "not a steered control";
  return static_cast<std::size_t>(i);
}

}  // namespace ostrel

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ostrel::catalogue {

// Captions shared by the three service line pages. The option tables and the
// scroll bars both take them from here so that a page shows one spelling.
inline constexpr std::string_view kServiceTypeCaption = "Type of service to the structure";
inline constexpr std::string_view kCableTypeCaption = "Type of external cable";
inline constexpr std::string_view kTransformerCaption = "Presence of MV/LV transformer";
inline constexpr std::string_view kProtectionCaption = "Protection measure";
inline constexpr std::string_view kApparatusCaption = "Type of apparatus";
inline constexpr std::string_view kShieldCaption = "Characteristics of the shielded line";
inline constexpr std::string_view kScreenResistanceCaption = "Resistance of the cable screen";
inline constexpr std::string_view kLineParametersCaption = "Service line parameters";
inline constexpr std::string_view kLengthRowCaption = "Length of service section (m):";
inline constexpr std::string_view kResistivityRowCaption = "Resistivity of soil (Ωm):";
inline constexpr std::string_view kHeightRowCaption = "Height of service conductors (m):";

// The controls of one line page. The option groups carry their own frames
// (FindGroup); this ties them to their line and adds the parts that are not
// option groups, so the show/hide steps of a line can be written once.
struct LineControls {
  int line = 0;                      // 1, 2, 3
  std::string_view page;             // "4.1"
  std::string_view serviceType;      // "Option6"
  std::string_view cableType;        // "Option7"
  std::string_view transformer;      // "Option8", writes Ct
  std::string_view protection;       // "Option27", writes Kp
  std::string_view apparatus;        // "Option31", writes Uw
  std::string_view shield;           // "Option39", writes Kd
  std::string_view screenKnown;      // "Option38", 0 "Unknown", 1 the value of the scroll bar
  std::string_view extraLine;        // "Option37" on line 1 only; empty elsewhere
  std::string_view parametersFrame;  // "Frame56", captioned kLineParametersCaption
  std::string_view lengthBar;        // scroll bars of the rows (FindScrollBar)
  std::string_view resistivityBar;
  std::string_view heightBar;
  std::string_view screenBar;
  std::string_view screenValueCaption;  // "Rs1 (Ω/km):", the option that enables screenBar
};

inline constexpr std::array<LineControls, 3> kLineControls{{
    {1, "4.1", "Option6", "Option7", "Option8", "Option27", "Option31", "Option39", "Option38",
     "Option37", "Frame56", "HScroll4", "HScroll5", "HScroll6", "HScroll7", "Rs1 (Ω/km):"},
    {2, "4.2", "Option40", "Option9", "Option41", "Option28", "Option32", "Option43", "Option42",
     "", "Frame57", "HScroll1", "HScroll3", "HScroll10", "HScroll8", "Rs2 (Ω/km):"},
    {3, "4.3", "Option44", "Option10", "Option45", "Option29", "Option33", "Option47", "Option46",
     "", "Frame58", "HScroll11", "HScroll12", "HScroll13", "HScroll9", "Rs3 (Ω/km):"},
}};

// The line of the given number (1 to 3), or nullptr.
constexpr const LineControls* FindLine(int line) {
  return line >= 1 && line <= 3 ? &kLineControls[static_cast<std::size_t>(line - 1)] : nullptr;
}

}  // namespace ostrel::catalogue

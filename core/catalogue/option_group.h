#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace ostrel::catalogue {

struct Option {
  std::string_view caption{};
  double value = 0.0;  // written into every field of the group's `writes`; unused without one
  // Shown while the pointer is over the option; empty without a hint.
  std::string_view hint{};
};

// A captioned frame holding one option array; exactly one option is selected.
struct OptionGroup {
  std::string_view array{};         // control array name, "Option1"
  std::string_view page{};          // wizard page, "2", "4.1"
  std::string_view frame{};         // "Frame1"; empty where the frame has no name of its own
  std::string_view frameCaption{};  // "Risk of physical damage (incl. fire)"; may be empty
  std::string_view captionLabel{};  // "Label25(0)"; empty when the frame has none
  std::string_view captionText{};   // "Parameter rf in Table C.4 / IEC 62305-2:"
  std::string_view valueLabel{};    // "Label25(3)"; empty for a group without hints
  int defaultIndex = 0;
  std::span<const std::string_view> writes{};  // record fields written by a click, in order
  std::span<const Option> options{};           // by index
  std::span<const int> screenOrder{};          // indices from the top; empty means 0, 1, 2, ...
  int columns = 1;                             // options fill columns top to bottom
};

// Every option group of the input pages, the choice-only ones included
// (structure shapes, Ng source, service types, cable types, screen
// resistance known, the extra power line question).
std::span<const OptionGroup> OptionGroups();
inline constexpr std::size_t kOptionGroupCount = 48;  // OptionGroups().size()

// The group with the given array name, or nullptr.
const OptionGroup* FindGroup(std::string_view array);

// The check boxes of the touch and step voltage measures.
struct CheckBox {
  std::string_view control{};  // "Check2", "Check3(0)"
  std::string_view caption{};
  bool startTicked = false;
  double factor = 1.0;  // what the box contributes to PA
  std::string_view hint{};
};
std::span<const CheckBox> TouchAndStepChecks();  // Check2, Check3(0), Check3(1), Check3(2)

// The frame of those check boxes, which is no option group but is captioned and
// hinted like one.
struct CheckFrame {
  std::string_view page{};   // "5"
  std::string_view frame{};  // "Frame33"
  std::string_view frameCaption{};
  std::string_view captionLabel{};  // "Label29(0)"
  std::string_view captionText{};
  std::string_view valueLabel{};  // "Label29(5)"
};
const CheckFrame& TouchAndStepFrame();

}  // namespace ostrel::catalogue

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace ostrel::catalogue {

// A scroll bar of the service line pages with the read-only box that shows its value.
struct ScrollBar {
  std::string_view name{};     // "HScroll4"
  std::string_view textBox{};  // "Text2"
  std::string_view label{};    // "Label2"; empty where the row has no label of its own
  std::string_view caption{};  // "Length of service section (m):"
  std::string_view page{};     // "4.1"
  int line = 0;                // 1, 2, 3; 0 for the number of other services
  std::string_view field{};    // "Lcc1"; empty for the number of other services
  int minimum = 0;
  int maximum = 0;
  int smallChange = 1;
  int largeChange = 10;
  int start = 0;
  bool tenths = false;  // the box shows value / 10 (screen resistance, ohm/km)
};

std::span<const ScrollBar> ScrollBars();
inline constexpr std::size_t kScrollBarCount = 13;  // ScrollBars().size()
const ScrollBar* FindScrollBar(std::string_view name);

}  // namespace ostrel::catalogue

#pragma once

#include <memory>

namespace ostrel {

class Form1;
class MapWindow;
class MessageBoxes;
class TitleWindow;

// The three windows of a run and how they hand over to each other: the title
// window first, the wizard from its button and back to it from page 1.1, the
// map beside the wizard. Closing the title window or the wizard, or "Exit",
// ends the program.
//
// Only the title window is built at the start; the wizard is built when it is
// first asked for (its button, or wizard()) and the map likewise, so that the
// program shows its first window about as fast as a bare one.
class AppWindows {
 public:
  explicit AppWindows(MessageBoxes* boxes = nullptr);
  ~AppWindows();

  // Shows the title window.
  void start();

  Form1& wizard();
  TitleWindow& title() { return *title_; }
  MapWindow& map();

 private:
  MessageBoxes* boxes_;
  std::unique_ptr<TitleWindow> title_;
  std::unique_ptr<Form1> wizard_;
  std::unique_ptr<MapWindow> map_;
};

}  // namespace ostrel

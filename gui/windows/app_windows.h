#pragma once

#include <memory>

namespace ostrel {

class AssessmentWindow;
class Form1;
class MapWindow;
class MessageBoxes;
class TitleWindow;

// How large the wizard opens: as large as its pages, or no larger than the
// room its screen has, where its pages then scroll (the program's choice; the
// tests drive the window at its own size on a small virtual screen).
enum class WizardSize { kItsPages, kWithinScreen };

// The three windows of a run and how they hand over to each other: the title
// window first, the wizard from its button and back to it from page 1.1, the
// map beside the wizard. Closing the title window or the wizard, "Exit" or
// Quit ends the program, after asking to save unsaved changes.
//
// Only the title window is built at the start; the wizard (with its files
// and menus) is built when it is first asked for (its button, or wizard())
// and the map likewise, so that the program shows its first window about as
// fast as a bare one.
class AppWindows {
 public:
  explicit AppWindows(MessageBoxes* boxes = nullptr, WizardSize size = WizardSize::kItsPages);
  ~AppWindows();

  // Shows the title window.
  void start();

  Form1& wizard();
  TitleWindow& title() { return *title_; }
  MapWindow& map();
  AssessmentWindow& files();

 private:
  MessageBoxes* boxes_;
  WizardSize size_;
  std::unique_ptr<TitleWindow> title_;
  std::unique_ptr<Form1> wizard_;
  std::unique_ptr<MapWindow> map_;
  std::unique_ptr<AssessmentWindow> files_;
};

}  // namespace ostrel

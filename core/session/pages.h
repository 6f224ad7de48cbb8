#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/engine/evaluate.h"
#include "core/session/buttons.h"

namespace ostrel {

struct Session;
struct TabSet;

// The wizard's tab sets: the main one and the sets of pages inside its tabs.
enum class TabSetId : std::uint8_t { kMain, kStructures, kLines, kLosses, kResults };

// What a result page shows after a step computes it.
enum class ResultPage : std::uint8_t {
  kNone,
  kCalculatedParameters,  // 7.1
  kStructureRisks,        // 7.2
  kServiceRisks,          // 7.3
};

// When a page is on the path: 1.2 only with an adjacent structure, 4.2 only
// with a second power line.
enum class StepCondition : std::uint8_t { kAlways, kAdjacentStructure, kSecondPowerLine };

// One tab of the main set, and the set of pages inside it if it has one.
struct MainTab {
  std::string_view caption;  // "4. Conductive Electric Service Lines"
  std::optional<TabSetId> pages;
};

inline constexpr std::array<MainTab, 7> kMainTabs{{
    {"1. Structure's Dimensions", TabSetId::kStructures},
    {"2. Structure's Attributes", std::nullopt},
    {"3. Environmental Influences", std::nullopt},
    {"4. Conductive Electric Service Lines", TabSetId::kLines},
    {"5. Protection Measures", std::nullopt},
    {"6. Types of Loss", TabSetId::kLosses},
    {"7. Results", TabSetId::kResults},
}};

// One page of the wizard, in the order the wizard walks them.
struct Page {
  std::string_view page;     // "4.1"
  std::string_view caption;  // "4.1. Power Line", on its tab and in the report
  int mainTab;               // its tab in the main set
  int innerTab;              // its tab in the main tab's own set; -1 without one
  StepCondition condition;
  std::optional<Button> next;  // "Next >>"; none on the last result page
  Button back;                 // "<< Back"
  Stages computes;             // what its "Next >>" evaluates
  ResultPage shows;            // the result page its "Next >>" fills
  // Its "Back to Results", and the last page that replays to.
  std::optional<Button> backToResults;
  std::string_view replayTo;
  // After the results, its tab may be chosen even where it is off the path.
  bool freeOffPath;
};

namespace pages_detail {
using B = Button;
using S = Stage;
constexpr StepCondition kAlways = StepCondition::kAlways;
constexpr Stages Only(Stage s) {
  return {s, s};
}
}  // namespace pages_detail

inline constexpr std::array<Page, 16> kPages = [] {
  using namespace pages_detail;
  constexpr ResultPage kNone = ResultPage::kNone;
  return std::array<Page, 16>{{
      {"1.1", "1.1. Basic structure", 0, 0, kAlways, B::kNextFromBasicStructure, B::kBackToTitle,
       Only(S::kStructureAreas), kNone, std::nullopt, "", true},
      {"1.2", "1.2. Adjacent structure", 0, 1, StepCondition::kAdjacentStructure,
       B::kNextFromAdjacentStructure, B::kBackFromAdjacentStructure, Only(S::kAdjacentArea), kNone,
       std::nullopt, "", false},
      {"2", "2. Structure's Attributes", 1, -1, kAlways, B::kNextFromAttributes,
       B::kBackFromAttributes, kNoStages, kNone, std::nullopt, "", true},
      {"3", "3. Environmental Influences", 2, -1, kAlways, B::kNextFromEnvironment,
       B::kBackFromEnvironment, Only(S::kGroundFlashDensity), kNone, std::nullopt, "", true},
      {"4.1", "4.1. Power Line", 3, 0, kAlways, B::kNextFromPowerLine, B::kBackFromPowerLine,
       Only(S::kPowerLineEvents), kNone, B::kBackToResultsFromPowerLine, "7.2", true},
      // Its page stays choosable without the line: it is where the line is described.
      {"4.2", "4.2. Power Line 2", 3, 1, StepCondition::kSecondPowerLine, B::kNextFromPowerLine2,
       B::kBackFromPowerLine2, kNoStages, kNone, B::kBackToResultsFromPowerLine2, "7.2", true},
      // The second power line's page is read here, whether or not that line exists.
      {"4.3", "4.3. Telecommunication Line", 3, 2, kAlways, B::kNextFromTelecomLine,
       B::kBackFromTelecomLine, Only(S::kOtherLineEvents), kNone, B::kBackToResultsFromTelecomLine,
       "7.2", true},
      {"4.4", "4.4. Other Services", 3, 3, kAlways, B::kNextFromOtherServices,
       B::kBackFromOtherServices, kNoStages, kNone, B::kBackToResultsFromOtherServices, "7.2",
       true},
      // Its "Back to Results" ends on 7.2, where the protection measures are judged.
      {"5", "5. Protection Measures", 4, -1, kAlways, B::kNextFromProtection,
       B::kBackFromProtection, Only(S::kProbabilities), kNone, B::kBackToResultsFromProtection,
       "7.1", true},
      {"6.1", "6.1. Type 1 - Loss of human life", 5, 0, kAlways, B::kNextFromLossOfLife,
       B::kBackFromLossOfLife, Only(S::kLifeLosses), kNone, std::nullopt, "", true},
      {"6.2", "6.2. Type 2 - Loss of essential public services", 5, 1, kAlways,
       B::kNextFromLossOfService, B::kBackFromLossOfService, Only(S::kServiceLosses), kNone,
       std::nullopt, "", true},
      {"6.3", "6.3. Type 3 - Loss of cultural heritage", 5, 2, kAlways, B::kNextFromLossOfHeritage,
       B::kBackFromLossOfHeritage, Only(S::kHeritageLosses), kNone, std::nullopt, "", true},
      {"6.4", "6.4. Type 4 - Economic loss", 5, 3, kAlways, B::kNextFromEconomicLoss,
       B::kBackFromEconomicLoss, Stages{S::kEconomicLosses, S::kRisks},
       ResultPage::kCalculatedParameters, std::nullopt, "", true},
      {"7.1", "7.1. Calculated parameters", 6, 0, kAlways, B::kNextFromParameters,
       B::kBackFromParameters, kNoStages, ResultPage::kStructureRisks, std::nullopt, "", false},
      {"7.2", "7.2. Calculated risks for structure", 6, 1, kAlways, B::kNextFromStructureRisks,
       B::kBackFromStructureRisks, kNoStages, ResultPage::kServiceRisks, std::nullopt, "", false},
      {"7.3", "7.3. Calculated risks for services", 6, 2, kAlways, std::nullopt,
       B::kBackFromServiceRisks, kNoStages, kNone, std::nullopt, "", false},
  }};
}();

// The input pages: those before the results.
inline constexpr std::span<const Page> kInputPages = std::span(kPages).first(13);

// One "Next >>" of the walk from page 1.1 to the service risk page.
struct WalkStep {
  Button next;
  std::string_view page;  // the page the button is on, "4.1"
  StepCondition condition;
  ResultPage shows;
};

// The walk: every page's "Next >>", in order.
inline constexpr std::array<WalkStep, 15> kWalk = [] {
  std::array<WalkStep, 15> walk{};
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const Page& p = kPages[i];
    walk[i] = {*p.next, p.page, p.condition, p.shows};
  }
  return walk;
}();

// The pages of a tab set, in order.
std::span<const Page> PagesOf(TabSetId set);
TabSet& TabsOf(Session& s, TabSetId set);
const TabSet& TabsOf(const Session& s, TabSetId set);

// The page numbered `number` ("4.1"); nullptr for no page.
const Page* FindPage(std::string_view number);

// The page the session shows.
const Page& ShownPage(const Session& s);
// The page of that "Next >>" or "<< Back" button; nullptr for any other button.
const Page* PageOfNext(Button next);
const Page* PageOfBack(Button back);

// The step of that "Next >>" button, or nullptr for any other button.
const WalkStep* StepOf(Button next);

// The steps from `fromPage` up to and including `lastPage` ("1.1" to "7.2" is the whole walk).
std::span<const WalkStep> WalkBetween(std::string_view fromPage, std::string_view lastPage);

// The steps a "Back to Results" button replays: from its page to the service
// risk page, except from page 5, whose replay ends on the structure risk page.
std::span<const WalkStep> ReplayOf(Button backToResults);

// "Next >>" and "<< Back" move to the next or previous page on the path. A
// tab left for another in the same set is disabled; entering a main tab with
// a set of pages moving forward starts that set on its first page.
void MoveForward(Session& s, const Page& from);
void MoveBack(Session& s, const Page& from);

// Goes from `from` straight to `to`, as the buttons that jump between the
// results and the input pages do.
void MoveToPage(Session& s, const Page& from, const Page& to);

// Puts the wizard on `page`, changing only which tabs are current.
void ShowPage(Session& s, const Page& page);

// Once the results are reached, every input page may be chosen by its tab;
// a page off the path only where its row says so, or while it is shown.
void FreeInputTabs(Session& s);

}  // namespace ostrel

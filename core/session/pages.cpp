#include "core/session/pages.h"

#include <cstdint>

#include "core/session/session.h"

namespace ostrel {

namespace {

constexpr std::size_t IndexOf(std::string_view page) {
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    if (kPages[i].page == page) return i;
  }
  return kPages.size();
}

// The set each page's own tab is in, by page.
constexpr std::array<TabSetId, kPages.size()> kSetOfPage = [] {
  std::array<TabSetId, kPages.size()> sets{};
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    const Page& p = kPages[i];
    sets[i] =
        p.innerTab < 0 ? TabSetId::kMain : *kMainTabs[static_cast<std::size_t>(p.mainTab)].pages;
  }
  return sets;
}();

TabSetId SetOf(const Page& p) {
  return kSetOfPage[static_cast<std::size_t>(&p - kPages.data())];
}

// Tab `from` is left for `to`: only the tab moved to can be selected.
void Move(TabSet& t, int from, int to) {
  t.enabled[static_cast<std::size_t>(from)] = false;
  t.enabled[static_cast<std::size_t>(to)] = true;
  t.current = to;
}

// The first tab becomes the only one that can be selected.
void Reset(TabSet& t) {
  t.enabled.fill(false);
  t.enabled[0] = true;
  t.current = 0;
}

// The tab sets by TabSetId.
constexpr TabSet Session::*kTabSets[] = {&Session::SSTab1, &Session::SSTab5, &Session::SSTab3,
                                         &Session::SSTab2, &Session::SSTab4};

void MoveBetween(Session& s, const Page& from, const Page& to, bool forward) {
  if (from.mainTab == to.mainTab) {
    Move(s.*kTabSets[static_cast<std::size_t>(SetOf(from))], from.innerTab, to.innerTab);
    return;
  }
  Move(s.SSTab1, from.mainTab, to.mainTab);
  if (forward && to.innerTab == 0) Reset(s.*kTabSets[static_cast<std::size_t>(SetOf(to))]);
}

// The page each button is the "Next >>" or "<< Back" of, by button: every
// press asks, so it is worked out once from the table.
struct ButtonPages {
  std::int8_t next = -1, back = -1;
};
constexpr std::array<ButtonPages, kButtonCount> kPageOfButton = [] {
  std::array<ButtonPages, kButtonCount> pages{};
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    if (kPages[i].next)
      pages[static_cast<std::size_t>(*kPages[i].next)].next = static_cast<std::int8_t>(i);
    pages[static_cast<std::size_t>(kPages[i].back)].back = static_cast<std::int8_t>(i);
  }
  return pages;
}();

bool OnPath(const Session& s, const Page& p) {
  return p.condition == StepCondition::kAlways || ConditionHolds(s, p.condition);
}

}  // namespace

std::span<const Page> PagesOf(TabSetId set) {
  std::size_t first = kPages.size(), count = 0;
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    if (SetOf(kPages[i]) != set) continue;
    if (count == 0) first = i;
    ++count;
  }
  return std::span(kPages).subspan(first, count);
}

TabSet& TabsOf(Session& s, TabSetId set) {
  return s.*kTabSets[static_cast<std::size_t>(set)];
}

const TabSet& TabsOf(const Session& s, TabSetId set) {
  return s.*kTabSets[static_cast<std::size_t>(set)];
}

const Page* FindPage(std::string_view number) {
  const std::size_t i = IndexOf(number);
  return i < kPages.size() ? &kPages[i] : nullptr;
}

const Page& ShownPage(const Session& s) {
  const int main = s.SSTab1.current;
  for (const Page& p : kPages) {
    if (p.mainTab != main) continue;
    if (p.innerTab < 0 || p.innerTab == TabsOf(s, SetOf(p)).current) return p;
  }
  return kPages.front();
}

const Page* PageOfNext(Button next) {
  const int i = kPageOfButton[static_cast<std::size_t>(next)].next;
  return i < 0 ? nullptr : &kPages[static_cast<std::size_t>(i)];
}

const Page* PageOfBack(Button back) {
  const int i = kPageOfButton[static_cast<std::size_t>(back)].back;
  return i < 0 ? nullptr : &kPages[static_cast<std::size_t>(i)];
}

const WalkStep* StepOf(Button next) {
  const int i = kPageOfButton[static_cast<std::size_t>(next)].next;
  return i < 0 || i >= static_cast<int>(kWalk.size()) ? nullptr
                                                      : &kWalk[static_cast<std::size_t>(i)];
}

std::span<const WalkStep> WalkBetween(std::string_view fromPage, std::string_view lastPage) {
  const std::size_t first = IndexOf(fromPage);
  const std::size_t last = IndexOf(lastPage);
  if (first > last || last >= kWalk.size()) return {};
  return std::span<const WalkStep>(kWalk).subspan(first, last - first + 1);
}

std::span<const WalkStep> ReplayOf(Button backToResults) {
  for (const Page& p : kPages) {
    if (p.backToResults == backToResults) return WalkBetween(p.page, p.replayTo);
  }
  return {};
}

// No two pages in a row depend on the choices, so the page after (or
// before) one off the path is on it: a move looks at most two pages ahead.
static_assert([] {
  for (std::size_t i = 1; i < kPages.size(); ++i) {
    if (kPages[i].condition != StepCondition::kAlways &&
        kPages[i - 1].condition != StepCondition::kAlways)
      return false;
  }
  return kPages.front().condition == StepCondition::kAlways &&
         kPages.back().condition == StepCondition::kAlways;
}());

void MoveForward(Session& s, const Page& from) {
  const Page* to = &from + 1;
  if (to == kPages.data() + kPages.size()) return;
  if (!OnPath(s, *to)) ++to;
  MoveBetween(s, from, *to, true);
}

void MoveBack(Session& s, const Page& from) {
  if (&from == kPages.data()) return;
  const Page* to = &from - 1;
  if (!OnPath(s, *to)) --to;
  MoveBetween(s, from, *to, false);
}

void MoveToPage(Session& s, const Page& from, const Page& to) {
  MoveBetween(s, from, to, true);
}

void ShowPage(Session& s, const Page& page) {
  s.SSTab1.current = page.mainTab;
  if (page.innerTab >= 0) TabsOf(s, SetOf(page)).current = page.innerTab;
}

void FreeInputTabs(Session& s) {
  for (const Page& p : kInputPages) {
    s.SSTab1.enabled[static_cast<std::size_t>(p.mainTab)] = true;
    if (p.innerTab < 0) continue;
    TabSet& tabs = TabsOf(s, SetOf(p));
    tabs.enabled[static_cast<std::size_t>(p.innerTab)] =
        p.freeOffPath || OnPath(s, p) || tabs.current == p.innerTab;
  }
}

}  // namespace ostrel

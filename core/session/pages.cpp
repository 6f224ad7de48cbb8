#include "core/session/pages.h"

#include "core/session/session.h"

namespace ostrel {

namespace {

constexpr std::size_t IndexOf(std::string_view page) {
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    if (kPages[i].page == page) return i;
  }
  return kPages.size();
}

// The set a page's own tab is in.
TabSetId SetOf(const Page& p) {
  return p.innerTab < 0 ? TabSetId::kMain : *kMainTabs[static_cast<std::size_t>(p.mainTab)].pages;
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

void MoveBetween(Session& s, const Page& from, const Page& to, bool forward) {
  if (from.mainTab == to.mainTab) {
    Move(TabsOf(s, SetOf(from)), from.innerTab, to.innerTab);
    return;
  }
  Move(s.SSTab1, from.mainTab, to.mainTab);
  if (forward && to.innerTab == 0) Reset(TabsOf(s, SetOf(to)));
}

bool OnPath(const Session& s, const Page& p) {
  return ConditionHolds(s, p.condition);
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
  switch (set) {
    case TabSetId::kStructures:
      return s.SSTab5;
    case TabSetId::kLines:
      return s.SSTab3;
    case TabSetId::kLosses:
      return s.SSTab2;
    case TabSetId::kResults:
      return s.SSTab4;
    case TabSetId::kMain:
      break;
  }
  return s.SSTab1;
}

const TabSet& TabsOf(const Session& s, TabSetId set) {
  return TabsOf(const_cast<Session&>(s), set);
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
  for (const Page& p : kPages) {
    if (p.next == next) return &p;
  }
  return nullptr;
}

const Page* PageOfBack(Button back) {
  for (const Page& p : kPages) {
    if (p.back == back) return &p;
  }
  return nullptr;
}

const WalkStep* StepOf(Button next) {
  for (const WalkStep& step : kWalk) {
    if (step.next == next) return &step;
  }
  return nullptr;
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

void MoveForward(Session& s, const Page& from) {
  for (std::size_t i = static_cast<std::size_t>(&from - kPages.data()) + 1; i < kPages.size();
       ++i) {
    if (OnPath(s, kPages[i])) return MoveBetween(s, from, kPages[i], true);
  }
}

void MoveBack(Session& s, const Page& from) {
  for (std::size_t i = static_cast<std::size_t>(&from - kPages.data()); i-- > 0;) {
    if (OnPath(s, kPages[i])) return MoveBetween(s, from, kPages[i], false);
  }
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

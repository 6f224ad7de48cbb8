#include "core/catalogue/county_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "core/catalogue/counties.h"

namespace ostrel::catalogue {
namespace {

int CountyIndex(std::string_view text) {
  const auto counties = Counties();
  for (std::size_t i = 0; i < counties.size(); ++i)
    if (counties[i].text == text) return static_cast<int>(i);
  return -2;
}

TEST(CountyMap, EveryCountyOfTheListHasOneMarkerThatFindsIt) {
  std::set<std::string_view> seen;
  for (const CountyCapital& c : CountyCapitals()) {
    EXPECT_TRUE(seen.insert(c.county).second) << c.county;
    const MapPoint at = ProjectOnMap(c.lat, c.lon);
    EXPECT_GT(at.x, kMarkerRadius) << c.county;
    EXPECT_LT(at.x, kMapWidth - kMarkerRadius) << c.county;
    EXPECT_GT(at.y, kMarkerRadius) << c.county;
    EXPECT_LT(at.y, kMapHeight - kMarkerRadius) << c.county;
    EXPECT_EQ(CountyAtMapPoint(at), CountyIndex(c.county)) << c.county;
  }
  EXPECT_EQ(seen.size(), Counties().size() - 1);  // all but "-----"
}

TEST(CountyMap, ClicksAroundAthens) {
  // Athina, 37.98 N 23.73 E:
  //   x = (23.73 - 19.2) / (29.8 - 19.2) * 641 = 4.53 / 10.6 * 641 = 273.93
  //   y = (42.591 - 37.98) / (42.591 - 33.0) * 739 = 4.611 / 9.591 * 739 = 355.29
  const MapPoint athens = ProjectOnMap(37.98, 23.73);
  EXPECT_NEAR(athens.x, 273.93, 0.01);
  EXPECT_NEAR(athens.y, 355.29, 0.01);
  const int attikis = CountyIndex("Attikis");
  const struct {
    double dx, dy;
    bool hit;
  } cases[] = {
      {0, 0, true},  {7, 0, true},  {0, -7, true}, {5, 5, true},  // 7.07 px from the centre
      {8, 0, false}, {0, 9, false}, {6, 6, false},                // 8.49 px
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountyAtMapPoint({athens.x + c.dx, athens.y + c.dy}), c.hit ? attikis : -1)
        << c.dx << ", " << c.dy;
  }
  EXPECT_EQ(CountyAtMapPoint({40, 700}), -1);  // open sea, lower left
}

}  // namespace
}  // namespace ostrel::catalogue

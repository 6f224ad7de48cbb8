#include "core/catalogue/counties.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ostrel::catalogue {
namespace {

TEST(Counties, ListHas52EntriesWithTheBlankLineFirst) {
  const auto counties = Counties();
  ASSERT_EQ(counties.size(), 52u);
  EXPECT_EQ(counties[0].text, "-----");
  EXPECT_EQ(counties[0].classCode, 0);
  EXPECT_EQ(NgForClassCode(counties[0].classCode), 0.0);
  std::set<std::string_view> texts;
  for (const auto& c : counties) {
    EXPECT_TRUE(texts.insert(c.text).second) << c.text;
    if (&c != &counties[0]) {
      EXPECT_GT(NgForClassCode(c.classCode), 0.0) << c.text;
    }
  }
}

TEST(Counties, RowsAndTheirFlashDensity) {
  struct Case {
    std::size_t position;
    std::string_view text;
    int classCode;
    double ng;
  };
  const Case cases[] = {
      {1, "Achaias", 2, 2.236},      {8, "Chanion", 9, 3.164},    {12, "Evoias", 6, 1.162},
      {21, "Ioanninon", 11, 11.088}, {24, "Kastorias", 8, 8.828}, {37, "Magnisias", 7, 1.692},
      {42, "Rethymnou", 4, 4.024},   {48, "Trikalon", 3, 3.65},   {51, "Zakynthou", 5, 5.318},
  };
  const auto counties = Counties();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    ASSERT_LT(c.position, counties.size());
    EXPECT_EQ(counties[c.position].text, c.text);
    EXPECT_EQ(counties[c.position].classCode, c.classCode);
    EXPECT_EQ(NgForClassCode(c.classCode), c.ng);
  }
}

TEST(Counties, UnknownClassCodesGiveNoFlashDensity) {
  for (int code : {0, 10, -1, 12, 1000}) EXPECT_EQ(NgForClassCode(code), 0.0) << code;
  EXPECT_EQ(NgForClassCode(1), 1.181);
}

}  // namespace
}  // namespace ostrel::catalogue

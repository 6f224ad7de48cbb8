// The dominant components under each exceeded risk: which components, their
// shares, and which measures act on them, the table held to the walk.
#include "core/advisor/dominant_components.h"

#include <gtest/gtest.h>

#include <set>

#include "core/advisor/measure_captions.h"
#include "core/advisor/session_probe.h"
#include "core/display/result_rows.h"
#include "tests/core/advisor/advisor_fixture.h"

namespace ostrel::advisor {
namespace {

// Every component of pages 7.2 and 7.3 with its letter and line.
struct Part {
  RiskMember value;
  char letter;
  int line;
  std::string name;
};
std::vector<Part> Parts() {
  std::vector<Part> parts;
  for (const auto& c : kStructureComponents)
    parts.push_back({c.value, c.symbol[1], 0, std::string(c.symbol)});
  for (const auto& c : kLineComponents)
    parts.push_back({c.value, c.caption[2], c.line, std::string(c.caption)});
  return parts;
}

// Moving one slot at a time to each better state from a few starting points
// (the documents as they are, with every cable unscreened, where screening
// counts, and with every cable screened, where a line's protection measure
// counts): a component that changes is one the
// table lists for that slot, and every pair the table lists changes somewhere.
TEST(SlotsActingOn, AgreesWithTheWalk) {
  std::set<std::pair<std::string, int>> seen;
  for (std::string_view document : {testing::kThreeLines, testing::kHospital, testing::kMuseum}) {
    for (int cables : {-1, 0, 1}) {  // as they are, screened, unscreened
      Session prepared = testing::Prepared(document);
      if (cables >= 0) {
        for (const char* cable : {"Option7", "Option9", "Option10"})
          ClickOption(prepared, cable, cables);
      }
      const Situation now = SituationOf(prepared);
      const Walked base = Walk(prepared, now, now.current);
      ASSERT_TRUE(base.accepted);
      for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int state : BetterStates(slot, now.current[slot])) {
          States states = now.current;
          states[slot] = state;
          const Walked moved = Walk(prepared, now, states);
          ASSERT_TRUE(moved.accepted);
          for (const Part& p : Parts()) {
            if (moved.record.*p.value == base.record.*p.value) continue;
            seen.insert({p.name, slot});
            const std::vector<int> acting = SlotsActingOn(p.letter, p.line);
            EXPECT_NE(std::find(acting.begin(), acting.end(), slot), acting.end())
                << p.name << " changes with " << SlotKey(slot) << " in " << document;
          }
        }
      }
    }
  }
  for (const Part& p : Parts()) {
    for (int slot : SlotsActingOn(p.letter, p.line)) {
      EXPECT_TRUE(seen.count({p.name, slot})) << p.name << " never changed with " << SlotKey(slot);
    }
  }
}

// A session at its start choices (no LPS, no SPD, no fire provisions), power
// line 1 unscreened, whose
// record holds R1 = 1E-4 made of
//   RB1 6E-5 (60 %), RV1 3E-5 (30 %), RA1 6E-6 (6 %), RU1 3E-6 (3 %), RC1 1E-6 (1 %)
// and R'2 of line 1 = 2E-3 made of R'V2(1) 1.5E-3 (75 %) and R'Z2(1) 5E-4 (25 %).
Session Judged() {
  Session s = testing::Prepared(R"({"Option6": 0, "Option7": 1})");
  Assessment& a = s.record;
  a.R1 = 1e-4;
  a.RB1 = 6e-5;
  a.RV1 = 3e-5;
  a.RA1 = 6e-6;
  a.RU1 = 3e-6;
  a.RC1 = 1e-6;
  a.Rj21 = 2e-3;
  a.RjV21 = 1.5e-3;
  a.RjZ21 = 5e-4;
  s.structureVerdicts.exceeds = {true, false, false, false};
  s.serviceVerdicts.exceeds = {true, false, false, false, false, false};
  return s;
}

std::vector<std::string> Symbols(const ExceededRisk& r) {
  std::vector<std::string> out;
  for (const ComponentShare& c : r.largest) out.push_back(c.symbol);
  return out;
}

TEST(DominantComponents, LargestComponentsWithSharesAndMeasures) {
  const std::vector<ExceededRisk> risks = DominantComponents(Judged());
  ASSERT_EQ(risks.size(), 2u);

  const ExceededRisk& r1 = risks[0];
  EXPECT_EQ(r1.symbol, "R1");
  EXPECT_EQ(r1.caption, "Loss of human life");
  EXPECT_EQ(r1.tolerable, kTolerableR1);
  // RU1 (3 %) is below a twentieth: three named even with room for more.
  EXPECT_EQ(Symbols(r1), (std::vector<std::string>{"RB1", "RV1", "RA1"}));
  EXPECT_EQ(ShareText(r1, r1.largest[0]), "RB1 is 60 % of R1");
  EXPECT_EQ(ShareText(r1, r1.largest[1]), "RV1 is 30 % of R1");
  EXPECT_EQ(r1.largest[0].measures, (std::vector<int>{kLps, kFire}));
  EXPECT_EQ(MeasuresText(r1.largest[0]), "Class of LPS, Fire protection provisions");
  EXPECT_EQ(r1.largest[1].measures, (std::vector<int>{kSpd, kFire}));

  const ExceededRisk& line = risks[1];
  EXPECT_EQ(line.symbol, "R'2(1)");
  EXPECT_EQ(line.line, 1);
  EXPECT_EQ(Symbols(line), (std::vector<std::string>{"R'V2(1)", "R'Z2(1)"}));
  EXPECT_EQ(ShareText(line, line.largest[0]), "R'V2(1) is 75 % of R'2(1)");
  EXPECT_EQ(MeasuresText(line.largest[0]),
            "Protection measure (Power Line 1), Type of external cable (Power Line 1)");

  EXPECT_EQ(Symbols(DominantComponents(Judged(), 2)[0]), (std::vector<std::string>{"RB1", "RV1"}));
}

// Measures already at their best choice are not offered; a share under half
// a percent reads "< 1 %"; the largest is named however small its share.
TEST(DominantComponents, EdgeCases) {
  Session best = Judged();
  ClickOption(best, "Option11", 4);  // class I
  ClickOption(best, "Option12", 2);  // automated systems
  const ExceededRisk r1 = DominantComponents(best)[0];
  EXPECT_TRUE(r1.largest[0].measures.empty());
  EXPECT_EQ(MeasuresText(r1.largest[0]), "no measure left to improve acts on it");
  EXPECT_EQ(r1.largest[1].measures, (std::vector<int>{kSpd}));

  ExceededRisk tiny{"R1", "", 0, 1, 0, true, {}};
  EXPECT_EQ(ShareText(tiny, {"RA1", 0.004, 0.004, {}}), "RA1 is < 1 % of R1");
  EXPECT_EQ(ShareText(tiny, {"RA1", 0.006, 0.006, {}}), "RA1 is 1 % of R1");

  Session spread = testing::Prepared("{}");
  spread.structureVerdicts.exceeds = {false, false, false, true};
  spread.record.R4 = 1;
  spread.record.RM4 = 0.01;
  spread.record.RC4 = 0.005;
  const ExceededRisk r4 = DominantComponents(spread)[0];
  EXPECT_EQ(Symbols(r4), (std::vector<std::string>{"RM4"}));
  EXPECT_TRUE(DominantComponents(testing::Prepared("{}")).empty());
}

TEST(MeasureCaptions, ChangesReadAsTheirFrames) {
  Situation now = SituationOf(testing::Prepared(testing::kHospital));
  States states = now.current;
  states[kLps] = 4;
  states[kTouchAndStep] = 0b101;
  const std::vector<MeasureChange> changes = Changes(now, states);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].measure, "Measures for touch and step voltages");
  EXPECT_EQ(changes[0].from, "Warning notices");
  EXPECT_EQ(changes[0].to, "Electrical insulation of exposed down-conductor + Warning notices");
  EXPECT_EQ(changes[1].measure, "Class of LPS");
  EXPECT_EQ(changes[1].from, "Class III");
  EXPECT_EQ(changes[1].to, "Class I");
  EXPECT_EQ(ChoiceCaption(kTouchAndStep, 0), "No protection measures");
}

// The states applied to a session and walked give what the advisor's walk gives.
TEST(MeasureCaptions, ApplyStatesMatchesTheWalk) {
  const Session prepared = testing::Prepared(testing::kHospital);
  const Situation now = SituationOf(prepared);
  States states = now.current;
  states[kSpd] = 4;
  states[kTouchAndStep] = 0b111;
  states[kCable1] = 0;
  Session applied = prepared;
  ApplyStates(applied, now, states);
  ASSERT_FALSE(WalkToResults(applied));
  EXPECT_EQ(RecordJson(applied.record), RecordJson(Walk(prepared, now, states).record));
  EXPECT_EQ(SituationOf(applied).current, states);
}

}  // namespace
}  // namespace ostrel::advisor

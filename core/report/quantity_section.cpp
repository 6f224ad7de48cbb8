#include "core/report/quantity_section.h"

#include <array>
#include <string_view>

#include "core/display/result_rows.h"
#include "core/engine/line_events.h"
#include "core/report/report_numbers.h"

namespace ostrel::report {

namespace {

using A = Assessment;

struct Quantity_ {
  std::string_view symbol;
  std::string_view meaning;
  double Assessment::*field;
  std::string_view unit;
};

Table QuantityTable() {
  Table t;
  t.columns = {"Symbol", "Meaning", "Value", "Unit"};
  t.widths = {14, 56, 18, 12};
  return t;
}

void AddRow(Table& t, std::string_view symbol, std::string_view meaning, double value,
            std::string_view unit) {
  t.rows.push_back({{std::string(symbol)},
                    {std::string(meaning)},
                    {Quantity(value)},
                    {std::string(unit.empty() ? "-" : unit)}});
}

void AddTable(Section& s, std::string_view caption, Table t) {
  s.blocks.emplace_back(Heading{std::string(caption), 2});
  s.blocks.emplace_back(std::move(t));
}

constexpr Quantity_ kStructureProbabilities[] = {
    {"PA", "Injury by touch and step voltages from a flash to the structure", &A::PA, ""},
    {"PB", "Physical damage from a flash to the structure", &A::PB, ""},
    {"PC", "Failure of internal systems from a flash to the structure", &A::PC, ""},
    {"KMS", "Screening factor of the structure and its wiring, KS1 · KS2 · KS3 · KS4", &A::KMS, ""},
    {"PMS", "Failure of internal systems for the screening factor KMS", &A::PMS, ""},
    {"PM", "Failure of internal systems from a flash near the structure", &A::PM, ""},
};

// What each line adds; the fields of line i follow in the tables below.
struct LineQuantity {
  std::string_view symbol;
  std::string_view meaning;
  std::array<double Assessment::*, 3> fields;
  std::string_view unit;
};

constexpr LineQuantity kLineProbabilities[] = {
    {"Ia",
     "Withstand current of the line with the number of services (for P'B, P'C)",
     {&A::Ia11, &A::Ia12, &A::Ia13},
     "kA"},
    {"Ia'", "Withstand current of the line (for P'V, P'W)", {&A::Ia21, &A::Ia22, &A::Ia23}, "kA"},
    {"PLD",
     "Failure of internal systems from a flash to the line, by Uw and Rs",
     {&A::PLD1, &A::PLD2, &A::PLD3},
     ""},
    {"PLI",
     "Failure of internal systems from a flash near the line, by Uw and Rs",
     {&A::PLI1, &A::PLI2, &A::PLI3},
     ""},
    {"PU", "Injury by touch voltage from a flash to the line", {&A::PU1, &A::PU2, &A::PU3}, ""},
    {"PV", "Physical damage from a flash to the line", {&A::PV1, &A::PV2, &A::PV3}, ""},
    {"PW", "Failure of internal systems from a flash to the line", {&A::PW1, &A::PW2, &A::PW3}, ""},
    {"PZ",
     "Failure of internal systems from a flash near the line",
     {&A::PZ1, &A::PZ2, &A::PZ3},
     ""},
    {"P'B", "Damage to the line from a flash to the structure", {&A::PjB1, &A::PjB2, &A::PjB3}, ""},
    {"P'C",
     "Failure of the line's equipment from a flash to the structure",
     {&A::PjC1, &A::PjC2, &A::PjC3},
     ""},
    {"P'V", "Damage to the line from a flash to the line", {&A::PjV1, &A::PjV2, &A::PjV3}, ""},
    {"P'W",
     "Failure of the line's equipment from a flash to the line",
     {&A::PjW1, &A::PjW2, &A::PjW3},
     ""},
    {"P'Z",
     "Failure of the line's equipment from a flash near the line",
     {&A::PjZ1, &A::PjZ2, &A::PjZ3},
     ""},
};

constexpr std::array<std::string_view, 3> kLineSuffix{" (pl1)", " (pl2)", " (tlc)"};

constexpr std::string_view kLA = "Injury by touch and step voltages inside the structure";
constexpr std::string_view kLB = "Physical damage from a flash to the structure";
constexpr std::string_view kLC = "Failure of internal systems from a flash to the structure";
constexpr std::string_view kLM = "Failure of internal systems from a flash near the structure";
constexpr std::string_view kLU = "Injury by touch voltages from a flash to a line";
constexpr std::string_view kLV = "Physical damage from a flash to a line";
constexpr std::string_view kLW = "Failure of internal systems from a flash to a line";
constexpr std::string_view kLZ = "Failure of internal systems from a flash near a line";
constexpr std::string_view kLjB = "The line's own loss by physical damage, flash to the structure";
constexpr std::string_view kLjC = "The line's own loss by failure, flash to the structure";
constexpr std::string_view kLjV = "The line's own loss by physical damage, flash to the line";
constexpr std::string_view kLjW = "The line's own loss by failure, flash to the line";
constexpr std::string_view kLjZ = "The line's own loss by failure, flash near the line";

struct LossGroup {
  std::string_view caption;
  std::vector<Quantity_> rows;
};

const std::vector<LossGroup>& LossGroups() {
  static const std::vector<LossGroup> groups{
      {"Loss factors, type 1 - Loss of human life",
       {{"LA1", kLA, &A::LA1, ""},
        {"LB1", kLB, &A::LB1, ""},
        {"LC1", kLC, &A::LC1, ""},
        {"LM1", kLM, &A::LM1, ""},
        {"LU1", kLU, &A::LU1, ""},
        {"LV1", kLV, &A::LV1, ""},
        {"LW1", kLW, &A::LW1, ""},
        {"LZ1", kLZ, &A::LZ1, ""}}},
      {"Loss factors, type 2 - Loss of essential public services",
       {{"LB2", kLB, &A::LB2, ""},
        {"LC2", kLC, &A::LC2, ""},
        {"LM2", kLM, &A::LM2, ""},
        {"LV2", kLV, &A::LV2, ""},
        {"LW2", kLW, &A::LW2, ""},
        {"LZ2", kLZ, &A::LZ2, ""},
        {"L'B2", kLjB, &A::LjB2, ""},
        {"L'C2", kLjC, &A::LjC2, ""},
        {"L'V2", kLjV, &A::LjV2, ""},
        {"L'W2", kLjW, &A::LjW2, ""},
        {"L'Z2", kLjZ, &A::LjZ2, ""}}},
      {"Loss factors, type 3 - Loss of cultural heritage",
       {{"LB3", kLB, &A::LB3, ""}, {"LV3", kLV, &A::LV3, ""}}},
      {"Loss factors, type 4 - Economic loss",
       {{"LA4", kLA, &A::LA4, ""},
        {"LB4", kLB, &A::LB4, ""},
        {"LC4", kLC, &A::LC4, ""},
        {"LM4", kLM, &A::LM4, ""},
        {"LU4", kLU, &A::LU4, ""},
        {"LV4", kLV, &A::LV4, ""},
        {"LW4", kLW, &A::LW4, ""},
        {"LZ4", kLZ, &A::LZ4, ""},
        {"L'B4", kLjB, &A::LjB4, ""},
        {"L'C4", kLjC, &A::LjC4, ""},
        {"L'V4", kLjV, &A::LjV4, ""},
        {"L'W4", kLjW, &A::LjW4, ""},
        {"L'Z4", kLjZ, &A::LjZ4, ""}}},
  };
  return groups;
}

}  // namespace

Section QuantitySection(const Variant& v) {
  Section section;
  section.title = "Intermediate quantities: " + v.name;
  const Assessment& a = v.session.record;
  const Choices c = ChoicesOf(v.session);
  const bool present[3] = {Line1Present(c), Line2Present(c), Line3Present(c)};

  // The rows of the parameters page, with the unit typeset.
  for (const ParameterGroup* g : kParameterGroups) {
    Table t = QuantityTable();
    const std::string unit = g->unit == "m2" ? "m²" : std::string(g->unit);
    if (g == kParameterGroups.front()) {
      AddRow(t, "Ng", "Lightning ground flash density", a.Ng, "flashes/km²/year");
    }
    for (const ParameterRow& row : g->rows) {
      std::string_view meaning = row.explanation;
      if (!meaning.empty() && meaning.back() == '.') meaning.remove_suffix(1);
      // The numbers of events are explained as the end of their frame's caption.
      const std::string text = !meaning.empty() && meaning.front() >= 'a' && meaning.front() <= 'z'
                                   ? std::string(g->heading) + " " + std::string(meaning)
                                   : std::string(meaning);
      AddRow(t, row.symbol, text, a.*row.field, unit);
    }
    AddTable(section, g->heading, std::move(t));
  }

  Table probabilities = QuantityTable();
  for (const Quantity_& q : kStructureProbabilities)
    AddRow(probabilities, q.symbol, q.meaning, a.*q.field, q.unit);
  AddRow(probabilities, "n", "Number of services: present lines and other services", a.Number, "");
  for (std::size_t i = 0; i < 3; ++i) {
    if (!present[i]) continue;
    for (const LineQuantity& q : kLineProbabilities) {
      AddRow(probabilities, std::string(q.symbol) + std::string(kLineSuffix[i]), q.meaning,
             a.*q.fields[i], q.unit);
    }
  }
  AddTable(section, "Probabilities of damage", std::move(probabilities));

  for (const LossGroup& g : LossGroups()) {
    Table t = QuantityTable();
    for (const Quantity_& q : g.rows) AddRow(t, q.symbol, q.meaning, a.*q.field, q.unit);
    AddTable(section, g.caption, std::move(t));
  }
  return section;
}

}  // namespace ostrel::report

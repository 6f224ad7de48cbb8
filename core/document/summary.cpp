#include "core/document/summary.h"

#include <cstdio>
#include <string_view>

#include "core/display/display_form.h"
#include "core/engine/line_events.h"

namespace ostrel {

namespace {

// "2.346 E -6", the three boxes of a result page in one piece.
std::string Triple(double mantissa, std::int16_t exponent) {
  return MantissaText(mantissa) + " E " + ExponentText(exponent);
}

void Line(std::string& out, std::string_view label, const std::string& value) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "  %-36.*s %s\n", static_cast<int>(label.size()), label.data(),
                value.c_str());
  out += buf;
}

void Verdict(std::string& out, std::string_view label, double risk, const std::string& shown,
             double tolerable, const std::string& tolerableShown) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "  %-36.*s %-14s %-14s %s\n", static_cast<int>(label.size()),
                label.data(), shown.c_str(), tolerableShown.c_str(),
                Exceeds(risk, tolerable) ? "EXCEEDS" : "within");
  out += buf;
}

}  // namespace

std::string Summary(const Session& s) {
  const Assessment& a = s.record;
  const Choices c = ChoicesOf(s);
  const std::string rt4 = Triple(a.Rt4_b, a.Rt4_p);
  std::string out;

  out += "Risks of the structure                 risk           tolerable      verdict\n";
  Verdict(out, "R1 Loss of human life", a.R1, Triple(a.R1_b, a.R1_p), kTolerableR1, "1 E -5");
  Verdict(out, "R2 Loss of essential public services", a.R2, Triple(a.R2_b, a.R2_p), kTolerableR2,
          "1 E -3");
  Verdict(out, "R3 Loss of cultural heritage", a.R3, Triple(a.R3_b, a.R3_p), kTolerableR3,
          "1 E -3");
  Verdict(out, "R4 Economic loss", a.R4, Triple(a.R4_b, a.R4_p), a.Rt4, rt4);
  out += a.All != 0 ? std::string(kMoreProtectionRequired) : std::string(kStructureProtected);
  out += "\n\nRisks of the service lines             risk           tolerable      verdict\n";
  struct LineRow {
    std::string_view name;
    bool present;
    double Assessment::*r2;
    double Assessment::*r2b;
    std::int16_t Assessment::*r2p;
    double Assessment::*r4;
    double Assessment::*r4b;
    std::int16_t Assessment::*r4p;
  };
  const LineRow lines[] = {
      {"Power Line 1", Line1Present(c), &Assessment::Rj21, &Assessment::Rj21_b, &Assessment::Rj21_p,
       &Assessment::Rj41, &Assessment::Rj41_b, &Assessment::Rj41_p},
      {"Power Line 2", Line2Present(c), &Assessment::Rj22, &Assessment::Rj22_b, &Assessment::Rj22_p,
       &Assessment::Rj42, &Assessment::Rj42_b, &Assessment::Rj42_p},
      {"Telecommunication Line", Line3Present(c), &Assessment::Rj23, &Assessment::Rj23_b,
       &Assessment::Rj23_p, &Assessment::Rj43, &Assessment::Rj43_b, &Assessment::Rj43_p},
  };
  for (const LineRow& l : lines) {
    const std::string name(l.name);
    Verdict(out, "R'2 " + name + (l.present ? "" : " (none)"), a.*l.r2, Triple(a.*l.r2b, a.*l.r2p),
            kTolerableLineR2, "1 E -3");
    Verdict(out, "R'4 " + name + (l.present ? "" : " (none)"), a.*l.r4, Triple(a.*l.r4b, a.*l.r4p),
            a.Rt4, rt4);
  }
  out += a.All2 != 0 ? "A service line risk exceeds its tolerable value.\n"
                     : "Every service line risk is within its tolerable value.\n";

  out += "\nComponents of the structure's risks\n";
  for (const auto& row : kStructureComponents)
    Line(out, row.caption, Triple(a.*row.mantissa, a.*row.exponent));
  out += "\nDirect and indirect parts\n";
  for (const auto& row : kSummaryCells)
    Line(out, row.name, Triple(a.*row.mantissa, a.*row.exponent));
  out += "\nComponents of the service lines' risks\n";
  for (const auto& row : kLineComponents)
    Line(out, row.caption, Triple(a.*row.mantissa, a.*row.exponent));
  for (const auto& row : kLineSums) Line(out, row.name, Triple(a.*row.mantissa, a.*row.exponent));

  out += "\nCollection areas (m2)\n";
  const std::pair<std::string_view, double> areas[] = {
      {"Ad/b", a.Adb},     {"Ad/a", a.Ada},     {"Am", a.Am},
      {"Al (pl1)", a.Al1}, {"Ai (pl1)", a.Ai1}, {"Al (pl2)", a.Al2},
      {"Ai (pl2)", a.Ai2}, {"Al (tlc)", a.Al3}, {"Ai (tlc)", a.Ai3}};
  for (const auto& [name, v] : areas) Line(out, name, GeneralNumber(v));
  out += "\nAverage annual number of dangerous events (flashes/year)\n";
  const std::pair<std::string_view, double> events[] = {
      {"ND", a.ND},        {"NDa", a.NDa},      {"NM", a.NM},
      {"NL (pl1)", a.NL1}, {"NI (pl1)", a.NI1}, {"NL (pl2)", a.NL2},
      {"NI (pl2)", a.NI2}, {"NL (tlc)", a.NL3}, {"NI (tlc)", a.NI3}};
  for (const auto& [name, v] : events) Line(out, name, GeneralNumber(v));
  return out;
}

}  // namespace ostrel

#include "core/report/verdicts.h"

#include <charconv>
#include <cmath>

#include "core/display/plausibility.h"
#include "core/engine/line_events.h"
#include "core/report/report_numbers.h"

namespace ostrel::report {

namespace {

// "1.0000001e-05" for precision 7.
std::string Scientific(double v, int precision) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
  return std::string(buf, r.ptr);
}

// "1.0000100e-05" -> "1.00001 × 10⁻⁵".
std::string Typeset(std::string_view scientific) {
  const std::size_t e = scientific.find('e');
  std::string mantissa(scientific.substr(0, e));
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  std::string_view power = scientific.substr(e + 1);
  std::string sign;
  if (power.front() == '+' || power.front() == '-') {
    if (power.front() == '-') sign = "-";
    power.remove_prefix(1);
  }
  while (power.size() > 1 && power.front() == '0') power.remove_prefix(1);
  return TypesetRisk(mantissa, sign + std::string(power));
}

bool LinePresent(const Session& s, int line) {
  const Choices c = ChoicesOf(s);
  return line == 1 ? Line1Present(c) : line == 2 ? Line2Present(c) : Line3Present(c);
}

bool AnyLine(const Session& s) {
  return LinePresent(s, 1) || LinePresent(s, 2) || LinePresent(s, 3);
}

}  // namespace

std::vector<std::string> Warnings(const Session& s) {
  return PlausibilityWarnings(s.record, ChoicesOf(s));
}

bool Considered(const Assessment& a, const RiskVerdictRow& row) {
  if (a.*row.value != 0) return true;
  if (row.value == &Assessment::R2) return a.Lf2 != 0 || a.Lo2 != 0;
  if (row.value == &Assessment::R3) return a.Lf3 != 0;
  const bool lineR2 = row.value == &Assessment::Rj21 || row.value == &Assessment::Rj22 ||
                      row.value == &Assessment::Rj23;
  if (lineR2) return a.Ljf2 != 0 || a.Ljo2 != 0;
  return true;
}

std::string DigitsApart(double value, double tolerable) {
  if (!std::isfinite(value) || !std::isfinite(tolerable) || value == tolerable) return {};
  // Three decimals of the mantissa are what the result pages show.
  if (Scientific(value, 3) != Scientific(tolerable, 3)) return {};
  for (int precision = 4; precision <= 17; ++precision) {
    const std::string text = Scientific(value, precision);
    if (text != Scientific(tolerable, precision)) return Typeset(text);
  }
  return {};
}

std::string RiskValueText(const Assessment& a, const RiskVerdictRow& row) {
  std::string apart = DigitsApart(a.*row.value, Tolerable(a, row));
  if (!apart.empty()) return apart;
  const RiskText t = ShownRisk(a, row);
  return TypesetRisk(t.mantissa, t.exponent);
}

VariantVerdict VerdictOf(const Session& s) {
  VariantVerdict v;
  if (!Warnings(s).empty()) {
    v.structure = {std::string(kNotAssessed), Tone::kWarning, true};
    return v;
  }
  const bool structure = s.record.All != 0;
  v.structure = {std::string(structure ? kMoreProtectionRequired : kStructureProtected),
                 structure ? Tone::kExceeds : Tone::kWithin, true};
  if (AnyLine(s)) {
    const bool lines = s.record.All2 != 0;
    v.lines = {std::string(lines ? kMoreLineProtectionRequired : kServiceLinesProtected),
               lines ? Tone::kExceeds : Tone::kWithin, true};
  }
  return v;
}

Cell StructureVerdictCell(const Session& s) {
  const Paragraph p = VerdictOf(s).structure;
  return {p.text, p.tone};
}

Cell LinesVerdictCell(const Session& s) {
  if (!AnyLine(s)) return {"No service line is present."};
  if (!Warnings(s).empty()) return {std::string(kNotAssessed), Tone::kWarning};
  const Paragraph p = VerdictOf(s).lines;
  return {p.text, p.tone};
}

}  // namespace ostrel::report

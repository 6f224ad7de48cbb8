#include "core/display/risk_display.h"

#include "core/display/display_form.h"

namespace ostrel {

void DisplayValue(double value, double& mantissa, std::int16_t& exponent) {
  mantissa = value;
  SplitMantissaExponent(mantissa, exponent);
}

bool Exceeds(double risk, double tolerable) {
  // Not `risk > tolerable`: a NaN or infinite risk, which only absurd typed
  // dimensions produce, would then pass as protected.
  return !(risk <= tolerable);
}

namespace {

template <typename Row>
void Display(Assessment& a, const Row& row) {
  DisplayValue(a.*row.value, a.*row.mantissa, a.*row.exponent);
}

}  // namespace

StructureVerdicts ShowStructureRisksRecord(Assessment& a) {
  for (const auto& row : kStructureComponents) Display(a, row);
  // Direct and indirect sums; the totals follow with their verdicts.
  for (std::size_t j = 0; j < 8; ++j) Display(a, kSummaryCells[j]);

  const std::array<std::int16_t Assessment::*, 4> flags{&Assessment::First, &Assessment::Second,
                                                        &Assessment::Third, &Assessment::Fourth};
  StructureVerdicts verdicts;
  for (std::size_t k = 0; k < 4; ++k) {
    const SummaryCellRow& total = kSummaryCells[8 + k];
    Display(a, total);
    verdicts.exceeds[k] = Exceeds(a.*total.value, Tolerable(a, kStructureVerdictRows[k]));
    a.*flags[k] = verdicts.exceeds[k] ? 1 : 0;
  }

  DisplayValue(a.Rt4, a.Rt4_b, a.Rt4_p);
  a.All = static_cast<std::int16_t>(a.First + a.Second + a.Third + a.Fourth);
  return verdicts;
}

ServiceVerdicts ShowServiceRisksRecord(Assessment& a) {
  ServiceVerdicts verdicts;
  a.All2 = 0;
  for (std::size_t i = 0; i < kLineVerdictRows.size(); ++i) {
    const RiskVerdictRow& row = kLineVerdictRows[i];
    verdicts.exceeds[i] = Exceeds(a.*row.value, Tolerable(a, row));
    if (verdicts.exceeds[i]) a.All2 = 1;
  }

  for (const auto& row : kLineComponents) Display(a, row);
  for (const auto& row : kLineSums) Display(a, row);
  return verdicts;
}

std::array<LineFrame, 3> LineFrameLayout(const Choices& c) {
  // Start from the standard positions every time, then close the gaps.
  std::array<LineFrame, 3> frames{{
      {true, kFirstLineFrameTop},
      {true, kFirstLineFrameTop + kLineFramePitch},
      {true, kFirstLineFrameTop + 2 * kLineFramePitch},
  }};
  if (!c.line[0].present) {
    frames[0].visible = false;
    frames[1].top -= kLineFramePitch;
    frames[2].top -= kLineFramePitch;
  }
  if (!c.line[1].present) {
    frames[1].visible = false;
    frames[2].top -= kLineFramePitch;
  }
  if (!c.line[2].present) frames[2].visible = false;
  return frames;
}

}  // namespace ostrel

#include "core/document/document.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <variant>

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"
#include "core/document/json_text.h"
#include "core/document/plain_document.h"

namespace ostrel {

namespace {

// Groups whose choice handling selects options of other groups go first, so
// that the document's own selection of those groups has the last word.
constexpr std::string_view kSelectingGroups[] = {"Option6", "Option40", "Option44"};

bool IsSelecting(std::string_view array) {
  for (std::string_view g : kSelectingGroups) {
    if (g == array) return true;
  }
  return false;
}

// Which box a refused "Next >>" names, for a message that says where to look.
std::string RefusedBox(const Session& s, std::string_view warning) {
  constexpr std::string_view kPrefix = "Unacceptable value for ";
  if (!warning.starts_with(kPrefix)) return {};
  const std::string_view quantity = warning.substr(kPrefix.size());
  if (quantity == "Ng") return "Text6";
  if (quantity == "Td") return "Text7";
  // Each quantity has one box in both structures' arrays of boxes.
  static constexpr std::pair<std::string_view, int> kBoxes[] = {
      {"Height", 0},   {"Width", 1}, {"Length", 2}, {"Height1", 3}, {"Height2", 4},
      {"Diameter", 5}, {"Ad/b", 6},  {"Ad/a", 6},   {"Am", 7},
  };
  for (const auto& [name, index] : kBoxes) {
    if (name != quantity) continue;
    // "Next >>" of page 1.1 moves on to page 1.2 only when its boxes are read.
    const bool adjacent = s.SSTab5.current == 1;
    return std::string(adjacent ? "adjacent structure, Text28[" : "structure, Text1[") +
           std::to_string(index) + "]";
  }
  return {};
}

}  // namespace

namespace {

// VariantInputs and PlainInputs alike.
template <typename Inputs>
void Apply(Session& s, const Inputs& in) {
  if (in.Text1) {
    for (std::size_t i = 0; i < s.Text1.size(); ++i) s.Text1[i] = (*in.Text1)[i];
  }
  if (in.Text28) {
    for (std::size_t i = 0; i < s.Text28.size(); ++i) s.Text28[i] = (*in.Text28)[i];
  }
  const auto& indices = in.selected;

  // A group left out keeps its start selection, even when a selecting group
  // has changed it on the way.
  const auto groups = catalogue::OptionGroups();
  const auto start = s.selected;
  const auto click = [&](std::size_t gi) {
    const int index = indices[gi] >= 0 ? indices[gi] : start[gi];
    ClickOption(s, static_cast<int>(gi), index);
  };
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    if (IsSelecting(groups[gi].array)) click(gi);
  }
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    if (!IsSelecting(groups[gi].array)) click(gi);
  }

  if (in.Check2) SetCheck2(s, *in.Check2);
  if (in.Check3) {
    for (int i = 0; i < 3; ++i) SetCheck3(s, i, (*in.Check3)[static_cast<std::size_t>(i)]);
  }
  if (in.Text6) s.Text6 = *in.Text6;
  if (in.Text7) s.Text7 = *in.Text7;
  if (in.Combo1) s.Combo1 = *in.Combo1;
  const auto bars = catalogue::ScrollBars();
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (in.scroll[i]) SetScroll(s, bars[i].name, *in.scroll[i]);
  }
}

}  // namespace

void ApplyInputs(Session& s, const VariantInputs& in) {
  Apply(s, in);
}

std::optional<std::string> ApplyDocument(Session& s, std::string_view text) {
  // Most documents are plain and read in one pass; the others, and every
  // refused one, by the full reader.
  if (PlainInputs plain; ReadPlainDocument(text, plain)) {
    Apply(s, plain);
    return std::nullopt;
  }
  auto file = ReadAssessmentFile(text);
  if (auto* error = std::get_if<std::string>(&file)) return std::move(*error);
  ApplyInputs(s, std::get<AssessmentFile>(file).variants.front().inputs);
  return std::nullopt;
}

std::optional<std::string> WalkToResults(Session& s) {
  for (const WalkStep& step : kWalk) {
    if (!OnPath(s, step)) continue;
    const PressOutcome out = Press(s, step.next, '.');
    if (!out.accepted) return out.warning;
  }
  return std::nullopt;
}

Evaluation Evaluate(std::string_view json) {
  Evaluation e;
  StartSession(e.session);
  e.error = ApplyDocument(e.session, json);
  if (!e.error) {
    e.error = WalkToResults(e.session);
    if (e.error) e.refusedBox = RefusedBox(e.session, *e.error);
  }
  return e;
}

Evaluation Evaluate(const VariantInputs& inputs) {
  Evaluation e;
  StartSession(e.session);
  ApplyInputs(e.session, inputs);
  e.error = WalkToResults(e.session);
  if (e.error) e.refusedBox = RefusedBox(e.session, *e.error);
  return e;
}

std::string TemplateDocument() {
  Session s;
  StartSession(s);
  AssessmentFile file;
  file.variants.push_back({std::string(AssessmentFile::kSingleVariantName), InputsOf(s)});
  return WriteAssessmentFile(file);
}

std::string RecordJson(const Assessment& a) {
  // Each name with its punctuation (`{"R1": `, `, "R1_b": `), padded to a
  // fixed width so that it is copied in one move.
  constexpr std::size_t kWidth = 32;
  struct Prefix {
    char text[kWidth];
    std::size_t size;
  };
  static const std::vector<Prefix> kPrefixes = [] {
    std::vector<Prefix> prefixes;
    for (const FieldInfo& f : AssessmentFields()) {
      const std::string text = (prefixes.empty() ? "{\"" : ", \"") + std::string(f.name) + "\": ";
      Prefix p{};
      if (text.size() > kWidth) std::abort();  // a name longer than any the record has
      std::memcpy(p.text, text.data(), text.size());
      p.size = text.size();
      prefixes.push_back(p);
    }
    return prefixes;
  }();
  constexpr std::size_t kMaxValue = kMaxShortestDouble > 8 ? kMaxShortestDouble : 8;
  // Written into a buffer kept from line to line, with no clearing first.
  thread_local std::vector<char> buffer;
  buffer.resize(kPrefixes.size() * (kWidth + kMaxValue) + 1);
  char* p = buffer.data();
  std::size_t i = 0;
  for (const FieldInfo& f : AssessmentFields()) {
    std::memcpy(p, kPrefixes[i].text, kWidth);
    p += kPrefixes[i++].size;
    if (const auto* d = std::get_if<double Assessment::*>(&f.member)) {
      p = WriteShortestDouble(p, a.**d);
    } else if (const auto* n = std::get_if<std::int16_t Assessment::*>(&f.member)) {
      p = std::to_chars(p, p + kMaxValue, a.**n).ptr;
    } else if (a.*std::get<bool Assessment::*>(f.member)) {
      std::memcpy(p, "true", 4);
      p += 4;
    } else {
      std::memcpy(p, "false", 5);
      p += 5;
    }
  }
  *p++ = '}';
  return std::string(buffer.data(), p);
}

}  // namespace ostrel

#include "core/document/document.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

#include "core/catalogue/counties.h"
#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"

namespace ostrel {

namespace {

using nlohmann::json;

// Groups whose choice handling selects options of other groups go first, so
// that the document's own selection of those groups has the last word.
constexpr std::string_view kSelectingGroups[] = {"Option6", "Option40", "Option44"};

bool IsSelecting(std::string_view array) {
  for (std::string_view g : kSelectingGroups) {
    if (g == array) return true;
  }
  return false;
}

// The key as a JSON string, so that a key holding a line break or a control
// character still gives a one-line message.
std::string Quoted(std::string_view key) {
  return json(std::string(key)).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> ReadIndex(const json& value, std::string_view key, int count, int& out) {
  if (!value.is_number_integer()) return Quoted(key) + ": expected an integer index";
  const auto index = value.get<long long>();
  if (index < 0 || index >= count) {
    return Quoted(key) + ": index " + value.dump() + " is outside 0.." + std::to_string(count - 1);
  }
  out = static_cast<int>(index);
  return std::nullopt;
}

template <std::size_t N>
std::optional<std::string> ReadTexts(const json& value, std::string_view key,
                                     std::array<std::string, N>& out) {
  if (!value.is_array() || value.size() != N) {
    return Quoted(key) + ": expected an array of " + std::to_string(N) + " strings";
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (!value[i].is_string()) {
      return Quoted(key) + ": expected an array of " + std::to_string(N) + " strings";
    }
    out[i] = value[i].get<std::string>();
  }
  return std::nullopt;
}

std::optional<std::string> ReadText(const json& value, std::string_view key, std::string& out) {
  if (!value.is_string()) return Quoted(key) + ": expected a string";
  out = value.get<std::string>();
  return std::nullopt;
}

std::optional<std::string> Apply(Session& s, const json& doc) {
  if (!doc.is_object()) return std::string("the document is not a JSON object");

  // Every key is checked before anything is applied.
  std::vector<int> indices(catalogue::OptionGroups().size(), -1);
  for (const auto& [key, value] : doc.items()) {
    if (const auto* g = catalogue::FindGroup(key)) {
      const auto gi = static_cast<std::size_t>(g - catalogue::OptionGroups().data());
      if (auto e = ReadIndex(value, key, static_cast<int>(g->options.size()), indices[gi]))
        return e;
    } else if (const auto* b = catalogue::FindScrollBar(key)) {
      if (!value.is_number_integer()) return Quoted(key) + ": expected an integer";
      const auto v = value.get<long long>();
      if (v < b->minimum || v > b->maximum) {
        return Quoted(key) + ": " + value.dump() + " is outside " + std::to_string(b->minimum) +
               ".." + std::to_string(b->maximum);
      }
    } else if (key == "Text1") {
      if (auto e = ReadTexts(value, key, s.Text1)) return e;
    } else if (key == "Text28") {
      if (auto e = ReadTexts(value, key, s.Text28)) return e;
    } else if (key == "Text6" || key == "Text7") {
      std::string ignored;
      if (auto e = ReadText(value, key, ignored)) return e;
    } else if (key == "Combo1") {
      int ignored = 0;
      if (auto e = ReadIndex(value, key, static_cast<int>(catalogue::Counties().size()), ignored)) {
        return e;
      }
    } else if (key == "Check2") {
      if (!value.is_boolean()) return Quoted(key) + ": expected true or false";
    } else if (key == "Check3") {
      if (!value.is_array() || value.size() != 3 || !value[0].is_boolean() ||
          !value[1].is_boolean() || !value[2].is_boolean()) {
        return Quoted(key) + ": expected an array of 3 booleans";
      }
    } else {
      return "unknown key " + Quoted(key);
    }
  }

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

  if (doc.contains("Check2")) SetCheck2(s, doc["Check2"].get<bool>());
  if (doc.contains("Check3")) {
    for (int i = 0; i < 3; ++i)
      SetCheck3(s, i, doc["Check3"][static_cast<std::size_t>(i)].get<bool>());
  }
  if (doc.contains("Text6")) s.Text6 = doc["Text6"].get<std::string>();
  if (doc.contains("Text7")) s.Text7 = doc["Text7"].get<std::string>();
  if (doc.contains("Combo1")) s.Combo1 = doc["Combo1"].get<int>();
  for (const auto& b : catalogue::ScrollBars()) {
    if (doc.contains(b.name)) SetScroll(s, b.name, doc[std::string(b.name)].get<int>());
  }
  return std::nullopt;
}

void AppendDouble(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

}  // namespace

std::optional<std::string> ApplyDocument(Session& s, std::string_view text) {
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return std::string("the document is not valid JSON");
  return Apply(s, doc);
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
  if (!e.error) e.error = WalkToResults(e.session);
  return e;
}

std::string TemplateDocument() {
  Session s;
  StartSession(s);
  nlohmann::ordered_json doc;
  for (std::size_t gi = 0; gi < catalogue::OptionGroups().size(); ++gi) {
    doc[std::string(catalogue::OptionGroups()[gi].array)] = s.selected[gi];
  }
  doc["Text1"] = s.Text1;
  doc["Text28"] = s.Text28;
  doc["Text6"] = s.Text6;
  doc["Text7"] = s.Text7;
  doc["Combo1"] = s.Combo1;
  for (const auto& b : catalogue::ScrollBars()) doc[std::string(b.name)] = ScrollValue(s, b.name);
  doc["Check2"] = s.Check2;
  doc["Check3"] = s.Check3;
  return doc.dump(2) + "\n";
}

std::string RecordJson(const Assessment& a) {
  std::string out = "{";
  bool first = true;
  for (const FieldInfo& f : AssessmentFields()) {
    if (!first) out += ", ";
    first = false;
    out += '"';
    out += f.name;
    out += "\": ";
    if (const auto* d = std::get_if<double Assessment::*>(&f.member)) {
      AppendDouble(out, a.**d);
    } else if (const auto* i = std::get_if<std::int16_t Assessment::*>(&f.member)) {
      out += std::to_string(a.**i);
    } else {
      out += a.*std::get<bool Assessment::*>(f.member) ? "true" : "false";
    }
  }
  out += "}";
  return out;
}

}  // namespace ostrel

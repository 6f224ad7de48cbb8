#include "gui/files/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"
#include "core/document/document.h"
#include "core/session/number_text.h"

namespace ostrel {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int kFormat = 1;

const std::array<std::pair<const char*, std::string ProjectData::*>, 6> kProjectFields{{
    {"Title", &ProjectData::Title},
    {"Client", &ProjectData::Client},
    {"Site", &ProjectData::Site},
    {"Engineer", &ProjectData::Engineer},
    {"Reference", &ProjectData::Reference},
    {"Notes", &ProjectData::Notes},
}};

std::string Quoted(const std::string& key) {
  return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A typed number moves from one decimal separator to the other; any other
// text stays as typed.
std::string Converted(const std::string& text, char from, char to) {
  if (from == to || !ParseTypedNumber(text, from)) return text;
  std::string out = text;
  std::replace(out.begin(), out.end(), from, to);
  return out;
}

template <class F>
void ForEachTypedText(Session& s, F f) {
  for (auto& t : s.Text1) f(t);
  for (auto& t : s.Text28) f(t);
  f(s.Text6);
  f(s.Text7);
}

std::optional<std::string> ReadProject(const json& value, ProjectData& out) {
  if (!value.is_object()) return std::string("\"Project\": expected an object of strings");
  for (const auto& [key, field] : value.items()) {
    const auto it = std::find_if(kProjectFields.begin(), kProjectFields.end(),
                                 [&](const auto& f) { return key == f.first; });
    if (it == kProjectFields.end()) return "\"Project\": unknown key " + Quoted(key);
    if (!field.is_string()) return "\"Project\" " + Quoted(key) + ": expected a string";
    out.*(it->second) = field.get<std::string>();
  }
  return std::nullopt;
}

std::optional<std::string> ReadVariant(const json& controls, const std::string& name,
                                       char separator, Variant& out) {
  out.name = name;
  StartSession(out.session);
  if (auto e = ApplyDocument(out.session, controls.dump())) return e;
  ForEachTypedText(out.session, [&](std::string& t) { t = Converted(t, '.', separator); });
  out.walkPending = true;
  return std::nullopt;
}

std::optional<std::string> Read(const json& doc, char separator, AssessmentModel& m) {
  if (!doc.is_object()) return std::string("the document is not a JSON object");
  json controls = json::object();
  for (const auto& [key, value] : doc.items()) {
    if (key == "Format") {
      if (!value.is_number_integer() || value.get<long long>() < 1) {
        return std::string("\"Format\": expected a whole number from 1");
      }
      if (value.get<long long>() > kFormat) {
        return "\"Format\": " + value.dump() + " is a format written by a newer version of Ostrel";
      }
    } else if (key == "Project") {
      if (auto e = ReadProject(value, m.project)) return e;
    } else if (key != "Variants") {
      controls[key] = value;
    }
  }
  if (!doc.contains("Variants")) {
    Variant v;
    if (auto e = ReadVariant(controls, "Assessment", separator, v)) return e;
    m.variants.push_back(std::move(v));
    return std::nullopt;
  }
  if (!controls.empty()) {
    return Quoted(controls.begin().key()) + ": control keys stand inside \"Variants\"";
  }
  const json& variants = doc["Variants"];
  if (!variants.is_array() || variants.empty()) {
    return std::string("\"Variants\": expected an array of at least one variant");
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const json& v = variants[i];
    const std::string where = "\"Variants\"[" + std::to_string(i) + "]";
    if (!v.is_object()) return where + ": expected an object";
    if (!v.contains("Name") || !v["Name"].is_string() || v["Name"].get<std::string>().empty()) {
      return where + " \"Name\": expected a name that is not empty";
    }
    const std::string name = v["Name"].get<std::string>();
    if (!names.insert(name).second) return where + " \"Name\": " + Quoted(name) + " twice";
    json own = v;
    own.erase("Name");
    Variant variant;
    if (auto e = ReadVariant(own, name, separator, variant)) return where + " " + *e;
    m.variants.push_back(std::move(variant));
  }
  m.variantsForm = true;
  return std::nullopt;
}

// The controls of a session in catalogue order.
void WriteControls(const Session& shown, char separator, ordered_json& out) {
  Session s = shown;
  ForEachTypedText(s, [&](std::string& t) { t = Converted(t, separator, '.'); });
  const auto groups = catalogue::OptionGroups();
  for (std::size_t gi = 0; gi < groups.size(); ++gi)
    out[std::string(groups[gi].array)] = s.selected[gi];
  out["Text1"] = s.Text1;
  out["Text28"] = s.Text28;
  out["Text6"] = s.Text6;
  out["Text7"] = s.Text7;
  out["Combo1"] = s.Combo1;
  for (const auto& b : catalogue::ScrollBars()) out[std::string(b.name)] = ScrollValue(s, b.name);
  out["Check2"] = s.Check2;
  out["Check3"] = s.Check3;
}

}  // namespace

LoadResult Load(const QString& path, char decimalSeparator) {
  LoadResult r;
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    r.error = QStringLiteral("Cannot open \"%1\": %2").arg(name, file.errorString());
    return r;
  }
  const QByteArray bytes = file.readAll();
  const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  AssessmentModel m;
  std::optional<std::string> error;
  if (doc.is_discarded()) {
    error = "the document is not valid JSON";
  } else {
    error = Read(doc, decimalSeparator, m);
  }
  if (error) {
    r.error = QStringLiteral("Cannot open \"%1\": %2").arg(name, QString::fromStdString(*error));
    return r;
  }
  r.model = std::move(m);
  return r;
}

std::string FileText(const AssessmentModel& m, char decimalSeparator) {
  ordered_json doc;
  doc["Format"] = kFormat;
  ordered_json project = ordered_json::object();
  for (const auto& [key, field] : kProjectFields) {
    if (!(m.project.*field).empty()) project[key] = m.project.*field;
  }
  if (!project.empty()) doc["Project"] = project;
  const bool variantsForm =
      m.variantsForm || m.variants.size() != 1 || m.variants.front().name != "Assessment";
  if (!variantsForm) {
    WriteControls(m.variants.front().session, decimalSeparator, doc);
  } else {
    ordered_json variants = ordered_json::array();
    for (const Variant& v : m.variants) {
      ordered_json one;
      one["Name"] = v.name;
      WriteControls(v.session, decimalSeparator, one);
      variants.push_back(std::move(one));
    }
    doc["Variants"] = std::move(variants);
  }
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<QString> Save(const QString& path, const AssessmentModel& model,
                            char decimalSeparator) {
  const QString name = QFileInfo(path).fileName();
  const auto failed = [&](const QString& why) {
    return QStringLiteral("Cannot save \"%1\": %2").arg(name, why);
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  const std::string text = FileText(model, decimalSeparator);
  // A write cut short (disk full, file size limit) is seen only by flush():
  // commit() would still put the cut file in place of the old one.
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.flush()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return failed(why);
  }
  if (!file.commit()) return failed(file.errorString());
  return std::nullopt;
}

}  // namespace ostrel

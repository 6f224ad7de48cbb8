#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/document.h"
#include "core/report/report.h"

// How the report tests read a report: its texts, sections and table rows.
namespace ostrel::report::reading {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string ReadExample() {
  return ReadFile(OSTREL_EXAMPLES_DIR "/office-building.json");
}

inline Variant Walked(const std::string& name, std::string_view json) {
  Evaluation e = Evaluate(json);
  EXPECT_FALSE(e.error) << *e.error;
  return {name, std::move(e.session)};
}

inline ReportInput OneVariant(std::string_view json) {
  ReportInput in;
  in.date = "2024-05-17";
  in.variants.push_back(Walked("Assessment", json));
  return in;
}

// Every text of a section, one entry per heading, paragraph, cell and bar.
inline std::vector<std::string> Texts(const Section& s) {
  std::vector<std::string> out{s.title};
  for (const Block& b : s.blocks) {
    if (const auto* h = std::get_if<Heading>(&b)) out.push_back(h->text);
    if (const auto* p = std::get_if<Paragraph>(&b)) out.push_back(p->text);
    if (const auto* t = std::get_if<Table>(&b)) {
      for (const auto& row : t->rows)
        for (const Cell& c : row) out.push_back(c.text);
    }
    if (const auto* c = std::get_if<BarChart>(&b)) {
      for (const Bar& bar : c->bars) out.push_back(bar.label + " " + bar.text);
    }
  }
  return out;
}

inline bool Has(const Section& s, std::string_view text) {
  for (const std::string& t : Texts(s)) {
    if (t.find(text) != std::string::npos) return true;
  }
  return false;
}

inline const Section& Find(const Report& r, std::string_view titleStart) {
  for (const Section& s : r.sections) {
    if (s.title.starts_with(titleStart)) return s;
  }
  ADD_FAILURE() << "no section " << titleStart;
  return r.sections.front();
}

// The row of a table whose first cell is `first`, in the first table holding one.
inline const std::vector<Cell>* Row(const Section& s, std::string_view first) {
  for (const Block& b : s.blocks) {
    if (const auto* t = std::get_if<Table>(&b)) {
      for (const auto& row : t->rows)
        if (!row.empty() && row.front().text == first) return &row;
    }
  }
  return nullptr;
}

// The paragraphs of a section with this text.
inline std::vector<const Paragraph*> Paragraphs(const Section& s, std::string_view text) {
  std::vector<const Paragraph*> out;
  for (const Block& b : s.blocks) {
    if (const auto* p = std::get_if<Paragraph>(&b); p && p->text == text) out.push_back(p);
  }
  return out;
}

}  // namespace ostrel::report::reading

#include "core/document/plain_document.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/document/assessment_file.h"
#include "core/document/document.h"

namespace ostrel {
namespace {

using namespace std::string_literals;

struct PlainCase {
  std::string text;
  bool plain;  // read in one pass; otherwise left to the full reader
};

// What an evaluation leaves: boxes, refusal and record.
std::string Described(const Evaluation& e) {
  std::string out;
  for (const auto& t : e.session.Text1) out += t + "|";
  for (const auto& t : e.session.Text28) out += t + "|";
  return out + e.session.Text6 + "|" + e.session.Text7 + "|" + e.error.value_or("") + "|" +
         e.refusedBox + "|" + RecordJson(e.session.record);
}

// Whatever the one-pass reader takes, it takes as the full reader does; what
// it leaves, the full reader reads or refuses with its own message.
TEST(PlainDocument, ReadsAsTheFullReaderOrLeavesTheDocumentToIt) {
  const std::string office =
      R"({
  "Option99": 1, "Text1": ["15", "20", "30", "4.5", "12", "0", "0", "0"],
  "Option30": 0, "Option34": 2, "Text28": ["7", "0", "0", "0", "0", "9.5", "0"],
  "Option36": 2, "Combo1": 51, "Option6": 0, "HScroll4": 1000, "HScroll7": 1,
  "HScroll2": 0, "Check2": false, "Check3": [true, false, true], "Option24": 3
})";
  const PlainCase cases[] = {
      {office, true},
      {"{}", true},
      {" \t\r\n{ \n}\r\n", true},
      {R"({"Option36": 0, "Text6": "2.5"})", true},
      {R"({"Option36": 1, "Text7": "40"})", true},
      {R"({"Text1": ["15", "x y", "", "0", "0", "0", "0", "0"]})", true},  // refused on a press
      {R"({"Text6": "~!#$%&'()*+,-./:;<=>?@[]^_`{|}"})", true},
      {R"({"HScroll7": 200, "HScroll9": 1, "Check2": true})", true},
      // Left to the full reader: other forms, texts it decodes, values it refuses.
      {"\xEF\xBB\xBF{}", false},
      {R"({"Text6": "1\u0030"})", false},
      {R"({"Text6": "caf\u00e9"})", false},
      {"{\"Text6\": \"caf\xC3\xA9\"}", false},
      {"{\"Text6\": \"caf\xC3\"}", false},
      {"{\"Text6\": \"a\tb\"}", false},
      {R"({"Option1": 1, "Option1": 2})", false},
      {R"({"Option1": 9})", false},
      {R"({"Option1": -0})", false},
      {R"({"Option1": 01})", false},
      {R"({"Option1": 1.0})", false},
      {R"({"Option1": 1e0})", false},
      {R"({"Option1": 99999999999999999999999})", false},
      {R"({"HScroll7": 0})", false},
      {R"({"HScroll4": 1001})", false},
      {R"({"Combo1": 52})", false},
      {R"({"Option06": 1})", false},
      {R"({"Option1": 1,})", false},
      {R"({"Option1" 1})", false},
      {R"({"Option1": 1} x)", false},
      {"{\"Option1\": 1}\0x"s, false},
      {"{\"Text6\": \"1\0\"}"s, false},
      {R"({"Option1": 1 /* one */})", false},
      {R"({"Check2": tru})", false},
      {R"({"Check2": 1})", false},
      {R"({"Check3": [true, false]})", false},
      {R"({"Text1": ["1", "2", "3", "4", "5", "6", "7"]})", false},
      {R"({"Text28": [["0"], "0", "0", "0", "0", "0", "0"]})", false},
      {R"({"Format": 1, "Option1": 1})", false},
      {R"({"Project": {"Title": "x"}})", false},
      {R"({"Variants": [{"Name": "a"}]})", false},
      {R"({"Colour": 1})", false},
      {R"([])", false},
      {R"({"Option1": 1)", false},
      {"", false},
      {std::string(100000, '['), false},
  };
  for (const PlainCase& c : cases) {
    PlainInputs plain;
    EXPECT_EQ(ReadPlainDocument(c.text, plain), c.plain) << c.text.substr(0, 80);
    const Evaluation e = Evaluate(c.text);
    const auto file = ReadAssessmentFile(c.text);
    if (const auto* message = std::get_if<std::string>(&file)) {
      EXPECT_EQ(e.error.value_or("(accepted)"), *message) << c.text.substr(0, 80);
    } else {
      EXPECT_EQ(Described(e), Described(Evaluate(std::get<Project>(file).variants.front().inputs,
                                                 std::get<Project>(file).method)))
          << c.text.substr(0, 80);
    }
  }
}

}  // namespace
}  // namespace ostrel

// ostrel-calc: runs one assessment document through the wizard's presses and
// prints the results.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "core/advisor/advice_json.h"
#include "core/document/document.h"
#include "core/document/summary.h"
#include "ostrel_version.h"

namespace {

constexpr int kUsageOrIoError = 1;
constexpr int kRefused = 2;

void Usage(std::ostream& out) {
  out << "usage: ostrel-calc [--json] FILE|-\n"
         "       ostrel-calc --jsonl < documents\n"
         "       ostrel-calc --template\n"
         "       ostrel-calc --advise FILE [--costs COSTS.json] [--targets R1,R4,...] [--max N]\n"
         "       ostrel-calc --version\n"
         "\n"
         "Reads an assessment document (a JSON object keyed by control names), walks\n"
         "every \"Next >>\" of the wizard and prints the results.\n"
         "  FILE        the document; - reads standard input\n"
         "  --json      print every field of the record as one JSON object\n"
         "  --jsonl     one document per input line, one JSON object per output line\n"
         "  --template  print the start-state document with every key\n"
         "  --advise    print the cheapest sets of measures that meet the targets as JSON\n"
         "  --version   print the version\n";
}

bool ReadAll(std::istream& in, std::string& out) {
  // A failed read (a directory, an I/O error) throws from inside the stream
  // buffer whatever the stream's exception mask says.
  try {
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !in.bad();
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", ch);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

int JsonLines() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const ostrel::Evaluation e = ostrel::Evaluate(line);
    if (e.error) {
      std::cout << "{\"error\": " << JsonString(*e.error) << "}\n";
    } else {
      std::cout << ostrel::RecordJson(e.session.record) << '\n';
    }
  }
  std::cout.flush();
  if (std::cin.bad() || !std::cout) {
    std::cerr << "ostrel-calc: error reading standard input or writing standard output\n";
    return kUsageOrIoError;
  }
  return 0;
}

bool ReadPath(const std::string& path, std::string& text) {
  if (path == "-") return ReadAll(std::cin, text);
  std::ifstream file(path, std::ios::binary);
  return file && ReadAll(file, text);
}

// --advise FILE [--costs F] [--targets LIST] [--max N]
int Advise(int argc, char** argv) {
  ostrel::advisor::AdviceRequest request;
  std::string path, costsPath;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--costs" && hasValue && costsPath.empty()) {
      costsPath = argv[++i];
    } else if (arg == "--targets" && hasValue && !request.targets) {
      request.targets.emplace();
      if (auto e = ostrel::advisor::ReadTargets(argv[++i], *request.targets)) {
        std::cerr << "ostrel-calc: " << *e << "\n";
        return kUsageOrIoError;
      }
    } else if (arg == "--max" && hasValue) {
      const std::string_view v = argv[++i];
      const auto r = std::from_chars(v.data(), v.data() + v.size(), request.max);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || request.max < 1) {
        std::cerr << "ostrel-calc: --max expects a whole number of 1 or more\n";
        return kUsageOrIoError;
      }
    } else if (path.empty() && (arg == "-" || !arg.starts_with("-"))) {
      path = std::string(arg);
    } else {
      std::cerr << "ostrel-calc: unexpected argument '" << arg << "'\n";
      Usage(std::cerr);
      return kUsageOrIoError;
    }
  }
  std::string text, costs;
  if (path.empty()) {
    Usage(std::cerr);
    return kUsageOrIoError;
  }
  if (!ReadPath(path, text)) {
    std::cerr << "ostrel-calc: cannot read " << path << "\n";
    return kUsageOrIoError;
  }
  if (!costsPath.empty() && !ReadPath(costsPath, costs)) {
    std::cerr << "ostrel-calc: cannot read " << costsPath << "\n";
    return kUsageOrIoError;
  }
  ostrel::Session s;
  ostrel::StartSession(s);
  std::optional<std::string> error = ostrel::ApplyDocument(s, text);
  if (!error && !costsPath.empty()) error = ostrel::advisor::ReadCosts(costs, request.costs);
  std::string json;
  if (!error) error = ostrel::advisor::AdviceJson(s, request, json);
  if (error) {
    std::cerr << *error << '\n';
    return kRefused;
  }
  std::cout << json << '\n';
  std::cout.flush();
  return std::cout ? 0 : kUsageOrIoError;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  bool json = false;
  std::string path;
  bool havePath = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(std::cout);
      return 0;
    } else if (arg == "--version" && argc == 2) {
      std::cout << "ostrel-calc " << ostrel::kVersion << '\n';
      return 0;
    } else if (arg == "--template" && argc == 2) {
      std::cout << ostrel::TemplateDocument();
      return 0;
    } else if (arg == "--advise" && i == 1) {
      return Advise(argc, argv);
    } else if (arg == "--jsonl" && argc == 2) {
      return JsonLines();
    } else if (arg == "--json" && !json) {
      json = true;
    } else if (!havePath && (arg == "-" || !arg.starts_with("-"))) {
      path = std::string(arg);
      havePath = true;
    } else {
      std::cerr << "ostrel-calc: unexpected argument '" << arg << "'\n";
      Usage(std::cerr);
      return kUsageOrIoError;
    }
  }
  if (!havePath) {
    Usage(std::cerr);
    return kUsageOrIoError;
  }

  std::string text;
  if (path == "-") {
    if (!ReadAll(std::cin, text)) {
      std::cerr << "ostrel-calc: cannot read standard input\n";
      return kUsageOrIoError;
    }
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file || !ReadAll(file, text)) {
      std::cerr << "ostrel-calc: cannot read " << path << "\n";
      return kUsageOrIoError;
    }
  }

  const ostrel::Evaluation e = ostrel::Evaluate(text);
  if (e.error) {
    std::cerr << *e.error << '\n';
    return kRefused;
  }
  std::cout << (json ? ostrel::RecordJson(e.session.record) + "\n" : ostrel::Summary(e.session));
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "ostrel-calc: cannot write standard output\n";
    return kUsageOrIoError;
  }
  return 0;
}

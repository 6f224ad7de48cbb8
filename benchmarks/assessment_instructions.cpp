// Runs the whole assessment of the office building a given number of times, for
// counting instructions under callgrind:
//
//   valgrind --tool=callgrind assessment_instructions 1000
//   valgrind --tool=callgrind assessment_instructions 1000 walk
//   valgrind --tool=callgrind assessment_instructions 1000 copy
//
// The first evaluates the document text each time, as ostrel-calc does; the
// second copies a prepared session and walks it; the third only copies it.
// The count of a run with 0 assessments is the start-up cost to subtract.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "benchmarks/office_building.h"
#include "core/document/document.h"

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
  const std::string_view mode = argc > 2 ? argv[2] : "";

  ostrel::Session prepared;
  ostrel::StartSession(prepared);
  if (ostrel::ApplyDocument(prepared, ostrel::bench::kOfficeBuilding)) return 1;

  double sum = 0;
  for (long i = 0; i < count; ++i) {
    if (mode == "walk" || mode == "copy") {
      ostrel::Session s = prepared;
      if (mode == "walk" && ostrel::WalkToResults(s)) return 1;
      sum += s.record.R1;
    } else {
      const ostrel::Evaluation e = ostrel::Evaluate(ostrel::bench::kOfficeBuilding);
      if (e.error) {
        std::fprintf(stderr, "refused: %s\n", e.error->c_str());
        return 1;
      }
      sum += e.session.record.R1;
    }
  }
  std::printf("%ld assessments, sum of R1 %.17g\n", count, sum);
  return 0;
}

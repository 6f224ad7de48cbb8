// Runs the whole assessment of the office building a given number of times, for
// counting instructions under callgrind:
//
//   valgrind --tool=callgrind assessment_instructions 1000
//
// The count of a run with 0 assessments is the start-up cost to subtract.
#include <cstdio>
#include <cstdlib>

#include "document.h"
#include "office_building.h"

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
  double sum = 0;
  for (long i = 0; i < count; ++i) {
    const ostrel::Evaluation e = ostrel::Evaluate(ostrel::bench::kOfficeBuilding);
    if (e.error) {
      std::fprintf(stderr, "refused: %s\n", e.error->c_str());
      return 1;
    }
    sum += e.session.record.R1;
  }
  std::printf("%ld assessments, sum of R1 %.17g\n", count, sum);
  return 0;
}

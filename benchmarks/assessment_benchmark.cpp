// Time of one whole assessment: the document read and applied, then every
// "Next >>" from page 1.1 to the service risk page.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/office_building.h"
#include "core/document/document.h"

namespace {

using ostrel::bench::kOfficeBuilding;

// The session with the document applied, ready for the walk.
ostrel::Session Prepared() {
  ostrel::Session s;
  ostrel::StartSession(s);
  if (ostrel::ApplyDocument(s, kOfficeBuilding)) std::abort();
  return s;
}

// Document text to results, as ostrel-calc does for each document.
void BM_Evaluate(benchmark::State& state) {
  if (ostrel::Evaluate(kOfficeBuilding).error) {
    state.SkipWithError("the document is refused");
    return;
  }
  for (auto _ : state) {
    ostrel::Evaluation e = ostrel::Evaluate(kOfficeBuilding);
    benchmark::DoNotOptimize(e.session.record.R1);
  }
}
BENCHMARK(BM_Evaluate);

// A started session and the document applied to it, without the walk.
void BM_StartAndApply(benchmark::State& state) {
  for (auto _ : state) {
    ostrel::Session s;
    ostrel::StartSession(s);
    benchmark::DoNotOptimize(ostrel::ApplyDocument(s, kOfficeBuilding));
    benchmark::DoNotOptimize(s.record.Kd1);
  }
}
BENCHMARK(BM_StartAndApply);

// Copying the prepared session, the overhead included in BM_WalkFromCopy.
void BM_SessionCopy(benchmark::State& state) {
  const ostrel::Session prepared = Prepared();
  for (auto _ : state) {
    ostrel::Session s = prepared;
    benchmark::DoNotOptimize(s.record.Kd1);
  }
}
BENCHMARK(BM_SessionCopy);

// The walk alone, on a fresh copy of the prepared session each time.
void BM_WalkFromCopy(benchmark::State& state) {
  const ostrel::Session prepared = Prepared();
  for (auto _ : state) {
    ostrel::Session s = prepared;
    benchmark::DoNotOptimize(ostrel::WalkToResults(s));
    benchmark::DoNotOptimize(s.record.R1);
  }
}
BENCHMARK(BM_WalkFromCopy);

}  // namespace

BENCHMARK_MAIN();

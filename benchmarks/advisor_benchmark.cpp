// Time of one whole advice: the factor tables filled by walks, the exact
// search over every measure with three lines present (about 25 million
// combinations), and the answers confirmed by the walk.
//   build-ci/benchmarks/advisor_benchmark
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/advisor/advisor.h"
#include "core/document/document.h"

namespace {

using namespace ostrel::advisor;

// Three unscreened lines and no measures yet: every slot can take every one
// of its states, 3 x 2 x 8 x 4 x 5 x 5 x 3 x (2 x 6)^3 = 24,883,200 combinations.
constexpr std::string_view kThreeLines = R"({
  "Option99": 0, "Text1": ["15", "20", "30", "0", "0", "0", "0", "0"],
  "Option36": 0, "Text6": "4", "Option2": 0, "Option3": 0, "Option26": 0,
  "Option6": 0, "Option37": 0, "Option40": 1, "Option44": 0,
  "Option7": 1, "Option9": 1, "Option10": 1,
  "Option15": 1, "Option16": 2, "Option17": 2, "Option18": 2, "Option21": 2, "Option22": 2
})";

ostrel::Session Prepared() {
  ostrel::Session s;
  ostrel::StartSession(s);
  if (ostrel::ApplyDocument(s, kThreeLines)) std::abort();
  return s;
}

void Run(benchmark::State& state, std::vector<int> targets) {
  const ostrel::Session prepared = Prepared();
  AdviceRequest request;
  request.targets = targets;
  Advice advice;
  for (auto _ : state) {
    advice = Advise(prepared, request);
    benchmark::DoNotOptimize(advice.suggestions.data());
  }
  double space = 1;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    space *= static_cast<double>(BetterStates(slot, advice.now.current[slot]).size());
  }
  state.counters["combinations"] = space;
  state.counters["nodes"] = static_cast<double>(advice.nodes);
  state.counters["suggestions"] = static_cast<double>(advice.suggestions.size());
}

// R1 to R4.
void BM_AdviseStructure(benchmark::State& state) {
  Run(state, {kR4});
}
BENCHMARK(BM_AdviseStructure)->Unit(benchmark::kMillisecond);

// R1 to R4 and the line totals of the power lines, which ask for line measures.
void BM_AdviseWithLines(benchmark::State& state) {
  Run(state, {kR4, kRj21, kRj22, kRj41, kRj42});
}
BENCHMARK(BM_AdviseWithLines)->Unit(benchmark::kMillisecond);

// Every target; none can be met here, so the whole space is bounded out and
// the lowest risks are given instead.
void BM_AdviseNoSolution(benchmark::State& state) {
  Run(state, {kR4, kRj21, kRj22, kRj23, kRj41, kRj42, kRj43});
}
BENCHMARK(BM_AdviseNoSolution)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

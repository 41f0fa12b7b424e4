// `ravlin balance` as a designer runs it: every match a child process of the game, headless, so many at once, then
// the table, balance.csv and the picture. Wall time by the number of jobs, and the speed-up over one job (the
// one-job run comes first). By default a small workload (10 levels × 4 matches, expert); `--full` plays the
// whole one, 10 levels × 200 matches × the expert and casual skills. Run it from the checkout (it reads content/),
// with the game built beside it: build/release/bin/BalanceBench [--full].
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/balance/BalancePlan.h"
#include "app/run/TemporaryFolder.h"

namespace {

double oneJobSeconds = 0.0;
/// Set by `--full`.
bool fullWorkload = false;

int AvailableCores() {
  cpu_set_t cores;
  return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
}

void BM_Balance(benchmark::State& state) {
  App::Balance::BalancePlan plan;
  plan.lastLevel = 10;
  plan.matches = fullWorkload ? 200 : 4;
  if (fullWorkload) plan.skills = {"expert", "casual"};
  std::error_code error;
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "ravlin";
  if (error || !std::filesystem::is_regular_file(game) || !std::filesystem::is_directory("content/levels")) {
    state.SkipWithError("needs the game built beside this program and the checkout as the working folder");
    return;
  }
  plan.jobs = static_cast<int>(state.range(0));
  std::FILE* table = std::fopen("/dev/null", "w");
  double seconds = 0.0;
  for (auto _ : state) {
    std::string problem;
    const App::TemporaryFolder out(problem);
    plan.out = out.Path();
    const auto start = std::chrono::steady_clock::now();
    if (App::Balance::PlayBalance(plan, game, table) != 0) state.SkipWithError("a match failed");
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
  }
  std::fclose(table);
  const auto matches = static_cast<double>(plan.Matches().size());
  state.counters["matches"] = matches;
  state.counters["per_match_ms"] = 1000.0 * seconds / matches;
  if (plan.jobs == 1) oneJobSeconds = seconds;
  if (oneJobSeconds > 0.0) state.counters["speedup"] = oneJobSeconds / seconds;
}

/// One job, four and every core this program may use.
void Jobs(benchmark::internal::Benchmark* benchmark) {
  const int cores = AvailableCores();
  for (int count : std::set<int>{1, std::min(4, cores), cores}) benchmark->Arg(count);
}

BENCHMARK(BM_Balance)->Apply(Jobs)->ArgName("jobs")->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments;
  for (int i = 0; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--full") {
      fullWorkload = true;
    } else {
      arguments.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

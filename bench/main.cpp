// Times the client's hot paths, and prints each beside its target. The targets are ratios within
// one run, so that they hold on any machine.

#include <atomic>
#include <map>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"

namespace {

struct Target {
  const char* benchmark;
  const char* unit;
  double most;
};

constexpr Target kTargets[] = {
    {"FrameIngest", "FrameParseOnly", 2},  {"WorldFrame/1", "FrameParseOnly", 20},
    {"WorldFrame/10", "WorldFrame/1", 12}, {"BodyBuild", "FrameParseOnly", 20},
    {"RenderPlay", "RenderFloor", 20},
};

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const benchmark::BenchmarkName& name = run.run_name;
      const bool isRealTime = name.time_type.ends_with("real_time");
      const double time = isRealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
      // Of several repetitions the quickest is the least disturbed.
      const std::string key = name.function_name + (name.args.empty() ? "" : "/" + name.args);
      double& best = _times.try_emplace(key, time).first->second;
      best = std::min(best, time);
    }
  }

  void Finalize() override {
    fmt::print("\n");
    for (const auto& [benchmark, unit, most] : kTargets) {
      if (!_times.contains(benchmark) || !_times.contains(unit)) continue;
      const double ratio = _times[benchmark] / _times[unit];
      fmt::print("{:<14}{:6.1f} x {:<15} at most {:2}: {}\n", benchmark, ratio, unit, most,
                 ratio <= most ? "met" : "MISSED");
    }
  }

 private:
  std::map<std::string, double> _times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  // Code that fails early is quick, and its figure worthless.
  std::atomic<bool> failed = false;
  Engine::Log::Redirect([&failed](Engine::Log::Level level, std::string_view text) {
    if (level == Engine::Log::Level::Info) return;
    failed = true;
    fmt::print(stderr, "{}\n", text);
  });
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  Engine::Log::Redirect(nullptr);
  return failed ? 1 : 0;
}

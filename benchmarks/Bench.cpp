/*
 * Runs the registered measurements one after another, each in a forked child, and prints their
 * rows as a table of figure, baseline, ratio and target. Measurement constructors fill one shared
 * map during static initialisation, before main reads it. Each child prints its own rows and
 * reports through its exit status whether they met their targets, and main folds those answers
 * into the program's own. Timings come from Google Benchmark, memory figures from /proc.
 */
#include "Bench.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace bench {
namespace {

// A local static is built on first use, so Measurement objects in other source files can register
// whatever order the files are initialised in. The map also sorts by name, which decides the
// running order.
std::map<std::string, std::function<Rows()>>& measurements() {
  static std::map<std::string, std::function<Rows()>> all;
  return all;
}

class TimeCollector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions make the library report aggregates such as the mean as well. Only the real
      // samples may enter the median.
      if (run.run_type == Run::RT_Iteration) times.push_back(run.GetAdjustedRealTime());
    }
  }

  std::vector<double> times;
};

// The field must include its colon, as the file is read word by word. The number after it is in
// kB, so 2048 gives 2. A field that is not found gives 0.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

bool printRows(const Rows& rows) {
  bool allMet = true;
  for (const Row& row : rows) {
    const double ratio = row.figure / row.baseline;
    const bool met = ratio <= row.target;
    std::printf("%-52s %9.2f %-2s %9.2f %-2s %7.2f %7.2f%s\n", row.name.c_str(), row.figure, row.unit.c_str(),
                row.baseline, row.unit.c_str(), ratio, row.target, met ? "" : "  MISSED");
    allMet &= met;
  }
  return allMet;
}

bool runInOwnProcess(const std::string& name, const std::function<Rows()>& measure) {
  // The child inherits a copy of unflushed output, and its exit would print that text a second
  // time.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) std::exit(printRows(measure()) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) std::printf("%-52s crashed\n", name.c_str());
  return status == 0;
}

}  // namespace

Measurement::Measurement(std::string name, std::function<Rows()> measure) {
  measurements().emplace(std::move(name), std::move(measure));
}

double milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The library calls the lambda once per repetition, and its clock starts only at the loop, after
// prepare.
double medianMilliseconds(int repetitions, const std::function<void()>& work, const std::function<void()>& prepare) {
  const auto repetition = [&](benchmark::State& state) {
    if (prepare) prepare();
    for (auto _ : state) work();
  };
  benchmark::RegisterBenchmark("work", repetition)
      ->Iterations(1)
      ->Repetitions(repetitions)
      ->Unit(benchmark::kMillisecond);
  TimeCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  // The registered lambda refers to this call's arguments, and a later call would otherwise run it
  // again.
  benchmark::ClearRegisteredBenchmarks();
  std::ranges::sort(collector.times);
  // An even count takes the upper of the two middle samples: of 100, index 50.
  return collector.times[collector.times.size() / 2];
}

double residentMegabytes() { return statusMegabytes("VmRSS:"); }
double peakMegabytes() { return statusMegabytes("VmHWM:"); }
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench

// Runs every measurement, or those named on the command line.
int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so that what remains are measurement names.
  benchmark::Initialize(&argc, argv);
  const std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const std::string& name : wanted) {
    if (bench::measurements().contains(name)) continue;
    std::fprintf(stderr, "There is no measurement named '%s'.\n", name.c_str());
    return EXIT_FAILURE;
  }
  std::printf("%-52s %12s %12s %7s %7s\n", "name", "figure", "baseline", "ratio", "target");
  bool allMet = true;
  for (const auto& [name, measure] : bench::measurements()) {
    // The call stands to the right of &=, so a miss does not keep later measurements from running.
    if (wanted.empty() || std::ranges::count(wanted, name) > 0) allMet &= bench::runInOwnProcess(name, measure);
  }
  return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

#pragma once

#include <functional>
#include <string>
#include <vector>

// A speed target is a ratio: a figure and its baseline, taken in one run so that the machine's own speed cancels.
namespace bench {

struct Row {
  std::string name;
  double figure;
  double baseline;
  double target;  // the highest ratio that passes
  std::string unit = "ms";
};

// Declares a measurement. Each runs in a process of its own, so it may start the game and a JVM.
//
//   const bench::Measurement kSprites("sprites", [] { return bench::Rows{{"400 sprites", many, few, 3.0}}; });
using Rows = std::vector<Row>;
struct Measurement {
  Measurement(std::string name, std::function<Rows()> measure);
};

// The median wall time of `work` in milliseconds. `prepare` runs before each repetition and is not timed.
double medianMilliseconds(int repetitions, const std::function<void()>& work,
                          const std::function<void()>& prepare = {});

// The wall time of one call, for work that can be done only once in a process.
double milliseconds(const std::function<void()>& work);

// The process's resident memory, and the most it has had since the last reset.
double residentMegabytes();
double peakMegabytes();
void resetPeakMemory();

}  // namespace bench

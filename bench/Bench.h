// What the benchmarks share. A benchmark is one file that ends by registering itself:
//     const Benchmark kSprites("sprites", "what it measures", run);
// Its figures are compared within one run, because machines differ.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct Benchmark {
    // Answers the figures, which become the last line of the output. Throws when it cannot measure.
    using Run = std::function<nlohmann::ordered_json()>;

    Benchmark(const std::string& name, std::string summary, Run run);
};

// An empty folder that goes when the program ends.
std::filesystem::path scratchFolder();

double millisecondsOf(const std::function<void()>& work);
// What the process holds in memory now.
double residentMegabytes();
// The least of the values that this share of them does not exceed.
double percentile(std::vector<double> values, double share);
inline double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}
// The median milliseconds of each contender. They take turns, so that a busy machine slows all alike.
std::vector<double> race(const std::vector<std::function<void()>>& contenders, int rounds);

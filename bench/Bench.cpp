/*
 * Runs the benchmark named on the command line and prints its figures as a line of JSON. Benchmark
 * objects enter themselves in a shared map while static objects are built, so the list is complete
 * when main looks in it. An unknown name ends with status 2 and the list of names, and an
 * exception with status 1.
 */
#include "Bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/core/Memory.h"
#include "playtest/EmbeddedJvm.h"

namespace {

// Shaders are compiled and caches filled in the first rounds.
constexpr int kWarmUpRounds = 5;

struct Entry {
    std::string summary;
    Benchmark::Run run;
};

// Built on first use, because the benchmarks register from other files before main, in no fixed
// order.
std::map<std::string, Entry>& benchmarks() {
    static std::map<std::string, Entry> all;
    return all;
}

struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the folder's real name over the X's in path itself.
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    }
    ~ScratchFolder() {
        // Taking the error code keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "sunpetal-bench-XXXXXX";
};

}  // namespace

Benchmark::Benchmark(const std::string& name, std::string summary, Run run) {
    benchmarks()[name] = {std::move(summary), std::move(run)};
}

std::filesystem::path scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

double residentMegabytes() {
    return static_cast<double>(engine::residentBytes()) / (1 << 20);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rounds the rank up and never interpolates: of 9 values the median is the 5th (4.5 rounded up),
// of 4 the 2nd. For no values or a share of 0 the index wraps around and at() throws.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

std::vector<double> race(const std::vector<std::function<void()>>& contenders, int rounds) {
    std::vector<std::vector<double>> times(contenders.size());
    // Rounds below zero are the warm-up: they run in full, but their times are dropped.
    for (int round = -kWarmUpRounds; round < rounds; ++round) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const double time = millisecondsOf(contenders[i]);
            if (round >= 0) times[i].push_back(time);
        }
    }
    std::vector<double> medians(times.size());
    std::ranges::transform(times, medians.begin(), median);
    return medians;
}

int main(int argc, char** argv) {
    const auto chosen = benchmarks().find(argc == 2 ? argv[1] : "");
    if (chosen == benchmarks().end()) {
        std::cerr << "usage: bench NAME\n";
        for (const auto& [name, entry] : benchmarks()) std::cerr << "  " << name << ": " << entry.summary << '\n';
        return 2;
    }
    try {
        // What players run, which is what is measured.
        checkJniCalls(false);
        std::cout << chosen->second.run().dump() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}

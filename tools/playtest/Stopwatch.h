#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace fw::playtest {

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that `share` of the others lie below. There must be one.
inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5)];
}

inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

}  // namespace fw::playtest

// What gamehall-bench measures. Each function adds its figures; those about games that are not built are left out.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace gh {
class Driver;
}

namespace gh::bench {

using Figures = std::vector<std::pair<std::string, double>>;

void MeasureSprites(Figures& figures);
void MeasureFish(Figures& figures);
void MeasureDecoding(Figures& figures);
// The slots' draw calls, and the longest frame on the way into any game.
void MeasureGames(Figures& figures);
// The longest frame in the hall while each category's games scroll from end to end and back.
void MeasureHall(Figures& figures);
// These two start this program again, for a process that holds nothing else.
void MeasureStart(Figures& figures);
void MeasureMemory(Figures& figures);

// What those processes do: "start", "tour" or "growth".
void RunErrand(const std::string& errand, const std::filesystem::path& dataFolder);

// Opens the client's sound on SDL's dummy driver, and follows the decoded sound that it holds from frame to frame.
// Call it after setting `afterFrame`, which it wraps.
void HearOnDummyCard(Driver& driver);
// The decoded sound held, in megabytes, after the frame that last raised the process's peak memory.
double SoundAtPeakMegabytes();
// What a tour's errand heard, handed to the process that sent it.
void WriteSound(const std::filesystem::path& dataFolder, double megabytes);
double ReadSound(const std::filesystem::path& dataFolder);

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

// Takes the two in turns, so that a noisy machine troubles both alike.
template <class Ours, class Bare>
double MedianRatio(int rounds, Ours&& ours, Bare&& bare) {
    std::vector<double> ourTimes, bareTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(Milliseconds(ours));
        bareTimes.push_back(Milliseconds(bare));
    }
    return Median(ourTimes) / Median(bareTimes);
}

}  // namespace gh::bench

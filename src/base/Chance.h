// A seeded source of random numbers that gives the same series on every build. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

namespace gh {

class Chance {
public:
    explicit Chance(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next();
    // From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    // From 0 up to but not including 1.
    double Unit();
    float Between(float low, float high);
    bool OneIn(int count) { return Range(0, count) == 0; }
    // An index, each as likely as its weight.
    int Weighted(std::span<const int> weights);

    template <class List>
    auto Pick(const List& items) {
        if (std::empty(items)) throw std::out_of_range("picked from an empty list");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }
    template <class List>
    void Shuffle(List& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace gh

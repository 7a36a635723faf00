// A constant set of game kinds: one column of the traits table.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "net/protocol/GameKind.h"

namespace gh {

// The size of every set's array. HoardOfTolan has to stay the kind with the highest number: a
// later one would have no place in the array.
inline constexpr int kGameKindCount = static_cast<int>(GameKind::HoardOfTolan) + 1;

class KindSet {
public:
    // Naming a kind twice is harmless. A number beyond the array makes at() throw, which in a
    // constexpr set stops the build.
    constexpr KindSet(std::initializer_list<GameKind> kinds = {}) {
        for (const GameKind kind : kinds) {
            members_.at(static_cast<std::size_t>(kind)) = true;
        }
    }

    // Every kind numbered from `first` to `last`, both included.
    static constexpr KindSet Range(GameKind first, GameKind last) {
        KindSet set;
        // Counts in plain numbers because an enum class has no ++. If `first` is above `last`, the
        // set stays empty.
        for (auto number = static_cast<std::size_t>(first); number <= static_cast<std::size_t>(last); ++number) {
            set.members_.at(number) = true;
        }
        return set;
    }

    // False for a number that names no kind.
    constexpr bool Contains(GameKind kind) const {
        // A negative number turns into a huge one here, so the single comparison below rejects
        // both ends.
        const auto number = static_cast<std::size_t>(kind);
        return number < members_.size() && members_[number];
    }

    // `other` is taken by value and serves as the result, so neither operand changes.
    constexpr KindSet operator|(KindSet other) const {
        for (std::size_t number = 0; number < members_.size(); ++number) {
            other.members_[number] = members_[number] || other.members_[number];
        }
        return other;
    }

    // The order of the operands matters: this keeps what is in the left set and not in the right.
    constexpr KindSet operator-(KindSet other) const {
        for (std::size_t number = 0; number < members_.size(); ++number) {
            other.members_[number] = members_[number] && !other.members_[number];
        }
        return other;
    }

    // In numerical order.
    std::vector<GameKind> Kinds() const {
        std::vector<GameKind> kinds;
        for (std::size_t number = 0; number < members_.size(); ++number) {
            if (members_[number]) {
                kinds.push_back(static_cast<GameKind>(number));
            }
        }
        return kinds;
    }

private:
    std::array<bool, kGameKindCount> members_{};
};

}  // namespace gh

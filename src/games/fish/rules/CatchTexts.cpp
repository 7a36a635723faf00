/*
 * Cuts the server's catch texts at their separators and turns the pieces into plans and draws.
 * Each text gets its own Reader, which replaces a bad piece by a default, notes the failure and
 * lets the parsing run on; Result then gives the value only if nothing failed. FieldOf gives an
 * empty piece beyond the end, so a missing number fails in the same way as a malformed one. What
 * is built in between may therefore be half filled, and must leave only through Result.
 */
#include "games/fish/rules/CatchTexts.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"

namespace gh::fish {
namespace {

// Bounds the loops that counts drive, as each turn splits the text or a part of it again.
constexpr int kMostTimes = 10'000;

// Reads the pieces of a text, and remembers whether any was missing or no number.
class Reader {
public:
    int Int(std::string_view text) { return Checked(ParseInt(text)); }
    double Amount(std::string_view text) { return Checked(ParseDouble(text)); }
    std::vector<int> Ints(std::string_view text, char separator) { return Checked(ReadInts(text, separator)); }
    int Count(std::string_view text) {
        const int count = Int(text);
        const bool fits = count >= 0 && count <= kMostTimes;
        Require(fits);
        // A count out of range becomes 0 besides failing the text, so that a loop over it doesn't
        // run: "-1" gives no turns.
        return fits ? count : 0;
    }
    // One failure is final: no later success can make the text good again.
    void Require(bool condition) { good_ = good_ && condition; }

    template <class T>
    std::optional<T> Result(T value) const {
        return good_ ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    template <class T>
    T Checked(std::optional<T> value) {
        Require(value.has_value());
        return value.value_or(T());
    }

    bool good_ = true;
};

void ReadRedDragon(Reader& read, const std::string& text, AwakeningPlan& plan, int heads) {
    plan.totalTimes = read.Count(FieldOf(text, ',', 0));
    plan.award = read.Amount(FieldOf(text, ',', 2));
    // The super attack has no head of its own in the text. With 6 attacks five heads are read,
    // with 5 also five.
    const int breaths = plan.totalTimes - (plan.totalTimes >= kRedDragonSuperFrom ? 1 : 0);
    for (int breath = 0; breath < breaths; ++breath) {
        const int head = read.Int(FieldOf(FieldOf(text, ',', 1), '_', breath));
        // The last breath read may carry any number, but it must be there: "3,1_2,9" fails for
        // want of a third head, while "2,5_1,9" fails because the first of its two names head 5 of
        // 4.
        const bool allBreathe = breath == breaths - 1;
        read.Require(allBreathe || (head >= 1 && head <= heads));
        plan.patterns.push_back(head);
    }
}

// A wave of fewer than three parts is left out, and the others play.
void ReadIcePhoenix(Reader& read, const std::string& text, AwakeningPlan& plan) {
    constexpr std::size_t kWaveParts = 3;
    const std::vector<std::string> fields = Split(text, ',');
    // The first and last fields have different meanings, so a text of one field, which would serve
    // as both, is refused.
    read.Require(fields.size() >= 2);
    plan.totalTimes = read.Count(fields.front());
    plan.totalHits = read.Count(FieldOf(fields.back(), '_', 0));
    // Waves are whatever stands between the first and last fields. The count in front isn't
    // compared with them, so totalTimes may exceed the number of waves kept.
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
        const std::vector<std::string> parts = Split(fields[i], '_');
        if (parts.size() < kWaveParts) {
            LogError("資訊錯誤: {}", fields[i]);
            continue;
        }
        plan.waves.push_back({read.Int(parts[0]), read.Count(parts[1]), read.Amount(parts[2])});
        // The award is the sum of the waves kept, not the figure in the last field: wins of 30 and
        // 12.5 give 42.5 even if the text ends in "15_999".
        plan.award += plan.waves.back().win;
    }
}

void ReadRockSkull(Reader& read, const std::string& text, AwakeningPlan& plan) {
    plan.totalTimes = read.Count(FieldOf(text, ',', 0));
    for (int i = 1; i <= plan.totalTimes; ++i) {
        const std::string wave = FieldOf(text, ',', i);
        plan.waves.push_back({.hits = read.Count(FieldOf(wave, '_', 0)), .win = read.Amount(FieldOf(wave, '_', 1))});
    }
    // The totals come right after the last wave, so the count decides where they are: in
    // "2,10_30,5_15,15_46" they are field 3. Unlike the ice phoenix's, this award is taken from
    // them.
    const std::string totals = FieldOf(text, ',', plan.totalTimes + 1);
    plan.totalHits = read.Count(FieldOf(totals, '_', 0));
    plan.award = read.Amount(FieldOf(totals, '_', 1));
}

}  // namespace

std::string FieldOf(std::string_view text, char separator, std::size_t index) {
    const std::vector<std::string> fields = Split(text, separator);
    return index < fields.size() ? fields[index] : "";
}

std::optional<std::vector<int>> ReadInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece refuses the whole list; skipping it would shift the later numbers to the
        // wrong attacks.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<AwakeningPlan> ReadAwakening(EFishType king, const std::string& text, int redDragonHeads) {
    using enum EFishType;
    Reader read;
    AwakeningPlan plan;
    switch (king) {
        case King_FireDragon: plan.totalTimes = read.Count(FieldOf(text, ',', 0)); break;
        case King_Octopus:
        case King_SpiderCrab:
            plan.multipliers = read.Ints(text, ',');
            plan.totalTimes = static_cast<int>(plan.multipliers.size());
            break;
        case King_ThunderDragon:
            plan.multipliers = read.Ints(FieldOf(text, ';', 0), ',');
            plan.patterns = read.Ints(FieldOf(text, ';', 1), ',');
            plan.totalTimes = static_cast<int>(plan.multipliers.size());
            // Each attack needs a pattern at its own index; spare patterns do no harm.
            read.Require(plan.patterns.size() >= plan.multipliers.size());
            break;
        case King_RedDragon: ReadRedDragon(read, text, plan, redDragonHeads); break;
        case King_Phoenix:
        case King_GhostShip: {
            const char separator = king == King_Phoenix ? ',' : '_';
            plan.totalTimes = read.Count(FieldOf(text, separator, 0));
            plan.award = read.Amount(FieldOf(text, separator, 1));
            break;
        }
        case King_IcePhoenix: ReadIcePhoenix(read, text, plan); break;
        case King_RockSkull: ReadRockSkull(read, text, plan); break;
        case King_Vampire:
            plan.oddsText = FieldOf(text, ',', 0);
            plan.multipliers = {read.Int(FieldOf(text, ',', 1))};
            break;
        case King_GoldenSpiderCrab: break;
        default: plan.totalTimes = read.Count(text);
    }
    return read.Result(std::move(plan));
}

std::vector<int> ThunderDragonGroups(int stage, int pattern) {
    const std::vector<std::vector<int>> kPairs{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    // Stages 1 and 3 have four choices for six patterns, so 5 and 6 fold onto 3 and 4.
    const int ofFour = pattern > 4 ? pattern - 2 : pattern;
    const bool known = pattern >= 1 && pattern <= 6;
    std::vector<int> all{1, 2, 3, 4};
    // Comes before the pattern check, because these stages use all the groups whatever the
    // pattern.
    if (stage == 4 || stage == 5) return all;
    if (!known || stage < 1 || stage > 3) return {};
    if (stage == 1) return {ofFour};
    if (stage == 2) return kPairs[pattern - 1];
    // Leaves out one group, counted from the far end: pattern 5 folds to 3, which drops group 2
    // and leaves 1, 3 and 4.
    std::erase(all, 5 - ofFour);
    return all;
}

std::optional<BuddhaDraw> ReadBuddhaDraw(const std::string& text) {
    constexpr int kFirstWave = 5;
    const auto field = [&](int index) { return FieldOf(text, ',', index); };
    Reader read;
    BuddhaDraw draw{read.Amount(field(0)), read.Int(field(1)), read.Int(field(2)), read.Int(field(3)), {}};
    const int waves = read.Count(field(4));
    for (int wave = 0; wave < waves; ++wave) {
        const std::string entry = field(kFirstWave + wave);
        // A prize that is no number becomes 0 and the draw stands, but a missing or malformed
        // value refuses the whole draw.
        draw.waves.push_back({ParseInt(FieldOf(entry, '_', 0)).value_or(0), read.Int(FieldOf(entry, '_', 1))});
    }
    return read.Result(std::move(draw));
}

}  // namespace gh::fish

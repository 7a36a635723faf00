/*
 * Turns what the server sent for a round into a record, and the record into its board number,
 * winning fields and pays. MakeRecord comes first: it settles the prize kind, sorts the results
 * into the lists that kind uses, and leaves the bonus fields of other kinds at 0. WinningFields
 * then reads those lists, and Pays walks the fields it names. Bet fields count from 1, while the
 * pay table and the array of pays count from 0, hence the field - 1.
 */
#include "games/arcade/lamp24/rules/Round.h"

#include <algorithm>

namespace gh::lamp24 {

bool RoundRecord::IsSpecialDoor() const {
    using enum GameType;
    return AwardKind == LightningBonus || AwardKind == AllPrizes || AwardKind == FlameDoubled;
}

int RoundRecord::ScoreBoardNumber() const {
    const int odds = MainLightMagnification.value_or(0);
    switch (AwardKind) {
        case GameType::AllPrizes: return AllPrizeMagnificationan;
        case GameType::LightningBonus:
        case GameType::SuperBonus: return odds + ExtraBonus;
        case GameType::ShootLight: return static_cast<int>(subLamp.size());
        default: return odds;
    }
}

std::vector<int> RoundRecord::WinningFields() const {
    std::vector<int> fields;
    if (AwardKind == GameType::AllPrizes) {
        for (int field = 1; field <= kResultKeys; ++field) fields.push_back(field);
        return fields;
    }
    // Several results can belong to one field, so a field already listed is not added again.
    // planeResults holds the results unfiltered, which is why the range is checked here.
    const auto add = [&](int result) {
        if (IsLampResult24(result) && std::ranges::count(fields, FieldOf24(result)) == 0) {
            fields.push_back(FieldOf24(result));
        }
    };
    for (const int result : planeResults) add(result);
    return fields;
}

std::array<double, kResultKeys> Pays(const RoundRecord& record, const std::map<int, int>& payTable) {
    std::array<double, kResultKeys> pays{};
    const auto odds = [&](int field) {
        const auto found = payTable.find(field - 1);
        return found == payTable.end() ? 0 : found->second;
    };
    for (const int field : record.WinningFields()) {
        double& pay = pays.at(field - 1);
        switch (record.AwardKind) {
            case GameType::AllPrizes: pay = record.AllPrizeMagnificationan; break;
            case GameType::LightningBonus:
            case GameType::SuperBonus: pay = odds(field) + record.ExtraBonus; break;
            // With odds of 10, a bonus of 2 pays 20. A bonus of 0 counts as 1, so that it can't
            // wipe out the pay.
            case GameType::FlameDoubled: pay = odds(field) * std::max(1, record.DoubleBonus); break;
            default: pay = odds(field);
        }
    }
    return pays;
}

std::optional<RoundRecord> MakeRecord(const ServerRound& round, const std::map<int, int>& payTable,
                                      const PrizeKinds& kinds) {
    using enum GameType;
    if (round.prize < 0 || round.prize >= std::ssize(kinds) || kinds[round.prize] == None) return std::nullopt;
    RoundRecord record;
    record.AwardKind = kinds[round.prize] == Normal && round.maxOdds ? MaxOdds : kinds[round.prize];
    record.PlayerScoreList = round.seatWins;
    for (const auto& [result, value] : round.main) {
        if (!IsLampResult24(result)) continue;
        record.mainLamp.push_back(ToLampIndex24(result));
        record.mMainLight = result;
        if (record.AwardKind == AllPrizes) record.AllPrizeMagnificationan = value;
    }
    if (record.mainLamp.empty()) return std::nullopt;
    if (record.AwardKind == ShootLight) {
        for (const auto& [result, value] : round.sub) {
            if (!IsLampResult24(result)) continue;
            record.subLamp.push_back(ToLampIndex24(result));
            record.mSubLight.push_back(result);
        }
    } else if (record.AwardKind == AllPrizes) {
        // Here the lamp is the value and not the key, so the key goes unchecked. A lamp off the
        // ring is kept in allPrizesValues alone, so the two lists can differ in length.
        for (const auto& [result, lamp] : round.sub) {
            record.allPrizesValues.push_back(lamp);
            if (lamp >= 0 && lamp < kLamps24) record.subLamp.push_back(lamp);
        }
    }
    for (const auto& [result, value] : round.main) record.planeResults.push_back(result);
    for (const auto& [result, value] : round.sub) record.planeResults.push_back(result);
    if (record.AwardKind == LightningBonus || record.AwardKind == SuperBonus) record.ExtraBonus = round.bonus;
    if (record.AwardKind == FlameDoubled) record.DoubleBonus = round.bonus;
    // mMainLight is a checked result by now, as a round without one has already returned.
    if (const auto odds = payTable.find(FieldOf24(record.mMainLight) - 1); odds != payTable.end()) {
        record.MainLightMagnification = odds->second;
    }
    return record;
}

}  // namespace gh::lamp24

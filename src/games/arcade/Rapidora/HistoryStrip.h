// The strip of the table's recent results, newest on the right: each the main result's logo, the jackpot multiple,
// the prize's badge and, for the bonus prizes, their amounts and lucky seats. An entry is as wide as what it shows, and
// the strip shows those that fit.
#pragma once

#include <optional>
#include <vector>

#include "engine/Build.h"
#include "games/arcade/Rapidora/Rules.h"
#include "net/protocol/RoomRecords.h"

namespace gh::rapidora {

struct HistoryObj {
    int MainLight = 0;
    GameType AwardKind = GameType::Normal;
    int SubLightCount = 0;
    int Magnification = 0;  // the main result's odds
    int jackpot = 0;
    LuckySeats bonus{};
    LuckySeats bingo{};
    LuckySeats lottery{};

    // The record's first main lamp, its kind, its further lamps, its odds (JP1), multiple (JP2), the amounts
    // (Bonus1 to 3) and the seats of "Bonus", "Bingo" and "Lotto".
    static HistoryObj Of(const HistoryInfo& record);
    // For developers: a random entry of any kind.
    static HistoryObj RandomInfo();
};

// Where each entry's slot stands, counted leftward from the first; none for those past the strip's end.
std::vector<std::optional<float>> Arrangement(const std::vector<HistoryObj>& entries);
// How far the entry's parts stand from its slot: the main logo, the multiple, the prize, the bingo and the lottery.
std::vector<float> PartPlaces(const HistoryObj& entry);

class HistoryStrip : public Component {
public:
    static constexpr int kSlots = 10;

    // The first slot stands at `first`, and the others to its left.
    static HistoryStrip& AddTo(NodeArg parent, Vec2 first);

    void SetHistory(const std::vector<HistoryObj>& entries);
    int ShownCount() const;

private:
    struct Slot {
        Ref<Node> node;
        Ref<Node> parts[5];
        Ref<Image> icon;
        Ref<Text> odds;
        Ref<Text> multiple;
        Ref<Image> badge;
        Ref<Text> count;
        Ref<Text> bonus;
        Ref<Text> bingo;
        std::vector<Ref<Image>> bingoLarge, bingoSmall;
        Ref<Text> lottery;
        std::vector<Ref<Image>> lotterySeats;
    };

    void AddSlot(int index);
    void Show(Slot& slot, const HistoryObj& entry);

    std::vector<Slot> slots_;
};

}  // namespace gh::rapidora

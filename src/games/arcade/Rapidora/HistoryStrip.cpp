/*
 * Turns the table's round records into a row of result pictures. HistoryObj::Of copies a record
 * into a plain entry, Arrangement works out which entries fit and where, and SetHistory gives each
 * fitting entry a slot that Show then fills. The slots are built once by AddTo, start hidden and
 * are reused for later lists, so Show has to set or hide whatever an earlier entry may have left.
 * Widths and part positions come from the two tables at the top, which have to change together.
 */
#include "games/arcade/Rapidora/HistoryStrip.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "games/arcade/Rapidora/ArtSource.h"

namespace gh::rapidora {
namespace {

// The order is that of the columns of kPartX and of Slot::parts, and Show loops from kMain to
// kLottery, so a new part needs a place in all three.
enum Part { kMain, kJackpot, kAward, kBingo, kLottery };

// By row: without a multiple above 1, and with one.
constexpr float kPartX[2][5] = {{0, 0, -80, -295, -475}, {0, -80, -160, -370, -545}};
// The room an entry takes, by row and by column: ordinary, the other prizes, bingo, lottery.
constexpr float kEntryWidth[2][4] = {{80, 160, 380, 560}, {160, 240, 455, 620}};
// The width of one column. A slot's origin is the middle of its rightmost column, so offset +
// kSpace - width is the middle of its leftmost one.
constexpr float kSpace = 80;
constexpr float kHorizontalEnd = -520;
constexpr int kHighestOdds = 46;
// Up to six seats use the small bingo group with its bigger icons; from seven on the large group
// takes over.
constexpr int kSmallGroup = 6;
constexpr double kThousandsFrom = 10'000, kMillionsFrom = 1'000'000;

// A multiple of 0 or 1 counts as none. Show switches the multiple's part on by the same limit of
// 2, and the two have to agree or the parts no longer match the reserved room.
int RowOf(const HistoryObj& entry) {
    return entry.jackpot < 2 ? 0 : 1;
}

int ColumnOf(const HistoryObj& entry) {
    switch (entry.AwardKind) {
        case GameType::Normal: return 0;
        case GameType::Bingo: return 2;
        case GameType::Lottery: return 3;
        default: return 1;
    }
}

float WidthOf(const HistoryObj& entry) {
    return kEntryWidth[RowOf(entry)][ColumnOf(entry)];
}

std::string Thousands(double amount) {
    return UserInterfaceInfo().ScoreConvertRatioForText_Symbol_M(amount, kThousandsFrom, kMillionsFrom);
}

// The bonus prizes share the bonus's badge, and a kind without one of its own has the shoot light's.
std::string Badge(GameType kind) {
    if (kind == GameType::Normal) return "";
    const std::string badge = ArtSource::AwardPicture(kind);
    return badge.empty() ? ArtSource::Prize(GameType::ShootLight) : badge;
}

// Draws with replacement, so a seat can come up twice. With a list in `from` the seats are picked
// out of it, otherwise from the seat numbers.
std::vector<int> RandomSeats(int fewest, int below, const std::vector<int>& from) {
    std::vector<int> seats;
    for (int count = Random::Range(fewest, below); count > 0; --count) {
        seats.push_back(from.empty() ? Random::Range(1, kSeats) : from[Random::Range(0, std::ssize(from))]);
    }
    return seats;
}

// Icons past the end of the list are hidden, so an empty list clears the group. Seats beyond the
// number of icons are left out.
void ShowSeats(const std::vector<Ref<Image>>& group, const std::vector<int>& seats) {
    for (int index = 0; index < std::ssize(group); ++index) {
        const bool shown = index < std::ssize(seats);
        group[index]->SetActive(shown);
        if (shown) group[index]->SetSprite(ArtSource::Seat(seats[index]));
    }
}

std::vector<Ref<Image>> AddSeatGroup(NodeArg parent, std::string_view name, Vec2 at, int seats, int perRow,
                                     float pitch) {
    Node& group = AddNode(parent, name, at);
    std::vector<Ref<Image>> icons;
    for (int index = 0; index < seats; ++index) {
        // Rows are centred on the group and grow downward. With 8 a row and a pitch of 24, icon 0
        // stands at x -84, icon 7 at 84 and icon 8 at -84 again, 24 lower. The integer division
        // has to come before the multiplication to give whole rows.
        const Vec2 place{(index % perRow - (perRow - 1) / 2.f) * pitch, index / perRow * -pitch};
        icons.emplace_back(AddImage(group, fmt::format("Seat{}", index), "", place, {pitch - 2, pitch - 2}));
    }
    return icons;
}

}  // namespace

HistoryObj HistoryObj::Of(const HistoryInfo& record) {
    const auto seats = [&record](const char* name) {
        const auto text = record.ExtInfo.find(name);
        return text == record.ExtInfo.end() ? std::vector<int>() : SeatsOf(text->second);
    };
    // A record without a main lamp gets 0, as front() must not be called on an empty list. The
    // prize number is cast unchecked, and one that matches no named kind takes the width of the
    // other prizes.
    return {.MainLight = record.MainLamp.empty() ? 0 : record.MainLamp.front(),
            .AwardKind = static_cast<GameType>(record.PrizType),
            .SubLightCount = static_cast<int>(record.SubLamp.size()),
            .Magnification = record.JP1,
            .jackpot = record.JP2,
            .bonus = {record.Bonus1, seats("Bonus")},
            .bingo = {record.Bonus2, seats("Bingo")},
            .lottery = {record.Bonus3, seats("Lotto")}};
}

// Each figure is drawn below its upper bound: keys 1 to 11, kinds up to the bingo, multiples up to 3, two to ten
// bingo seats of seats 1 to 15, one or two of them for the lottery, and one to ten further results.
HistoryObj HistoryObj::RandomInfo() {
    HistoryObj entry{.MainLight = Random::Range(1, kResultKeys),
                     .AwardKind = static_cast<GameType>(Random::Range(1, ToInt(GameType::Lottery))),
                     .jackpot = Random::Range(0, 4)};
    entry.bonus.amount = Random::Range(100, 4999);
    entry.bingo.amount = Random::Range(300, 1499);
    entry.lottery.amount = Random::Range(3000, 49999);
    entry.bingo.seats = RandomSeats(2, 11, {});
    // The lottery seats are picked from the bingo seats, so those have to be drawn first.
    entry.lottery.seats = RandomSeats(1, 3, entry.bingo.seats);
    entry.SubLightCount = Random::Range(1, 11);
    return entry;
}

// Gives one place per entry, in the same order. An entry that does not fit still pushes the offset
// left, so nothing after it fits either and the strip has no gaps. Ordinary, bingo, ordinary,
// ordinary without multiples stand at 0, -80 and -460, and the fourth, at -540, is left out.
std::vector<std::optional<float>> Arrangement(const std::vector<HistoryObj>& entries) {
    std::vector<std::optional<float>> places;
    float offset = 0;
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (index > 0) offset -= WidthOf(entries[index - 1]);
        // The first entry is shown however wide it is. The others need the middle of their
        // leftmost column at -521 or further right: seven ordinary entries fit, the last at -480,
        // while an eighth would stand at -560.
        const bool fits = index == 0 || offset + kSpace - WidthOf(entries[index]) >= kHorizontalEnd - 1;
        places.push_back(fits ? std::optional(offset) : std::nullopt);
    }
    return places;
}

std::vector<float> PartPlaces(const HistoryObj& entry) {
    // The reference keeps the array's length in its type, and the two pointers below copy the
    // row's five values into the vector.
    const float(&row)[5] = kPartX[RowOf(entry)];
    return {row, row + 5};
}

HistoryStrip& HistoryStrip::AddTo(NodeArg parent, Vec2 first) {
    Node& node = AddNode(parent, "HistoryStrip", first);
    auto& strip = node.Add<HistoryStrip>();
    for (int index = 0; index < kSlots; ++index) strip.AddSlot(index);
    return strip;
}

void HistoryStrip::AddSlot(int index) {
    // The reference holds only until the next slot is added, since the vector may then move its
    // elements.
    Slot& slot = slots_.emplace_back();
    // Hidden from the start, so ShownCount is 0 until SetHistory has shown something.
    slot.node = Hidden(AddNode(*this, fmt::format("History{}", index)));
    Node& main = AddNode(*slot.node, "Main");
    slot.icon = AddImage(main, "Icon", "", {}, {72, 72});
    slot.odds = AddText(main, "Odds", "", {0, -30}, {70, 26}, look::kGoldValue.Sized(20));
    Node& jackpot = AddNode(*slot.node, "Jackpot");
    AddImage(jackpot, "Back", "Table_Well", {}, {72, 56});
    slot.multiple = AddText(jackpot, "Multiple", "", {}, {70, 44}, look::kTitle.Sized(30));
    Node& award = AddNode(*slot.node, "Award");
    slot.badge = AddImage(award, "Badge", "", {0, 6}, {70, 62});
    slot.badge->preserveAspect = true;
    slot.count = AddText(award, "Count", "", {0, -30}, {74, 26}, look::kGoldValue.Sized(20));
    // Stands on the same spot as the count. Show turns the count on for the shoot light and this
    // one for the bonus prizes.
    slot.bonus = AddText(award, "Bonus", "", {0, -30}, {80, 26}, look::kGoldValue.Sized(18));
    // Show replaces the x of each part by its value from kPartX; only the y given here lasts.
    Node& bingo = AddNode(*slot.node, "Bingo", {-80, 0});
    AddImage(bingo, "Back", "Table_Well", {}, {206, 80});
    slot.bingo = AddText(bingo, "Amount", "", {0, 24}, {196, 28}, look::kGoldValue.Sized(22));
    slot.bingoLarge = AddSeatGroup(bingo, "Large", {0, -2}, kSeats, 8, 24);
    slot.bingoSmall = AddSeatGroup(bingo, "Small", {0, -12}, kSmallGroup, kSmallGroup, 30);
    Node& lottery = AddNode(*slot.node, "Lottery", {-85, 0});
    AddImage(lottery, "Back", "Table_Well", {}, {170, 80});
    slot.lottery = AddText(lottery, "Amount", "", {0, 24}, {160, 28}, look::kGoldValue.Sized(22));
    slot.lotterySeats = AddSeatGroup(lottery, "Seats", {0, -12}, kSmallGroup, kSmallGroup, 26);
    slot.parts[kMain] = main;
    slot.parts[kJackpot] = jackpot;
    slot.parts[kAward] = award;
    slot.parts[kBingo] = bingo;
    slot.parts[kLottery] = lottery;
}

int HistoryStrip::ShownCount() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const Slot& slot) { return slot.node->ActiveSelf(); }));
}

void HistoryStrip::SetHistory(const std::vector<HistoryObj>& entries) {
    const std::vector<std::optional<float>> places = Arrangement(entries);
    for (int index = 0; index < std::ssize(slots_); ++index) {
        Slot& slot = slots_[index];
        // The index is checked first, because there can be fewer entries than slots. Entries
        // beyond the last slot are never looked at.
        const bool shown = index < std::ssize(places) && places[index].has_value();
        slot.node->SetActive(shown);
        if (!shown) continue;
        slot.node->position = Vec3(*places[index], 0, 0);
        Show(slot, entries[index]);
    }
}

void HistoryStrip::Show(Slot& slot, const HistoryObj& entry) {
    const std::vector<float> places = PartPlaces(entry);
    // All five parts are moved, hidden ones too, as the slot may last have shown an entry of the
    // other row.
    for (int part = kMain; part <= kLottery; ++part) slot.parts[part]->position.x = places[part];
    const GameType kind = entry.AwardKind;
    const bool withMultiple = entry.jackpot >= 2;
    // A lottery entry shows the bingo panel as well, which is why its width covers both.
    const bool bingo = kind == GameType::Bingo || kind == GameType::Lottery;
    slot.parts[kJackpot]->SetActive(withMultiple);
    slot.parts[kAward]->SetActive(kind != GameType::Normal);
    slot.parts[kBingo]->SetActive(bingo);
    slot.parts[kLottery]->SetActive(kind == GameType::Lottery);

    slot.icon->SetActive(IsResultKey(entry.MainLight));
    if (IsResultKey(entry.MainLight)) slot.icon->SetSprite(ArtSource::Lamp(entry.MainLight));
    // The odds are written only for entries at exactly this value. Random entries leave the odds
    // at 0 and so go without.
    slot.odds->SetActive(entry.Magnification == kHighestOdds);
    slot.odds->SetText(std::to_string(entry.Magnification));
    slot.multiple->SetText(fmt::format("X{}", entry.jackpot));
    // An ordinary prize has no badge; the old picture may stay because its whole part is hidden
    // above.
    if (!Badge(kind).empty()) slot.badge->SetSprite(Badge(kind));
    slot.count->SetActive(kind == GameType::ShootLight);
    slot.count->SetText(std::to_string(entry.SubLightCount));
    slot.bonus->SetActive(IsBonusPrize(kind));
    slot.bonus->SetText(ScoreText(entry.bonus.amount));
    slot.bingo->SetText(Thousands(entry.bingo.amount));
    const bool large = std::ssize(entry.bingo.seats) > kSmallGroup;
    ShowSeats(large ? slot.bingoLarge : slot.bingoSmall, entry.bingo.seats);
    // The group not in use is emptied, or the seats of the slot's former entry would show through.
    ShowSeats(large ? slot.bingoSmall : slot.bingoLarge, {});
    slot.lottery->SetText(Thousands(entry.lottery.amount));
    ShowSeats(slot.lotterySeats, entry.lottery.seats);
}

}  // namespace gh::rapidora

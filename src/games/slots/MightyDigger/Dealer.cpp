#include "base/Numbers.h"
#include "games/slots/MightyDigger/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace mighty_digger;

constexpr int kSuperBonusMultiplier = 2;
constexpr int kCoinsPerBowlLevel = 6;
constexpr int kBowlTop = 4;
constexpr int kSpinsWithoutSpinsCart = 2;  // a bonus opened by a multiplier or wilds cart alone
// The grand jackpot: this many total bets, times a draw between the two factors. The room sends odds, largest and
// smallest factor at entries 0, 4 and 8.
constexpr double kJackpotOdds = 200;
constexpr double kJackpotMaxFactor = 1.5;
constexpr double kJackpotMinFactor = 1;

const std::vector<SymbolOdds> kOdds{
    {Donkey, 8},
    {Pickaxe, 14},
    {Miner, 8},
    {Topaz, 30},
    {Ruby, 24},
    {Amethyst, 26},
    {Sapphire, 32},
    {Kettle, 18},
    {Lamp, 14},
    {WILD, 7},
    {.symbol = Dynamite, .weight = 5, .oncePerReel = true},
};

struct CartOdds {
    int award;
    int weight;
    std::vector<int> values;  // one is drawn: a multiple of the total bet, or a dice total
};
const std::vector<CartOdds> kCarts{
    {Ore, 30, {1, 2}},
    {Gold, 24, {2, 3, 5}},
    {Small, 12, {5, 8}},
    {Medium, 7, {10, 15}},
    {Large, 4, {20, 30, 50}},
    {WinSpins, 7, {1, 2, 2, 3, 3, 4, 5, 6, 8}},
    {Multiplier, 5, {2, 2, 3, 3, 4, 5, 6, 8, 10}},
    {Wilds, 5, {2, 3, 3, 4, 5, 6, 7}},
    {GrandJackpot, 1, {0}},
    {SuperBonus, 3, {0}},
};

// The train and the feature running, between spins.
struct Mine {
    std::vector<int> carts, values;  // as broadcast: entry 0 gone, 1 to 5 over the reels
    std::vector<int> awarded;        // reels blown up in the feature running
    // Reels whose carts the last spin blew up outside the respins: the next spin, owed and uncharged, holds them and
    // pays what their carts carry.
    std::vector<int> owed;
    // Reels whose carts the award that opened the super bonus paid: its first spin holds them as they were, and the
    // train stands with them.
    std::vector<int> standing;
    bool respins = false;
    int granted = 0, played = 0, multiplier = 1;
    Cells wilds;
    int coins = 0;   // wilds landed, for the bowl
    Board board;     // the last spin's, for the reels it holds
    double won = 0;  // by the feature running, for a seat taken up in it
};

// What a board does to the train and the feature.
struct Judged {
    Mine after;
    std::vector<int> hit;   // the carts it blows up
    std::vector<int> paid;  // the carts it pays
    CartPay pay;
    bool shown = false;  // the broadcast carries the respin values
};

int BowlLevel(int coins) {
    return std::min(coins / kCoinsPerBowlLevel, kBowlTop);
}

// The carts a scenario puts over reel 2, with the numbers they carry.
struct ForcedCart {
    std::string_view scenario;
    int award;
    int value;
};
constexpr std::array kForced{
    ForcedCart{"cart-ore", Ore, 2},
    ForcedCart{"cart-gold", Gold, 3},
    ForcedCart{"cart-small", Small, 5},
    ForcedCart{"cart-medium", Medium, 10},
    ForcedCart{"cart-large", Large, 20},
    ForcedCart{"cart-grand-jackpot", GrandJackpot, 0},
    ForcedCart{"super-bonus", SuperBonus, 0},
    ForcedCart{"super-bonus-big-win", SuperBonus, 0},
    ForcedCart{"free-games", SuperBonus, 0},
    ForcedCart{"cart-in-super-bonus", SuperBonus, 0},
    ForcedCart{"super-bonus-again", SuperBonus, 0},
    ForcedCart{"cart-on-last-free-spin", SuperBonus, 0},
    ForcedCart{"cart-in-award-in-super-bonus", SuperBonus, 0},
    ForcedCart{"die-respins", WinSpins, 3},
    ForcedCart{"die-multiplier", Multiplier, 3},
    ForcedCart{"die-wilds", Wilds, 4},
    ForcedCart{"two-dice", Multiplier, 9},
    ForcedCart{"cart-during-respins", WinSpins, 2},
    ForcedCart{"cart-in-award", Small, 5},
    ForcedCart{"cart-below-in-award", Small, 5},
    ForcedCart{"two-dice-carts", WinSpins, 3},
    ForcedCart{"three-dice-carts", WinSpins, 3},
    ForcedCart{"dice-beside-ore", WinSpins, 3},
    ForcedCart{"dice-beside-ore-dynamite", WinSpins, 3},
    ForcedCart{"dice-beside-ore-blast", WinSpins, 3},
};
// The carts that some of them put over other reels too.
struct CartAlongside {
    std::string_view scenario;
    int reel;
    int award;
    int value;
};
constexpr std::array kAlongside{
    CartAlongside{"cart-during-respins", 4, Ore, 5},     CartAlongside{"cart-in-award", 4, Ore, 5},
    CartAlongside{"two-dice-carts", 4, Wilds, 4},        CartAlongside{"three-dice-carts", 4, Wilds, 4},
    CartAlongside{"three-dice-carts", 0, Multiplier, 3}, CartAlongside{"cart-below-in-award", 0, Ore, 5},
    CartAlongside{"dice-beside-ore", 4, Ore, 5},         CartAlongside{"dice-beside-ore-dynamite", 4, Ore, 5},
    CartAlongside{"dice-beside-ore-blast", 4, Ore, 5},   CartAlongside{"dice-beside-ore-blast", 0, Small, 5},
};
// The step of "cart-in-award" whose award spin blows up a cart of its own.
constexpr std::string_view kAwardThatBlasts = "award-blasts-cart";
constexpr int kForcedReel = 2;
constexpr double kBigWinRate = 50;  // the least win, in total bets, that the big-win show celebrates

class MightyDiggerDealer : public SlotDealer {
public:
    explicit MightyDiggerDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // The client draws the train from the moment it sits down.
    bool Owes(Player& player) override {
        const Mine& mine = player.State<Mine>();
        return SlotDealer::Owes(player) || mine.respins || !mine.owed.empty();
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        Mine& mine = player.State<Mine>();
        FillTrain(mine);
        if (!reply.gameInfo) {
            reply.gameInfo = GameInfo{};
        }
        reply.gameInfo->RightWild_X = mine.carts;
        reply.gameInfo->WildMultiplier = mine.values;
        // A feature taken up again starts from what it has won.
        if (mine.respins || !mine.owed.empty()) {
            reply.gameInfo->Bonus = mine.won;
        }
    }

private:
    void FillTrain(Mine& mine) {
        while (std::ssize(mine.carts) < kTrainLength) {
            AddCart(mine);
        }
    }

    void AddCart(Mine& mine) {
        std::vector<int> weights;
        for (const CartOdds& odds : kCarts) {
            weights.push_back(odds.weight);
        }
        const CartOdds& cart = kCarts.at(chance().Weighted(weights));
        mine.carts.push_back(cart.award);
        mine.values.push_back(chance().Pick(cart.values));
    }

    void Judge(Player& player, Spin& spin) override {
        Mine& stored = player.State<Mine>();
        FillTrain(stored);
        Judged judged{.after = stored};
        Mine& mine = judged.after;
        const bool awardSpin = !stored.owed.empty();
        const bool standingSpin = !stored.standing.empty() && spin.free;
        const bool running = !mine.awarded.empty() || mine.respins || standingSpin;
        mine.standing.clear();
        const bool bonusRespin = spin.respin && !awardSpin;
        // The train moves on with each spin, but stands while a feature pays out its carts.
        if (!running) {
            mine.carts.erase(mine.carts.begin());
            mine.values.erase(mine.values.begin());
            AddCart(mine);
        }
        for (const ForcedCart& forced : kForced) {
            if (spin.scenario == forced.scenario) {
                mine.carts[kForcedReel + 1] = forced.award;
                mine.values[kForcedReel + 1] = forced.value;
            }
        }
        for (const CartAlongside& cart : kAlongside) {
            if (spin.scenario == cart.scenario) {
                mine.carts[cart.reel + 1] = cart.award;
                mine.values[cart.reel + 1] = cart.value;
            }
        }
        if (spin.scenario == "sweep" || spin.scenario == "sweep-dice") {
            for (int at = 1; at <= kReels; ++at) {
                mine.carts[at] = chance().OneIn(2) ? Ore : Gold;
                mine.values[at] = 2;
            }
        }
        if (spin.scenario == "sweep-dice") {
            mine.carts[kForcedReel + 1] = WinSpins;
            mine.values[kForcedReel + 1] = 2;
        }
        if (awardSpin) {
            HoldAwardedReels(stored, stored.awarded, spin.board, spin.scenario == kAwardThatBlasts);
        } else if (standingSpin) {
            HoldAwardedReels(stored, stored.standing, spin.board, true);
        }
        if (bonusRespin) {
            for (const int cell : mine.wilds) {
                spin.board[cell] = WILD;
            }
            // No super bonus opens in the middle of the respins.
            for (const int reel : DynamiteReels(spin.board)) {
                if (mine.carts[reel + 1] == SuperBonus) {
                    std::ranges::replace(spin.board.begin() + reel * kRows, spin.board.begin() + (reel + 1) * kRows,
                                         Dynamite, Lamp);
                }
            }
        }

        for (const int reel : DynamiteReels(spin.board)) {
            if (std::ranges::count(mine.awarded, reel) == 0 &&
                (!standingSpin || std::ranges::count(stored.standing, reel) == 0)) {
                judged.hit.push_back(reel);
            }
        }
        const bool sweep = !judged.hit.empty() && std::ssize(mine.awarded) + std::ssize(judged.hit) == kReels;
        // Carts blown up pay in the spin after, which holds their reels; in the respins, and when they are the last
        // of the five, they pay at once.
        std::vector<int> before = mine.awarded;
        if (awardSpin) {
            judged.paid = stored.owed;
            std::erase_if(before, [&](int reel) { return std::ranges::count(stored.owed, reel) > 0; });
        } else if (bonusRespin || sweep) {
            judged.paid = judged.hit;
        }
        Stake lines = spin.stake;
        lines.multiplier *= bonusRespin ? mine.multiplier : 1;
        spin.outcome = MightyDigger_WinCalculate().Evaluate(spin.board, lines);
        const double jackpot =
            RoundHalfEven(kJackpotOdds * spin.stake.totalBet *
                              (kJackpotMinFactor + (kJackpotMaxFactor - kJackpotMinFactor) * chance().Unit()),
                          2);
        judged.pay = PayCarts(mine.carts, mine.values, judged.paid, before, spin.stake.totalBet, jackpot);
        spin.outcome.extra = judged.pay.amounts + judged.pay.jackpot;

        bool dice = false;
        int spins = 0;
        for (const int reel : judged.paid) {
            const int award = mine.carts[reel + 1];
            const int value = mine.values[reel + 1];
            dice = dice || IsDice(award);
            if (award == WinSpins) {
                spins += value;
            } else if (award == Multiplier) {
                mine.multiplier = std::max(mine.multiplier, value);
            } else if (award == Wilds) {
                PlantWilds(mine, value, spin.board);
            } else if (award == SuperBonus) {
                spin.freeSpinsWon = kSuperBonusSpins;
                if (spin.freeGame.total == 0) {
                    spin.freeGame.multiplier = kSuperBonusMultiplier;
                    // Its win starts from the cart award's, the spin that blew up the cart included.
                    spin.freeGame.totalWin = awardSpin ? stored.won : 0;
                }
            }
        }
        mine.awarded.insert(mine.awarded.end(), judged.hit.begin(), judged.hit.end());
        mine.owed = bonusRespin || sweep ? std::vector<int>() : judged.hit;
        if (bonusRespin) {
            ++mine.played;
        }
        if (dice && !mine.respins) {
            mine.respins = true;
            mine.granted = spins > 0 ? spins : kSpinsWithoutSpinsCart;
            mine.played = 0;
        } else if (dice) {
            mine.granted += spins;
        }
        judged.shown = mine.respins || !mine.owed.empty();
        if (spin.freeGame.total == 0 || !spin.free) {
            mine.coins += LandedWilds(stored, spin, awardSpin);
        }
        if (spin.freeSpinsWon > 0 && spin.freeGame.total == 0) {
            mine.coins = 0;  // the bowl goes into the super bonus
        }
        mine.board = spin.board;
        mine.won = (running ? stored.won : 0) + spin.Win();

        spin.respinFollows = !mine.owed.empty() || (mine.respins && mine.granted > mine.played);
        spin.feature = !judged.hit.empty() || spin.respin;
        GameInfo& info = spin.info;
        info.RightWild_X = mine.carts;
        info.WildMultiplier = mine.values;
        info.OpenPrizeType = !judged.hit.empty();
        info.PlayerFightMove = std::vector<int>(kReels, 0);
        for (const int reel : mine.awarded) {
            info.PlayerFightMove[static_cast<std::size_t>(reel)] = 1;
        }
        if (judged.shown) {
            info.LeftWild_X = {mine.granted, mine.played, mine.multiplier, 0};
            info.EnemyFightMove = mine.wilds;
        }
        info.JpGamePoint = judged.pay.jackpot;
        info.BankerPlayer = BowlLevel(mine.coins);
        spin.detail = std::move(judged);
    }

    // The reels of the carts blown up stand as they were; the others land no dynamite, as no cart awaits it, unless
    // the award spin is to blow up another cart.
    void HoldAwardedReels(const Mine& stored, const std::vector<int>& held, Board& board, bool blasts) {
        for (int reel = 0; reel < kReels; ++reel) {
            for (int row = 0; row < kRows; ++row) {
                const int cell = reel * kRows + row;
                if (std::ranges::count(held, reel) > 0 && cell < std::ssize(stored.board)) {
                    board[cell] = stored.board[cell];
                } else if (board[cell] == Dynamite && !blasts) {
                    board[cell] = DrawSymbol(reel);
                }
            }
        }
    }

    // The wilds that land with this spin, each of which sends a coin to the bowl: all but those of the reels it holds.
    // The respins spin every reel, so the wilds planted for them land with each respin too.
    static int LandedWilds(const Mine& stored, const Spin& spin, bool awardSpin) {
        int landed = 0;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const bool held = awardSpin && std::ranges::count(stored.awarded, cell / kRows) > 0;
            landed += spin.board[cell] == WILD && !held ? 1 : 0;
        }
        return landed;
    }

    void PlantWilds(Mine& mine, int count, const Board& board) {
        Cells free;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (board[cell] != Dynamite && std::ranges::count(mine.wilds, cell) == 0) {
                free.push_back(cell);
            }
        }
        chance().Shuffle(free);
        free.resize(std::min<std::size_t>(free.size(), static_cast<std::size_t>(std::clamp(count, 0, kMostDice))));
        mine.wilds.insert(mine.wilds.end(), free.begin(), free.end());
        std::ranges::sort(mine.wilds);
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Mine mine = std::any_cast<const Judged&>(spin.detail).after;
        if (spin.freeGame.total > 0) {
            broadcast.FreeGameType = spin.freeGame.total - spin.freeGame.played;  // the super bonus's spins left
        }
        // The award that opens the super bonus leaves its carts standing over their reels for its first spin.
        if (!spin.respinFollows && spin.freeSpinsWon > 0 && spin.freeGame.total == spin.freeSpinsWon && !mine.respins &&
            !std::any_cast<const Judged&>(spin.detail).paid.empty()) {
            mine.standing = mine.awarded;
        }
        // The feature is over when no respin follows: its carts go out and its wilds with them.
        if (!spin.respinFollows) {
            mine.awarded.clear();
            mine.owed.clear();
            mine.won = 0;
            mine.respins = false;
            mine.granted = mine.played = 0;
            mine.multiplier = 1;
            mine.wilds.clear();
        }
        player.State<Mine>() = std::move(mine);
    }

    // "cells;line_key_odds_win,...;award_value_win,...;spins-left_played;granted_multiplier_left;grand": a cart is
    // listed by the spin that pays it, its odds are its number, and the two feature parts are empty outside their
    // features.
    std::string RecordText(const Spin& spin) const override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        const Mine& mine = judged.after;
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        text += ';';
        for (const int reel : judged.paid) {
            const int award = mine.carts[reel + 1];
            const int value = mine.values[reel + 1];
            text += WinText(award, value, IsAmount(award) ? value * spin.stake.totalBet : 0);
        }
        text += ';';
        if (spin.freeGame.total > 0) {
            text += fmt::format("{}_{}", spin.freeGame.total - spin.freeGame.played, spin.freeGame.played);
        }
        text += ';';
        if (mine.respins) {
            text += fmt::format("{}_{}_{}", mine.granted, mine.multiplier, std::max(mine.granted - mine.played, 0));
        }
        text += ';';
        if (judged.pay.jackpot > 0) {
            text += FormatNumber(judged.pay.jackpot);
        }
        return text;
    }
};

const Judged& JudgedOf(const Spin& spin) {
    return std::any_cast<const Judged&>(spin.detail);
}

// The cart over reel 2 blows up, and only that one.
bool HitsForcedCart(const Spin& spin) {
    return JudgedOf(spin).hit == std::vector<int>{kForcedReel};
}

bool Blasts(const Spin& spin, int reel) {
    return std::ranges::count(JudgedOf(spin).hit, reel) > 0;
}

}  // namespace

DealerDescriptor DescribeMightyDiggerDealer() {
    const Cells middle{kForcedReel * kRows + 1};
    const Scenario plain{.fits = IsPlain};
    const Scenario respin{.fits = [](const Spin& spin) { return spin.respin && JudgedOf(spin).hit.empty(); }};
    Scenarios own;
    for (const ForcedCart& forced : kForced) {
        own.push_back({.name = std::string(forced.scenario), .arrange = Put(Dynamite, middle), .fits = HitsForcedCart});
    }
    // The spin owed after a cart is blown up, which pays it.
    const Scenario award{.fits = [](const Spin& spin) { return spin.respin && JudgedOf(spin).hit.empty(); }};
    for (Scenario& scenario : own) {
        if (scenario.name == "cart-during-respins") {
            // Two respins after the award: the first blows up the Ore cart over reel 4.
            scenario.then = {award,
                             {.arrange = Put(Dynamite, {13}),
                              .fits = [](const Spin& spin) { return spin.respin && Blasts(spin, 4); }},
                             respin};
        }
        if (scenario.name == "cart-in-award") {
            // The award spin of the small prize blows up the Ore cart over reel 4, which the spin after it pays.
            scenario.then = {
                {.name = std::string(kAwardThatBlasts),
                 .arrange = Put(Dynamite, {13}),
                 .fits = [](const Spin& spin) { return spin.respin && JudgedOf(spin).hit == std::vector{4}; }},
                award};
        }
        if (scenario.name == "cart-below-in-award") {
            // The award spin of the small prize blows up the Ore cart over reel 0, left of the held reel.
            scenario.then = {
                {.name = std::string(kAwardThatBlasts),
                 .arrange = Put(Dynamite, {1}),
                 .fits = [](const Spin& spin) { return spin.respin && JudgedOf(spin).hit == std::vector{0}; }},
                award};
        }
        // Dice carts blown up together, whose award's title shows a row for each kind.
        if (scenario.name == "two-dice-carts") {
            scenario.arrange = Put(Dynamite, {7, 13});
            scenario.fits = [](const Spin& spin) { return JudgedOf(spin).hit == std::vector{2, 4}; };
        }
        // A respins cart and an Ore cart blown up together: both reels are held through the respins.
        if (scenario.name == "dice-beside-ore" || scenario.name == "dice-beside-ore-dynamite" ||
            scenario.name == "dice-beside-ore-blast") {
            scenario.arrange = Put(Dynamite, {7, 13});
            scenario.fits = [](const Spin& spin) { return JudgedOf(spin).hit == std::vector{2, 4}; };
        }
        // The same, and its second respin lands a dynamite over the ore cart's reel, which it does not blow up again.
        if (scenario.name == "dice-beside-ore-dynamite") {
            scenario.then = {award, respin, {.arrange = Put(Dynamite, {13}), .fits = [](const Spin& spin) {
                                                 const std::vector<int> reels = DynamiteReels(spin.board);
                                                 return spin.respin && JudgedOf(spin).hit.empty() && !reels.empty() &&
                                                        reels.back() == 4;
                                             }}};
        }
        // The same, and its second respin blows up the small prize over reel 0 and lands a dynamite over the ore
        // cart's reel too.
        if (scenario.name == "dice-beside-ore-blast") {
            scenario.then = {award, respin, {.arrange = Put(Dynamite, {1, 13}), .fits = [](const Spin& spin) {
                                                 const std::vector<int> reels = DynamiteReels(spin.board);
                                                 return spin.respin && JudgedOf(spin).hit == std::vector{0} &&
                                                        !reels.empty() && reels.back() == 4;
                                             }}};
        }
        if (scenario.name == "three-dice-carts") {
            scenario.arrange = Put(Dynamite, {1, 7, 13});
            scenario.fits = [](const Spin& spin) { return JudgedOf(spin).hit == std::vector{0, 2, 4}; };
        }
        if (scenario.name == "cart-in-super-bonus") {
            // The second spin of the super bonus blows up a cart of its own: the first holds the reel of the cart that
            // opened it. Its last spin blows up a respins cart, whose respins run in it.
            scenario.then = {award,
                             plain,
                             {.name = "cart-small", .arrange = Put(Dynamite, middle), .fits = HitsForcedCart},
                             award,
                             {.name = "die-respins", .arrange = Put(Dynamite, middle), .fits = HitsForcedCart}};
        }
        if (scenario.name == "super-bonus-again") {
            // The second spin of the super bonus blows up another super bonus cart, which gives it more spins.
            scenario.then = {
                award, plain, {.name = "super-bonus", .arrange = Put(Dynamite, middle), .fits = HitsForcedCart}};
        }
        if (scenario.name == "cart-in-award-in-super-bonus") {
            // The second spin of the super bonus blows up the small prize, whose award spin blows up the Ore cart over
            // reel 4, which the spin after it pays.
            scenario.then = {
                award,
                plain,
                {.name = "cart-in-award", .arrange = Put(Dynamite, middle), .fits = HitsForcedCart},
                {.name = std::string(kAwardThatBlasts),
                 .arrange = Put(Dynamite, {13}),
                 .fits = [](const Spin& spin) { return spin.respin && JudgedOf(spin).hit == std::vector{4}; }},
                award,
                plain};
        }
        if (scenario.name == "cart-on-last-free-spin") {
            // The last of the three spins of the super bonus blows up a cart, which the spin after it pays.
            scenario.then = {
                award, plain, plain, {.name = "cart-small", .arrange = Put(Dynamite, middle), .fits = HitsForcedCart}};
        }
    }
    // The super bonus won by a round that pays a big win on its lines.
    own.push_back({.name = "super-bonus-big-win",
                   .arrange = Put(Dynamite, middle),
                   .fits = [](const Spin& spin) { return HitsForcedCart(spin) && spin.Rate() >= kBigWinRate; },
                   .rich = true});
    own.push_back({.name = "sweep", .arrange = Put(Dynamite, {1, 4, 7, 10, 13}), .fits = [](const Spin& spin) {
                       return JudgedOf(spin).hit.size() == kReels;
                   }});
    // All five carts at once, one of them a dice cart whose respins follow.
    own.push_back({.name = "sweep-dice", .arrange = Put(Dynamite, {1, 4, 7, 10, 13}), .fits = [](const Spin& spin) {
                       return JudgedOf(spin).hit.size() == kReels;
                   }});
    // Two dynamites on the middle reel, which blow up its cart together.
    own.push_back({.name = "two-dynamites", .arrange = Put(Dynamite, {6, 8}), .fits = [](const Spin& spin) {
                       return JudgedOf(spin).hit.size() == 1 && DynamiteMarks(spin.board)[2] == 2;
                   }});
    own.push_back({.name = "bowl-level", .arrange = Put(WILD, {0, 5, 6, 11, 12, 2}), .fits = [](const Spin& spin) {
                       return JudgedOf(spin).hit.empty() && spin.freeSpinsWon == 0;
                   }});
    own.push_back({.name = "anticipation", .arrange = Put(Dynamite, {1, 4, 7}), .fits = [](const Spin& spin) {
                       return JudgedOf(spin).hit.size() == 3;
                   }});
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    room.ExtData2 = {kJackpotOdds, 0, 0, 0, kJackpotMaxFactor, 0, 0, 0, kJackpotMinFactor};
    return DescribeSlot<MightyDiggerDealer>({GameKind::MightyDigger}, room, StockScenarios() + own);
}

}  // namespace gh::server

/*
 * Turns the server's rounds of one slot game into the shared round state and draws its help pages,
 * then bundles both with the scene and the sounds into a descriptor. DecodeRound is the entry for
 * a round: it copies the record into Round() and leaves the free-game fields to DecodeFreeGame.
 * The help side reads no round; its pay table follows the room's MagnificationForm and its example
 * boards are constants.
 */
#include "core/ui/Look.h"
#include "games/slots/LeYunDaHao3/Manager.h"
#include "games/slots/LeYunDaHao3/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/CellView.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace le_yun {
namespace {

// FreeGameAction: 1 a free game, 2 one with the extra bet, 3 and 4 the bought games of six and eight spins.
enum FreeAction { kExtraBetFree = 2, kSixSpinFree = 3, kEightSpinFree = 4 };

void DecodeFreeGame(const GameInfo& info) {
    GameInfoGlobal& store = Round();
    // A round outside a free game clears what the last free game left in Round(), which outlives a
    // single round.
    if (info.FreeGameAction < 1) {
        store.SubGameInfo = 0;
        store.IndepGameMode = 0;
        store.FreeGameAction = false;
        store.IgnoreBetCheck = false;
        store.FreeGameRound = 0;
        store.FreeGameMultiplier = 0;
        store.FreeGameRoundAdd = 0;
        store.FreeGameRoundTotal = 0;
        return;
    }
    store.FreeGameAction = true;
    store.FreeGameRound = info.FreeGameRound;
    store.FreeGameMultiplier = info.FreeGameMultiplier;
    store.FreeGameRoundTotal = info.FreeGameTotalRound;
    store.FreeGameRoundAdd = info.LeftRollActor;
    // True while rounds remain: round 2 of 6 sets it, round 6 of 6 clears it.
    store.IgnoreBetCheck = info.FreeGameTotalRound != info.FreeGameRound;
    // Actions 2, 3 and 4 each write one of the two mode fields and leave the other as it was.
    // Action 1 takes the default and zeroes both.
    switch (info.FreeGameAction) {
        case kExtraBetFree: store.SubGameInfo = 1; break;
        case kSixSpinFree: store.IndepGameMode = 1; break;
        case kEightSpinFree: store.IndepGameMode = 2; break;
        default:
            store.SubGameInfo = 0;
            store.IndepGameMode = 0;
            break;
    }
}

void DecodeRound(const GameData& round) {
    decode::Credit(round);  // first: a round without its record still brings the credit
    const GameInfo& info = *round.gameInfo;
    decode::LogFreeGame(round);
    Round().JPGameGrandShow = info.JpGrand;
    DecodeFreeGame(info);
    Round().PlayerFightMove = info.PlayerFightMove;
    Round().EnemyFightMove = info.EnemyFightMove;
    Round().LeftWild_X = info.LeftWild_X;
    Round().JpGamePoint = info.JpGamePoint;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

// Reads the pays for the room's current form at the moment it is called. A symbol and reel count
// without an entry is set to 0, so every pair from Ace to LuckyBag and 3 to 5 reels gets a value.
PayTable HelpPays() {
    const Pays pays = PaysInUse(Room().MagnificationForm);
    PayTable table;
    for (int symbol = Ace; symbol <= LuckyBag; ++symbol) {
        for (int reels = 3; reels <= 5; ++reels) {
            const auto found = pays.find(WaysKey(symbol, reels));
            table.Set(symbol, reels, found == pays.end() ? 0 : found->second);
        }
    }
    return table;
}

// A free-game board of the example, top row first; 0 leaves the cell to a plain symbol.
using ExampleBoard = std::array<std::array<int, 5>, 4>;
constexpr ExampleBoard kSixSpinBoard{{{0, 0, 0, 0, 0},
                                      {Red_Scatter18, Ace, Green_Scatter, Lion, Red_Scatter8},
                                      {King, Red_Scatter38, Jade, Red_Scatter88, Queen},
                                      {Red_Scatter8, Ingot, Red_Scatter68, Firecrackers, SpinAgain}}};
// The three lower rows repeat the six-spin board, so the two cards differ in the top row alone.
constexpr ExampleBoard kEightSpinBoard{{{Red_Scatter888, Gold_Scatter, Red_Scatter38, Ace, EightTrigramsMirror18},
                                        {Red_Scatter18, Ace, Green_Scatter, Lion, Red_Scatter8},
                                        {King, Red_Scatter38, Jade, Red_Scatter88, Queen},
                                        {Red_Scatter8, Ingot, Red_Scatter68, Firecrackers, SpinAgain}}};
// Indexed by (reel + row) % 5, so it needs five entries; row 0 shows them in this order.
constexpr int kPlainCycle[] = {Queen, LuckyBag, Jade, King, Lion};

// One of the two free games side by side: the board, its top row locked or open, and what the player gets.
void AddFreeGameCard(Node& page, const ExampleBoard& board, bool locked, const Phrase& caption, Vec2 at, Vec2 size) {
    Image& card = look::AddCard(page, "FreeGameExample", at, size);
    constexpr float kCaption = 64;
    const int rows = static_cast<int>(board.size());
    // The cell is the largest square that fits both ways: a 540 by 430 card allows 500 / 5 = 100
    // across but 336 / 4 = 84 down, so 84 is used.
    const float side = std::min((size.x - 40) / 5, (size.y - kCaption - 30) / rows);
    // Centre of the top left cell. Two cells left of the middle centres five reels, and the top
    // row's upper edge lies 14 below the card's.
    const Vec2 origin{-2 * side, (size.y - side) / 2 - 14};
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < 5; ++reel) {
            const int symbol = board[row][reel] != 0 ? board[row][reel] : kPlainCycle[(reel + row) % 5];
            const Vec2 place = origin + Vec2(reel * side, -row * side);
            AddImage(card, "Symbol", SymbolSprite(symbol), place, {side * 0.94f, side * 0.94f}).preserveAspect = true;
        }
    }
    if (locked) {
        // At x 0 the plate is centred on the middle reel, so five cells of width cover exactly the
        // top row.
        Image& lock = AddImage(card, "TopRowLock", "TopLock", {0, origin.y}, {5 * side, side});
        AddImage(lock, "Padlock", "RowLock", {}, {side * 0.8f, side * 0.8f}).preserveAspect = true;
    }
    look::AddLabel(card, "Caption", caption, {0, (kCaption - size.y) / 2 + 8}, {size.x - 30, kCaption},
                   look::kGoldValue.Sized(26));
}

HelpPage ExtraBetPage() {
    return {Tr("ly.extra"), [](Node& page) {
                constexpr float kNote = 100;
                const bool wide = page.size.x > page.size.y;
                const Vec2 room = page.size - Vec2(0, kNote);
                // Cards stand side by side on a wide page and stacked otherwise, a square page
                // included. With step they keep a gap of 10: 1000 wide gives cards of 490 with
                // centres 250 either side of the middle.
                const Vec2 size = wide ? Vec2(room.x / 2 - 10, room.y) : Vec2(room.x, room.y / 2 - 10);
                const Vec2 step = wide ? Vec2(size.x / 2 + 5, 0) : Vec2(0, size.y / 2 + 5);
                // Raised by half the note's height, which keeps the bottom strip free for the
                // note.
                const Vec2 middle{0, kNote / 2};
                AddFreeGameCard(page, kSixSpinBoard, true, Tr("ly.help_six"), middle - step, size);
                AddFreeGameCard(page, kEightSpinBoard, false, Tr("ly.help_eight"), middle + step, size);
                look::AddLabel(page, "HelpNote", Tr("ly.extra_text"), {0, (kNote - page.size.y) / 2},
                               {page.size.x - 20, kNote});
            }};
}

// Four pages: the pays, a ways win, the symbols of the free game, and the extra bet and the bought games.
std::vector<HelpPage> Help() {
    // HelpPays is handed over as a function, not as a finished table.
    return {PayTablePage(HelpPays, Tr("ly.pays")), WaysPage(kGrid),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ly.wild")},
                          {{Red_Scatter8, Red_Scatter88, EightTrigramsMirror38}, Tr("ly.coins"), Tr("ly.coins_text")},
                          {{Green_Scatter, Gold_Scatter}, Tr("ly.collect"), Tr("ly.collect_text")},
                          {{SpinAgain, EightTrigramsMirror888}, Tr("ly.more"), Tr("ly.more_text")}}),
            ExtraBetPage()};
}

}  // namespace
}  // namespace le_yun

// Stands in gh, outside le_yun, so the using directive is what brings DecodeRound and Help into
// reach.
GameDescriptor DescribeLeYunDaHao3() {
    using namespace le_yun;
    return {.kinds = {GameKind::LeYunDaHao3},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LeYunDaHao3_Song, LeYunDaHao3_Sound>(),
            .help = Help()};
}

}  // namespace gh

/*
 * Carries a cascade game from its first board through the bet to the rolling reels. The server's
 * cells arrive in SlotInfo; Evaluate decodes them into steps and works out every win before
 * anything is shown, and ReelRoll then sends the reels to the first of those steps, so it needs
 * Evaluate to have run. Free and bought games are told apart by freeGame.bonusTime and
 * IndepGameLevel, which the buy button, the board's multiplier and the shown win all depend on.
 */
#include "games/slots/TopReelCascade/Manager.h"

#include "core/SysManager.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/SlotStates.h"

namespace gh::top_reel_cascade {
namespace {

// For the first look at the reels, and for play without a server.
Board RandomCells() {
    constexpr int kBoosterOneIn = 20;
    Board ids(kCellCount);
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        const Cells& cells = CellsOfReel(reel);
        const bool middle = reel > 1 && reel < kColumns;
        // The loop has no step of its own: the inner loop moves row on by the length of each
        // symbol placed.
        for (int row = 0; row < std::ssize(cells);) {
            const int symbol = Random::Source().OneIn(kBoosterOneIn) ? kBooster : Random::Range(1, kPlainSymbols + 1);
            const Box box = Random::Source().Pick(std::array{Box::Gold, Box::Silver, Box::None, Box::None, Box::None});
            // Tall symbols occur only on the reels strictly between the first and last columns,
            // and are cut to the rows that are left, so none runs off the reel.
            const int length = middle ? Random::Range(1, std::min(kRows - row, kLongest) + 1) : 1;
            for (int part = 0; part < length; ++part) {
                // The top cell carries the symbol and the cells under it refer upwards. A symbol
                // of one cell loses its box here.
                ids[cells[row++]] = part > 0 ? kSameAsAbove : CellId(symbol, length > 1 ? box : Box::None);
            }
        }
    }
    return ids;
}

}  // namespace

// Fills each reel with at most one scatter and one booster. The top reel, and the columns too if
// the edition says so, draw from ten; otherwise a column gets a booster on one draw in eight and
// no scatter.
Board DrawnFirstBoard(const Edition& edition) {
    constexpr int kTopDraws = 10;
    constexpr int kBoosterBelow = 2;
    constexpr int kScatterDraw = kTopDraws - 1;
    constexpr int kColumnDraws = 8;
    constexpr int kGoldBelow = 10;
    constexpr int kSilverBelow = 20;
    Board ids(kCellCount);
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        const Cells& cells = CellsOfReel(reel);
        const bool middle = reel > 1 && reel < kColumns;
        const bool likeTheTopReel = reel == kTopReel || edition.columnsDrawLikeTheTopReel;
        bool hasScatter = false, hasBooster = false;
        for (int row = std::ssize(cells) - 1; row >= 0;) {
            int symbol = Random::Range(1, kPlainSymbols + 1);
            if (likeTheTopReel) {
                const int draw = Random::Range(0, kTopDraws);
                // Of the draws 0 to 9, 9 is a scatter and 0 and 1 are boosters. The flag is
                // touched only when its draw comes up, and a repeat falls through to the plain
                // symbol already drawn.
                if (draw == kScatterDraw && !std::exchange(hasScatter, true)) {
                    // A scatter takes a single cell and skips the length and frame draws below.
                    ids[cells[row--]] = kScatter;
                    continue;
                }
                if (draw < kBoosterBelow && !std::exchange(hasBooster, true)) {
                    symbol = kBooster;
                }
            } else if (Random::Range(1, kColumnDraws + 1) == 1 && !std::exchange(hasBooster, true)) {
                symbol = kBooster;
            }
            // From row upwards there are row + 1 cells left, so a symbol started at row 1 is at
            // most two cells tall.
            const int length = middle ? Random::Range(1, std::min(row + 1, kLongest) + 1) : 1;
            const bool framed = middle && (symbol <= kPlainSymbols || edition.columnsDrawLikeTheTopReel);
            // 0 to 9 gives gold and 10 to 19 silver. The 100 for a symbol that may not be framed
            // lies beyond both limits and gives none.
            const int frame = framed ? Random::Range(0, 100) : 100;
            const Box box = frame < kGoldBelow ? Box::Gold : frame < kSilverBelow ? Box::Silver : Box::None;
            // Filled from the bottom, so the id comes last: a length of 3 from row 4 marks rows 4
            // and 3 as the same as above and puts the symbol in row 2.
            for (int part = length; part >= 1; --part) {
                ids[cells[row--]] = part > 1 ? kSameAsAbove : CellId(symbol, box);
            }
        }
    }
    return ids;
}

// The edition is kept by reference and must outlive the game.
CascadeGame::CascadeGame(const Edition& game) : edition(game) {
    tick = Tick::FixedStep;
    times.settle = 步驟時間單位[2];
}

// --- Set-up ---

void CascadeGame::OnCreate() {
    SlotGame::OnCreate();
    // With this flag the game runs on fixed settings and a set credit, and ResultBoard draws its
    // boards at random.
    if (TsetStaticVar) {
        Room().TestProJectSetting("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20", 0, 1, 40);
        Room().ConversionRaito = UserInterfaceInfo().Rate = 100;
        MainUser().SetCurCredit(20000);
        MainUser().LineCount = 10;
    }
}

void CascadeGame::OnStart() {
    SlotGame::OnStart();
    if (const std::vector<double> levels = BuyLevels(); !levels.empty()) {
        buyPanel->OfferLevels(levels);
    }
    if (edition.buyButtonShowsFreeSpins) {
        // True in a free game and also from the confirmed purchase on, before the bought free
        // spins have begun.
        const auto running = [this] { return freeGame.bonusTime || IndepGameLevel > 0; };
        buyPanel->face = [running]() -> std::optional<std::string> {
            return running() ? std::optional<std::string>("FreeSpinsActice") : std::nullopt;
        };
        // Three outcomes: no caption of its own outside these games, the number of spins in a free
        // game, and an empty text for a bought game whose free spins are not yet running.
        buyPanel->caption = [this, running]() -> std::optional<std::string> {
            if (!running()) {
                return std::nullopt;
            }
            return freeGame.bonusTime ? std::to_string(freeGame.spins) : "";
        };
        buyPanel->litWhileLocked = running;
        freeGamePanel->boxUp = [](const FreeGameTracker&) { return false; };  // the button counts the spins
    }
    opening->onPlayed.Subscribe(*this, [this] { CheckBGM(); });
    Sys().OnAspectRatioChange.Subscribe(*this, &CascadeGame::HVSwitch);
    CheckBGM();
    Vibrate();
}

// Turned, the floating button is placed from the middle of the bottom edge; lying, from the middle of the screen.
// With Edition::turnPutsOutSpentGlow the glow of a bought game that is over goes at once; with
// Edition::boughtGameEndsWithItsClosing, one whose closing show has begun too.
void CascadeGame::HVSwitch(Orientation orientation) {
    if (edition.turnPutsOutSpentGlow && (IndepGameLevel == 0 || closingBought_)) {
        // The fade is stopped before the alpha is set, as a running tween would write over it.
        Tweens::Kill(*Panel_Effect);
        Panel_Effect->alpha = 0;
    }
    if (orientation == Orientation::Vertical) {
        能量條.ChangeAnchorPostion({0.5f, 0}, {-310, 168});
    } else {
        能量條.ChangeAnchorPostion({0.5f, 0.5f}, {620, -320});
    }
}

// The shared jackpots never sparkle over these games.
void CascadeGame::OnLateFrame() {
    Sys().JPEffect->SetActive(false);
}

void CascadeGame::ShowFirstBoard() {
    const std::vector<Pieces> stored = DecodeSteps(SymbolsOf(Round().SlotInfo), edition.runs);
    const Board first = edition.firstBoard != nullptr ? edition.firstBoard() : RandomCells();
    // A free game that is resumed opens on the last step of the stored cascade, unless the edition
    // wants its first board there too. The check for an empty store guards the back() below.
    const bool resumed = CheckFreeGame() && !stored.empty() && !edition.firstBoardOnResume;
    window->Show(resumed ? stored.back() : DecodeSteps(first).front());
}

std::optional<PlayProbe::Tap> CascadeGame::NextFeatureTap() const {
    // An open information panel comes first: the probe has to close it before the game's own taps.
    if (information->canvasObj->ActiveSelf()) {
        return Tap{.node = information->btn_enter->GetNode()};
    }
    return SlotGame::NextFeatureTap();
}

void CascadeGame::TouchReels() {
    if (Flags().準備完成 && !_S->Is<Slot_State_Reset>()) {
        點擊命令();
    }
}

// --- The bet ---

bool CascadeGame::HoldsSpins() const {
    return !opening->IsOver();
}

void CascadeGame::StartIndepGame() {
    // One above the panel's level, so that 0 can mean that no game was bought: the first level, 0,
    // is stored as 1.
    IndepGameLevel = buyPanel->level + 1;
    StartRoutine(Purchase(buyPanel->Price(), [this] { return PurchaseShow(); }));
}

Routine CascadeGame::PurchaseShow() {
    constexpr float kFireworksTime = 1.2f;
    GameAudio().PlaySound(edition.sounds.buy);
    Fireworks->SetActive(true);
    co_await Seconds(kFireworksTime);
    Fireworks->SetActive(false);
    // Ends the purchase only once the fireworks are gone, so the screen is clear again by then.
    buyPanel->EndPurchase();
}

Routine CascadeGame::WaitServer() {
    if (!Sys().IsRealResult) {
        // Without a server the cells are filled in by a deferred call, under keys from 0 up, which
        // brings SlotInfo to the size that HasResult asks for.
        After(0, [] {
            for (int key = 0; int id : RandomCells()) {
                Round().SlotInfo[key++] = id;
            }
        });
    }
    return PurchaseGame::WaitServer();
}

bool CascadeGame::HasResult() const {
    // One whole board is enough to count as a result; a cascade of several steps has more cells.
    return std::ssize(Round().SlotInfo) >= kCellCount;
}

// --- The roll ---

// The shown win adds up over a free game. A closing celebration that the round went on under ends here.
void CascadeGame::RollStart() {
    // Read before the base class starts the roll and written after it, so that the shown win goes
    // on from the free game's sum, or from 0 outside one.
    const double soFar = freeGame.bonusTime ? freeGame.bonusWin : 0;
    closingCelebration_.Stop();
    CloseCelebrate_Button->SetActive(false);
    SlotGame::RollStart();
    MainUser().SetArtWinCredit(soFar);
    if (purchase > 0 && CheckFreeGame()) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    // In a free game the value stays on the board, and Evaluate takes it as the start of the next
    // cascade.
    if (!freeGame.bonusTime) {
        magnificationController->Set(0);
    }
    BingoTime_Now = 0;
    IsBingoArtSkip = false;
    SkippedInTheRoll = false;
    LocalUpdate();
}

Board CascadeGame::ResultBoard() const {
    return TsetStaticVar ? RandomCells() : SlotGame::ResultBoard();
}

// Works the whole cascade out in advance. In a free game it starts from the value on the board, so
// it must run before this spin's bolts raise that value.
Outcome CascadeGame::Evaluate(const Board& board) {
    WinCalculate cascade(PaysInForce(edition.pays, Room().MagnificationForm), stake.totalBet,
                         freeGame.bonusTime ? magnificationController->Value() : 0, edition.carry);
    for (Pieces& step : DecodeSteps(board, edition.runs)) {
        cascade.Check_GameResult(std::move(step));
    }
    steps = cascade.Steps();
    // A free game ends on the running meter; otherwise the last step's multiplier counts, with 1
    // turned into 0. There must be at least one step for back().
    lastMultiplier = freeGame.bonusTime ? cascade.Meter() : OnBoard(steps.back().Multiplier);
    // Here the value is the sum of all boosters instead: two new ones in one step and one in the
    // next give three times kBoost.
    if (edition.boardKeepsItsValue && !freeGame.bonusTime) {
        lastMultiplier = 0;
        for (const GameResult& step : steps) {
            lastMultiplier += kBoost * static_cast<int>(step.newBoosters.size());
        }
    }
    Outcome whole;
    // The cascade's whole win is handed over as the outcome's extra; no other field is filled
    // here.
    whole.extra = cascade.Total();
    return whole;
}

void CascadeGame::ReelRoll() {
    // The window gets the last step as well as the first, by a pointer into steps, which is valid
    // only while steps is left unchanged.
    window->ReelRoll(steps.front(), edition.paces.at(SpeedLevel()), &steps.back());
}

void CascadeGame::PaintCell(CellView&, int cell) {
    // The window finds the cell by its index, so the view that the kit passes is not needed.
    window->PaintColumnCell(cell);
}

bool CascadeGame::ReelsAtRest() const {
    return window->AtRest();
}

}  // namespace gh::top_reel_cascade

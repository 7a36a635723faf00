#include "games/slots/LuckyMaru3/Manager.h"

#include "engine/Engine.h"
#include "games/slots/LuckyMaru3/Rules.h"
#include "games/slots/LuckyMaru3/Sounds.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::lucky_maru3 {

using namespace top_reel_cascade;
using enum LuckyMaru3_Song;
using enum LuckyMaru3_Sound;

namespace {

// The lantern after a tap has ended the spin: 2 for each cat of the server's count, in a free game or not. The spin
// that wins the free game counts one cat more, for the free game's opening value, which the lantern leaves out.
int LanternAfterTap(int cats) {
    return kBoost * (IsTriggerSpin() ? std::max(cats - 1, 0) : cats);
}

// The cat's gestures belong to the upright layout; turned, the cat stands still.
bool Upright() {
    return UserInterfaceInfo().GameOientation == Orientation::Vertical;
}

// As shares of the columns' clips: they spin at 1.2, and a teased one eases down to land at 0.2.
constexpr float kColumnSpinSpeed = 1.2f;
constexpr float kSpotLightLandingSpeed = 0.2f;

// Out of a thousand: below 50 a cat, while the reel has none.
constexpr int kCatBelow = 50;
constexpr int kPlainFrom = 51;
// Out of a hundred, on the middle columns: a gold frame below 11, a silver one below 20.
constexpr int kGoldFrameBelow = 11;
constexpr int kSilverFrameBelow = 20;

// A tall symbol that starts at this row from the top, on a middle column.
int TestModeLength(int row) {
    return row == 0 ? 1 : Random::Range(1, std::min(row, kLongest - 1) + 2);
}

Box TestModeFrame() {
    const int draw = Random::Range(0, 100);
    return draw < kGoldFrameBelow ? Box::Gold : draw < kSilverFrameBelow ? Box::Silver : Box::None;
}

}  // namespace

Board TestModeBoard(int scatterRate) {
    Board ids(kCellCount);
    const auto drawReel = [&](int reel) {
        const Cells& cells = CellsOfReel(reel);
        const bool middle = reel > 1 && reel < kColumns;
        bool hasCat = false, hasWild = false;
        for (int row = std::ssize(cells) - 1; row >= 0;) {
            const int draw = Random::Range(0, 1000);
            int symbol = kWild, length = 1;
            Box box = Box::None;
            if (draw < kPlainFrom || draw >= scatterRate || hasWild) {
                symbol = draw < kCatBelow && !hasCat ? kBooster : Random::Range(1, kPlainSymbols + 1);
                length = middle ? TestModeLength(row) : 1;
                box = middle ? TestModeFrame() : Box::None;
            }
            hasCat = hasCat || symbol == kBooster;
            hasWild = hasWild || symbol == kWild;
            for (int part = length; part >= 1; --part) {
                ids[cells[row--]] = part > 1 ? kSameAsAbove : CellId(symbol, box);
            }
        }
    };
    for (int reel = 1; reel <= kColumns; ++reel) {
        drawReel(reel);
    }
    drawReel(kTopReel);
    return ids;
}

Board LuckyMaru3_QvGM::ResultBoard() const {
    return TsetStaticVar ? TestModeBoard(ScatterRate) : CascadeGame::ResultBoard();
}

namespace {

// The records window of the line slots, whose first opening during a round lists that round's record until it is
// over; the family gives it the records' reader.
HistoryDescriptor RecordsWindow() {
    HistoryDescriptor window = LineSlotRecords({});
    window.firstOpeningListsRoundInPlay = true;
    return window;
}

}  // namespace

const Edition& MaruEdition() {
    static const Edition edition{
        .pays = Magnification,
        .runs = Runs::AsSent,
        .paces = {{{0.3f}, {0.2f}, {.oneStopSound = true}, {.spins = false}}},
        .scatterHit = {.shrinkAt = 1.3f, .wait = 1.8f, .swings = 4},
        .hitEndsTheDark = true,
        .freeGameTimes =
            {.wipeIn = 5, .wipeOut = 4, .againCount = 3, .againHold = 2, .afterAgain = 1, .beforeCelebration = 1.5f},
        .sounds = {.silence = LMU_bgm_none,
                   .reelStop = LMU_snd_reel_stop,
                   .prepareScatter = LMU_snd_prepare_scatter,
                   .scatterAppear = LMU_snd_scatter_appear,
                   .scatterTrigger = LMU_snd_scatter_trriger,
                   .win = LMU_snd_card_bingo_only,
                   .winEnd = LMU_snd_card_bingoEnd,
                   .winEndWithSwitch = LMU_snd_card_bingo_only_switch,
                   .cardSwitch = LMU_snd_card_switch,
                   .booster = LMU_snd_cat_appear,
                   .bolt = LMU_snd_light_bolt_display,
                   .praise = {LMU_snd_nice, LMU_snd_excellent, LMU_snd_awesome, LMU_snd_lucky},
                   .freeGameStart = LMU_snd_freegame_start,
                   .freeGameAgain = LMU_snd_freegame_start,
                   .freeSpins = LMU_snd_freespins,
                   .freeGameEnd = LMU_snd_freegame_end,
                   .buy = LMU_snd_buy_indepgame},
        .shuffledSymbols = kPlainSymbols,
        .shufflesOneFrameUp = true,
        .onlySilverSwitchSounds = true,
        .spotLightFadeOut = 0.5f,
        .teaseGlowUntilNext = true,
        .dimsUnderTease = false,
        .spotLightLandingPace = kSpotLightLandingSpeed / kColumnSpinSpeed,
        .spotLightSlowing = 0.5f,
        .stopSoundsAtOvershoot = true,
        .fakeAboveDrop = true,
        .fakeFallsOnEveryReel = true,
        .highestRandomFake = kPlainSymbols,
        .spinsUnderClosingCelebration = true,
        .multiplierOutlastsSettlement = true,
        .settlementFollowsRateToTheEnd = true,
        .skippedFreeSpinShowsLastBoosters = true,
        .spinsLikeTheBoard = true,
        .wildsInGold = true,
        .cutPartsDrawTheirSymbol = true,
        .panelsShowTheScattersAward = true,
        .retriggerShowsTheStartPanel = true,
        .boughtGlowFadesEvenly = true,
        .turnPutsOutSpentGlow = true,
        .boughtGameEndsWithItsClosing = true,
        .buyButtonShowsFreeSpins = true,
        .winnersFadeToHalf = true,
        // A tenth larger for each cell more; a cat of one cell at four fifths of a taller one.
        .figureSides = {.byLength = {86, 94.6f, 103.2f, 111.8f}, .boosterByLength = {86, 107.5f, 107.5f, 107.5f}},
        // The score stands 245 below the middle lying down, and upright 510.836 above the bottom edge.
        .scorePlaces = Edition::ScorePlaces{{0, -245}, {0, 510.836f - kPortraitSize.y / 2}},
        .firstBoard = [] { return DrawnFirstBoard(MaruEdition()); },
        // The list draws a round outside the free game a tenth larger; a step has a total line only for a win. A run of
        // five cells or more is drawn cell by cell, but in a step's first five cells as one of four and one alone.
        .records = {.multiplierApart = true,
                    .roundLeadsTitle = true,
                    .longFiguresSmaller = true,
                    .paidThumbnailScale = 1.1f,
                    .boardOnBackdrop = true,
                    .totalsOnlyAWin = true,
                    .runsGrowPastFour = true,
                    .stepsReadStrictly = true,
                    .boughtPicture = "Yuanbao"},
        .historyWindow = RecordsWindow(),
        .booster = Tr("maru.cat"),
        .wild = Tr("maru.gate"),
        .scatter = Tr("maru.coin"),
        .multiplierBoard = Tr("maru.lantern"),
        // Upright the panel's backdrop is drawn taller than the screen, 1820 high on a width of 768.
        .informationBackdrop = "InformationBackdrop",
        // The brand's pictures are drawn at 0.8 lying down and 1.2 upright, the game's own pages at 0.5 and 1.
        .informationLayout = Edition::InformationLayout{{190, 76},
                                                        2,
                                                        4,
                                                        {{.lying = 0.8f,
                                                          .upright = 1.2f,
                                                          .content = 1 / 1.2f,
                                                          .lyingContent = 0.5f / 0.8f,
                                                          .advertsShareContent = false}},
                                                        // Upright the pictures, drawn larger, are not cut off.
                                                        {300, 500}}};
    return edition;
}

void LuckyMaru3_QvGM::OnStart() {
    CascadeGame::OnStart();
    bingoScoreManager->singlePrecision = true;
    magnificationController->longValueScale = 0.8f;
    magnificationController->lyingScoreScale = 1;
    // Upright the value rests on the lantern a third larger than it reaches the win, and grows by a quarter more at
    // the centre.
    magnificationController->uprightScoreScale = 0.75f;
    magnificationController->uprightCentreScale = 1.25f;
    // Upright, the value that flies straight to the win ends 56 below where the one from the centre ends, on a stage
    // drawn at 0.86.
    constexpr float kUprightStage = 0.86f;
    magnificationController->uprightStraightScoreOffset = Vec2(0, -56) / kUprightStage;
    magnificationController->turnEndsFlights = true;
    // Bolts come down 30 above the middle in a winning step, and otherwise above the lantern's value: 63 lying, 32
    // upright.
    magnificationController->centreLanding = {0, 30};
    magnificationController->lyingBoardLanding = {0.49f, 63};
    magnificationController->uprightBoardLanding = {0, 32};
    buyPanel->shortenFrom = 1e8;  // the price is written out in full
    // A long price is drawn smaller: from 0.3 to 0.25, 0.22 and 0.2 for 8, 9 and more characters.
    buyPanel->priceScale = [](std::size_t length) {
        constexpr float kWhole = 0.3f;
        const float scale = length > 9 ? 0.2f : length == 9 ? 0.22f : length == 8 ? 0.25f : kWhole;
        return Vec2(scale / kWhole, scale / kWhole);
    };
    buyPanel->staysThroughPurchase = true;
    // The price is measured against the credit shown on the bet plane.
    buyPanel->coveredByShownCredit = true;
    // Dead through a round, a free or a bought game, the button and its price are drawn whole while the shown credit
    // covers the price and the bet lies in the room's range, and at half otherwise and through a big win's celebration;
    // through free spins the button holds its tint (BuyButtonLit).
    buyPanel->lockedTint = Gray(0.5f);
    buyPanel->lockedTintsPrice = true;
    // The spins left are a count of their own, drawn whole on a dimmed button.
    buyPanel->captionKeepsItsColour = true;
    buyPanel->litWhileLocked = [this] { return BuyButtonLit(); };
    // The dialog's confirm button is drawn at half and dead while the purchase no longer stands.
    buyPanel->confirmLocksWhenShort = true;
    buyPanel->dialogPriceScale = [](std::size_t length) { return length > 9 ? 0.9f : 1.f; };
    // Opening the dialog closes the win show alone: an open bet plane stays up under it, and auto play is left as it
    // is.
    buyPanel->leavesBetPlane = true;
    // A big celebration that closes a free game keeps the button dimmed and dead until it is over.
    buyPanel->offered = [this, offered = buyPanel->offered] {
        return (!offered || offered()) && !(ClosingCelebrationRuns() && mBigWinArtController->IsOpen);
    };
    const auto click = [] { GameAudio().PlaySound(LMU_snd_click_buypanel); };
    buyPanel->onOpen.Subscribe(*this, click);
    buyPanel->onCancel.Subscribe(*this, click);
    window->top->onLanded.Subscribe(*this, [this] { WaveCats(kTopReel); });
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        Reel& turning = reel == kTopReel ? window->top->ReelAt(0) : window->columns->ReelAt(reel - 1);
        turning.onMayStop.Subscribe(*this, [this, reel] { landing_.at(reel) = true; });
    }
    // A panel shows what is left of the server's total; each free spin counts down from the coins' award.
    buyPanel->caption = [this]() -> std::optional<std::string> {
        if (!freeGame.bonusTime) {
            return IndepGameLevel > 0 ? std::optional<std::string>("") : std::nullopt;
        }
        return std::to_string(countsTheAward_ ? FreeGame_NowTatol_Times - Round().FreeGameRound : freeGame.spins);
    };
    StartRoutine(RandomPlay());
}

// Through free spins the button keeps the tint it had as they began: only a big win's celebration dims it, and its
// end tints it afresh by the shown credit of that moment. From the start of the closing show, when no round runs any
// more, the tint follows the shown credit again.
bool LuckyMaru3_QvGM::BuyButtonLit() {
    const bool celebrating = mBigWinArtController->IsOpen;
    const bool celebrationOver = std::exchange(celebrating_, celebrating) && !celebrating;
    if (!freeGame.bonusTime || !IsGameRunning || celebrationOver) {
        buyLit_ = buyPanel->IsAffordable();
    }
    return buyLit_ && !celebrating;
}

void LuckyMaru3_QvGM::點擊命令() {
    // A resumed free game's first spin waits for a tap.
    if (_S->Is<Slot_State_Reset>() && freeGame.bonusTime && SpinsByItself()) {
        return;
    }
    CascadeGame::點擊命令();
}

bool LuckyMaru3_QvGM::CheckBGM() {
    GameAudio().PlaySong(CheckFreeGame() ? LMU_bgm_freegame : LMU_bgm_normal);
    return !CheckFreeGame();
}

void LuckyMaru3_QvGM::RollStart() {
    countsTheAward_ = freeGame.bonusTime;
    landing_.fill(false);
    CascadeGame::RollStart();
    IsGameRunning = true;
}

Routine LuckyMaru3_QvGM::BeforeSpin() {
    if (FreeGameEnd()) {
        IsGameRunning = false;
    }
    co_await CascadeGame::BeforeSpin();
}

Routine LuckyMaru3_QvGM::ShowScore() {
    co_await CascadeGame::ShowScore();
    // Outside free and bought games the round ends with its show, the spin that wins a free game too: no round runs
    // through the free game's opening.
    if (!freeGame.bonusTime && IndepGameLevel == 0) {
        IsGameRunning = false;
    }
}

Outcome LuckyMaru3_QvGM::Evaluate(const Board& board) {
    constexpr int kTestMultiplier = 3;
    Outcome whole = CascadeGame::Evaluate(board);
    if (const int spins = steps.back().Scatter_Info.FreeGame_WinSpin;
        TsetStaticVar && spins > 0 && !freeGame.bonusTime) {
        offline::GrantFreeSpins(spins);
        Round().FreeGameMultiplier = kTestMultiplier;
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", spins, kTestMultiplier);
    }
    return whole;
}

// At the fastest speed the reels do not spin, and the cat does not wave.
void LuckyMaru3_QvGM::ReelRoll() {
    // The score follows half a second after the last reel has overshot, and ours rest a settle after that.
    times.settle = 步驟時間單位[2] - (edition.paces.at(SpeedLevel()).spins ? Reel::kSettleTime : 0);
    CascadeGame::ReelRoll();
    if (Upright() && edition.paces.at(SpeedLevel()).spins) {
        mascot->Play("Hand");
    }
}

// A tease holds the score until the teased column has rested, and half a second more.
void LuckyMaru3_QvGM::OnLateFrame() {
    CascadeGame::OnLateFrame();
    if (window->IsSpotLight) {
        times.settle = 步驟時間單位[2];
    }
}

void LuckyMaru3_QvGM::QuickResult() {
    if (ReelsAtRest()) {
        return;
    }
    // The reels that have begun to land, those still landing too, wave their cats again where the last board still
    // holds one.
    std::vector<int> landed;
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        const bool spinning =
            reel == kTopReel ? !window->top->AtRest() : window->columns->ReelAt(reel - 1).IsSpinning();
        if (!spinning || landing_.at(reel)) {
            landed.push_back(reel);
        }
    }
    const Pieces first = steps.front().board;
    // A tap under the tease: a frame later each column sounds its stop once more.
    if (window->IsSpotLight) {
        StartRoutine([]() -> Routine {
            co_await NextFrame();
            for (int column = 0; column < kColumns; ++column) {
                GameAudio().PlaySound(LMU_snd_reel_stop);
            }
        });
    }
    window->JumpTo(steps.back().board);
    for (int reel : landed) {
        for (int cell : window->CellsShowing(reel, kBooster)) {
            if (first.at(cell).symbol == kBooster) {
                window->TileAt(cell).Play("Hand");
            }
        }
    }
    times.settle = 步驟時間單位[2];  // from the last board
    IsBingoArtSkip = true;
    SkippedInTheRoll = true;
    if (LocalTotalWin > 0) {
        bingoScoreManager->ShowAtOnce(LocalTotalWin);
    }
    // Without a count the lantern stays as it is.
    if (const int cats = Round().FreeGameMultiplier; cats > 0) {
        lastMultiplier = LanternAfterTap(cats);
        magnificationController->Set(lastMultiplier, lastMultiplier > 0);
    } else {
        lastMultiplier = magnificationController->Value();
    }
}

// Upright, 168 above the middle of the bottom edge; turned, at the right beside the bet bar's end.
Vec3 LuckyMaru3_QvGM::紅包錨點位置(bool IsVertical) const {
    constexpr float kFromBottom = 168;
    return IsVertical ? Vec3(-310, kFromBottom - kPortraitSize.y / 2, 0) : Vec3(620, -320, 0);
}

void LuckyMaru3_QvGM::OnReelLanded(int column) {
    WaveCats(column + 1);
}

void LuckyMaru3_QvGM::WaveCats(int reel) {
    for (int cell : window->CellsShowing(reel, kBooster)) {
        window->TileAt(cell).Play("Hand");
    }
}

Routine LuckyMaru3_QvGM::PlayBoosters(Cells cats, bool inWin) {
    constexpr float kCatGap = 0.15f;
    constexpr float kAfterCatsWithoutWin = 1;
    // Reel by reel from the left, each column's cats from the top, and the top reel's cat above it after them.
    std::ranges::stable_sort(cats, {},
                             [](int cell) { return std::pair(kGrid.ReelOf(cell), ReelOfCell(cell) == kTopReel); });
    for (int cell : cats) {
        GameAudio().PlaySound(edition.sounds.booster);
        window->TileAt(cell).Play("Jump");
        Shoot_LightBolt(cell, inWin);
        co_await Seconds(kCatGap);
    }
    if (!inWin) {
        co_await Seconds(kAfterCatsWithoutWin);
    }
}

// The cat cheers a winning step as it lights, or, when cats of the step are to count, as they start.
void LuckyMaru3_QvGM::OnStepLit() {
    if (Upright() && steps.at(BingoTime_Now).newBoosters.empty()) {
        mascot->Play("Win");
    }
}

void LuckyMaru3_QvGM::OnBoostersCount() {
    if (Upright()) {
        mascot->Play("Win");
    }
}

void LuckyMaru3_QvGM::OnStartPanelOpened() {
    FreeGame_NowTatol_Times = (freeGame.bonusTime ? FreeGame_NowTatol_Times : 0) + SpinsWon();
    countsTheAward_ = false;
    if (Upright()) {
        mascot->Play("Win");
    }
}

void LuckyMaru3_QvGM::OnFreeGameOpened() {
    GameAudio().PlaySound(LMU_snd_cat_appear);
}

void LuckyMaru3_QvGM::OnFreeGameExtended() {
    GameAudio().PlaySound(LMU_snd_cat_appear);
}

void LuckyMaru3_QvGM::OnFreeGameClosed(bool bought) {
    if (bought && !UserInterfaceInfo().IsBuyIndepGame) {
        mBetController->IndepGameAutoReset();
    }
}

// Between rounds the upright cat now and then waves or jumps; never through a free game.
Routine LuckyMaru3_QvGM::RandomPlay() {
    while (true) {
        co_await Seconds(Random::Between(1, 4));
        co_await Until([this] { return !IsGameRunning && mascot->IsIn("Idle") && Upright(); });
        const std::array gestures{"Hand", "Jump", "Idle"};
        mascot->PlayUnlessCurrent(Random::Source().Pick(gestures));
    }
}

}  // namespace gh::lucky_maru3

#include "games/slots/HoardOfTolan/Manager.h"

#include "base/Numbers.h"
#include "core/SysManager.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "games/slots/HoardOfTolan/Rules.h"
#include "games/slots/HoardOfTolan/Sounds.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"

namespace gh::hoard_of_tolan {

using namespace top_reel_cascade;
using enum HoardOfTolan_Song;
using enum HoardOfTolan_Sound;

Board FirstBoard() {
    return DrawnFirstBoard(TolanEdition());
}

namespace {

// The tablet's value is drawn lying at 1.4 with one digit and at 1 with two, at 3 in the middle and 2 on its way to the
// win; upright at 3, and at 2 on its way to the win. Bolts come down 30 above the middle, and above the tablet's value.
void LayOutMultiplier(MagnificationController& board) {
    constexpr float kLyingRest = 1.4f;
    constexpr float kUprightRest = 3;
    constexpr float kCentre = 3;
    constexpr float kToWin = 2;
    board.longValueScale = 1 / kLyingRest;
    board.centreScale = kCentre / kLyingRest;
    board.lyingScoreScale = board.straightScoreScale = kToWin / kLyingRest;
    board.uprightCentreScale = kCentre / kUprightRest;
    board.uprightScoreScale = kToWin / kUprightRest;
    // Straight to the win, the value ends 37 below where the one from the centre ends; upright 51 below and 5 to the
    // left, on a stage drawn at 0.86.
    constexpr float kUprightStage = 0.86f;
    board.straightScoreOffset = {0, -37};
    board.uprightStraightScoreOffset = Vec2(-5, -51) / kUprightStage;
    board.centreLanding = {0, 30};
    board.lyingBoardLanding = {0, 70};
    board.uprightBoardLanding = {5, 55.7f};
    board.turnEndsFlights = true;
    board.turnLandsBoltsInFlight = true;
    // A landing flashes half as large again as the value does, on the board at the tablet's spot: 85 to the left of
    // the value and 51 above it lying, 5 to the right and 86 above upright. The win flashes twice as large lying.
    constexpr float kValueFlash = 260;
    board.flashes = MagnificationController::Flashes{.value = kValueFlash,
                                                     .landing = kValueFlash * 1.5f,
                                                     .lyingSpot = {-84.79f, 51},
                                                     .uprightSpot = {5, 85.7f},
                                                     .lyingScore = kValueFlash * 2,
                                                     .uprightScore = kValueFlash};
}

// As shares of the columns' clips: they spin at 1.2, and a teased one lands at 0.2.
constexpr float kColumnSpinSpeed = 1.2f;
constexpr float kSpotLightLandingSpeed = 0.2f;

}  // namespace

const Edition& TolanEdition() {
    static const Edition edition{
        .pays = Magnification,
        .runs = kRuns,
        .carry = Carry::LastAndFreeGameValue,
        .paces = {{{0.3f}, {0.2f}, {0.1f}, {0}}},
        .scatterHit = {.shrinkAt = 1.2f, .wait = 1.2f, .swings = 3},
        .scattersGreyUnderHit = true,
        .hitEndsTheDark = true,
        .darkensAllButThePlayers = true,
        .freeGameTimes = {.wipeIn = 6, .wipeOut = 6, .boxIn = 5, .againCount = 1, .againHold = 1.5f},
        .sounds = {.silence = HOT_bgm_none,
                   .reelStop = HOT_snd_reel_stop,
                   .prepareScatter = HOT_snd_prepare_scatter,
                   .scatterAppear = HOT_snd_scatter_appear,
                   .scatterTrigger = HOT_snd_scatter_trriger,
                   .win = HOT_snd_card_bingo_only,
                   .winEnd = HOT_snd_card_bingoEnd,
                   .winEndWithSwitch = HOT_snd_card_bingo_only_switch,
                   .cardSwitch = HOT_snd_card_switch,
                   .booster = HOT_snd_chieftain_appear,
                   .bolt = HOT_snd_light_bolt_display,
                   .praise = {HOT_snd_nice, HOT_snd_excellent, HOT_snd_awesome, HOT_snd_lucky},
                   .freeGameStart = HOT_snd_freegame_start,
                   .freeGameAgain = HOT_snd_freegame_again,
                   .freeSpins = HOT_snd_freeSpins,
                   .freeGameEnd = HOT_snd_freegame_end,
                   .buy = HOT_snd_buy_indepgame},
        .shuffledSymbols = kBooster,
        .flipsInOwnFrame = true,
        .onlySilverSwitchSounds = true,
        .afterDrop = 0.1f,
        .scattersHalfLitUnderTease = true,
        .hurryCountsTheLastBoardsScatters = true,
        .hurryAfterTheTeaseShowsEveryScatter = true,
        .spotLightFadeOut = 0.5f,
        .darkensTheColumnsToCome = true,
        .spotLightLandingPace = kSpotLightLandingSpeed / kColumnSpinSpeed,
        .spotLightSlowing = 0.5f,
        .stopSoundsAtOvershoot = true,
        .fakeAboveDrop = true,
        .fakeFallsWhereNothingDrops = true,
        .wipeEndsOnTurn = true,
        .framesWipe = true,
        .spinsUnderClosingCelebration = true,
        .restsOnSpentBoosters = true,
        .boardKeepsItsValue = true,
        .spinsLikeTheBoard = true,
        .tallPassersThroughTheTease = true,
        .columnsDrawLikeTheTopReel = true,
        .panelsShowTheScattersAward = true,
        .retriggerShowsTheStartPanel = true,
        .boughtGlowFadesEvenly = true,
        .turnPutsOutSpentGlow = true,
        .boughtGameEndsWithItsClosing = true,
        .spentGlowStaysOut = true,
        .buyButtonShowsFreeSpins = true,
        .wildsWinByTheMultiplier = true,
        // A tenth larger for each cell more.
        .figureSides = {.byLength = {86, 94.6f, 103.2f, 111.8f}},
        // The step's score stands 245 below the middle of the screen, upright too.
        .scorePlaces = Edition::ScorePlaces{{0, -245}, {0, -245}},
        .firstBoard = FirstBoard,
        .firstBoardOnResume = true,
        // The step's multiplier stands on the board at half a title's size and after the odds at nine tenths, a tenth
        // smaller each with two figures; the free game's round leads the titles. A line's symbol other than 2 to 5 is
        // drawn at six sevenths of theirs, and the list draws a round outside the free game a tenth larger. Every board
        // stands in the frame of its reels, the free game's or the paid game's. A step whose wins come to nothing has
        // no total line. A run of five cells or more is drawn cell by cell, but in a step's first five cells as one of
        // four and one alone. A step's empty pieces between its "!" are passed over.
        .records = {.multiplierApart = true,
                    .roundLeadsTitle = true,
                    .longFiguresSmaller = true,
                    .longestFiguresSmaller = true,
                    .lineTimesScale = 0.9f,
                    .lineTimesScaleOfTwo = 0.8f,
                    .boardTimesScale = 0.5f,
                    .boardTimesScaleOfTwo = 0.4f,
                    .otherSymbolsScale = 0.6f / 0.7f,
                    .paidThumbnailScale = 1.1f,
                    .boardInReelFrame = true,
                    .totalsOnlyAWin = true,
                    .runsGrowPastFour = true,
                    .stepsReadStrictly = true},
        // The window waits without a tip, and a busy reply frees the search but not the wait. A query out as the
        // window closes keeps the search busy: open again, the window waits out the rest of the query's five seconds
        // before it may search, and draws nothing of its reply. The round in play holds back the first record of every
        // page; the marks at the list's ends go by the ends of the scroll, the one over it only over more than three
        // rows, stay until the list is between them, and show only after a reply that held records (the last that
        // came, drawn or not), or once a page is turned back from a list started after fewer records. A reply is drawn
        // at the page size of its time; closing starts the list again. Rows stand 125 apart, and a record held back
        // leaves 55 of its row under the others. The window's first opening during a round lists that round's record.
        // A win is written as the other amounts are, and a button beside the search puts the period and the page size
        // back to their first choices, the dates going back to today only as the period goes back. The detail writes
        // no serial number or time.
        .historyWindow = {.marksTheEndReached = true,
                          .marksStayTillTheMiddle = true,
                          .goldWins = false,
                          .busyWaitsOutTheClock = true,
                          .waitsSilently = true,
                          .busyThroughClosing = true,
                          .holdsFirstOfEveryPage = true,
                          .heldBackRoom = 55,
                          .closeResetsPage = true,
                          .resetButton = true,
                          .resetDatesWithPeriodOnly = true,
                          .detailNamesNoRecord = true,
                          .rowHeight = 125,
                          .pageSizeAtTheReply = true,
                          .marksAfterAFormerList = true,
                          .formerListIsTheLastReply = true,
                          .topMarkOverRows = 3,
                          .firstOpeningListsRoundInPlay = true},
        .mascotUprightOnly = true,
        .booster = Tr("tolan.chieftain"),
        .wild = Tr("tolan.princess"),
        .scatter = Tr("tolan.carving"),
        .multiplierBoard = Tr("tolan.tablet"),
        // Upright the panel's backdrop is drawn taller than the screen, 1820 high on a width of 768.
        .informationBackdrop = "InformationBackdrop",
        // Its pages are drawn at 0.8 lying down and 1.2 upright, their content at five sixths of a page.
        .informationLayout = Edition::InformationLayout{{210, 84}, 1.5f, 3.5f, {{0.8f, 1.2f, 5.f / 6}}}};
    return edition;
}

void HoardOfTolan_QvGM::OnStart() {
    CascadeGame::OnStart();
    bingoScoreManager->singlePrecision = true;
    bingoScoreManager->countsOnThroughEnd = true;
    LayOutMultiplier(*magnificationController);
    // The buy button never shows a price. From one refresh of the bet panel to the next it wears the face of free spins
    // through a free or a bought game, locked but lit, and counts the spins left in a free game.
    buyPanel->face = [this]() -> std::optional<std::string> {
        return buttonRuns_ ? std::optional<std::string>("FreeSpinsActice") : std::nullopt;
    };
    buyPanel->caption = [this]() -> std::optional<std::string> {
        return buttonSpins_ ? std::to_string(*buttonSpins_) : "";
    };
    buyPanel->litWhileLocked = [this] { return buttonRuns_; };
    // Outside a free or a bought game the button stays live through a paid spin too: while the spin button is ready
    // it opens the dialog, whose levels can't be bought until the spin is over.
    buyPanel->liveThroughRound = [this] { return !buttonRuns_; };
    // A turn of the device refreshes it too. Once a bought game's closing has begun, a turn takes its level's tag away,
    // as it puts out its glow.
    Sys().OnAspectRatioChange.Subscribe(*this, [this] {
        tagGone_ = tagGone_ || ClosesABoughtGame();
        HorizontalBonus();
    });
    // A room that sells fewer than two levels has both buttons buy at its one multiple.
    if (BuyLevels().empty()) {
        const double multiple = Room().IndepGameBetMulti;
        buyPanel->OfferLevels({multiple, multiple});
    }
    // Nor does the dialog: its levels are bought by their buttons alone.
    for (Node* card : buyPanel->dialog.panel->Children()) {
        if (Node* price = card->FindChild("BuyLevelPrice")) {
            price->SetActive(false);
        }
        for (const char* name : {"BuyConfirm", "BuyConfirm2"}) {
            if (Node* button = card->FindChild(name)) {
                levelButtons_.emplace_back(button->Get<Button>());
            }
        }
    }
    // From now on F2 turns every game, and the hall, for the rest of the run.
    Sys().HVTransIsButton = true;
    StartRoutine(Priness_V_AnimPlay());
}

void HoardOfTolan_QvGM::點擊命令() {
    // A resumed free game's first spin waits for a tap.
    const bool freeGameOn = freeGame.bonusTime ? SpinsByItself() : NextSpinIsFree();
    if (_S->Is<Slot_State_Reset>() && freeGameOn) {
        return;
    }
    CascadeGame::點擊命令();
}

bool HoardOfTolan_QvGM::CheckBGM() {
    constexpr double kFanfareTime = 3;
    songStart_.Stop();
    if (!CheckFreeGame()) {
        GameAudio().PlaySong(HOT_bgm_normal);
        return true;
    }
    GameAudio().PlaySong(HOT_bgm_none);
    GameAudio().PlaySound(HOT_bgm_freegame_start);
    songStart_ = After(kFanfareTime, [] { GameAudio().PlaySong(HOT_bgm_freegame); });
    return false;
}

void HoardOfTolan_QvGM::ReelRoll() {
    IsTrigerStop = false;
    times.settle = kAfterOvershoot;
    CascadeGame::ReelRoll();
}

void HoardOfTolan_QvGM::QuickResult() {
    if (!ReelsAtRest() && !std::exchange(IsTrigerStop, true)) {
        window->Hurry();
    }
}

Board HoardOfTolan_QvGM::ResultBoard() const {
    return TsetStaticVar ? FirstBoard() : CascadeGame::ResultBoard();
}

Outcome HoardOfTolan_QvGM::Evaluate(const Board& board) {
    constexpr int kTestMultiplier = 3;
    Outcome whole = CascadeGame::Evaluate(board);
    if (const int spins = steps.back().Scatter_Info.FreeGame_WinSpin; TsetStaticVar && spins > 0) {
        offline::GrantFreeSpins(spins);
        Round().FreeGameMultiplier = kTestMultiplier;
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", spins, kTestMultiplier);
    }
    return whole;
}

Routine HoardOfTolan_QvGM::PlayBoosters(Cells chieftains, bool inWin) {
    constexpr float kLead = 0.1f;
    constexpr float kBoltGap = 0.15f;
    GameAudio().PlaySound(edition.sounds.booster);
    co_await Seconds(kLead);
    // A chieftain that takes no part in the step's win throbs in the dark.
    const Cells& winners = steps.at(BingoTime_Now).winners;
    for (int cell : chieftains) {
        Tile& tile = window->TileAt(cell);
        tile.Play("Throb");
        if (inWin && !std::ranges::binary_search(winners, cell)) {
            tile.Dim(true);
        }
    }
    // They fire column by column, and in a column its rows from the top before the top reel's cell over it.
    std::ranges::stable_sort(chieftains, {},
                             [](int cell) { return std::pair(kGrid.ReelOf(cell), ReelOfCell(cell) == kTopReel); });
    for (int cell : chieftains) {
        Shoot_LightBolt(cell, inWin);
        co_await Seconds(kBoltGap);
    }
}

std::vector<double> HoardOfTolan_QvGM::BuyLevels() const {
    const std::vector<double>& levels = Room().IndepGameBetMultiLevel;
    return levels.size() < 2 ? std::vector<double>() : std::vector{levels[0], levels[1]};
}

// A winning princess dances for a multiplied win, and throws fire for any other.
void HoardOfTolan_QvGM::OnStepLit() {
    const GameResult& step = steps.at(BingoTime_Now);
    for (int head : step.winners) {
        if (step.board[head].symbol != kWild) {
            continue;
        }
        if (step.count_totalWin != step.original_totalWin) {
            window->TileAt(head).Play("Hand");
        } else {
            window->TileAt(head).Sparkle();
        }
    }
}

// A big win's celebration greys the buy button, its words and its tag to half.
void HoardOfTolan_QvGM::OnLateFrame() {
    constexpr float kUnderCelebration = 0.5f;  // and a level that can't be bought
    CascadeGame::OnLateFrame();
    if (window->IsSpotLight) {
        times.settle = 步驟時間單位[2];
    }
    const bool celebrating = CloseCelebrate_Button->GetNode().ActiveSelf();
    const Color tint = celebrating ? Gray(kUnderCelebration) : kWhite;
    Button& button = *buyPanel->button;
    button.dimsWhenLocked = !celebrating && !buttonRuns_;
    for (Node* part : {&button.GetNode(), &button.GetNode().Child("BuyCaption"), &levelTag->GetNode()}) {
        part->color = tint;
    }
    // A level is judged against the shown credit too, which the purchase lowers at once; one that can't be bought is
    // drawn at half.
    std::vector<double> multiples = BuyLevels();
    if (multiples.empty()) {
        multiples.assign(2, Room().IndepGameBetMulti);
    }
    // Through a spin a level that the credit covers is drawn whole, but can't be bought.
    const bool spinRuns = _S->Is<Slot_State_RollRun>() || _S->Is<Slot_State_ScoreAnimation>();
    for (std::size_t index = 0; index < levelButtons_.size(); ++index) {
        Button& level = *levelButtons_[index];
        const double price = MainUser().TotalBet * multiples.at(std::min(index, multiples.size() - 1));
        const bool covered =
            level.interactable && CorrectionPrecision(MainUser().ArtCredit()) >= CorrectionPrecision(price);
        level.interactable = covered && !spinRuns;
        level.dimsWhenLocked = false;
        level.GetNode().color = covered ? kWhite : Gray(kUnderCelebration);
    }
}

void HoardOfTolan_QvGM::LocalUpdate() {
    CascadeGame::LocalUpdate();
    HorizontalBonus();
}

void HoardOfTolan_QvGM::HorizontalBonus() {
    buttonRuns_ = freeGame.bonusTime || IndepGameLevel > 0;
    const int left = countsTheAward_ ? FreeGame_NowTatol_Times - Round().FreeGameRound : freeGame.spins;
    buttonSpins_ = freeGame.bonusTime ? std::optional<int>(left) : std::nullopt;
    const std::vector<double> levels = BuyLevels();
    tagGone_ = tagGone_ && IndepGameLevel > 0;
    const bool tagged = IndepGameLevel > 0 && !levels.empty() && !tagGone_;
    levelTag->SetText(tagged ? "X" + FormatNumber(levels.at(IndepGameLevel - 1)) : "");
}

// Upright, she moves as she comes into sight, and then every three seconds at rest there is an even chance that she
// moves again. Once she has gone with a free game's panel she keeps still, until the device has been laid down.
Routine HoardOfTolan_QvGM::Priness_V_AnimPlay() {
    constexpr float kRest = 3;
    const Node& figure = mascot->GetNode();
    const auto inSight = [&figure] { return Screen::IsPortrait() && figure.ActiveSelf(); };
    while (true) {
        co_await Until([] { return Screen::IsPortrait(); });
        mascot->Play("Hand");
        while (inSight()) {
            co_await Until([&] { return mascot->IsIn("Idle") || !inSight(); });
            const double since = Time::Now();
            co_await Until([&] { return Time::Now() - since >= kRest || !inSight(); });
            if (inSight() && Random::Source().OneIn(2)) {
                mascot->Play("Hand");
            }
        }
        co_await Until([] { return !Screen::IsPortrait(); });
    }
}

// As a free game's panel opens she jumps after 5/12 s, goes with it a third of a second later, and is back after two
// loops of 2.5 s, or one for more spins. Lying, where she is out of sight, the loops start at once.
void HoardOfTolan_QvGM::OnStartPanelOpened() {
    const bool again = freeGame.bonusTime;
    FreeGame_NowTatol_Times = (again ? FreeGame_NowTatol_Times : 0) + SpinsWon();
    countsTheAward_ = false;  // a panel shows what is left of the server's total
    StartRoutine(PrinessAnimPlay_Timer(again ? 1 : 2));
}

// Each free spin counts down from the spins the scatters have awarded, whatever the server's total. The spin that wins
// free games, or buys them, goes as one of them: counted auto play keeps its spins.
void HoardOfTolan_QvGM::RollStart() {
    countsTheAward_ = freeGame.bonusTime;
    const int autoLeft = UserInterfaceInfo().AutoTime;
    CascadeGame::RollStart();
    if (CheckFreeGame() && UserInterfaceInfo().CheckAutoType() == kAutoCounted) {
        UserInterfaceInfo().AutoTime = autoLeft;
        mBetController->SettingAutoStatus();
    }
    // A dialog opened through the last spin closes as the next one starts.
    buyPanel->Cancel();
}

Routine HoardOfTolan_QvGM::PrinessAnimPlay_Timer(int loops) {
    constexpr float kBeforePlay = 5.f / 12;
    constexpr float kGoesAfter = 1.f / 3;
    constexpr float kLoop = 2.5f;
    Node& figure = mascot->GetNode();
    if (Screen::IsPortrait()) {
        co_await Seconds(kBeforePlay);
        mascot->Play("Win");
    }
    co_await Seconds(kGoesAfter);
    figure.SetActive(false);
    co_await Seconds(loops * kLoop - kGoesAfter);
    figure.SetActive(true);
}

}  // namespace gh::hoard_of_tolan

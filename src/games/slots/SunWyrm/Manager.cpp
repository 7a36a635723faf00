#include "games/slots/SunWyrm/Manager.h"

#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/motion/Tween.h"
#include "games/slots/SunWyrm/Sounds.h"
#include "games/slots/level_ways/JackpotDeck.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::sun_wyrm {
namespace {

using enum SunWyrm_Sound;

constexpr float kStopGap = 0.3f;
constexpr float kBatsFly = 1;     // the presentation waits this long for the bats
constexpr float kBatLeg = 0.3f;   // each of a bat's three legs
constexpr float kBatSwing = 200;  // how far it swings out first
constexpr float kBatSize = 72;
constexpr float kScatterShow = 2;
constexpr float kDragonSwing = 0.9f;
constexpr float kBoardHold = 2;         // the extension board, before it starts closing
constexpr float kBoardFade = 0.3f;      // a board, as it closes
constexpr float kWinTextBeforeEnd = 2;  // the last round's win, before the free game's end board
constexpr double kTreesFrom = 50;       // the scene's freeGameWin from which the money trees show
constexpr float kTreeGrowth = 0.6f;
constexpr int kPoolCopies = 8;  // of each of the level's mid symbols
constexpr float kBowlJump = 1.2f;
constexpr int kBowlShakes = 3;       // the device shakes with the bowl's first three jumps
constexpr float kFoundGlow = 2;      // the prize's coins glow before its board comes up
constexpr float kPrizeBoard = 2.5f;  // the prize board, before it starts closing
constexpr float kMarkLights = 0.4f;  // a prize's mark jumps as it lights
constexpr float kSparkSwell = 1.3f;  // the spark of the prize found swells to this, and back, again and again
constexpr float kSparkBeat = 0.35f;
constexpr float kWinTextHold = 0.5f;  // a round's own win, in the free game or without a celebration of its own
constexpr float kStepGuard = 0.01f;   // the score's last step waits this long before it ends the round
// Without the server: the room's bet units, the total bet at the start, and what a spin is played at.
constexpr int kTestRoomLines = 50;
constexpr double kTestTotalBet = 0.88;
constexpr int kTestLineCount = 88;
constexpr int kTestFreeSpins = 6;

LocalJackpotStyle BowlStyle() {
    return {.names = {Tr("sw.super"), Tr("sw.mega"), Tr("sw.grand"), Tr("sw.jackpot")},
            .tones = {look::Tone::Green, look::Tone::Blue, look::Tone::Purple, look::Tone::Red},
            .amounts = {[] { return Round().JPGameMiniShow; }, [] { return Round().JPGameMinorShow; },
                        [] { return Round().JPGameMajorShow; }, [] { return Round().JPGameGrandShow; }},
            .title = Tr("sw.bowl"),
            .coin = "BowlCoin",
            .prize = "BowlPrize",
            .vessel = "MoneyBowl",
            .levelUp = SPU_SymbolLevelUp,
            .topLevel = SPU_SymbolMaxBet,
            .jump = SPU_Bowl_Jumping,
            .release = SPU_BowlReleaseCoin,
            .pick = SPU_SelectionCoin,
            .threeAlike = SPU_JPGame3Same,
            .won = SPU_CongratulationWinJP,
            .close = SPU_BowlClose,
            .opensAloneOnly = true,
            .firstAutoAfterInterval = true,
            .shadeFadeIn = 1,
            .unlockJumps = false,
            .dimsOthersWhenFound = false};
}

}  // namespace

SunWyrm_QvGM::SunWyrm_QvGM() : LevelWaysGame(BowlStyle()) {
    cues = {.reelStart = SPU_ReelStartSpin,
            .win = SPU_NormalWin,
            .scatterWin = SPU_NormalWin,
            .freeGameStart = SPU_FreeGameEnter,
            .retrigger = SPU_FreeGameEnter,
            .settlement = SPU_FreegameLeave};
    tick = Tick::FixedStep;
    times.opening = 2;
    times.afterMessage = kBoardFade;  // the extension and end boards are gone once they have faded out
    times.skipGuard = 0.01f;
    times.endHold = kStepGuard;
    times.guardDropsSkip = false;  // a tap before the guard ends the show once it has passed
    prizesHideInRounds =
        false;  // the panel comes back only once the idle has shown the bowl and the free game's boards
}

void SunWyrm_QvGM::OnStart() {
    if (TsetStaticVar) {
        UseTestRoom();
    }
    // What runs past a spinning reel is any symbol up to the golden ship; the pool only fills the first window.
    reels->spinSymbol = [](int) { return Random::Range(Nine, GoldenShip + 1); };
    reels->dressPasser = [this](int reel, int passer, int symbol) { DressPasser(reel, passer, symbol); };
    spins_.Listen(*this);
    LevelWaysGame::OnStart();
    winShow->frames = false;  // a winning cell plays its symbol's animation alone
    winShow->clearsAmount = false;
    jackpotPick->countDownRounds = true;  // from 10 for half a second, to 0 for the last half
    // The free game's spins and backdrop come once its start board has gone; its win is up with the board.
    const auto afterTheStartBoard = [this](const FreeGameTracker& game) { return game.bonusTime && !startBoardUp_; };
    freeGamePanel->spinsUp = afterTheStartBoard;
    freeGamePanel->sceneryUp = afterTheStartBoard;
    freeGamePanel->sceneryFade = 0;  // the backdrop comes and goes at once
    // Outside a free game the box's win is the base game's: 0 at first, then the last free game's total.
    freeGamePanel->boxUp = [](const FreeGameTracker&) { return true; };
    banner->onClosed.Subscribe(*this, [this] {
        boardClosed_ = true;
        GameAudio().PlaySound(SPU_CoinResult);
    });
    GameAudio().PlaySound(SPU_MainGameIn);
}

void SunWyrm_QvGM::UseTestRoom() {
    offline::UseTestRoom(kTestRoomLines);
    Room().LineMaxLimit = kTopLevel;
    MainUser().TotalBet = kTestTotalBet;
    MainUser().LineCount = 1;
}

Board SunWyrm_QvGM::SetResult() const {
    Board board;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = Random::Range(Nine, Wild + 1);
        board.push_back(symbol == Dragon && kGrid.ReelOf(cell) == 0 ? Carp : symbol);
    }
    return board;
}

void SunWyrm_QvGM::點擊命令() {
    if (_S && _S->Is<Slot_State_Reset>()) {
        SkipSpecialGameBigAward = true;
    }
    if (!spins_.Tap(*this)) LevelWaysGame::點擊命令();
}

Routine SunWyrm_QvGM::WaitServer() {
    spins_.Begin();
    co_await LevelWaysGame::WaitServer();
    spins_.End();
}

bool SunWyrm_QvGM::HasResult() const {
    return spins_.Refused() || LevelWaysGame::HasResult();
}

int SunWyrm_QvGM::PoolSymbol() const {
    return pool_.empty() ? Random::Range(Nine, Golden) : Random::Source().Pick(pool_);
}

// By the level that the round's set-up has chosen.
void SunWyrm_QvGM::FillPool() {
    pool_.clear();
    for (int symbol = Nine; symbol <= Wild; ++symbol) {
        if (symbol < Ingot || symbol == Golden || symbol >= Scatter) {
            pool_.push_back(symbol);
        } else if (symbol == Ingot) {
            for (int mid : MidSymbolsAt(MainUser().LineCount)) {
                pool_.insert(pool_.end(), kPoolCopies, mid);
            }
        }
    }
}

void SunWyrm_QvGM::Resume() {
    if (!CheckFreeGame()) {
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    endHeld_ = FreeGameEnd();
    LocalUpdate();
}

namespace {

constexpr float kBackSize = 1.25f;  // of the cell: it shines out round the symbol

bool IsGolden(int symbol) {
    return symbol >= GoldenIngot && symbol <= SunWyrm;
}

// By symbol from 12 on: the golden ingot, carp, ship and the sun wyrm.
std::string GoldenBackOf(int symbol) {
    constexpr std::array kGoldenBacks{0, 2, 1, 3};
    return fmt::format("GoldenBack{}", kGoldenBacks.at(symbol - GoldenIngot));
}

}  // namespace

void SunWyrm_QvGM::PaintCell(CellView& view, int cell) {
    LevelWaysGame::PaintCell(view, cell);
    const int symbol = view.Symbol();
    const bool golden = IsGolden(symbol);
    Node* back = view.GetNode().FindChild("GoldenBack");
    if (!golden && !back) return;
    if (!back) {
        back = &AddImage(view, "GoldenBack", "GoldenBack0", {}, view.GetNode().size * kBackSize).GetNode();
        back->SetAsFirstSibling();  // behind the symbol and its frame
    }
    back->SetActive(golden);
    if (golden) back->Get<Image>().SetSprite(GoldenBackOf(symbol));
}

// A golden symbol runs past on its golden back too: the picture gives its place to the back and, over it, the symbol
// as the picture had it.
void SunWyrm_QvGM::DressPasser(int reel, int passer, int symbol) {
    Image& picture = reels->ReelAt(reel).PasserAt(passer);
    Node& node = picture.GetNode();
    const bool golden = IsGolden(symbol);
    Node* back = node.FindChild("GoldenBack");
    if (!golden && !back) return;
    if (!back) {
        const Vec2 cell = reels->Cell(reels->CellsOf(reel).front()).GetNode().size;
        back = &AddImage(node, "GoldenBack", "GoldenBack0", {}, cell * kBackSize).GetNode();
        AddImage(node, "GoldenSymbol", "", {}, node.size).preserveAspect = true;
    }
    Node& front = node.Child("GoldenSymbol");
    back->SetActive(golden);
    front.SetActive(golden);
    if (golden) {
        back->Get<Image>().SetSprite(GoldenBackOf(symbol));
        front.size = node.size;
        front.Get<Image>().SetSprite(std::exchange(picture.sprite, Sprite{}));
    }
}

void SunWyrm_QvGM::ShowFirstBoard() {
    FillPool();
    if (std::ssize(Round().SlotInfo) >= kGrid.CellCount()) {
        LevelWaysGame::ShowFirstBoard();
        return;
    }
    Board board;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        board.push_back(PoolSymbol());
    }
    reels->mResult = board;
    reels->Show(board);
}

Outcome SunWyrm_QvGM::Evaluate(const Board& board) {
    scattersLit_ = false;
    Outcome result = AwardCal(board, stake.totalBet, ServerPaysOr(kPays, Room().MagnificationForm, kServerTableFrom));
    result.extra = LocalJackpotPrize();
    if (TsetStaticVar && result.scatters.isWin && !Round().FreeGameAction) {
        offline::GrantFreeSpins(kTestFreeSpins);
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", Round().FreeGameRoundTotal, Round().FreeGameMultiplier);
    }
    return result;
}

// Each reel is told to stop with its sound, 0.3 s after the last; in turbo all at once after 0.3 s, with one sound.
Routine SunWyrm_QvGM::ReelStop() {
    if (UserInterfaceInfo().IsQuick) {
        co_await Seconds(kStopGap);
        GameAudio().PlaySound(SPU_ReelStop);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        co_await Seconds(kStopGap);
        GameAudio().PlaySound(SPU_ReelStop);
        reels->Stop(reel);
    }
}

// A tap stops every reel at once, with one sound.
void SunWyrm_QvGM::QuickResult() {
    LevelWaysGame::QuickResult();
    GameAudio().PlaySound(SPU_ReelStop);
}

void SunWyrm_QvGM::ReelRoll() {
    winShow->HideAmount();
    LevelWaysGame::ReelRoll();
    if (outcome.scatters.isWin && !freeGame.bonusTime) {
        announcement_ = StartRoutine(AnnounceFreeGame());
    }
}

// The dragon swings in while the reels still run, and the device shakes with it three times.
Routine SunWyrm_QvGM::AnnounceFreeGame() {
    GameAudio().PlaySound(SPU_EffectDragon);
    dragon->SetActive(true);
    Tweens::Shake(*dragon, {24, 8}, kDragonSwing * 2);
    Vibrate();
    co_await Seconds(kDragonSwing);
    Vibrate();
    co_await Seconds(kDragonSwing);
    Vibrate();
    GameAudio().PlaySound(SPU_EffectDragon);
    Tweens::PunchScale(*dragon, {0.2f, 0.2f, 0}, kDragonSwing);
    co_await Seconds(kDragonSwing);
    GameAudio().PlaySound(SPU_CoinResult);
    dragon->SetActive(false);
}

// The kit's show, but for a tap while the bats fly: it is kept, and ends the show once the win has been written.
Routine SunWyrm_QvGM::ShowScore() {
    Flags().跳過滾動紀錄 = false;  // a tap that stopped the reels
    if (HasLocalJackpot()) {
        GameAudio().PlaySound(SPU_BooRain);
    }
    if (std::ranges::count(reels->mResult, Wild) > 0) {
        co_await FlyBats();
    }
    const bool tappedUnderBats = Flags().跳過滾動紀錄;
    if (outcome.scatters.isWin) {
        ScatterSounds();
        scattersLit_ = true;
    }
    if (freeGame.bonusTime && freeGameWin >= kTreesFrom) {
        GameAudio().PlaySound(SPU_EffectTree);
        MoneyTreeAnim(true);
    }
    ShowWins();
    Flags().跳過滾動紀錄 = tappedUnderBats;
    co_await ShowFeatures();
    co_await CountUp();
    co_await Celebrate();
    co_await HoldEnd();
}

void SunWyrm_QvGM::FreeRunStart() {
    winShow->HideAmount();
    LevelWaysGame::FreeRunStart();
}

Routine SunWyrm_QvGM::CountUp() {
    CheckWinCredit();
    if (!HasLocalJackpot()) {
        CheckArtWinCredit(true);
    }
    if (const double own = GetWinCredit_OnlySlot() - Round().JpGamePoint; own > 0) {
        winShow->ShowAmount(own);
    }
    if (freeGame.bonusTime) {
        LocalUpdate();
    }
    co_return;
}

void SunWyrm_QvGM::關閉中獎動畫() {
    LevelWaysGame::關閉中獎動畫();
    if (scattersLit_) {
        ScatterSounds();
    }
    MoneyTreeAnim(false);
}

// One for each scatter of a scatter win, as they light up and again each time the win show closes until the next spin
// has its result, at that spin's start too; the wilds in its run are silent.
void SunWyrm_QvGM::ScatterSounds() const {
    for (int cell : outcome.scatters.cells) {
        if (reels->mResult.at(cell) == Scatter) {
            GameAudio().PlaySound(SPU_ScatterAppear);
        }
    }
}

// Shown, each tree grows out of the ground once.
void SunWyrm_QvGM::MoneyTreeAnim(bool state) {
    for (const Ref<Node>& tree : moneyTrees) {
        if (state && !tree->ActiveSelf()) {
            Tweens::ScaleY(*tree, 0.2f, kTreeGrowth).From().SetEase(Ease::OutBack);
        }
        tree->SetActive(state);
    }
}

// A bat from every wild to the nest.
Routine SunWyrm_QvGM::FlyBats() {
    PlayOnce(SPU_BatFlying);
    for (int cell : CellsWith(reels->mResult, Wild)) {
        reels->Cell(cell).Land();
        StartRoutine(FlyBat(reels->Cell(cell).GetNode()));
    }
    co_await Seconds(kBatsFly);
}

// The bat swings out towards the middle and back, turning each time, then flies to the nest, sinking or rising to it
// all the while.
Routine SunWyrm_QvGM::FlyBat(const Node& wild) {
    Node& bat = AddNode(Scenes::Current(), "Bat", wild.WorldPosition().XY());
    SetSorting(bat, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(bat, "Picture", "Bat", {}, {kBatSize, kBatSize}).preserveAspect = true;
    const float home = bat.LocalPosition().x;
    const Vec3 nest = batNest->WorldPosition();
    const float dir = home > 0 ? -1.f : 1.f;
    const auto face = [&bat](float x) { bat.scale = {x, 1, 1}; };
    face(dir);
    Tweens::MoveY(bat, nest.y, 3 * kBatLeg).SetEase(Ease::InSine);
    co_await Tweens::MoveX(bat, home + dir * kBatSwing, kBatLeg).SetEase(Ease::InSine);
    face(-dir);
    co_await Tweens::MoveX(bat, home, kBatLeg).SetEase(Ease::InSine);
    face(dir);
    co_await Tweens::MoveX(bat, nest.x, kBatLeg).SetEase(Ease::InSine);
    PlayOnce(SPU_BatFinish);
    bat.Destroy();
}

Routine SunWyrm_QvGM::ShowFeatures() {
    if (outcome.scatters.isWin) {
        GameAudio().PlaySound(SPU_TriggerFreegame);
        co_await StateSeconds(kScatterShow);
    }
    if (IsLastFreeSpin()) {
        endHeld_ = true;
        co_return;
    }
    co_await LevelWaysGame::ShowFeatures();
}

void SunWyrm_QvGM::OnIdle() {
    SkipSpecialGameBigAward = false;
    endShown_ = false;
    LevelWaysGame::OnIdle();
}

// Only a base round that opens neither the bowl nor a free game celebrates; any other round with a win of its own holds
// its win text for half a second.
Routine SunWyrm_QvGM::Celebrate() {
    AnimRunTime = 0;
    float hold = GetWinCredit_OnlySlot() - Round().JpGamePoint > 0 ? kWinTextHold : 0;
    if (!freeGame.bonusTime && !outcome.scatters.isWin && !HasLocalJackpot()) {
        const int type = GetAwardShowType();
        hold = GetAwardShowTime(type);
        CelebratAnim_Start(type, hold, GetWinCredit_OnlySlot());
    }
    if (hold > 0) {
        co_await HoldCelebration(hold);
    }
}

Routine SunWyrm_QvGM::BeforeSpin() {
    if (endHeld_ && !HasLocalJackpot()) {
        co_await StartRoutine(EndFreeGame());
        // A tap through the end has asked for the next spin: the store now holds that spin, which is yet to be shown.
        if (Flags().WaitServerLock || Flags().IsOpenGame) {
            co_return;
        }
    }
    co_await LevelWaysGame::BeforeSpin();
    if (!freeGame.bonusTime) {
        jackpotPanel->bar->SetActive(true);
    }
}

void SunWyrm_QvGM::StartRound() {
    LevelWaysGame::StartRound();
    if (TsetStaticVar) {
        reels->mResult = SetResult();
        stake.totalBet = kTestTotalBet;
        stake.lines = kTestLineCount;
    }
    jackpotPanel->bar->SetActive(false);
}

Routine SunWyrm_QvGM::PlayLocalJackpot(int tier, double prize) {
    winShow->HideAmount();
    HidePrizeMarks();
    StartRoutine(ShakeWithTheBowl());
    co_await LevelWaysGame::PlayLocalJackpot(tier, prize);
    HidePrizeMarks();
    if (freeGame.bonusTime) {
        freeGame.bonusWin += prize;
        LocalUpdate();
    }
    if (endHeld_) {
        co_await StartRoutine(EndFreeGame());
    }
}

Routine SunWyrm_QvGM::ShakeWithTheBowl() {
    for (int shake = 0; shake < kBowlShakes; ++shake) {
        Vibrate();
        co_await Seconds(kBowlJump);
    }
}

// The prize is in the shown credit as soon as it has turned up three times. Its coins glow for 2 s, then the prize
// board comes up with the prize's coin, name and amount; it sounds as it ends, as every board of the game does.
Routine SunWyrm_QvGM::ShowFound(int prize, double amount) {
    MainUser().AddArtCredit(amount);
    if (const Ref<Node>& mark = prizeMarks.at(prize)) {
        mark->SetActive(true);
        Node& spark = mark->Child("Spark");
        spark.SetActive(true);
        Tweens::Scale(spark, kSparkSwell, kSparkBeat).SetLoops(kForever, LoopType::Yoyo);
    }
    for (std::size_t pick = 0; pick < Picks().size(); ++pick) {
        if (Picks()[pick] == prize) {
            Tweens::PunchScale(jackpotPick->Item(PickedCoins()[pick]).GetNode(), {0.25f, 0.25f, 0}, kFoundGlow, 4);
        }
    }
    co_await Seconds(kFoundGlow);
    GameAudio().PlaySound(SPU_CongratulationWinJP);
    boardClosed_ = false;
    banner->Open(
        {.title = KindName(prize), .headline = ScoreText(amount), .emblem = fmt::format("{}{}", style.prize, prize)});
    co_await Seconds(kPrizeBoard);
    banner->Close();
    co_await EachTick([this] { return boardClosed_; });
}

// Every prize that has turned up twice lights its mark, however many there are; the marks say it, not the note.
void SunWyrm_QvGM::AfterPick(std::vector<int>& /*deck*/, int /*tier*/, const std::vector<int>& picks) {
    for (int prize = 0; prize < std::ssize(prizeMarks); ++prize) {
        Node* mark = prizeMarks[prize].Get();
        if (mark && !mark->ActiveSelf() && TimesPicked(picks, prize) >= 2) {
            mark->SetActive(true);
            Tweens::PunchScale(*mark, {0.3f, 0.3f, 0}, kMarkLights);
        }
    }
    jackpotPick->note->SetText("");
}

void SunWyrm_QvGM::HidePrizeMarks() {
    for (const Ref<Node>& mark : prizeMarks) {
        if (mark) {
            Node& spark = mark->Child("Spark");
            Tweens::Kill(spark);
            spark.SetScale(1);
            spark.SetActive(false);
            mark->SetActive(false);
        }
    }
}

// Outside a free game. A bowl found on the last free spin celebrates within the free game's win, after its end board.
// Once its time is up the game is idle again, the celebration still showing as a round's does: the next spin closes it.
Routine SunWyrm_QvGM::AfterLocalJackpot(double prize) {
    if (endShown_) {
        co_return;
    }
    Flags().準備完成 = true;
    co_await countDown(OpenCelebrateAnimation(prize, GetWinCredit_OnlySlot()));
}

// The free game's win starts at the trigger's own win: a bowl prize of the trigger has been paid outside it. The
// start board waits for the dragon to have gone, and the first free spin for the start board. The board writes the
// spins alone, whatever multiplier the server names.
Routine SunWyrm_QvGM::OpenFreeGame() {
    const double own = LocalTotalWin - outcome.extra;
    startBoardUp_ = true;
    freeGame.Begin(own, own);
    CheckBGM();
    LocalUpdate();
    co_await announcement_;
    GameAudio().PlaySound(cues.freeGameStart);
    boardClosed_ = false;
    co_await banner->Show(FreeSpinsWonText(freeGame.spins, 1), times.opening);
    GameAudio().PlaySound(SPU_DisappearPanelFreegameEnter);
    co_await EachTick([this] { return boardClosed_; });
    startBoardUp_ = false;
    LocalUpdate();
}

// A free spin's bowl prize joins the free game's win only once the bowl has found it.
void SunWyrm_QvGM::ShowWins() {
    LevelWaysGame::ShowWins();
    if (freeGame.bonusTime) {
        freeGame.bonusWin -= outcome.extra;
    }
}

AudioTag SunWyrm_QvGM::WinSound() const {
    return outcome.wins.empty() && !outcome.scatters.isWin ? AudioTag() : LevelWaysGame::WinSound();
}

// The free game is over as its end begins: from then on the player may leave, and a tap, through the 2 s of the last
// win, the end board or the celebration of its win, asks for the next spin and cuts the celebration short.
Routine SunWyrm_QvGM::EndFreeGame() {
    endHeld_ = false;
    endShown_ = true;
    關閉中獎動畫();  // the last spin's symbols rest; its win text stays
    SettleWin();
    Round().FreeGameAction = false;
    MainPlaneManager::Instance()->LockExit(false);
    Flags().準備完成 = true;
    if (winShow->HoldsAmount()) {
        co_await Seconds(kWinTextBeforeEnd);
        winShow->HideAmount();
    }
    co_await StartRoutine(ShowSettlement());
    // Its time up, the celebration stays over the idle game, as a round's does, until the next spin closes it.
    co_await countDown(OpenCelebrateAnimation(freeGame.bonusWin, freeGame.bonusWin));
}

// The kit's end board, but for the win, which EndFreeGame has settled before a tap could ask for the next spin.
Routine SunWyrm_QvGM::ShowSettlement() {
    FreeGameClosing();
    LocalUpdate();
    GameAudio().PlaySound(cues.settlement);
    BannerText text = SettlementText(freeGame.GameWin(), freeGame.FeatureWin);
    text.rows.clear();
    banner->Open(text);
    co_await Seconds(times.message);
    banner->Close();
    co_await Seconds(times.afterMessage);
    freeGame.bonusTime = false;
    LocalUpdate();
}

float SunWyrm_QvGM::OpenCelebrateAnimation(double win, double shown) {
    const int type = GetAwardShowType(win);
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, shown);
    return seconds;
}

Wait SunWyrm_QvGM::countDown(float seconds) {
    AnimRunTime = 0;
    return EachTick([this, seconds] { return SkipSpecialGameBigAward || AnimRunTime >= seconds; });
}

// The extension board always says "10", whatever the server has added; the counter takes the server's spins left once
// the board has gone.
Routine SunWyrm_QvGM::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    BannerText text = MoreFreeSpinsText(kFreeSpins);
    text.headline = std::to_string(kFreeSpins);
    boardClosed_ = false;
    banner->Open(text);
    co_await Seconds(kBoardHold);
    GameAudio().PlaySound(SPU_DisappearPanelFreegameEnter);
    banner->Close();
    co_await EachTick([this] { return boardClosed_; });
    freeGame.Recount();
    LocalUpdate();
}

}  // namespace gh::sun_wyrm

#include "games/slots/Strongroom/Manager.h"

#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/Strongroom/History.h"
#include "games/slots/Strongroom/Sounds.h"
#include "games/slots/line_four/Records.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::strongroom {
namespace {

// The detail's boards: a let-go's glide moves by t x 4 of what is left, t in seconds, there in a quarter of a second.
constexpr float kBoardsSnapRamp = 4;

using Sound = Strongroom_Sound;
using Song = Strongroom_Song;

constexpr Vec2 kWindow{700, 480};
constexpr Color kFaded = Gray(1, 75 / 255.f);  // the reels behind a win
constexpr float kWheelDiameter = 330;
constexpr Vec2 kWheelAt{0, 370};
constexpr float kWildHit = 1.2f;     // the light between the two Wild_S
constexpr float kWildsLight = 1.5f;  // the board's wilds before the wheel comes up
constexpr float kAwardShow = 1.2f;   // the won segment, then the wilds' change
constexpr float kLineAward = 2;      // a bonus spin's lines before the next wheel spin
constexpr float kSettlement = 4;
constexpr float kSeriesOpening = 2.5f;
constexpr float kFastTurn = 1000;  // degrees a second, for the wheel's first 1.2 s
constexpr float kFastTime = 1.2f;
constexpr int kSegmentDegrees = 36;

// The wheel's picture lists its segments clockwise from the top; the wheel turns back to stop, so segment n, at
// -36n degrees, is the picture's (10 - n) mod 10.
int Overshoot() {
    const int b = Random::Range(0, 900);
    return b <= 99 ? Random::Range(-6, 6) : b <= 499 ? Random::Range(6, 18) : Random::Range(-18, -6);
}

// What a wild turns into for each of the four multiplier awards; the others leave it and write their word on it.
constexpr int kAwardWilds[] = {Wildx2, Wildx3, Wildx5, Wildx8};
constexpr float kFlipTime = 0.45f;  // the cell's flip, before it pulses
constexpr float kLookUp = 0.4f;

// The wheel's own animation of each award, by award kind; None has none.
constexpr std::array<const char*, 7> kAwardClips{nullptr,       "AllWilds_x2", "AllWilds_x3", "AllWilds_x5",
                                                 "AllWilds_x8", "AllWins_x2",  "WheelSpin"};
constexpr float kGlowBlink = 0.2f;  // the won segment's light, on and off

// The settlement's figures are drawn narrower as they grow longer, their height kept: the two wins both by the longer
// of them, at a width of 0.3 past 10 characters, 0.4 past 8, 0.5 past 5, else 0.7 of a height of 0.7; the total by
// itself, at 0.6 from 11 characters, 0.65 from 9, else 0.85 of 0.85. A short figure is drawn as it stands.
float WinsWidth(std::size_t longest) {
    constexpr float kHeight = 0.7f;
    return (longest > 10 ? 0.3f : longest > 8 ? 0.4f : longest > 5 ? 0.5f : kHeight) / kHeight;
}

float TotalWidth(std::size_t length) {
    constexpr float kHeight = 0.85f;
    return (length >= 11 ? 0.6f : length >= 9 ? 0.65f : kHeight) / kHeight;
}

}  // namespace

void NarrowSettlementFigures(const Banner& banner) {
    Text* total = banner.Headline();
    if (total == nullptr) {
        return;
    }
    total->GetNode().scale.x = TotalWidth(total->GetText().size());
    std::vector<Node*> wins;
    std::size_t longest = 0;
    for (Node* node : total->GetNode().Parent()->Children()) {
        if (node->name == "BannerValue") {
            wins.push_back(node);
            longest = std::max(longest, node->Get<Text>().GetText().size());
        }
    }
    for (Node* win : wins) {
        // They stand at the right edge of their rows.
        const float width = WinsWidth(longest);
        win->scale.x = width;
        win->position.x += win->size.x / 2 * (1 - width);
    }
}

Strongroom_QvGM::Strongroom_QvGM() {
    cues = {.normalSong = Song::NormalGame,
            .freeSong = Song::BonusGame,
            .reelStart = Sound::RollStart,
            .reelStop = Sound::RollStop};
    winSong = Song::NormalGame_YouWin;
    pace = {.seconds = 0.45f, .first = 1, .each = 0.5f};
    seriesStartsItself = false;
    seriesWaitsForTap = true;
    spinReadyAtPurchase = true;
    backdropToNextRound = true;
    winBadge = true;
    // The purchase goes out at 5000 bet units while the credit covers the price shown, which the room's multiplier
    // may make less.
    purchaseIgnoresCredit = true;
}

void Strongroom_QvGM::BuildScene(Node& scene) {
    // The turning strips show symbols 1 to 8, the watermelon the last of them.
    Node& stage = BuildSlotScene(
        scene, *this,
        {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Watermelon}, .lines = kLines, .offset = {0, 20}});
    AddLineMarks(*reels, kLines);
    // A line win is shown on its cells alone, over faded reels.
    winShow->dims = true;
    winShow->dimming = {.picture = kFaded, .label = kFaded};
    winShow->drawsPaths = false;
    // A bought series shows no count of its rounds: only its backdrop, and its total at the end.
    freeGamePanel->GetNode().SetActive(false);
    freeGamePanel->sceneryUp = [this](const FreeGameTracker&) { return backdrop_; };
    buyPanel = BuyPanel::AddTo(scene, *this, {-250, 300});
    buyPanel->formatPrice = false;
    // The price alone decides: the button stays live through the rounds and auto play, and opening it ends auto play.
    buyPanel->liveThroughPlay = true;
    // Above the logo, which it covers while it is up, and below the banner.
    vault_ = Hidden(AddNode(scene, "Vault", Vec2{stage.position.x, stage.position.y} + kWheelAt));
    vault_->SetSiblingIndex(scene.Child("Logo").SiblingIndex() + 1);
    AddImage(*vault_, "VaultBack", "VaultBack", {}, {kWheelDiameter + 60, kWheelDiameter + 60});
    wheel_ = PrizeWheel::AddTo(*vault_, "Wheel", "VaultWheel", 10, {}, kWheelDiameter);
    // The light on the segment under the pointer, which is where the won one stops.
    AddImage(*vault_, "WonSegment", "WheelWonSegment", {}, {kWheelDiameter, kWheelDiameter}).SetActive(false);
    AddImage(*vault_, "Fire", "WheelFire", {}, {kWheelDiameter, kWheelDiameter}).SetActive(false);
    // Each award plays its own: the multiplier wilds swell the vault the more the higher they go, the doubled win
    // blinks it, a further spin sways it.
    Animator& awards = vault_->Add<Animator>().Add(Clip("Rest", kAwardShow));
    // The vault looks up as the wheel comes up, and again for each further spin.
    awards.Add(Clip("LookUp", kLookUp).Zoom(Curve{{0, 0.9f}, {0.6f, 1.05f}, {1, 1}}));
    for (int kind = 1; kind <= 4; ++kind) {
        awards.Add(Clip(kAwardClips[kind], kAwardShow).Pulse(0.03f * static_cast<float>(kind), 2));
    }
    awards.Add(Clip(kAwardClips[5], kAwardShow).Blink(2, 0.6f)).Add(Clip(kAwardClips[6], kAwardShow).Sway(5, 2));
    // The detail's boards side by side, which a let-go or an arrow brings to the nearest in a quarter of a second, the
    // arrows following the view; rows 120 apart with no marks over and under the list; the round in play held back on
    // every page, its row's room kept below the others; a busy reply waited out to the end of its five seconds; a
    // query out as the window closes waited out once it opens again; the close button starting the list again; a reply
    // drawn at the page size chosen as it comes; and a round's win written as the other amounts are.
    constexpr float kRowHeight = 120;
    HistoryDescriptor history = LineFourRecords(ReadRecord, kRowHeight);
    history.snapping = true;
    history.snapRampPerSecond = kBoardsSnapRamp;
    history.snapArrowsFollowView = true;
    // The boards' places are taken a fifth of a second after the detail opens; the arrows wait for them.
    constexpr float kBoardsPlacedAfter = 0.2f;
    history.snapStartDelay = kBoardsPlacedAfter;
    GameHistory::AddTo(scene, std::move(history));
}

// Every line is always played: the price of the series counts them all.
void Strongroom_QvGM::OnCreate() {
    BoughtLineGame::OnCreate();
    Room().SetLineMinLimit(Room().LineMaxLimit);
}

void Strongroom_QvGM::OnStart() {
    buyPanel->onOpen.Subscribe(*this, [this] {
        HideWinBadge();
        GameAudio().PlaySound(Sound::BuyGameButton);
    });
    BoughtLineGame::OnStart();
}

void Strongroom_QvGM::點擊命令() {
    if (_S && _S->Is<Slot_State_ScoreAnimation>() && !ReelsAtRest()) {
        SkipShow();
        Flags().跳過滾動紀錄 = true;
        Flags().準備完成 = false;
        return;
    }
    BoughtLineGame::點擊命令();
}

// --- The series ---

AudioTag Strongroom_QvGM::BackgroundSong() const {
    if (Step() != IndepGameStep::None) {
        return Song::BuyGame;
    }
    return inBonus_ ? cues.freeSong : cues.normalSong;
}

// The purchase goes out at 5000 bet units, whatever the room's lines and multiplier make of the price shown.
double Strongroom_QvGM::SentPrice() const {
    constexpr double kSentUnits = 5000;
    return Room().GetBetUnitValue() * kSentUnits;
}

// Coming back after the series' first round ends it on screen; the rounds it still owes are played by tapping.
void Strongroom_QvGM::Resume() {
    if (Round().IndepGameThisRound == 1) {
        Round().IndepGameMode = Round().IndepGameThisRound = 0;
    }
    BoughtLineGame::Resume();
    // A series taken up again is no free game either.
    Round().FreeGameAction = false;
    Round().FreeGameRoundTotal = Round().FreeGameRound = 0;
}

// A series bought again over the last one's total opens under it, without a banner of its own. One bought while a
// round is shown gives way to that round's settlement, should it come up meanwhile.
Routine Strongroom_QvGM::OpenSeries() {
    GameAudio().PlaySound(Sound::IntoBuyGame);
    ChangeBg(true);
    if (banner->IsOpen()) {
        co_return;
    }
    banner->Open({.title = Tr("sr.series"), .headline = Tr("sr.series_games", kSeriesRounds)});
    openingUp_ = true;
    const double until = Time::Now() + kSeriesOpening;
    co_await Until([this, until] { return !openingUp_ || !banner->IsOpen() || Time::Now() >= until; });
    if (std::exchange(openingUp_, false)) {
        banner->Close();
    }
}

// The series' backdrop; the buy button is away from the purchase until the series is over.
void Strongroom_QvGM::ChangeBg(bool bought) {
    freeGame.bonusTime = bought;
    backdrop_ = bought;
    LocalUpdate();
}

void Strongroom_QvGM::LocalUpdate() {
    if (freeGame.bonusTime) {
        const bool begun = IsBought() && Round().IndepGameThisRound > 0;
        freeGame.total = begun ? Round().IndepGameThisRound + Round().IndepGameRestRound : kSeriesRounds;
        freeGame.spins = begun ? Round().IndepGameRestRound : kSeriesRounds;
        freeGame.bonusWin = begun ? Round().IndepGameWinAcc : 0;
    }
    buyPanel->button->GetNode().SetActive(Step() == IndepGameStep::None);
    BoughtLineGame::LocalUpdate();
}

// --- The round ---

// The bonus records that the round store holds: each list that begins with a symbol is a spin's board.
void Strongroom_QvGM::StartRound() {
    const GameInfoGlobal& store = Round();
    bonus_.clear();
    bonusTotal_ = 0;
    if (store.SlotSmallGameAction) {
        const std::vector<int>* boards[] = {&store.LeftWild_X, &store.RightWild_X, &store.WheelInfo};
        for (int spin = 0; spin < 3; ++spin) {
            const std::vector<int>& board = *boards[spin];
            if (board.empty() || board.front() == 0) {
                continue;
            }
            // The n-th filled record is bonus spin n, whichever lists were left empty.
            const double win = spin < std::ssize(store.JPGameInfo) ? store.JPGameInfo[spin] : 0;
            const int award = spin < std::ssize(store.PlayerFightMove) ? store.PlayerFightMove[spin] : 0;
            bonus_.push_back(
                {.BG_Result = board, .BonusGameAward = static_cast<BonusGameAwardKinds>(award), .BonusGameWin = win});
            bonusTotal_ += win;
        }
    }
    isFall_ = isWildHit_ = false;
    // Through the round's whole show, its last bonus game's too, after which the series may already be over.
    laterSeriesRound_ = IsBought() && store.IndepGameThisRound != 1;
    BoughtLineGame::StartRound();
}

Outcome Strongroom_QvGM::Evaluate(const Board& board) {
    Outcome lines{.wins = StrongroomLines(board, stake)};
    winSound_ = WinSoundOf(bonus_.empty() ? lines.wins : StrongroomLines(bonus_.back().BG_Result, stake));
    return lines;
}

// In the bonus game the reels stop only once the wheel has shown its award, and turbo doesn't hurry them.
Routine Strongroom_QvGM::ReelStop() {
    if (!inBonus_) {
        co_await BoughtLineGame::ReelStop();
        co_return;
    }
    co_await Until([this] { return wheelClosed_; });
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        co_await Seconds((reel == 0 ? pace.first : pace.each) * pace.seconds);
        reels->Stop(reel);
    }
}

// A Wild_S on the second reel lights its reel up as it lands; one on the fourth then joins it, and the light between
// them holds the round until it has played.
void Strongroom_QvGM::OnReelLanded(int reel) {
    BoughtLineGame::OnReelLanded(reel);
    if (inBonus_) {
        // The wilds that stood in front of a bonus spin's turning reel give way to the board it lands on.
        for (const int cell : kGrid.CellsOf(reel)) {
            reels->Unpin(cell);
        }
        return;
    }
    if (reel != 1 && reel != 3) {
        return;
    }
    const Cells mine = [&] {
        Cells cells;
        for (const int cell : WildSCells(reels->mResult)) {
            if (kGrid.ReelOf(cell) == reel) {
                cells.push_back(cell);
            }
        }
        return cells;
    }();
    if (mine.empty() || (reel == 3 && !isFall_)) {
        return;
    }
    for (const int cell : mine) {
        reels->Cell(cell).Pulse(true);
    }
    // The second reel's half of the light starts as it lands, and plays by itself when no Wild_S joins it.
    if (reel == 1) {
        isFall_ = true;
        reels->ShowHint(1, true);
        wildLight_.Stop();
        wildLight_ = After(kWildHit, [this] { reels->ShowHint(1, false); });
        return;
    }
    isWildHit_ = true;
    GameAudio().PlaySound(Sound::WildHit);
    for (int lit = 1; lit <= 3; ++lit) {
        reels->ShowHint(lit, true);
    }
    wildLight_.Stop();
    wildLight_ = After(kWildHit, [this] {
        for (int lit = 1; lit <= 3; ++lit) {
            reels->ShowHint(lit, false);
        }
        isWildHit_ = false;
    });
}

// --- Score ---

Routine Strongroom_QvGM::ShowScore() {
    // A round's lines light up as soon as it has landed, while the light between the two Wild_S still runs; its win
    // is written once that light is over. A round with a bonus game shows its lines after the light, as the bonus
    // game begins.
    const bool bonus = !bonus_.empty();
    if (!bonus) {
        ShowLines(outcome);
    }
    Flags().跳過滾動紀錄 = false;
    co_await Until([this] { return !isWildHit_; });
    if (bonus) {
        // The bonus spins' part of the win is shown as they come.
        Round().SubGameBonus = bonusTotal_;
        SeverTotalWin -= bonusTotal_;
        ShowLines(outcome);
    }
    SettleWin();
    ShowWinBadge(SeverTotalWin);  // the round's own part, in a round with a bonus game
    if (IsBought()) {
        co_await HoldAward(1);  // a bought spin is not celebrated by itself
    } else if (!bonus) {
        co_await CelebrateLevel(GetAwardShowType(SeverTotalWin), SeverTotalWin);
    }
    if (bonus) {
        co_await BonusGame();
    }
    co_await HoldEnd();
}

bool Strongroom_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    if (!End || !laterSeriesRound_) {
        return BoughtLineGame::CheckArtWinCredit(End, SlowTime);
    }
    const double shown = Round().IndepGameWinAcc - MainUser().WinCredit() + GetWinCredit_OnlySlot();
    return CountUpStep(true, shown, 0, CreditBeforeShows());
}

// In the bonus game the reels stay faded, a grid without a line too; its winning cells light up out of them.
void Strongroom_QvGM::ShowLines(const Outcome& lines) {
    winShow->Clear();
    Dim(inBonus_);
    for (const Win& win : lines.wins) {
        winShow->ShowWin(win);
    }
    if (!lines.wins.empty()) {
        PlayWinSound();
    }
    winShow->HighlightFor(times.highlight);
}

// The round's sound, every time, even over the last one.
void Strongroom_QvGM::PlayWinSound() const {
    GameAudio().PlaySound(winSound_);
}

// The board's wilds light up, the wheel comes up and gives each bonus spin its award while the reels spin to that
// spin's board, whose lines are then shown and added to the win; a settlement ends it.
Routine Strongroom_QvGM::BonusGame() {
    inBonus_ = true;
    // The series' last round celebrates the series' total, even once the series is over.
    const bool bought = IsBought();
    baseBoard_ = reels->mResult;
    GameAudio().PlaySound(Sound::ChangWild);
    Dim(true);
    // The bonus game's entry and its song come in as the wilds light up; as the wheel comes up the game's song is
    // checked again, which in a bought series gives the series' own.
    GameAudio().PlaySound(Sound::IntoBonusGame);
    if (!GameAudio().IsSpecialSongPlaying(Song::BonusGame)) {
        GameAudio().PlaySong(Song::BonusGame);
    }
    for (const int cell : WildCells(reels->mResult)) {
        reels->Cell(cell).Pulse(true);
    }
    co_await Seconds(kWildsLight);
    CheckBGM();
    vault_->SetActive(true);
    for (int spin = 0; spin < std::ssize(bonus_); ++spin) {
        co_await TurnWheel(spin);
    }
    co_await Settlement();
    vault_->SetActive(false);
    reels->UnpinAll();
    inBonus_ = false;
    Round().SlotSmallGameAction = false;
    Round().SubGameBonus = 0;
    Dim(false);
    // The bonus game's song, or the series', plays on: the next spin checks the song again.
    CheckWinCredit();
    CheckArtWinCredit(true);
    if (!bought) {
        co_await CelebrateLevel(GetAwardShowType(SeverTotalWin), SeverTotalWin);
    } else if (Round().IndepGameThisRound >= 1) {
        co_await CelebrateLevel(GetAwardShowType(Round().IndepGameWinAcc), Round().IndepGameWinAcc);
    }
}

// The wheel turns fast for 1.2 s, then slows onto the award with an overshoot, and settles. The reels, spinning since
// it started, stop once the award has been shown; the spin's lines and win follow.
Routine Strongroom_QvGM::TurnWheel(int spin) {
    const Strongroom_BonusInformation& info = bonus_[spin];
    if (spin > 0) {
        GameAudio().PlaySound(Sound::WheelSpin);
    }
    vault_->Get<Animator>().Play("LookUp");
    winShow->Clear();
    Dim(true);
    HideWinBadge();
    GameAudio().PlaySound(Sound::WheelStart);
    wheelClosed_ = false;
    reels->mResult = info.BG_Result;
    ReelRoll();

    const int segment = SegmentOf(info.BonusGameAward, Random::Range(0, 1000));
    const float endAngle = -kSegmentDegrees * segment;
    const float showAngle = endAngle + Overshoot();
    Node& fire = vault_->Child("Fire");
    float allTime = 0;
    bool overshot = false;
    for (bool stopped = false; !stopped;) {
        co_await NextFrame();
        const float dt = Time::Delta();
        allTime += dt;
        fire.SetActive(allTime < kFastTime);
        if (allTime < kFastTime) {
            wheel_->SetAngle(WheelAngle(wheel_->Angle() - kFastTurn * dt));
        } else if (!overshot) {
            overshot = wheel_->EaseToAngle(showAngle, dt);
        } else {
            stopped = wheel_->EaseToAngle(endAngle, 5 * dt);
        }
    }
    wheel_->SetAngle(endAngle);
    GameAudio().PlaySound(Sound::WheelStop);
    GameAudio().PlaySound(Sound::BonusAward);
    if (const int kind = static_cast<int>(info.BonusGameAward); kind > 0 && kind < std::ssize(kAwardClips)) {
        vault_->Get<Animator>().Play(kAwardClips[kind]);
    }
    ShowWonSegment(true);
    ChangeWild_Rolling(spin + 1);
    co_await Seconds(kAwardShow);
    ShowWonSegment(false);
    wheelClosed_ = true;
    co_await Until([this] { return ReelsAtRest(); });

    const Outcome lines{.wins = StrongroomLines(info.BG_Result, stake)};
    LocalTotalWin += BonusSpinWin(info.BG_Result, stake, info.BonusGameAward);
    Round().SubGameBonus -= info.BonusGameWin;
    SeverTotalWin += info.BonusGameWin;
    ShowLines(lines);
    SettleWin();
    ShowWinBadge(info.BonusGameWin);
    co_await Seconds(kLineAward);
    if (spin + 1 < std::ssize(bonus_)) {
        ChangeWild_Stop(spin + 1);
    }
}

// Bonus spin n's award on the wilds of the board before it: the base round's for the first.
void Strongroom_QvGM::ChangeWild_Rolling(int rollTimes) {
    const Board& shown = rollTimes == 1 ? baseBoard_ : bonus_.at(rollTimes - 2).BG_Result;
    PlayWildAnim(shown, bonus_.at(rollTimes - 1).BonusGameAward);
}

void Strongroom_QvGM::ChangeWild_Stop(int rollTimes) {
    const Strongroom_BonusInformation& info = bonus_.at(rollTimes - 1);
    關閉中獎動畫();
    Dim(true);
    PlayWildAnim(info.BG_Result, info.BonusGameAward);
}

// Each wild is held in front of the reels: a multiplier award turns it into that wild, the others write their word
// on it; then it pulses until its reel lands.
void Strongroom_QvGM::PlayWildAnim(const Board& board, BonusGameAwardKinds award) {
    const int kind = static_cast<int>(award);
    const bool turns = award >= BonusGameAwardKinds::All_Wilds_x2 && award <= BonusGameAwardKinds::All_Wilds_x8;
    for (const int cell : WildCells(board)) {
        CellView& view = reels->Pin(cell, board.at(cell));
        if (turns) {
            view.FlipTo(kAwardWilds[kind - 1]);
            After(kFlipTime, [pinned = Ref<CellView>(view)] {
                if (pinned) {
                    pinned->Pulse(true);
                }
            });
            continue;
        }
        if (award == BonusGameAwardKinds::All_Win_x2 || award == BonusGameAwardKinds::Wheel_Spin) {
            SetPhrase(*view.label, Tr(award == BonusGameAwardKinds::All_Win_x2 ? "sr.wild_win" : "sr.wild_spin"));
            view.label->SetActive(true);
        }
        view.Pulse(true);
    }
}

// The won segment's light blinks while its award is shown.
void Strongroom_QvGM::ShowWonSegment(bool shown) {
    Node& light = vault_->Child("WonSegment");
    Tweens::Kill(light);
    light.SetActive(shown);
    light.alpha = 1;
    if (shown) {
        Tweens::Fade(light, 0.25f, kGlowBlink).SetLoops(kForever, LoopType::Yoyo);
    }
}

// Outside a bought series the bonus win, the round's own and their total; between bought rounds nothing; after the
// last, the series' total.
Routine Strongroom_QvGM::Settlement() {
    const double roundWin = SeverTotalWin - bonusTotal_;
    HideWinBadge();
    if (!IsBought()) {
        GameAudio().PlaySound(Sound::BonusGame_End);
        BannerText text = TotalWinText(bonusTotal_ + roundWin);
        text.rows = {{Tr("sr.bonus_win"), ScoreText(bonusTotal_)}, {Tr("sr.round_win"), ScoreText(roundWin)}};
        co_await SettlementPanel(text);
    } else if (SeriesEnds() && Step() != IndepGameStep::None) {
        SetStep(IndepGameStep::End);
        GameAudio().PlaySound(Sound::BonusGame_End);
        // The series' total stands alone: the bonus and round figures read nought. As it comes up the series is
        // bought again, or auto play stops; once it closes the player may leave and buy, the series' backdrop
        // staying until the next round starts.
        BannerText text = TotalWinText(Round().IndepGameWinAcc);
        text.rows = {{Tr("sr.bonus_win"), "0"}, {Tr("sr.round_win"), "0"}};
        banner->Open(text);
        NarrowSettlementFigures(*banner);
        BuyAgainOrStop();
        co_await Seconds(kSettlement);
        banner->Close();
        if (Step() == IndepGameStep::End) {
            LeaveSeries();
            LocalUpdate();
        }
    }
}

Routine Strongroom_QvGM::SettlementPanel(const BannerText& text) {
    openingUp_ = false;
    banner->Open(text);
    NarrowSettlementFigures(*banner);
    co_await Seconds(kSettlement);
    banner->Close();
}

// The cells and the pictures that run past them while the reels turn.
void Strongroom_QvGM::Dim(bool on) {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        reels->Cell(cell).Dim(on, {.picture = kFaded, .label = kFaded});
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        const Reel& strip = reels->ReelAt(reel);
        for (int passer = 0; passer < strip.PasserCount(); ++passer) {
            strip.PasserAt(passer).GetNode().color = on ? kFaded : kWhite;
        }
    }
}

void BuildScene(Node& scene) {
    AddGameManager<Strongroom_QvGM>(scene).BuildScene(scene);
}

Strongroom_Sound WinSoundOf(const std::vector<Win>& lines) {
    int best = 0;
    double most = 0;
    for (const Win& win : lines) {
        if (win.symbol >= Strongroom && win.symbol <= Bar_1 && win.amount > most) {
            most = win.amount;
            best = win.symbol;
        }
    }
    return best == Strongroom                   ? Sound::Strongroom
           : best >= Seven_R && best <= Seven_W ? Sound::Seven
           : best >= Bar_3 && best <= Bar_1     ? Sound::Bar
                                                : Sound::OtherBingo;
}

}  // namespace gh::strongroom

// The cascade, step by step: jokers flip and big jokers copy themselves, the wins light up and vanish, the combo and
// the ladder climb, the step's win goes into the credit, and new cards are dealt into the emptied cells. Then the
// free game's shows, the settlement of the credit and the celebration.
#include "core/ui/Look.h"
#include "engine/motion/Particles.h"
#include "games/slots/MightyJoker/Figures.h"
#include "games/slots/MightyJoker/Manager.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/kit/rules/Ways.h"

namespace gh::mighty_joker {
namespace {

// Seconds.
constexpr float kBeforeFlip = 0.5f;
constexpr float kBeforeCopies = 1;
constexpr float kWhileCopiesSpawn = 1.5f;
constexpr float kAfterJokers = 2;
constexpr float kCopyFlight = 1;
constexpr float kWinsShown = 1;
constexpr float kVanishing = 1.3f;
constexpr float kAfterWinText = 1.0f / 6;
constexpr float kBeforeTenseRefill = 0.5f;
constexpr float kTenseRefillEach = 0.5f;
constexpr float kRefillEach = 1.0f / 30;
constexpr float kAfterRefill = 1;
constexpr float kComboCounts = 0.67525f;
constexpr float kMultiplierLands = 0.9f;  // of the badge's clip
// The step's win gives a start as it is multiplied.
constexpr float kMultipliedPunch = 0.18f;
constexpr float kMultipliedPunchTime = 0.25f;
constexpr float kVibrationChunk = 10;
constexpr Color kDark = Gray(0.4f);

// The step's win is written whole, in the very frame it is asked for.
void WriteStepWin(StepScore& score, double amount) {
    score.ShowAtOnce(amount);
    score.OnFrame();
}

// The burst's sparks alone, over a card that stays in its cell to turn.
void Sparks(CellView& view) {
    Node& sparks = AddNode(view, "Sparks");
    sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                        .burst = 12,
                                        .life = {0.3f, 0.55f},
                                        .speed = {120, 320},
                                        .size = {22, 44},
                                        .color = look::kGold,
                                        .additive = true});
    sparks.DestroyAfter(0.6);
}

bool Contains(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// The sprite of a multiplier digit.
std::string MultiplyNum(int digit) {
    return fmt::format("MulNum{}", digit);
}

}  // namespace

// --- The round's show ---

Routine MightyJoker_QvGM::ShowScore() {
    Flags().準備完成 = false;
    LayerUp(0);
    if (round.Cascades()) {
        co_await AwardAnimation();
    }
    const bool bought = Round().IndepGameMode == 1;
    if (!round.steps.empty() && round.LastScatters().isWin) {
        co_await ScatterWin(bought);
        SettleShownCredit();
        if (!CheckFreeGame()) co_await HoldAward(GetWinCredit_OnlySlot(), MainUser().WinCredit());
    } else if (Round().FreeGameAction && Round().FreeGameRoundTotal == Round().FreeGameRound) {
        // The shown win and credit have run through the free game; the next round starts from the server's.
        co_await FGEndAnim(bought);
        co_await HoldAward(Round().FreeGameTotalWin, Round().FreeGameTotalWin);
    } else {
        SettleShownCredit();
        if (!CheckFreeGame()) co_await HoldAward(GetWinCredit_OnlySlot(), MainUser().WinCredit());
    }
    // The celebration's time is up: it closes before the round ends, and does not stay for the next spin. The cards
    // stay as the show left them until the next spin clears them.
    SlotGame::關閉中獎動畫();
    co_await HoldEnd();
}

// Outside a free game the shown win and credit become the server's; in one they keep running.
void MightyJoker_QvGM::SettleShownCredit() {
    CheckWinCredit();
    if (!CheckFreeGame()) {
        CheckArtWinCredit(true);
    }
}

Routine MightyJoker_QvGM::HoldEnd() {
    co_await StateSecondsOrSkip(times.endHold);
    ReturnScatter();
    HideCombo();
    MulImage(comboCount, false);
}

Routine MightyJoker_QvGM::AwardAnimation() {
    for (int index = 0; index < std::ssize(round.steps); ++index) {
        const CascadeStep& step = round.steps[index];
        SingleGameScore = SingleGameBaseScore = 0;
        co_await ShowJokers(index);
        // The copies have landed: the screen is the one the step is paid on.
        reels->mResult = step.paid;
        if (!step.IsWin()) {
            AllClose();
            break;
        }
        ShowStepWins(step);
        co_await Seconds(kWinsShown);

        StartRoutine(MultiplyText(comboCount));
        AnimationEnd(step);
        StartRoutine(ShowCombo());
        MulImage(comboCount, true);
        co_await Seconds(kVanishing);

        if (roundWin->GetNode().Child("StepScorePlate").ActiveSelf()) roundWin->ScoreEnd();
        co_await Seconds(kAfterWinText);

        MainUser().AddArtWinCredit(step.Win());
        MainUser().AddArtCredit(step.Win());
        freeGame.BonusWinAdd(step.Win());
        if (index + 1 < std::ssize(round.steps)) {
            co_await Refill(index);
        }
    }
    ReturnScatter();
}

// Every joker of the screen flips over; big jokers then copy themselves.
Routine MightyJoker_QvGM::ShowJokers(int index) {
    const CascadeStep& step = round.steps.at(index);
    if (!step.HasJoker()) {
        co_return;
    }
    DarkenAll(true);
    co_await Seconds(kBeforeFlip);
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        if (IsJoker(step.before[cell])) {
            lit_.push_back(cell);
            PaintFigure(cell, step.before[cell], "Flip", false);
            GameAudio().PlaySound(MJ_FlipCard);
        }
    }
    if (step.HasBigJoker()) {
        co_await Seconds(kBeforeCopies);
        StartRoutine(WildTrans(index));
        co_await Seconds(kWhileCopiesSpawn);
    }
    lit_.clear();
    DarkenAll(false);
    co_await Seconds(kAfterJokers);
}

// Each origin swells, and its copies fly out of it to their cells, each playing its idle once on the way; a copy
// stands in its cell as that idle left it.
Routine MightyJoker_QvGM::WildTrans(int index) {
    const CascadeStep& step = round.steps.at(index);
    for (const MightyJoker_WildJokerInfo& joker : step.jokers) {
        PaintFigure(joker.OriginWild, Wild_R, "Spawn", false);
    }
    GameAudio().PlaySound(MJ_BigJoker);
    co_await Seconds(kWhileCopiesSpawn);
    for (const MightyJoker_WildJokerInfo& joker : step.jokers) {
        const Node& origin = reels->Cell(joker.OriginWild).GetNode();
        for (int target : joker.initWilds) {
            Node& copy = AddNode(flyLayer, "JokerCopy", {}, SymbolRoom(reels->CellSize()));
            Skeleton& figure = copy.Add<Skeleton>();
            figure.SetData(Figures().For(Wild_R));
            figure.SetSkin(SkinOf(Wild_R));
            figure.SetAnimation(0, "Idle", false);
            figure.Update(0);
            copy.SetWorldPosition(origin.WorldPosition());
            Tweens::MoveWorld(copy, reels->Cell(target).GetNode().WorldPosition(), kCopyFlight)
                .SetEase(Ease::OutSine)
                .OnComplete([this, &copy, target, from = joker.OriginWild] {
                    PaintFigure(target, Wild_R, "Idle", false);
                    Skeleton& landed = *reels->Cell(target).Figure();
                    landed.Current()->SetTrackTime(landed.Duration("Idle"));
                    landed.Update(0);
                    PaintFigure(from, Wild_R, "Fly_End", false);
                    copy.Destroy();
                });
        }
    }
}

void MightyJoker_QvGM::ShowStepWins(const CascadeStep& step) {
    SingleGameScore = step.Win();
    SingleGameBaseScore = step.BaseWin();
    lit_.clear();
    GameAudio().PlaySound(MJ_RewardBlink);
    if (step.wins.size() > 1) {
        sound::MultiplyAwardVoice();
    } else {
        sound::SingleAwardVoice(step.wins.front().slot_Award);
    }
    for (const MightyJoker_AwardLineInfo& win : step.wins) {
        for (int cell : win.WinningCells()) {
            lit_.push_back(cell);
            Light(cell);
        }
    }
    winShow->ShowCells(lit_, false);
    // The reels the wins take part in come out of the darkening whole; only the others stay dark.
    DarkenAll(true);
    for (const MightyJoker_AwardLineInfo& win : step.wins) {
        for (int reel = 0; reel < win.allCount; ++reel) Darken(reel, false);
    }
    // The step's win is written whole, before its multiplier.
    if (LocalTotalWin > 0) {
        WriteStepWin(*roundWin, SingleGameBaseScore);
    }
}

// Golden cards turn face down, to come up as jokers; the rest burst and leave their cells empty.
void MightyJoker_QvGM::AnimationEnd(const CascadeStep& step) {
    GameAudio().PlaySound(MJ_FadeOut);
    for (const MightyJoker_AwardLineInfo& win : step.wins) {
        for (int reel = 0; reel < win.allCount; ++reel) {
            for (int cell : win.reelInfoList.at(reel).prizePos) {
                CellView& view = reels->Cell(cell);
                if (IsGolden(step.before[cell]) && view.Figure()) {
                    view.Figure()->SetAnimation(0, "Dispel2", false);
                    view.Figure()->AddAnimation(0, "Back", false);
                    Sparks(view);
                } else {
                    view.Burst();
                }
            }
            for (int cell : win.reelInfoList.at(reel).wildPos) {
                reels->Cell(cell).Burst();
            }
        }
    }
    lit_.clear();
    winShow->Clear();
    DarkenAll(false);
}

// New cards are dealt into the emptied cells, reel by reel from the bottom up. With two scatters or more on the screen
// each cell is dealt slowly, lighting its reel alone.
Routine MightyJoker_QvGM::Refill(int index) {
    const CascadeStep& step = round.steps.at(index);
    const Board& next = round.steps.at(index + 1).before;
    const bool tense = step.scatters.Count() >= 2;
    if (tense) {
        DarkenAll(true);
        co_await Seconds(kBeforeTenseRefill);
    }
    auto first = std::make_shared<bool>(true);
    auto lit = std::make_shared<int>(-1);  // the reel being dealt into, whose hint sounds once as it comes up
    co_await StartRoutine(RefillInPlace(reels, RefillOrder(kGrid, step.Removed(next)), next, [=, this](int cell) {
        const int reel = kGrid.ReelOf(cell);
        decks.at(reel)->SetAnimation(0, "Start", false);
        GameAudio().PlaySound(MJ_DrawSingleCard);
        if (!tense) {
            return kRefillEach;
        }
        if (std::exchange(*first, false)) GameAudio().PlaySound(MJ_prewin_voice2_en);
        if (std::exchange(*lit, reel) != reel) {
            for (int other = 0; other < kReels; ++other) {
                Darken(other, other != reel);
                reels->ShowHint(other, other == reel);
            }
        }
        return kTenseRefillEach;
    }));
    // What the next screen holds and was not dealt stands as it is; a card that turned waits for its flip.
    reels->mResult = next;
    LayerUp(index);
    for (int reel = 0; reel < kReels; ++reel) {
        reels->ShowHint(reel, false);
    }
    DarkenAll(false);
    co_await Seconds(kAfterRefill);
}

// The step's multiplier joins its win: the badge lands, and the multiplied win is written in its place.
Routine MightyJoker_QvGM::MultiplyText(int curMul) {
    const int value = LadderValue(curMul, IsFreeRound());
    if (value <= 1 || !roundWin->GetNode().Child("StepScorePlate").ActiveSelf()) {
        co_return;
    }
    multiplyBot->SetActive(true);
    // A free round's 10 is its "1" and the extra "0"; any other value is its own digit.
    const bool ten = IsFreeRound() && value == 10;
    mulNum->SetSprite(MultiplyNum(ten ? 1 : value));
    mulNum10->GetNode().SetActive(ten);
    mulAnimator->Play("MulAdd");
    co_await NextFrame();
    co_await Until([this] { return mulAnimator->NormalizedTime() >= kMultiplierLands; });
    WriteStepWin(*roundWin, SingleGameScore);
    Tweens::PunchScale(roundWin->GetNode(), {kMultipliedPunch, kMultipliedPunch, 0}, kMultipliedPunchTime, 4);
}

Routine MightyJoker_QvGM::ShowCombo() {
    // The counter comes up on the count it stood at, and writes the new one as it lands.
    combo->SetActive(true);
    comboAnim->Play("Start");
    ++comboCount;
    co_await Seconds(kComboCounts);
    sound::ComboSE(comboCount);
    comboText->SetText(std::to_string(comboCount));
    comboAnim->Play("Loop");
}

void MightyJoker_QvGM::HideCombo() {
    combo->SetActive(false);
    comboCount = 0;
    comboText->SetText("0");
    multiplyBot->SetActive(false);
}

// A free round sets the free game's ladder, any other round the base game's; the round that wins a free game sets the
// free game's too, which then stands at that rung as the free game's boards come up.
void MightyJoker_QvGM::MulImage(int curMul, bool voiceOn) {
    const bool freeRound = IsFreeRound();
    if (voiceOn) {
        sound::MultiplyVoice(LadderValue(curMul, freeRound));
    }
    if (freeRound || (Round().FreeGameAction && Round().FreeGameRound == 0)) {
        freeRung_ = Rung(curMul);
    }
    if (!freeRound) {
        baseRung_ = Rung(curMul);
    }
    ShowLadder();
}

void MightyJoker_QvGM::ShowLadder() {
    const bool freeBoards = IsFreeRound() || (Round().FreeGameAction && freeGame.bonusTime);
    ladder->Show(freeBoards ? freeRung_ : baseRung_, freeBoards);
}

// --- Cells ---

void MightyJoker_QvGM::PaintFigure(int cell, int code, std::string_view clip, bool loop) {
    CellView& view = reels->Cell(cell);
    const std::shared_ptr<const SkeletonData> data = Figures().For(code);
    if (!data) {
        view.Show(code);
        return;
    }
    Skeleton& figure = view.ShowFigure(code, data);
    figure.timeScale = 1;
    figure.SetSkin(SkinOf(code));
    figure.SetAnimation(0, clip, loop);
    figure.Update(0);
    Tint(cell);
}

void MightyJoker_QvGM::Light(int cell) {
    const int code = reels->mResult.at(cell);
    const int plain = PlainCard(code);
    const bool high = plain >= J && plain <= A;
    // A joker plays its win once, and holds its last pose.
    PaintFigure(cell, code, IsCard(plain) ? (high ? "Win2" : "Win1") : "Win", !IsJoker(code));
    if (IsGolden(code)) {
        GameAudio().PlaySound(MJ_FG_GoldCard);
    }
}

void MightyJoker_QvGM::Tint(int cell) {
    const bool dark = dark_.at(kGrid.ReelOf(cell)) && !Contains(lit_, cell) && !Contains(raised_, cell);
    CellView& view = reels->Cell(cell);
    if (Skeleton* figure = view.Figure()) {
        figure->SetTint(dark ? kDark : kWhite);
    } else {
        view.Dim(dark);
    }
}

void MightyJoker_QvGM::Darken(int reel, bool on) {
    dark_.at(reel) = on;
    for (int cell : kGrid.CellsOf(reel)) {
        Tint(cell);
    }
}

void MightyJoker_QvGM::DarkenAll(bool on) {
    for (int reel = 0; reel < kReels; ++reel) {
        Darken(reel, on);
    }
}

// Every cell at rest, a scatter held on its first frame, and nothing dark.
void MightyJoker_QvGM::AllClose() {
    lit_.clear();
    winShow->Clear();
    dark_ = {};
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        if (reels->mResult.at(cell) == Scatter) {
            PaintFigure(cell, Scatter, "Stop", false);
            reels->Cell(cell).Figure()->timeScale = 0;
        } else {
            PaintCell(reels->Cell(cell), cell);
        }
    }
}

// The scatters of the next screen, or else this one's, stand above the darkening.
void MightyJoker_QvGM::LayerUp(int step) {
    if (round.steps.empty()) {
        return;
    }
    const int shown = step + 1 < std::ssize(round.steps) ? step + 1 : step;
    raised_ = round.steps.at(shown).scatters.pos_Scatter;
    for (int cell : raised_) {
        if (reels->mResult.at(cell) == Scatter) PaintFigure(cell, Scatter, "Idle", true);
    }
}

// The scatters come down, held at rest.
void MightyJoker_QvGM::ReturnScatter() {
    const Cells lifted = std::exchange(raised_, {});
    for (int cell : lifted) {
        if (reels->mResult.at(cell) != Scatter) continue;
        PaintFigure(cell, Scatter, "Stop", false);
        reels->Cell(cell).Figure()->timeScale = 0;
    }
}

// --- Celebration ---

// A big win's show gives way to a press of spin. A smaller win holds for its time whatever is pressed: the press is
// taken all the same, and spares the round its closing wait. The show writes `shown`: a round's whole win as the
// server sent it, its jackpot included, though its rank goes by the game's win alone.
Routine MightyJoker_QvGM::HoldAward(double win, double shown) {
    const int type = GetAwardShowType(win);
    if (type >= kFirstCelebratedType) {
        co_await CelebrateWin(win, shown);
        co_return;
    }
    const float seconds = GetAwardShowTime(type);
    CelebratAnim_Start(type, seconds, shown);
    Flags().準備完成 = true;
    if (seconds > 0) {
        co_await StateSeconds(seconds);
    }
    EndStep();
}

void MightyJoker_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    LogInfo("{}  強制停秒: {}", EnumName(static_cast<WinKind>(std::max(type - 1, 0))), seconds);
    if (type >= kFirstCelebratedType) {
        StartRoutine(CelebrateVibration(seconds));
    }
}

// The phone buzzes through the celebration in pieces of ten seconds and the whole seconds left over, until a tap.
Routine MightyJoker_QvGM::CelebrateVibration(float seconds) {
    const int chunks = static_cast<int>(seconds / kVibrationChunk);
    const float rest = std::fmod(seconds, kVibrationChunk);
    const auto tapped = [] { return Flags().按鈕點擊紀錄; };
    for (int chunk = 0; chunk < chunks; ++chunk) {
        Vibrate();
        float clock = 0;
        co_await Until([&] { return (clock += Time::Delta()) >= kVibrationChunk || tapped(); });
        if (tapped()) co_return;
    }
    if (rest > 0 && static_cast<int>(rest) > 0) {
        Vibrate();
    }
    if (rest > 0) {
        float clock = 0;
        co_await Until([&] { return (clock += static_cast<float>(Time::kFixedStep)) >= rest || tapped(); });
    }
}

}  // namespace gh::mighty_joker

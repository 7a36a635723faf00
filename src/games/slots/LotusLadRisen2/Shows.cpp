#include "games/slots/LotusLadRisen2/Manager.h"
#include "games/slots/LotusLadRisen2/Sounds.h"
#include "slot/kit/SlotScene.h"

namespace gh::lotus_lad_risen2 {
namespace {

using enum LotusLadRisen2_Sound;

// State seconds, which the double tick runs at twice the wall clock's pace.
constexpr float kRise = 3;
constexpr float kEnter = 1;
constexpr float kFall = 3;
constexpr float kExpand = 5;
constexpr float kAttack = 5;
constexpr float kChangeAll = 7;
constexpr float kChange = 5;
constexpr float kFlight = 1.5f;
constexpr float kFireball = 24;  // across, as it rises
constexpr float kFallGrowth = 10;
constexpr float kGrowth = 1.2f;
constexpr float kTransition = 6;
constexpr float kAfterWin = 3;
constexpr float kEndPanel = 15;
constexpr float kEnd = 0.1f;
constexpr float kSkipGuard = 1;
constexpr double kCountUpSlow = 0.5;
constexpr float kScatterShow = 2;
constexpr float kAllOfKindShow = 3;
constexpr float kFreeSpinShow = 0.5f;

bool Skipped() {
    return Flags().跳過滾動紀錄;
}

// The round's win is written in the colour of the StoneSage wilds' multiplier.
Color WinTextColor(int stoneSages) {
    switch (stoneSages) {
        case 2: return {1, 0.92156863f, 0.015686275f, 1};
        case 3: return {0, 1, 0, 1};
        case 4: return {1, 0.31f, 0.43f, 1};
        case 5: return {0.5f, 0, 1, 1};
        default: return kWhite;
    }
}

int TwinLine(int line) {
    return (line - 1) % kFromRight + 1;
}

}  // namespace

Routine LotusLadRisen2_QvGM::ShowScore() {
    if (!landed_.empty()) {
        changing = true;
        co_await ChangeCard();
        changing = false;
    }
    Flags().跳過滾動紀錄 = false;
    const Outcome& shown = outcome;
    const bool allOfKind = evaluation.change.slot != LotusLadRisen2_slotName::None;
    // An all-of-a-kind board is shown as its fifteen lines from the left, each of its five cells.
    std::vector<Win> lines = shown.wins;
    if (allOfKind) {
        for (int line = 1; line <= kFromRight; ++line) {
            const PayLine& cells = kLines.at(line - 1);
            lines.push_back(
                {.line = line, .symbol = evaluation.change.slot, .count = 5, .cells = {cells.begin(), cells.end()}});
        }
    }
    lineCells_.clear();
    for (const Win& win : lines) {
        lineCells_.insert(lineCells_.end(), win.cells.begin(), win.cells.end());
    }
    if (!lines.empty()) {
        GameAudio().PlaySound(LLR2_Bingo);
        winShow->ShowAmount(GetWinCredit_OnlySlot(), WinTextColor(evaluation.Wild2_Rate));
        if (std::ranges::any_of(lines, [](const Win& win) { return win.symbol == Motorcycle; })) {
            GameAudio().PlaySound(LLR2_Motorcycle02);
        }
        for (const Win& win : lines) {
            // A line read from the right shows the picture of the same line from the left.
            winShow->ShowLine(TwinLine(win.line));
            winShow->ShowCells(win.cells);
        }
        Cells stoneSages;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (final_.at(cell) == StoneSageWild) stoneSages.push_back(cell);
        }
        winShow->ShowCells(stoneSages);
    }
    if (std::ssize(evaluation.scatters) > 2) {
        winShow->ShowCells(evaluation.scatters);
        GameAudio().PlaySound(LLR2_Scatter);
    }
    const float scatterShow = std::ssize(evaluation.scatters) > 2 ? kScatterShow : 0;
    if (allOfKind) {
        StartRoutine(AllOfKindShow(scatterShow));
    }
    freeGame.BonusWinAdd(shown.Total());
    // The presentation holds for the scatters, then for an all-of-a-kind board, and briefly in free games; neither of
    // the first two can be cut short.
    const bool fixShow = std::ssize(evaluation.scatters) > 2 || allOfKind;
    const float hold = scatterShow + (allOfKind ? kAllOfKindShow : 0) + (BonusTime ? kFreeSpinShow : 0);
    winShow->bingoAnimPlay = hold > 0;
    const double shownUntil = Time::Now() + hold;

    co_await EachTick([this, fixShow, shownUntil] {
        const bool counted = CheckArtWinCredit(false, kCountUpSlow);
        return (counted && Time::Now() >= shownUntil) || (Skipped() && !fixShow);
    });
    winShow->bingoAnimPlay = false;
    SettleWin();
    if (SeverTotalWin > 0) {
        GameAudio().StopSound(LLR2_Bingo);
        GameAudio().PlaySound(LLR2_Bingo_Out);
    }
    EndStep();
    const int rank = GetAwardShowType();
    if (rank > 1 && !BonusTime) {
        const float seconds = GetAwardShowTime(rank);
        StartCelebration(rank, seconds, GetWinCredit_OnlySlot());
        co_await HoldCelebration(seconds, true);
    }
    co_await Until([this] { return AnimRunTime > kEnd || Skipped(); });
    LocalUpdate();
}

Routine LotusLadRisen2_QvGM::AllOfKindShow(float after) {
    if (after > 0) {
        co_await Seconds(after);
    }
    if (evaluation.change.slot == Lotuslad || evaluation.change.slot == Wild) {
        character->SetActive(true);
        character->Get<Animator>().Play("fadeout");
    }
    GameAudio().PlaySound(LLR2_AllKind);
    allOfKind->Get<Animator>().Play("Title");
}

void LotusLadRisen2_QvGM::Highlight(CellView& view, int cell, bool on) {
    const bool onLine = std::ranges::count(lineCells_, cell) > 0;
    const bool scatter = std::ranges::count(evaluation.scatters, cell) > 0 && std::ssize(evaluation.scatters) > 2;
    view.Frame(on && onLine);
    view.Pulse(on && (onLine || scatter));
    lights.at(cell)->SetActive(on && reels->mResult.at(cell) == StoneSageWild);
}

// A big win's show takes the place of the round's win, over the all-of-a-kind scenery after such a board and over the
// normal scenery after any other, in free games too.
void LotusLadRisen2_QvGM::StartCelebration(int rank, float seconds, double win) {
    if (rank >= kFirstCelebratedType) {
        winShow->HideAmount();
        const bool allOfKind = evaluation.change.slot != LotusLadRisen2_slotName::None;
        bigWinBackdrop->Get<Image>().SetSprite(allOfKind ? "AllOfKindBackdrop" : "Backdrop");
        bigWinBackdrop->SetActive(true);
    }
    CelebratAnim_Start(rank, seconds, win);
}

// Closing the show takes the all-of-a-kind title away with the lines and the big win's scenery.
void LotusLadRisen2_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    bigWinBackdrop->SetActive(false);
    allOfKind->SetActive(false);
}

// Until the celebration is over; after its first second a tap ends it.
Routine LotusLadRisen2_QvGM::HoldCelebration(float seconds, bool skippable) {
    co_await EachTick([this, seconds, skippable] {
        if (winShow->AwardEnd) {
            if (AnimRunTime > kSkipGuard) {
                Flags().準備完成 = true;
                if (skippable && Skipped()) {
                    關閉中獎動畫();
                    return true;
                }
            } else {
                Flags().跳過滾動紀錄 = false;
            }
            return false;
        }
        return AnimRunTime > seconds || Flags().按鈕點擊紀錄;
    });
    EndStep();
}

// Fireballs rise from the StoneSage wilds, the character enters, fireballs fall on cells that change, and they turn;
// a Big or VeryBig change first turns the whole reel it centres on. It can't be skipped.
Routine LotusLadRisen2_QvGM::ChangeCard() {
    Cells stoneSages;
    Cells changed;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (final_.at(cell) == StoneSageWild) stoneSages.push_back(cell);
        if (final_.at(cell) != landed_.at(cell)) changed.push_back(cell);
    }
    const auto numbered = [&](int from, int to) {
        Cells some;
        for (int index = from; index <= to && index <= std::ssize(changed); ++index) some.push_back(changed[index - 1]);
        return some;
    };
    const Trantype type = evaluation.change.trantype;

    Animator& figure = stoneSage->Get<Animator>();
    GameAudio().PlaySound(LLR2_LiZeUp);
    Fireballs(stoneSages, true);
    co_await StateSeconds(kRise);
    ClearFireballs();
    paytable->SetActive(false);
    GameAudio().PlaySound(LLR2_LiZeUp);
    character->SetActive(true);
    figure.Play("In");
    GameAudio().PlaySound(LLR2_AAA);
    co_await StateSeconds(kEnter);
    Fireballs(type == Trantype::VeryBig ? numbered(4, 6)
              : type == Trantype::Big   ? numbered(1, 3)
                                        : numbered(1, kGrid.CellCount()),
              false);
    co_await StateSeconds(kFall);
    ClearFireballs();
    if (type == Trantype::None) {
        GameAudio().PlaySound(LLR2_Change);
        TurnCells(changed);
        co_await StateSeconds(kChange);
    } else {
        GameAudio().PlaySound(LLR2_Change);
        TurnCells(kGrid.CellsOf(evaluation.change.axis));
        expand->position.x = reels->CellPosition(kGrid.Cell(evaluation.change.axis, 1)).x;
        expand->SetActive(true);
        co_await StateSeconds(kExpand);
        if (type == Trantype::VeryBig) {
            GameAudio().PlaySound(LLR2_Ha);
            lotusLad->Get<Animator>().Play("攻擊");
            co_await StateSeconds(kAttack);
        }
        GameAudio().PlaySound(LLR2_Change);
        TurnCells(changed);
        co_await StateSeconds(kChangeAll);
    }
    expand->SetActive(false);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        reels->Cell(cell).Calm();
    }
    figure.Play("Wait");
}

// A rising fireball keeps its size; a falling one grows tenfold in its first 1.2 s. Across, each eases out; up or
// down, each follows the flight's arc.
void LotusLadRisen2_QvGM::Fireballs(const Cells& cells, bool rising) {
    for (const int cell : cells) {
        const Vec3 at = reels->Cell(cell).GetNode().WorldPosition();
        const Vec3 meeting = gathering->WorldPosition();
        const Vec3 from = rising ? at : meeting;
        const Vec3 to = rising ? meeting : at;
        Node& ball = AddNode(Scenes::Current(), "Fireball", from.XY());
        SetSorting(ball, SortingLayer::Default, kFeatureOrder + 1);
        ball.Add<Trail>(kFireball / 2, 0.25f, look::kGold);
        AddImage(ball, "Picture", "Fireball", {}, {kFireball, kFireball}).preserveAspect = true;
        Tweens::MoveX(ball, to.x, kFlight).SetEase(Ease::OutCirc);
        Tweens::MoveY(ball, to.y, kFlight).SetEase(rising ? Ease::InQuad : Ease::OutQuad);
        if (!rising) {
            Tweens::Scale(ball, kFallGrowth, kGrowth);
        }
        fireballs_.emplace_back(ball);
    }
}

void LotusLadRisen2_QvGM::ClearFireballs() {
    for (const Ref<Node>& ball : std::exchange(fireballs_, {})) {
        if (ball) ball->Destroy();
    }
}

void LotusLadRisen2_QvGM::TurnCells(const Cells& cells) {
    for (const int cell : cells) {
        if (reels->mResult.at(cell) != final_.at(cell)) {
            reels->mResult.at(cell) = final_.at(cell);
            reels->Cell(cell).FlipTo(final_.at(cell));
        }
        reels->Cell(cell).Frame(true, look::kGold);
    }
}

// --- Free games ---

BannerText TransitionText(int times, bool more) {
    return {.title = Tr(more ? "slot.more_free_spins" : "slot.free_spins"), .headline = std::to_string(times)};
}

float GameWinWidthScale(std::string_view text) {
    constexpr std::size_t kLongest = 8;
    return text.size() <= kLongest ? 1 : 1.4f - 0.05f * static_cast<float>(text.size());
}

BannerText EndPanelText(double totalWin, double featureWin) {
    BannerText text = SettlementText(totalWin - featureWin, featureWin);
    text.headline = ScoreText(totalWin);
    BannerText::Row& gameWin = text.rows.at(0);
    gameWin.valueWidthScale = GameWinWidthScale(gameWin.value);
    return text;
}

Routine LotusLadRisen2_QvGM::FreeGameStart() {
    if (const int won = FreeGamesFor(static_cast<int>(std::ssize(evaluation.scatters))); won > 0) {
        times_ = won;
    }
    const bool more = BonusTime;
    winShow->HideAmount();
    BonusTime = true;
    paytable->SetActive(false);
    CheckBGM();
    GameAudio().PlaySound(LLR2_Motorcycle);
    banner->Open(TransitionText(times_, more));
    co_await StateSeconds(kTransition);
    banner->Close();
    if (Round().FreeGameRound == 0) {
        freeGame.Begin(LocalTotalWin, LocalTotalWin);
        freeGame.bonusTime = true;
    } else {
        freeGame.Recount();
    }
    LocalUpdate();
}

// The end panel for 15 s, then the celebration of the whole series, which a tap ends after its first second.
Routine LotusLadRisen2_QvGM::FreeGameEnd() {
    if (LocalTotalWin > 0) {
        co_await StateSeconds(kAfterWin);
    }
    BonusTime = false;
    winShow->HideAmount();
    GameAudio().PlaySound(LLR2_FreeEnd);
    const double total = Round().FreeGameTotalWin;
    banner->Open(EndPanelText(total, Round().FeatureWin));
    paytable->SetActive(true);
    // The free game's box goes with the end panel's opening, its scenery as the panel closes.
    freeGamePanel->GetNode().SetActive(false);
    co_await StateSeconds(kEndPanel);
    banner->Close();
    freeGame.bonusTime = false;
    LocalUpdate();
    freeGamePanel->GetNode().SetActive(true);
    AnimRunTime = 0;
    const int rank = GetAwardShowType(total);
    const float seconds = kEndPanel + GetAwardShowTime(rank);
    StartCelebration(rank, seconds, total);
    co_await HoldCelebration(seconds, true);
    // The free game's song plays on through the celebration; the base game's comes back as the game is idle again.
    CheckBGM();
}

}  // namespace gh::lotus_lad_risen2

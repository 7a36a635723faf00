#include "games/slots/FairwayRally/Manager.h"

#include <limits>

#include "net/SocketController.h"
#include "slot/kit/LineScores.h"

namespace gh::fairway {
namespace {

using enum Fairway_Sound;

// The count-down to a pick of its own, which shows only in automatic play: it shows 15 (or counts 30) down to 0, one
// a second, and picks a second after 0; the bell rings as it shows 4.
constexpr int kPickTime = 30;
constexpr int kAutoPickTime = 15;
constexpr int kBellShown = 4;
constexpr float kAfterPick = 1;
constexpr double kTickSlack = 1e-3;
constexpr float kSwingGrace = 1;  // past the shot's clip, should it not report
constexpr float kPrizeCountMost = 5;
constexpr float kPrizeHold = 5;
constexpr float kClosing = 2;
constexpr float kBeforeSmallGame = 3;  // on the state's clock, after the show's last tenth of a second
constexpr float kTurboStop = 0.5f;     // turbo: all five reels stop together after this
// The board that greets the player, whatever the seat last showed: beer to catfish.
constexpr int kFirstBoardLeast = 啤酒;
constexpr int kFirstBoardMost = 鯰魚;

}  // namespace

std::string ClubPicture(int stage, int club) {
    return fmt::format("{}{}", kClubNames.at(stage), club + 1);
}

FairwayRally_QvGM_NewG::FairwayRally_QvGM_NewG() {
    cues = {.normalSong = Fairway_Song::BG_test, .reelStart = 擊球聲_開始, .reelStop = 卷軸停止, .win = 中獎};
    rhythm = {.gap = 0.5f, .turboWait = kTurboStop};
    times.settle = 0.1f;
    times.countUpSlow = 0.2;  // of the bet per line in each step
    times.noAutoCut = 0.4f;
    times.celebrationRestartsClock = true;
    times.opening = 0;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    // The line show lasts until the celebration's end, a tap or the next round, and never cuts the count-up or the
    // celebration short by itself.
    times.highlight = std::numeric_limits<float>::infinity();
}

// A winning cell's frame is red for an animal and black for any other symbol. The spinning strips blur every symbol,
// the animals too.
void FairwayRally_QvGM_NewG::OnStart() {
    SlotGame::OnStart();
    reels->spinSymbol = [](int) { return Random::Range(白球, 鴨子 + 1); };
    // Any tap on a club, taken or not, brings the count to 0.
    for (int stage = 0; stage < kClubStages; ++stage) {
        for (int club = 0; club < kClubCounts[stage]; ++club) {
            clubs[stage]->Item(club).onClick.Subscribe(*this, [this] {
                count_ = 0;
                lastClick_ = Time::Now();
            });
        }
    }
    // A line and its twin from the other end are one drawing.
    winShow->drawingOf = [](int line) { return (line - 1) % kLinePairs + 1; };
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        constexpr Color kAnimalFrame{1, 0, 0, 1};
        view.Frame(on, IsAnimal(reels->mResult.at(cell)) ? kAnimalFrame : kBlack);
        view.Pulse(on);
    };
}

void FairwayRally_QvGM_NewG::ShowFirstBoard() {
    Board board;
    for (int cell = 0; cell < FiveByThree().CellCount(); ++cell) {
        board.push_back(Random::Range(kFirstBoardLeast, kFirstBoardMost + 1));
    }
    reels->Show(board);
}

bool FairwayRally_QvGM_NewG::CheckBGM() {
    if (GameAudio().IsSpecialSongPlaying(Fairway_Song::BG_test)) {
        return false;
    }
    GameAudio().PlaySong(Fairway_Song::BG_test);
    return true;
}

std::optional<PlayProbe::Tap> FairwayRally_QvGM_NewG::NextFeatureTap() const {
    for (const Ref<PickBoard>& board : clubs) {
        if (const Ref<Node> item = board->WaitingItem()) {
            return Tap{.node = item};
        }
    }
    return SlotGame::NextFeatureTap();
}

Outcome FairwayRally_QvGM_NewG::Evaluate(const Board& board) {
    animals_ = AnimalRuns(board);
    return CalAllBingoLines(board, stake, Room().MagnificationForm);
}

void FairwayRally_QvGM_NewG::StartRound() {
    trophy->SetActive(false);
    SlotGame::StartRound();
}

// Reels that land together ring once.
void FairwayRally_QvGM_NewG::OnReelLanded(int) {
    PlayOnce(卷軸停止);
}

// Each winning line writes its win on a cell of its own; the animals' sound rings once, however many runs win.
void FairwayRally_QvGM_NewG::ShowWins() {
    SlotGame::ShowWins();
    ShowEachLineScore(*winShow, outcome.wins);
    for (const AnimalRun& run : animals_) {
        Cells cells;
        for (int cell : CellsWith(reels->mResult, run.animal)) {
            if (run.onReel[FiveByThree().ReelOf(cell)]) {
                cells.push_back(cell);
            }
        }
        winShow->ShowCells(cells);
    }
    if (!animals_.empty()) {
        GameAudio().PlaySound(小動物獎);
    }
}

Routine FairwayRally_QvGM_NewG::ShowScore() {
    co_await SlotGame::ShowScore();
    const bool smallGame = Round().SubGameInfo != 0;
    // A tap that has ended the celebration is still pending, and the small game comes at once.
    if (smallGame) {
        co_await StateSecondsOrSkip(kBeforeSmallGame);
    }
    SocketController::SendActorGameEnd(false);
    if (smallGame) {
        關閉中獎動畫();
        co_await SmallGame();
    }
}

// Three clubs, a swing into the hole, and the prize counted into the win and the credit.
Routine FairwayRally_QvGM_NewG::SmallGame() {
    GameAudio().PlaySong(Fairway_Song::BG_Sub_test);
    const double prize = Round().SubGameBonus;
    // The clubs' slots are emptied; the swing's keeps its mark from the last hole until the next swing files it again.
    for (int stage = 0; stage < kClubStages; ++stage) {
        bagSlots[stage]->SetSprite("BagSlot");
    }
    bag->SetActive(true);
    stage_ = 0;
    restartAt_ = -1;
    RestartCount();
    countDown_ = StartRoutine(CountDown());
    for (int stage = 0; stage < kClubStages; ++stage) {
        co_await PickClub(stage);
    }
    // One of the nine shots, which reports when the ball drops.
    green->SetActive(true);
    prizeText->SetText(ScoreText(0));
    golfer->Play("Swing");
    ball->Play(fmt::format("Shot{}", Random::Range(1, kShots + 1)));
    holeTitle->SetActive(false);
    // Its report files the swing in the bag's last slot with a club's sparkle, and the crowd cheers.
    swing.Begin({[this] {
        bagSlots.back()->SetSprite("SwingMark");
        GameAudio().PlaySound(閃亮光芒);
        GameAudio().PlaySound(拍手歡呼);
        GameAudio().PlaySound(口哨歡呼);
    }});
    co_await swing.Finish(ball->ClipLength() + kSwingGrace);
    co_await Seconds(kAfterPick);
    holeTitle->SetActive(true);
    // Each tick adds a two-hundredth of the prize and a line bet, for five seconds at most. The step that passes the
    // prize writes the prize, never more than the player is paid.
    const double step = prize / 200 + Room().GetBetUnitValue();
    const double start = Time::Now();
    double shown = 0;
    co_await EachTick([&, start] {
        if (shown < prize && Time::Now() - start <= kPrizeCountMost) {
            shown += step;
            prizeText->SetText(ScoreText(std::min(shown, prize)));
            return false;
        }
        prizeText->SetText(ScoreText(prize));
        return true;
    });
    MainUser().SetArtCredit(MainUser().CurCredit() - MainUser().JPWinCredit);
    MainUser().SetArtWinCredit(prize + SeverTotalWin);
    trophyText->SetText(ScoreText(prize));
    trophy->SetActive(true);
    co_await Seconds(kPrizeHold);
    green->SetActive(false);
    bag->SetActive(false);
    co_await Seconds(kClosing);
    CheckBGM();
}

// The picked club leaves its rack for the bag; a second later the count starts again and the next rack opens.
Routine FairwayRally_QvGM_NewG::PickClub(int stage) {
    PickBoard& board = *clubs[stage];
    for (int club = 0; club < kClubCounts[stage]; ++club) {
        board.Item(club).GetNode().SetActive(true);
    }
    board.Open();
    stage_ = stage;
    countDowns[stage]->SetActive(countShown_);
    countDowns[stage]->SetText(countText_);
    co_await board.Pick(0, false);
    const double restart = lastClick_ + kAfterPick;
    restartAt_ = restart;
    if (stage == kClubStages - 1) {
        countDown_.Stop();  // the bag is full
    }
    GameAudio().PlaySound(閃亮光芒);
    board.Item(board.picked).GetNode().SetActive(false);
    bagSlots[stage]->SetSprite(ClubPicture(stage, board.picked));
    co_await Seconds(static_cast<float>(restart - Time::Now()));
    if (restartAt_ >= 0) {
        RestartCount();
    }
    GameAudio().StopSound(布鼓鐘);
    board.Close();
}

Routine FairwayRally_QvGM_NewG::CountDown() {
    while (true) {
        if (restartAt_ >= 0 && Time::Now() + kTickSlack >= restartAt_) {
            RestartCount();
        }
        if (count_ == kBellShown) {
            GameAudio().PlaySound(布鼓鐘);
            ShowCount(count_);
        } else if (count_ == -1) {
            count_ = 0;
            PickBoard& board = *clubs[stage_];
            if (board.WaitingItem()) {
                board.Item(Random::Source().Pick(board.Left())).onClick.Raise();
            }
        } else {
            ShowCount(count_);
        }
        --count_;
        co_await Seconds(1);
    }
}

void FairwayRally_QvGM_NewG::RestartCount() {
    restartAt_ = -1;
    countShown_ = UserInterfaceInfo().CheckAuto();
    count_ = countShown_ ? kAutoPickTime : kPickTime;
    countDowns[stage_]->SetActive(countShown_);
    ShowCount(count_);
}

void FairwayRally_QvGM_NewG::ShowCount(int count) {
    countText_ = fmt::format("{}", count);
    countDowns[stage_]->SetText(countText_);
}

void FairwayRally_QvGM_NewG::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySound_Loop(Fairway_Pola_MegaWin);
    }
}

void FairwayRally_QvGM_NewG::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    GameAudio().StopSound(Fairway_Pola_MegaWin);
}

}  // namespace gh::fairway

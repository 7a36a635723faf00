/*
 * Plays a round's award as a chain of states. State_OpenAward runs the opening and waits for the
 * ring to stop, then enters State_OASub when the prize has a sub-show, or State_ScoreBoard at
 * once; State_OASub also ends in State_ScoreBoard. Start lays out a state's timed calls with
 * After, and Update adds up the seconds that decide when to move on. The states share the round
 * through game_.record, and both later ones can clear its subLamp, so anything needed from that
 * list must be read before then.
 */
#include "games/arcade/lamp24/States.h"

#include "core/Stores.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/lamp24/Game.h"

namespace gh::lamp24 {
namespace {

// Seconds from the start of the open-award state.
constexpr float kAwardRunSetting = 1;
// This and kBoardCloses are compared with time_, which runs from the state's start, while the door
// or board opens at kAwardRunSetting. The door therefore stands open for about 3.8 s and the board
// for about 4 s.
constexpr float kDoorCloses = 4.8f;
constexpr float kBoardCloses = 5;
constexpr float kVocalAfterStop = 0.5f;
constexpr int kChaseLamps = 5;

// The sub-shows, from their start.
constexpr float kMaxOddsShow = 34;
constexpr float kMaxOddsBoardCloses = 9;
constexpr float kMaxOddsFish = 10;
constexpr float kAllPrizesShow = 9;
constexpr float kShootLightStart = 6;
constexpr float kFirstShot = 9;
constexpr float kShotGap = 5;
constexpr float kShotChase = 3;

// The score board, from its state's start.
constexpr float kCountFrom = 1;
constexpr float kFinalWin = 14;
constexpr float kBoardLength = 15;
constexpr double kCountStep = 50;  // scores a frame

}  // namespace

// --- The award ---

void State_OpenAward::Start() {
    LogDebug("State_OpenAward");
    BetPlaneController& panel = *game_.mBetPlaneController;
    if (panel.Slides()) {
        panel.CloseBetPlane();
    } else {
        // The bet panel is put away with a click where it comes back between rounds.
        if (game_.row.betPanelBetweenRounds) GameAudio().PlaySound(game_.row.cues.button);
        if (game_.row.upperPlane) UpPlaneControl(false, game_.row.kind, *game_.row.upperPlane, true, kMarqueesAside);
    }
    game_.awardObject->SetActive(true);
    UserInterfaceInfo().IsPlaying = true;
    After(kAwardRunSetting, [this] { SetAwardRun(); });
}

// Picks the first step by the game's show. With boards, all prizes wait in SetAllPrize and other
// kinds go straight to the main run. Elsewhere a special door waits in StartAnimation, BoardFirst
// goes straight to the main run, and what is left chases a few lamps in Step::Start first.
void State_OpenAward::SetAwardRun() {
    using enum GameType;
    const GameType kind = game_.AwardKind();
    const Cues& cues = game_.row.cues;
    const bool special = kind == ShootLight || kind == MaxOdds;
    if (game_.row.show == Show::Boards) {
        if (kind == AllPrizes) {
            GameAudio().PlaySound(cues.allPrizesStart);
            game_.AllPrizesChase(true);
            // time_ is not reset here, so allPrizesRun counts from the state's start on this path;
            // after a door or board it counts from the closing instead.
            step_ = Step::SetAllPrize;
            return;
        }
        if (kind == SuperBonus) {
            GameAudio().PlaySound(cues.superBonusRun);
            game_.prizeBoard->SuperBonusBoardControl();
        } else {
            GameAudio().PlaySound(cues.lampRun);
        }
        RunMain(special ? Step::SpecialAwardAnim : Step::NormalAward);
        game_.ring->SetBackLamp(kind);
        return;
    }
    if (game_.record->IsSpecialDoor()) {
        GameAudio().PlaySound(kind == LightningBonus ? cues.lightningBonus
                              : kind == AllPrizes    ? cues.allPrizesStart
                                                     : cues.flameDoubled);
        if (game_.row.show == Show::Door) {
            game_.prizeBoard->OpenCenterDoor(kind);
        } else {
            game_.prizeBoard->BonusBoardControl(kind, true);
        }
        step_ = Step::StartAnimation;
        return;
    }
    if (game_.row.show == Show::BoardFirst) {
        GameAudio().PlaySound(cues.lampRun);
        return RunMain(special ? Step::SpecialAwardAnim : Step::NormalAward);
    }
    GameAudio().PlaySound(cues.lampRun);
    std::vector<int> chase;
    // The modulo carries the chase past the end of the ring: resting on lamp 22 gives 22, 23, 0,
    // 1, 2.
    for (int lamp = 0; lamp < kChaseLamps; ++lamp) chase.push_back((Lamp24Game::RestingLamp() + lamp) % kLamps24);
    game_.ring->StartRun(chase);
    step_ = Step::Start;
}

// The step given here decides what follows the ring's stop: SpecialAwardAnim leads to State_OASub,
// NormalAward to State_ScoreBoard.
void State_OpenAward::RunMain(Step next) {
    game_.FirstLampTime();
    step_ = next;
}

void State_OpenAward::Update(float dt) {
    time_ += dt;
    const GameType kind = game_.AwardKind();
    switch (step_) {
        case Step::None:
        case Step::End: return;
        case Step::Start:
            // mainRun is measured from the state's start, so it includes the second before the
            // chase began.
            if (time_ < game_.row.times.mainRun) return;
            return RunMain(kind == GameType::ShootLight || kind == GameType::MaxOdds ? Step::SpecialAwardAnim
                                                                                     : Step::NormalAward);
        case Step::StartAnimation:
            if (time_ < (game_.row.show == Show::Door ? kDoorCloses : kBoardCloses)) return;
            // Restarts the clock for SetAllPrize, which compares the same time_ with allPrizesRun.
            time_ = 0;
            game_.prizeBoard->BonusBoardControl(kind, false);
            game_.prizeBoard->CloseCenterDoor();
            if (kind != GameType::AllPrizes) {
                game_.ring->SetBackLamp(kind);
                return RunMain(Step::NormalAward);
            }
            game_.AllPrizesChase(true);
            step_ = Step::SetAllPrize;
            return;
        case Step::SetAllPrize:
            if (time_ < game_.row.times.allPrizesRun) return;
            GameAudio().PlaySound(game_.row.cues.allPrizesRun);
            RunMain(Step::SpecialAwardAnim);
            game_.ring->SetBackLamp(kind);
            return;
        case Step::SpecialAwardAnim:
        case Step::NormalAward: {
            // Called on each Update of these two steps until the ring reports its stop, not just
            // once.
            game_.ring->Release();
            if (!game_.ring->MainRunHasStopped()) return;
            // The shots call their own lamps. The max-odds stop is called here too, where its sub-show calls it
            // again in the same moment, and not at all with the boards.
            const bool vocal =
                step_ == Step::NormalAward
                    ? kind != GameType::LightningBonus && kind != GameType::FlameDoubled && kind != GameType::SuperBonus
                    : kind == GameType::MaxOdds && game_.row.show != Show::Boards;
            const int main = game_.record->mMainLight;
            // The call comes half a second later, when another state has been entered. The
            // callback therefore holds the game and a copied lamp number, and must not capture
            // this.
            if (vocal)
                CountDownEvent::Instance().SetCountDown(kVocalAfterStop,
                                                        [&game = game_, main] { game.MainLightVocal(main); });
            // Read before step_ becomes End, which makes any further Update of this state return
            // at once.
            const bool sub = step_ == Step::SpecialAwardAnim;
            step_ = Step::End;
            if (sub) {
                Manager.Enter<State_OASub>(game_);
            } else {
                Manager.Enter<State_ScoreBoard>(game_);
            }
            return;
        }
    }
}

// --- The sub-shows ---

void State_OASub::Start() {
    LogDebug("State_OASub");
    const RoundRecord& round = *game_.record;
    switch (round.AwardKind) {
        case GameType::MaxOdds:
            length_ = kMaxOddsShow;
            if (game_.row.show != Show::Boards) {
                After(kVocalAfterStop, [this] { game_.MainLightVocal(game_.record->mMainLight); });
            } else {
                GameAudio().PlaySound(game_.row.cues.maxOddsStart);
            }
            After(game_.row.times.maxOddsSong, [this] { game_.MaxOddsBGM(true); });
            After(kMaxOddsBoardCloses, [this] { game_.LampControlAnimator->Play("CloseLampBoard"); });
            After(kMaxOddsFish, [this] {
                game_.maxOddsShow->SetActive(true);
                game_.OpenMaxOddsFish();
            });
            break;
        case GameType::AllPrizes:
            length_ = kAllPrizesShow;
            if (game_.row.show == Show::Boards) game_.SpeccialBGM(true);
            game_.record->subLamp.clear();
            After(kAllPrizesShow, [this] { game_.AllPrizesChase(false); });
            break;
        case GameType::ShootLight: {
            const int shots = static_cast<int>(round.subLamp.size());
            // Three shots give 9 + 5 * 3 = 24 s: they start at 9, 14 and 19 s, and each is called
            // 3 s after its start.
            length_ = kFirstShot + kShotGap * static_cast<float>(shots);
            After(kShootLightStart, [this] { GameAudio().PlaySound(game_.row.cues.shootLightStart); });
            for (int shot = 1; shot <= shots; ++shot) {
                After(kFirstShot + kShotGap * static_cast<float>(shot - 1), [this, shot] {
                    const RoundRecord& now = *game_.record;
                    GameAudio().PlaySound(game_.row.cues.shootLightRun);
                    const bool entryLater = game_.row.shotEntryAfterChase;
                    game_.prizeBoard->ShootlightBoardControl(true, 0);
                    // Sets the entries of the earlier shots again along with this one. With
                    // shotEntryAfterChase the third shot sets entries 1 and 2 now, and entry 3
                    // only when the chase is over.
                    for (int entry = 1; entry <= (entryLater ? shot - 1 : shot); ++entry) {
                        game_.prizeBoard->ShootlightBoardControl(true, entry);
                    }
                    // The last shot has a song, after its third blink, which the ring's blink starts whatever
                    // state the round is in by then.
                    std::function<void()> song;
                    // Holds the game rather than this, because the song may start after this state
                    // has been left. In shows without boards the ring is handed an empty function.
                    if (game_.row.show == Show::Boards) song = [&game = game_] { game.SpeccialBGM(true); };
                    game_.ring->ShootLightAward(now.mainLamp.back(), now.subLamp, shot, std::move(song));
                    // The shot is called after the ring's chase.
                    After(kShotChase, [this, shot, entryLater] {
                        if (entryLater) game_.prizeBoard->ShootlightBoardControl(true, shot);
                        game_.MainLightVocal(game_.record->mSubLight.at(shot - 1));
                    });
                });
            }
            break;
        }
        // A kind without a sub-show ends on the first Update and goes on to the score board on the
        // second.
        default: length_ = 0;
    }
}

void State_OASub::Update(float dt) {
    // The end is noted on one Update and acted on in the next, so the state lasts one Update
    // longer than length_.
    if (ended_) {
        Manager.Enter<State_ScoreBoard>(game_);
        return;
    }
    timer += dt;
    if (timer >= length_) ended_ = true;
}

// --- The score board ---

void State_ScoreBoard::Start() {
    LogDebug("State_ScoreBoard");
    game_.scoreBoard->SeatPictureScoreBoardSetting();
    winLampDisTime_ =
        game_.AwardKind() == GameType::AllPrizes ? game_.row.times.allPrizesBoardOpens : game_.row.times.boardOpens;
}

void State_ScoreBoard::Update(float dt) {
    timer += dt;
    // The exchange is reached only once the time has come, and it lets the block run a single
    // time. Swapping the two conditions would mark the board open on the first frame.
    if (timer >= winLampDisTime_ && !std::exchange(open_, true)) {
        game_.record->subLamp.clear();
        game_.maxOddsShow->SetActive(false);
        game_.prizeBoard->BonusBoardControl(GameType::SuperBonus, false);
        game_.scoreBoard->OpenScoreBoard();
        game_.ring->SetBackLamp(GameType::Normal);
    }
    const double win = MainUser().WinCredit() - MainUser().JPWinCredit;
    // From here the full win stands, whether or not the count had reached it, for the last second
    // before the result.
    if (timer >= kFinalWin) {
        game_.scoreBoard->ShowWin(win);
    } else if (timer >= winLampDisTime_ + kCountFrom) {
        // A rate of zero or less counts as 1, which also keeps the division below defined.
        const double rate = UserInterfaceInfo().Rate > 0 ? UserInterfaceInfo().Rate : 1;
        // The step is for each Update and does not depend on dt. At rate 1 a win of 1200 takes 24
        // updates; at rate 10 the step is 5 and it takes 240. The min stops the count exactly on
        // the win.
        shownWin_ = std::min(win, shownWin_ + kCountStep / rate);
        game_.scoreBoard->ShowWin(shownWin_);
    }
    if (timer >= kBoardLength) game_.ShowResult();
}

}  // namespace gh::lamp24

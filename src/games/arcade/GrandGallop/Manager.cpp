#include "games/arcade/GrandGallop/Manager.h"

#include <numeric>

#include "base/Log.h"
#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "engine/Time.h"
#include "games/arcade/GrandGallop/BetPlane.h"
#include "games/arcade/GrandGallop/Sounds.h"
#include "games/arcade/GrandGallop/View.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/PayTableReaders.h"
#include "slot/jackpot/State_JPAward.h"

namespace gh::grand_gallop {
namespace {

using Song = GrandGallop_Song;
using Sound = GrandGallop_Sound;

constexpr float kDelayStartTime = 1;
constexpr int kRaceSongs = 4;
constexpr int kYells = 4;
constexpr int kLatestRounds = 5;

void Play(Song song) {
    GameAudio().PlaySong(song);
}
void Stop(Song song) {
    GameAudio().StopSong(song, false);
}

}  // namespace

void BGM(int code) {
    SysAudioHelper& audio = GameAudio();
    switch (code) {
        case 0: return Stop(Song::GrandGallop_BetBGM_slow);
        case 1:
            if (!audio.IsSpecialSongPlaying(Song::GrandGallop_BetBGM_slow) ||
                audio.IsSpecialSongPlaying(Song::GrandGallop_Sk8board_cut)) {
                Play(Song::GrandGallop_BetBGM_slow);
            }
            return;
        case 2: Stop(Song::GrandGallop_PlayingBGM_01); return Stop(Song::GrandGallop_PlayingBGM_02);
        case 3: {
            const int pick = GallopRoom::Get().MusicNo % kRaceSongs;
            if (pick >= 0) Play(static_cast<Song>(static_cast<int>(Song::GrandGallop_PlayingBGM_01) + pick));
            return;
        }
        case 4: return Stop(Song::GrandGallop_HourceRun);
        case 5: return Play(Song::GrandGallop_HourceRun);
        case 6: return Stop(Song::GrandGallop_GrayScreenBGM);
        case 7: return Play(Song::GrandGallop_GrayScreenBGM);
        case 8: return Stop(Song::GrandGallop_ResultBGM);
        case 9: return Play(Song::GrandGallop_ResultBGM);
        case 10:
            if (!audio.IsSpecialSongPlaying(Song::GrandGallop_Sk8board_cut)) Play(Song::GrandGallop_Sk8board_cut);
            return;
        case 11: return Stop(Song::GrandGallop_Sk8board_cut);
        default: return;
    }
}

void StoreResult(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GallopRoom& room = GallopRoom::Get();
    room.Horse_1St = info.EnemyFightMove;
    room.Horse_2Nd = info.PlayerFightMove;
    room.Horse_Fall = info.SlotIcon;
    room.horseRest = info.WildMultiplier;
    room.JackPot = info.Prize;
    room.MusicNo = info.FreeGameMultiplier;
    if (round.userData->GameRedEnvelope > 0) LogDebug("發紅包了");
}

// --- The manager ---

GrandGallopGM::GrandGallopGM() {
    using enum GrandGallop_Sound;
    cues = {.pleaseBet = {},
            .stopBet = {},
            .lastSeconds = GrandGallop_BetTime_In5,
            .timeUp = GrandGallop_BetTime_0,
            .eachSecond = GrandGallop_BetTime_Out5};
    // A fast room skips only the race state: the race is shown all the same, and the camera lets the win be counted.
    honoursFastTable = false;
    resultPlaneWinnersAtResult = false;
    // The result plane stands through the reset until the camera slides it away as the bet panel comes back; its
    // blinking stops there, and its stakes keep the round's.
    resultPlaneThroughReset = true;
    // The exit is locked as the race starts, a second after the count.
    locksExitAsBetsClose = false;
    // The tip plane is closed once all bets are in; the result has no tip of its own.
    resultTip = std::nullopt;
    times.afterCount = 0;
    // Connecting is told as the race starts, a second after the count.
    times.betsClosedWait = kDelayStartTime;
    race.frame = [this](LeaderFrame phase) {
        if (bar) bar->SetPhase(phase);
    };
    race.placed = [this](const std::vector<int>& first, const std::vector<int>& second) {
        if (bar) bar->EndingList(first, second);
    };
    race.cue = [](RaceCue cue) {
        switch (cue) {
            case RaceCue::Gun:
                if (noBetMusic) GameAudio().PlaySound(Sound::GrandGallop_Gun);
                return;
            case RaceCue::RaceSong:
                if (noBetMusic) BGM(3);
                return;
            case RaceCue::StretchSong:
                if (noBetMusic) BGM(5);
                return;
            case RaceCue::StopStretchSong:
                if (noBetMusic) BGM(4);
                return;
            case RaceCue::FallYell:
                GameAudio().PlaySound(static_cast<Sound>(ToInt(Sound::GrandGallop_Yell_01) + Random::Range(0, kYells)));
                return GameAudio().PlaySound(Sound::GrandGallop_Fallout_01);
            case RaceCue::Vibrate: Vibrate(); return;
        }
    };
}

// With TsetStaticVar on, a developer sees a room of its own: credit to play with at a display rate of 100, the
// board's own odds and no predictions. IsRealResult off counts the bet time down here.
void GrandGallopGM::OnCreate() {
    TableGame::OnCreate();
    // The race's songs end at once, whether stopped or put off the music channel by the next: the home-stretch song
    // comes in as the first horse enters the stretch, and the race song ends there.
    for (int song = ToInt(Song::GrandGallop_BetBGM_slow); song <= ToInt(Song::GrandGallop_Sk8board_cut); ++song) {
        if (AudioInfo* record = GameAudio().GetAudioInfo(static_cast<Song>(song), MusicType::BGM)) {
            record->isFadeOut = false;
        }
    }
    followsServerClock = Sys().IsRealResult;
    latest->showsPredictions = resultRounds->showsPredictions = betPlane->followsTable = !TsetStaticVar;
    if (TsetStaticVar) {
        constexpr double kTestCredit = 20000;
        constexpr int kTestRate = 100;
        Room().ConversionRaito = UserInterfaceInfo().Rate = kTestRate;
        MainUser().SetCurCredit(kTestCredit);
        MainUser().SetArtCredit(kTestCredit);
    }
}

void GrandGallopGM::ResetArt() {
    // After a jackpot show the server is owed one more game end before the next bet time.
    if (std::exchange(inJackpot_, false)) {
        jpOff = true;
        BGM(10);
    }
    Room().MagnificationForm.clear();
    GallopRoom& room = GallopRoom::Get();
    room.Horse_1St.clear();
    room.Horse_2Nd.clear();
    room.Horse_Fall.clear();
    room.horseRest.clear();
    room.JackPot = 0;
    if (Room().MagnificationForm.empty() || UserInterfaceInfo().BackToWait) {
        if (bet_NotEnough) {
            camera->WaitingPanelClose();
        } else {
            camera->WaitingPanelActive();
        }
    }
    // The round is over once the win has been counted; the bet panel may come back with the next pay table.
    camera->newRound_Lock = camera->state() == RaceCamera::State::ReadyToRestart;
    waitingMusic_ = true;
    camera->ReSet();
    race.Reset();
    view->Reset();
    ResultPlane->StopOddsBlinks();
    ResultPlane->HoldStakes();
    resultRounds->Still();
    bar->ReStart();
    bar->LocalSeat(Sys().roomNumber, Sys().seatNumber);
    delayStartTime_ = -1;
    oddsShown_ = false;
    winnersReported_ = false;
}

void GrandGallopGM::ShowHistory(const std::vector<HistoryInfo>& recent) {
    recent_.clear();
    for (const HistoryInfo& round : recent) {
        if (std::ssize(recent_) == kLatestRounds) break;
        recent_.push_back({round.MainLamp, round.SubLamp, round.PrizType});
    }
    latest->Show(recent_);
}

void GrandGallopGM::OnResult() {
    ReportWinners();
}

// The result plane's row: this round's winning pairs, blinking, then the earlier rounds.
void GrandGallopGM::ReportWinners() {
    if (std::exchange(winnersReported_, true)) return;
    ResultPlane->SetActive(true);
    ResultPlane->SetBetInfo(WinningFields());
    LatestRounds::Round round{.jackpot = GallopRoom::Get().JackPot};
    for (const int pair : WinningPairs(GallopRoom::Get().Horse_1St, GallopRoom::Get().Horse_2Nd)) {
        round.mainLamp.push_back(pair);
        round.subLamp.push_back(MultiplierOf(pair).value_or(0));
    }
    // A round without a winning pair leaves the row as the last round left it, the predictions too.
    if (round.mainLamp.empty()) return;
    std::vector<LatestRounds::Round> rounds{round};
    rounds.insert(rounds.end(), recent_.begin(), recent_.end());
    // The row is refreshed on the first beat of the winners' blink: until then it shows the last round's.
    constexpr float kFirstRefresh = 0.6f;
    resultRounds->ShowAfter(rounds, 1, kFirstRefresh);
}

// A player who comes in while the others race hears the waiting song.
void GrandGallopGM::WatchJoining() {
    if (Room().state == GameStateCode::GetAllRoomPlayerDone) jpOff = false;
    if (!waitingMusic_ || Room().state == GameStateCode::None) return;
    const std::size_t present = ArcadeRoom::Instance()->NeighborList.size();
    if (Room().state == GameStateCode::SetBetTime && present == 1 && !UserInterfaceInfo().BackToWait) {
        waitingMusic_ = joinMidway = false;
    } else if (Room().state != GameStateCode::SetBetTime && present > 1) {
        waitingMusic_ = false;
        joinMidway = true;
        PlaceMarquees(0, RaceCamera::kRaceMarqueeY, GameKind::GrandGallop);
    }
}

bool GrandGallopGM::HoldsBetTime() {
    if (!std::exchange(jpOff, false)) return false;
    UserInterfaceInfo().IsPlaying = false;
    SocketController::SendActorGameEnd(true);
    return true;
}

void GrandGallopGM::OnBetTime() {
    // The player's own seat is on view, and bets; its tab clicks as it is put on view, as a tap on it would.
    if (MainUser().SeatID >= 1 && MainUser().SeatID <= kTableSeats) {
        mPlayerInfo->OpenPlayerInfo(MainUser().SeatID);
        GameAudio().PlaySound(Sound::GrandGallop_Button);
    }
    jpOff = false;
    BGM(1);
}

void GrandGallopGM::OnBetFrame() {
    noBetMusic = true;
    for (int seat = 1; seat <= kTableSeats; ++seat) mPlayerInfo->MarkStart(seat, ReachesStart(seat));
    if (Room().MagnificationForm.empty() || std::exchange(oddsShown_, true)) return;
    PlaceMarquees(GameKind::GrandGallop);
    race.distribution_List = race.finishLine = true;
    race.HorseRun(RaceCard::Get().ranking_location);
    if (TsetStaticVar) DealTestOdds();
    bar->HorseSequence(Room().MagnificationForm);
}

// The ladder's fifteen steps, one to each pair: everything that reads the round's odds, the bottom bar's order, the
// result plane and repeating included, then follows these.
void GrandGallopGM::DealTestOdds() {
    std::vector<int> steps(kPairs);
    std::iota(steps.begin(), steps.end(), 0);
    steps = Shuffle(steps, Random::Source());
    for (int pair = 0; pair < kPairs; ++pair) Room().MagnificationForm[pair] = steps[pair];
}

void GrandGallopGM::OnBettingClosed() {
    betPlane->Save(MainUser().EastwardTrek_BetForm);
    resultSeats->OtherPlayerState(MainUser().SeatID);
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        if (!resultSeats->ShownSprite(seat).empty()) {
            resultViews->BettingClosed();
            break;
        }
    }
    delayStartTime_ = kDelayStartTime;
}

void GrandGallopGM::OpenAward() {
    if (Room().IsFastGame && !UserInterfaceInfo().BackToWait) return ShowResult();
    _s.Enter<State_Race>(*this);
}

std::vector<int> GrandGallopGM::WinningFields() const {
    std::vector<int> fields;
    for (const int pair : WinningPairs(GallopRoom::Get().Horse_1St, GallopRoom::Get().Horse_2Nd)) {
        fields.push_back(BetKeyOf(pair));
    }
    return fields;
}

double GrandGallopGM::WorkOutWin() const {
    double win = 0;
    const int jackpot = std::max(1, GallopRoom::Get().JackPot);
    for (const int field : WinningFields()) {
        const auto step = Room().MagnificationForm.find(PairOfKey(field));
        if (step != Room().MagnificationForm.end()) {
            win += Multiplier(step->second) * jackpot * MainUser().EastwardTrek_BetForm[field];
        }
    }
    return win;
}

void GrandGallopGM::OnFrame() {
    TableGame::OnFrame();
    if (!inJackpot_ && _s.Is<State_JPAward>()) {
        inJackpot_ = true;
        BGM(8);
    }
    if (_s.Is<State_ArtReset>()) WatchJoining();
    const float dt = Time::Delta();
    if (delayStartTime_ >= 0) {
        delayStartTime_ -= dt;
        if (delayStartTime_ <= 0) {
            delayStartTime_ = -1;
            if (MainUser().TotalBet < Room().MinStartRateLimit) {
                bet_NotEnough = false;
                camera->WaitingPanelToFront();
                PlaceMarquees(0, RaceCamera::kRaceMarqueeY, GameKind::GrandGallop);
            }
            // A total below the room's smallest start is taken back, none at all included, and auto goes off with
            // it: the server is sent an empty form, and the next round does not place the stakes again.
            if (IsCommittedToRound()) {
                MainPlaneManager::Instance()->IndepLockExit(true);
            } else {
                betPlane->ClearStakes();
                GameAudio().PlaySound(Sound::GrandGallop_Button);
            }
            camera->performanceSrtat = true;
            race.Set_Start();
            view->Weather(RaceCard::Get().Weather);
        }
    }
    race.Update(dt, GallopRoom::Get().AsPlacings(), MainUser().TotalBet > 0, GallopRoom::Get().JackPot);
}

// --- The jackpot ---

void GrandGallopGM::OpenJackpot() {
    _s.Enter<GallopJPAward>(*this);
}

void GallopJPAward::KeepTableGoing() {
    constexpr int kLongestWait = 50;  // frames
    if (Room().state == GameStateCode::GetAllRoomPlayerDone) {
        game_.camera->WaitingPanelToFront();
        game_.camera->WaitingPanelActive();
        if (gameEndWaitCount_ > kLongestWait) gameEndWaitCount_ = 0;
        if (gameEndWaitCount_ == 0) SocketController::SendActorGameEnd(true);
    }
    ++gameEndWaitCount_;
}

// --- The race ---

void State_Race::Update(float) {
    if (game_.camera->gameStateChange) game_.ShowResult();
}

}  // namespace gh::grand_gallop

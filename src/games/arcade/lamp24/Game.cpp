/*
 * Drives the rounds of a ring game through the hooks it overrides from TableGame. StoreResult puts
 * the server's round into the shared stores; once the bets are in, OnAllBetsIn makes `record` from
 * them or from a scripted round, and the boards, the lamp runs and the win are worked out from
 * that record. OpenAward fills the boards and enters the show, in which FirstLampTime starts a run
 * and the ring reports its stop to OnMainRunStopped. ResetArt drops the record and the lamp index
 * together, so it has to come between two rounds. The row of settings decides the sounds, boards
 * and timing that differ between games.
 */
#include "games/arcade/lamp24/Game.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/lamp24/States.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "net/SocketController.h"
#include "net/protocol/GameData.h"
#include "rooms/ArcadeRoom.h"

namespace gh::lamp24 {
namespace {

constexpr float kResultWait = 6;
constexpr float kCountUpCap = 5;

// Reads the stores at the moment of the call, so it belongs after StoreResult and before the next
// round overwrites them.
ServerRound FromTheStore() {
    return {.prize = Round().Prize,
            .main = ServerLamps::Get().main,
            .sub = ServerLamps::Get().sub,
            .maxOdds = Round().OpenPrizeType,
            .bonus = Round().RightRollActor,
            .seatWins = Round().JPGameInfo};
}

// The figure beside a prize's emblem in the history strip; none for a prize without one.
std::string StripFigure(GameType kind, const HistoryInfo& round) {
    // The number fields change meaning with the prize: a JP1 of 12 reads "+12" for the lightning
    // and "12" for the super bonus. An empty answer also tells ShowHistory to leave out the
    // emblem.
    switch (kind) {
        case GameType::ShootLight: return std::to_string(round.BankPlayer);
        case GameType::LightningBonus: return fmt::format("+{}", round.JP1);
        case GameType::SuperBonus: return std::to_string(round.JP1);
        case GameType::AllPrizes: return std::to_string(round.JP2);
        case GameType::FlameDoubled: return fmt::format("X{}", round.JP3);
        default: return "";
    }
}

// The figures of the strip's rounds that it draws.
std::string StripKey(const std::vector<HistoryInfo>& recent) {
    // A round with main result 7, prize 2 and a JP1 of 15 gives "7,2,0,15,0,0;". Only the first
    // main lamp goes in, as only that one is drawn. No rounds give an empty key, which is also
    // what `stripShown_` starts with.
    std::string key;
    for (const HistoryInfo& round : recent) {
        key += fmt::format("{},{},{},{},{},{};", round.MainLamp.empty() ? 0 : round.MainLamp.front(), round.PrizType,
                           round.BankPlayer, round.JP1, round.JP2, round.JP3);
    }
    return key;
}

}  // namespace

void StoreResult(const GameData& round) {
    // The message has to carry its game info, which is dereferenced here without a check.
    const GameInfo& info = *round.gameInfo;
    ResultProcessor::StoreLamps(info);
    GameInfoGlobal& store = Round();
    store.BankerPlayer = info.BankerPlayer;
    // FromTheStore hands this field on as the round's max odds, and the next one as its bonus.
    store.OpenPrizeType = info.OpenPrizeType;
    store.RightRollActor = info.RightRollActor;
    Room().mHistroyInfo = round.historyData;
    // The music number comes in the free-game field.
    store.LeftRollActor = info.FreeGameMultiplier;
    store.JPGameInfo = info.ExtData2;
}

// The member `row` is a reference, so the row must outlive the game.
Lamp24Game::Lamp24Game(const Lamp24Row& row) : row(row) {
    betPanelBetweenRounds = row.betPanelBetweenRounds;
    gameEndAFrameAfterTheCount = row.gameEndAFrameAfterTheCount;
    countStepSoundEveryStep = row.getWinEveryStep;
    times = {.resultWait = kResultWait, .afterCount = row.gameEndDelay, .countUpCap = kCountUpCap};
    cues = {.pleaseBet = {},
            .stopBet = {},
            .lastSeconds = row.cues.timeIn5,
            .timeUp = row.cues.timeOver,
            .countStep = row.cues.getWin,
            .countEnd = row.cues.getWinEnd};
    if (row.oneWaitingTip) {
        betsClosedTip = allBetsInTip = TipStatus::WaittingPlayer;
        resultTip = std::nullopt;
    }
}

void Lamp24Game::OnCreate() {
    TableGame::OnCreate();
    // The ring must already be set when this runs. FirstLampTime only starts a run; what follows
    // its stop hangs on this subscription.
    ring->MainRunStopped.Subscribe(*this, &Lamp24Game::OnMainRunStopped);
    followsServerClock = !UsesTestRoom();
    if (UsesTestRoom()) SeedTestRoom();
}

void Lamp24Game::SeedTestRoom() const {
    constexpr double kShownCredit = 500;
    constexpr int kRestingLamp = 10;
    constexpr int kOwnSeat = 5;
    constexpr int kFirstOtherSeat = 2, kOtherSeats = 4, kSexes = 3;
    // The qualified name is needed: a plain SeedTestRoom would find this method, which takes no
    // arguments.
    gh::SeedTestRoom(row.testBetUnits);
    MainUser().SetArtCredit(kShownCredit);
    // RestingLamp reads this, so the first run in the test room leaves from lamp 10.
    Round().BankerPlayer = kRestingLamp;
    MainUser().SeatID = kOwnSeat;
    if (ArcadeRoom* room = ArcadeRoom::Instance().Get()) {
        for (int seat = kFirstOtherSeat; seat < kFirstOtherSeat + kOtherSeats; ++seat) {
            room->NeighborList.push_back({.Sex = Random::Range(0, kSexes), .Room = 1, .Seat = seat});
        }
    }
}

bool Lamp24Game::HoldsBetTime() {
    constexpr int kTestBetTime = 15;
    // The answer is false in either case; the call serves as the moment to set the test room's bet
    // time.
    if (UsesTestRoom()) Room().BetTime = kTestBetTime;
    return false;
}

void Lamp24Game::OnFrame() {
    TableGame::OnFrame();
    if (UsesTestRoom() && Input::KeyDown(Key::H)) RandomHistory();
}

// Each round with a main result 1 to 24 and a prize 1 to 5, an extra of 1 to 79, a multiplier of 1 to 8 and a doubling
// of 1 to 9; its shots are not counted.
void Lamp24Game::RandomHistory() {
    constexpr int kRounds = 9;
    std::vector<HistoryInfo> rounds;
    for (int round = 0; round < kRounds; ++round) {
        // The upper bound of Range is left out of the draw, hence the + 1. The prize is looked up
        // in the row's kinds by ShowHistory, which takes a number beyond that table as no prize.
        rounds.push_back({.MainLamp = {Random::Range(1, kLamps24 + 1)},
                          .PrizType = Random::Range(1, 6),
                          .JP1 = Random::Range(1, 80),
                          .JP2 = Random::Range(1, 9),
                          .JP3 = Random::Range(1, 10)});
    }
    ShowHistory(rounds);
}

int Lamp24Game::RestingLamp() {
    const int lamp = Round().BankerPlayer;
    // Lamps count from 0 here: 23 is kept, while 24 or -1 becomes 0.
    return lamp >= 0 && lamp < kLamps24 ? lamp : 0;
}

void Lamp24Game::ResetArt() {
    CountDownEvent::Instance().StopAllCountDown();
    StopAllSpecialMusic();
    scoreBoard->Reset();
    scoreBoard->CloseScoreBoard();
    prizeBoard->ResetLampBoard();
    ring->AllPrizeLampControl(false, 0);
    ring->SetAllPrizesValues({});
    if (ring->HasOverlays()) ring->ResetLamp(true);
    awardObject->SetActive(row.ringUnderBetPanel);
    maxOddsShow->SetActive(false);
    ResultPlane->ResetFrame();
    // From here until the next OnAllBetsIn, AwardKind gives None and WorkOutWin gives 0. The index
    // goes back with the record, so that FirstLampTime begins at the new round's first lamp.
    record.reset();
    nextMainLamp_ = 0;
    mRandomFishMovement->OpenBetTimeRandomFish();
    if (row.clockZeroWhileWaiting) mBetClock->SetTime(0);
    if (row.payTableWhileWaiting) {
        // Emptied before the request, so that the former odds are not read while the new ones are
        // awaited.
        Room().MagnificationForm.clear();
        SocketController::GetMagnificationForm();
    }
    // Only scripted play moves on to another round; OnAllBetsIn then takes the editor's current
    // one.
    if (!Sys().IsRealResult) mResultEditor->Next();
}

void Lamp24Game::OpenMaxOddsFish() {
    // One of the two controllers must be set: without path fish the other is dereferenced
    // unchecked.
    if (mPathFishController) {
        mPathFishController->OpenMaxOddsFish();
    } else {
        mFishAnimationController->OpenMaxOddsFish();
    }
}

void Lamp24Game::ShowHistory(const std::vector<HistoryInfo>& recent) {
    std::vector<StripEntry> entries;
    for (const HistoryInfo& round : recent) {
        const int main = round.MainLamp.empty() ? 0 : round.MainLamp.front();
        // The prize number comes from the server and indexes the row's table, so a number outside
        // it becomes None rather than a read past the end.
        const bool known = round.PrizType >= 0 && round.PrizType < std::ssize(row.kinds);
        const GameType kind = known ? row.kinds[round.PrizType] : GameType::None;
        if (row.stripMarksPrize) {
            const std::string figure = StripFigure(kind, round);
            // The main lamp's icon leads, and the prize's emblem comes with it only where there is
            // a figure to write beside it.
            StripEntry entry{IconOf(main), figure.empty() ? "" : AwardOf(kind), false, figure};
            // Fields count from 1 and go in groups of kColours: the first group gives shape 0, the
            // next shape 1. A result that is no lamp counts as shape 0, and a row that lists too
            // few shapes leaves the entry's own.
            const std::size_t shape = IsLampResult24(main) ? (FieldOf24(main) - 1) / kColours : 0;
            if (shape < row.stripFigureShapes.size()) entry.shape = row.stripFigureShapes[shape];
            entries.push_back(entry);
            continue;
        }
        // Relies on GameType listing the special prizes after Normal. In this style a special
        // prize's emblem replaces the lamp's icon.
        const bool special = kind > GameType::Normal;
        entries.push_back({special ? AwardOf(kind) : IconOf(main), "", special});
    }
    mHistoryManager->SetHistory(entries);
    stripShown_ = StripKey(recent);
}

void Lamp24Game::OnWaitFrame() {
    if (row.seatsWhileWaiting && mPlayerInfo) mPlayerInfo->Refresh();
    // Compared by key on each waiting frame, so the strip is built again only when a figure in it
    // has changed.
    if (row.stripWhileWaiting && StripKey(Room().mHistroyInfo) != stripShown_) ShowHistory(Room().mHistroyInfo);
}

void Lamp24Game::OnBetTime() {
    runStart_ = RestingLamp();
    ring->ResetLampEffect(runStart_);
    // True only in rows whose sounds end with their step; in the others the bet sound is started
    // at each bet time, even if it is still playing.
    const bool betSoundOn = row.soundsEndWithTheirStep && GameAudio().IsSoundPlaying(row.cues.betBGM);
    if (!row.cues.betBGM.name.empty() && !betSoundOn) GameAudio().PlaySound(row.cues.betBGM);
    if (!row.cues.betSong.name.empty() && !GameAudio().IsSpecialSongPlaying(row.cues.betSong)) {
        GameAudio().PlaySong(row.cues.betSong);
    }
}

void Lamp24Game::OnBetFrame() {
    if (UsesTestRoom()) mBetPlaneController->board->SetSeatForm(MainUser().EastwardTrek_BetForm);
}

void Lamp24Game::OnAllBetsIn() {
    // The song stops in every row that has one, the bet sound only where sounds end with their
    // step.
    if (!row.cues.betSong.name.empty()) GameAudio().StopSong(row.cues.betSong, false);
    if (!row.cues.betBGM.name.empty() && row.soundsEndWithTheirStep) GameAudio().StopSound(row.cues.betBGM);
    if (Sys().IsRealResult) {
        // The odds are taken as the room holds them now; PlaneOdds and WorkOutWin read the room's
        // odds again later, so these should not change during the show.
        record = MakeRecord(FromTheStore(), Room().MagnificationForm, row.kinds);
        return;
    }
    mResultEditor->Save();
    const ServerRound* scripted = mResultEditor->Current();
    if (scripted) {
        record = lastScripted_ = MakeRecord(*scripted, Room().MagnificationForm, row.kinds);
    } else {
        // With no script, the row chooses between showing the last scripted round again and having
        // no record, which sends OpenAward straight to the result.
        record = row.scriptlessRoundShowsTheLast ? lastScripted_ : std::nullopt;
    }
}

void Lamp24Game::LogSitOut() const {
    if (!row.logsSitOut) return;
    // The text says that the stake is below the room's minimum and that the game returns to
    // state_ArtReset to wait for the other players.
    LogInfo("押注分數：{}低於押分下限：{},回到state_ArtReset等待其他玩家完成....", MainUser().TotalBet,
            Room().MinStartRateLimit);
}

void Lamp24Game::OpenAward() {
    // A round without a record still ends: it skips the show, and WinningFields falls back on the
    // server's lamps. The check also guards WriteSaveInfo, which dereferences the record.
    if (!record) {
        LogWarning("The result cannot be shown: prize {} with {} main and {} further results", Round().Prize,
                   ServerLamps::Get().main.size(), ServerLamps::Get().sub.size());
        return ShowResult();
    }
    WriteSaveInfo();
    _s.Enter<State_OpenAward>(*this);
}

// The prize board and the score board take the round's figures.
void Lamp24Game::WriteSaveInfo() {
    const RoundRecord& round = *record;
    switch (round.AwardKind) {
        case GameType::ShootLight:
            prizeBoard->SetMainMagnificationan(round.mMainLight, round.MainLightMagnification);
            prizeBoard->SetShootLightMagnificationan(round.mMainLight, round.mSubLight, round.MainLightMagnification);
            break;
        case GameType::AllPrizes:
            prizeBoard->SetAllPrizesMagnificationan(round.AllPrizeMagnificationan);
            // Only rows whose lamps turn need the values on the ring; ResetArt empties them again.
            if (row.AllPrizesTurnTheLamps()) ring->SetAllPrizesValues(round.allPrizesValues);
            break;
        case GameType::SuperBonus:
            prizeBoard->SetMainMagnificationan(round.mMainLight, round.MainLightMagnification);
            prizeBoard->SetSuperBonusMagnificationan(round.ExtraBonus, round.MainLightMagnification);
            break;
        default: prizeBoard->SetMainMagnificationan(round.mMainLight, round.MainLightMagnification);
    }
    scoreBoard->SetScoreBoard(round.AwardKind, round.mMainLight, round.ScoreBoardNumber());
    scoreBoard->SetPlayerScore(round.PlayerScoreList);
}

void Lamp24Game::AllPrizesChase(bool on) {
    // Starting and stopping take the same branch, so a chase is ended by the control that began
    // it.
    if (row.AllPrizesTurnTheLamps()) {
        ring->AllPrizeBoardControl(on, RestingLamp(), AwardOf(GameType::AllPrizes));
    } else {
        ring->AllPrizeLampControl(on, RestingLamp());
    }
}

void Lamp24Game::FirstLampTime() {
    // Does nothing once each main lamp has had its run, or when there is no record.
    if (!record || nextMainLamp_ >= record->mainLamp.size()) return;
    using enum GameType;
    const GameType kind = AwardKind();
    const bool bonus = kind == LightningBonus || kind == FlameDoubled || kind == SuperBonus;
    ring->SetTrail(kind == AllPrizes ? row.allPrizesTrail : row.trail);
    const int end = record->mainLamp[nextMainLamp_++];
    // The exchange hands over the old start and keeps the new stop in one step. Resting on 10 with
    // main lamps 4 and 17, the first call runs from 10 to 4 and the second from 4 to 17.
    ring->MainRun(std::exchange(runStart_, end), end,
                  kind == AllPrizes ? row.allPrizesRun
                  : bonus           ? row.bonusRun
                                    : row.normalRun);
}

void Lamp24Game::OnMainRunStopped(int lamp) {
    const GameType kind = AwardKind();
    const StopBlink& blink = row.blink;
    // Captures the kind by value, as the ring may call this after the method has returned.
    const auto turn = [this, kind](bool on) { prizeBoard->PlayLampAnim(kind, on); };
    // All prizes with a turn of their own only turn the board: the method returns before the
    // lamp's blink is started.
    if (kind == GameType::AllPrizes && blink.turnsBoard && blink.allPrizesTurn) {
        return ring->TurnBoard(*blink.allPrizesTurn, turn);
    }
    std::function<void(bool)> board;
    // For all prizes the switch stays empty unless the row blinks the whole board.
    if (kind != GameType::AllPrizes || blink.wholeBoard) {
        board = [this, kind](bool on) { prizeBoard->LampBoardControl(kind, on); };
    }
    ring->LightOC(lamp, blink, std::move(board), blink.turnsBoard ? turn : std::function<void(bool)>());
    // All prizes' board stands from the stop on, unless it turns with the blink.
    if (!board && !blink.turnsBoard) prizeBoard->LampBoardControl(kind, true);
}

void Lamp24Game::MainLightVocal(int result) const {
    // The row needs a vocal for each field, since at() throws on a missing one. Field 1 takes the
    // first vocal; a result that is no lamp stays silent.
    if (IsLampResult24(result)) GameAudio().PlaySound(row.cues.vocals.at(FieldOf24(result) - 1));
}

// The round's music number picks the song, which is remembered for stopping.
void Lamp24Game::PlaySpecialSong(bool on, const std::vector<AudioTag>& songs, std::optional<AudioTag>& playing) {
    if (!on) {
        // Forgets the song as it stops it, so a second stop does nothing. ResetArt can therefore
        // stop both songs whether or not they were started.
        if (playing) GameAudio().StopSong(*std::exchange(playing, std::nullopt), false);
        return;
    }
    // The sign is checked before the remainder below, where a negative number would turn into a
    // huge unsigned one.
    if (songs.empty() || Round().LeftRollActor < 0) return;
    // With three songs, music number 7 picks index 7 % 3 = 1, the second song. It is remembered
    // even if it is playing already, so that the stop finds it.
    playing = songs[Round().LeftRollActor % songs.size()];
    if (!GameAudio().IsSpecialSongPlaying(*playing)) GameAudio().PlaySong(*playing);
}

void Lamp24Game::MaxOddsBGM(bool on) {
    PlaySpecialSong(on, row.cues.maxOddsSongs, maxOddsSong_);
}

void Lamp24Game::SpeccialBGM(bool on) {
    PlaySpecialSong(on, row.cues.specialSongs, specialSong_);
}

void Lamp24Game::StopAllSpecialMusic() {
    SpeccialBGM(false);
    MaxOddsBGM(false);
    if (!row.cues.superBonusRun.name.empty()) GameAudio().StopSound(row.cues.superBonusRun);
}

std::vector<int> Lamp24Game::WinningFields() const {
    if (record) return record->WinningFields();
    RoundRecord plain;
    for (const auto& [result, value] : ServerLamps::Get().main) plain.planeResults.push_back(result);
    for (const auto& [result, value] : ServerLamps::Get().sub) plain.planeResults.push_back(result);
    return plain.WinningFields();
}

void Lamp24Game::OnResult() {
    ResultPlane->framesAwaitBlink = row.allPrizesFramesAwaitBlink && AwardKind() == GameType::AllPrizes;
    awardObject->SetActive(false);
    maxOddsShow->SetActive(false);
    scoreBoard->CloseScoreBoard();
    if (row.historyAtResult) ShowHistory(Room().mHistroyInfo);
    // A panel that slides comes back with its own click.
    if (mBetPlaneController->Slides()) return;
    if (row.betPanelBetweenRounds) GameAudio().PlaySound(row.cues.button);
    if (row.upperPlane) UpPlaneControl(true, row.kind, *row.upperPlane, true, kMarqueesAside);
}

void Lamp24Game::OpenJackpot() {
    // Music and frames are dealt with before the base opens the jackpot.
    if (row.soundsEndWithTheirStep) StopAllSpecialMusic();
    if (row.framesOutBeforeJackpot) ResultPlane->ResetFrame();
    TableGame::OpenJackpot();
}

void Lamp24Game::OnCountUp() {
    ResultPlane->WinScoreLightBlink();
}

std::map<int, int> Lamp24Game::PlaneOdds() const {
    // A copy, so the additions below leave the room's odds as they are.
    std::map<int, int> odds = Room().MagnificationForm;
    if (!record) return odds;
    if (record->AwardKind == GameType::AllPrizes) {
        // All prizes write one multiplier to every key, present in the room's odds or not.
        // Otherwise only the keys present are raised: odds of 8 with an extra of 15 show 23.
        for (int index = 0; index < kResultKeys; ++index) odds[index] = record->AllPrizeMagnificationan;
    } else {
        for (auto& [index, value] : odds) value += record->ExtraBonus;
    }
    return odds;
}

double Lamp24Game::WorkOutWin() const {
    if (!record) return 0;
    const std::array<double, kResultKeys> pays = Pays(*record, Room().MagnificationForm);
    double win = 0;
    // The pays count from 0 and the stakes from 1, so field 3 takes pays[2]; a stake of 10 there
    // at a pay of 8 adds 80.
    for (int field = 1; field <= kResultKeys; ++field) win += pays[field - 1] * MainUser().EastwardTrek_BetForm[field];
    return win;
}

bool Lamp24Game::IsAtRest() const {
    return TableGame::IsAtRest() && !(loadingCover && loadingCover->IsShown());
}

}  // namespace gh::lamp24

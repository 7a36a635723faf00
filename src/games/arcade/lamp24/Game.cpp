#include "games/arcade/lamp24/Game.h"

#include "core/Stores.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/lamp24/States.h"
#include "games/arcade/lampring/ResultProcessor.h"
#include "net/protocol/GameData.h"

namespace gh::lamp24 {
namespace {

constexpr float kResultWait = 6;
constexpr float kCountUpCap = 5;

ServerRound FromTheStore() {
    return {.prize = Round().Prize,
            .main = ServerLamps::Get().main,
            .sub = ServerLamps::Get().sub,
            .maxOdds = Round().OpenPrizeType,
            .bonus = Round().RightRollActor,
            .seatWins = Round().JPGameInfo};
}

}  // namespace

void StoreResult(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    store.Prize = info.Prize;
    store.MainLamp = info.MainLamp.ToMap();
    store.SubLamp = info.SubLamp.ToMap();
    store.BankerPlayer = info.BankerPlayer;
    store.OpenPrizeType = info.OpenPrizeType;
    store.RightRollActor = info.RightRollActor;
    Room().mHistroyInfo = round.historyData;
    // The music number comes in the free-game field.
    store.LeftRollActor = info.FreeGameMultiplier;
    store.JPGameInfo = info.ExtData2;
    ServerLamps::Get().main = *info.MainLamp;
    ServerLamps::Get().sub = *info.SubLamp;
}

Lamp24Game::Lamp24Game(const Lamp24Row& row) : row(row) {
    times = {.resultWait = kResultWait, .afterCount = row.gameEndDelay, .countUpCap = kCountUpCap};
}

void Lamp24Game::OnCreate() {
    TableGame::OnCreate();
    ring->MainRunStopped.Subscribe(*this, &Lamp24Game::OnMainRunStopped);
}

int Lamp24Game::RestingLamp() {
    const int lamp = Round().BankerPlayer;
    return lamp >= 0 && lamp < kLamps24 ? lamp : 0;
}

void Lamp24Game::ResetArt() {
    CountDownEvent::Instance().StopAllCountDown();
    MaxOddsBGM(false);
    scoreBoard->Reset();
    scoreBoard->CloseScoreBoard();
    prizeBoard->ResetLampBoard();
    ring->AllPrizeLampControl(false, 0);
    awardObject->SetActive(false);
    maxOddsShow->SetActive(false);
    record.reset();
    nextMainLamp_ = 0;
}

void Lamp24Game::ShowHistory(const std::vector<HistoryInfo>& recent) {
    std::vector<StripEntry> entries;
    for (const HistoryInfo& round : recent) {
        const int main = round.MainLamp.empty() ? 0 : round.MainLamp.front();
        const bool special = round.PrizType > ToInt(EGameType::Normal);
        entries.push_back({special ? AwardOf(static_cast<GameType>(round.PrizType)) : IconOf(main), "", special});
    }
    mHistoryManager->SetHistory(entries);
}

void Lamp24Game::OnBetTime() {
    ring->ResetLampEffect(RestingLamp());
    GameAudio().PlaySound(row.cues.betBGM);
}

void Lamp24Game::OnAllBetsIn() {
    record = MakeRecord(FromTheStore(), Room().MagnificationForm);
}

void Lamp24Game::OpenAward() {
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
        case GameType::AllPrizes: prizeBoard->SetAllPrizesMagnificationan(round.AllPrizeMagnificationan); break;
        default: prizeBoard->SetMainMagnificationan(round.mMainLight, round.MainLightMagnification);
    }
    scoreBoard->SetScoreBoard(round.AwardKind, round.mMainLight, round.ScoreBoardNumber());
    scoreBoard->SetPlayerScore(round.PlayerScoreList);
}

void Lamp24Game::FirstLampTime() {
    if (!record || nextMainLamp_ >= record->mainLamp.size()) return;
    const RunRecipe& recipe = AwardKind() == GameType::AllPrizes ? row.allPrizesRun
                              : AwardKind() == GameType::LightningBonus || AwardKind() == GameType::FlameDoubled
                                  ? row.bonusRun
                                  : row.normalRun;
    ring->MainRun(RestingLamp(), record->mainLamp[nextMainLamp_++], recipe);
}

void Lamp24Game::OnMainRunStopped(int lamp) {
    const GameType kind = AwardKind();
    ring->LightOC(
        lamp, kind == GameType::AllPrizes ? std::function<void(bool)>()
                                          : [this, kind](bool on) { prizeBoard->LampBoardControl(kind, on); });
    if (kind == GameType::AllPrizes) prizeBoard->LampBoardControl(kind, true);
}

void Lamp24Game::MainLightVocal(int result) const {
    if (IsLampResult24(result)) GameAudio().PlaySound(row.cues.vocals.at(FieldOf24(result) - 1));
}

void Lamp24Game::MaxOddsBGM(bool on) {
    if (!on) {
        if (maxOddsSong_) GameAudio().StopSong(*std::exchange(maxOddsSong_, std::nullopt), false);
        return;
    }
    const auto& songs = row.cues.maxOddsSongs;
    if (songs.empty() || Round().LeftRollActor < 0) return;
    maxOddsSong_ = songs[Round().LeftRollActor % songs.size()];
    GameAudio().PlaySong(*maxOddsSong_);
}

std::vector<int> Lamp24Game::WinningFields() const {
    if (record) return record->WinningFields();
    RoundRecord plain;
    for (const auto& [result, value] : ServerLamps::Get().main) plain.planeResults.push_back(result);
    for (const auto& [result, value] : ServerLamps::Get().sub) plain.planeResults.push_back(result);
    return plain.WinningFields();
}

void Lamp24Game::OnResult() {
    awardObject->SetActive(false);
    maxOddsShow->SetActive(false);
    scoreBoard->CloseScoreBoard();
}

double Lamp24Game::WorkOutWin() const {
    if (!record) return 0;
    const std::array<double, kResultKeys> pays = Pays(*record, Room().MagnificationForm);
    double win = 0;
    for (int field = 1; field <= kResultKeys; ++field) win += pays[field - 1] * MainUser().EastwardTrek_BetForm[field];
    return win;
}

}  // namespace gh::lamp24

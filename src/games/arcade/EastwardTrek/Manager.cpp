#include "games/arcade/EastwardTrek/Manager.h"

#include <optional>
#include <set>
#include <utility>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/EastwardTrek/ArtSource.h"
#include "games/arcade/EastwardTrek/Rules.h"
#include "games/arcade/EastwardTrek/Sounds.h"
#include "games/arcade/EastwardTrek/States.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"

namespace gh::eastward_trek {
namespace {

constexpr int kTestHistoryLength = 10;
constexpr int kMostTestSpecials = 2;

StripEntry EntryOf(GameType kind, int mainLight, EGameResultZXH outcome) {
    const bool special = kind != GameType::一般獎;
    const std::string lamp = IsResultKey(mainLight) ? ArtSource::Lamp(mainLight) : "";
    return {special ? ArtSource::SpAward(kind) : lamp, ArtSource::Mark(outcome), special};
}

std::deque<int> LampsOf(const LightDictionary& lights) {
    std::deque<int> lamps;
    for (const auto& [key, half] : lights) lamps.push_back(ToLampIndex(key, half != 0));
    return lamps;
}

// The prize word's size, drawn for a screen 1920 units wide and brought to ours; none for a kind without a word.
std::optional<Vec2> WordSize(GameType kind) {
    constexpr float kToOurScreen = 1366.f / 1920;
    const bool panda = TableVersion::Get().mRegionalVersion != RegionalVersion::Nomal;
    const auto size = [&](float width, float height) { return std::optional(Vec2(width, height) * kToOurScreen); };
    switch (kind) {
        case GameType::二連: return size(480, 142);
        case GameType::三連: return size(482, 142);
        case GameType::四連: return size(472, 142);
        case GameType::封神: return size(472, 140);
        case GameType::七十二變:
        case GameType::四海歸一: return size(512, 106);
        case GameType::仙女散花:
        case GameType::縱橫四海: return size(512, 103);
        case GameType::四大天王: return size(512, 100);
        case GameType::悟空全中:
        case GameType::牛魔王全中: return size(512, 282);
        case GameType::八戒全中: return panda ? size(1024, 512) : size(512, 276);
        case GameType::悟淨全中: return size(512, 280);
        case GameType::連線彩金: return size(512, 105);
        default: return std::nullopt;
    }
}

}  // namespace

// The records click as they open and close.
void QvGM::OnFrame() {
    TableGame::OnFrame();
    const Ref<Node>& records = MainPlaneManager::Instance()->historyObj;
    const bool recordsOpen = records && records->ActiveSelf();
    if (std::exchange(recordsOpen_, recordsOpen) != recordsOpen) {
        HallAudio().PlaySound(recordsOpen ? Sound::ButtonClick : Sound::ButtonCancle);
    }
    Sys().instruOn = Status->IsShown() || Instruction::IsOpen() || recordsOpen;
}

void QvGM::ResetArt() {
    DuelTableOf::ResetArt();
    FightNeverLoss->SetActive(false);
    GameAudio().PlaySong(EastwardTrek_Song::BetMusic2);
}

void QvGM::ShowHistory(const std::vector<HistoryInfo>& recent) {
    std::vector<StripEntry> entries;
    for (const HistoryInfo& round : recent) {
        const GameType kind = TransEGameTypeToGameType(static_cast<EGameType>(round.PrizType), FirstOf(round.SubLamp));
        entries.push_back(EntryOf(kind, FirstOf(round.MainLamp), static_cast<EGameResultZXH>(round.BankPlayer)));
    }
    mHistoryManager->SetHistory(entries);
}

// Up to two of the ten rounds are drawn with a prize, and the rest with none at all, not even the ordinary one: those
// take a prize's room, with only their outcome in it. A special's place is drawn from one more than there are rounds,
// so that it may fall outside them.
void QvGM::RandomHistory() {
    const auto outcome = [] {
        return static_cast<EGameResultZXH>(
            Random::Range(ToInt(EGameResultZXH::Zhuang), ToInt(EGameResultZXH::Huo) + 1));
    };
    std::set<int> specials;
    for (int count = Random::Range(0, kMostTestSpecials + 1); std::ssize(specials) < count;) {
        specials.insert(Random::Range(0, kTestHistoryLength + 1));
    }
    std::vector<StripEntry> entries;
    for (int index = 0; index < kTestHistoryLength; ++index) {
        const bool special = specials.contains(index);
        const auto kind = special ? static_cast<GameType>(Random::Range(1, ToInt(GameType::連線彩金))) : GameType::None;
        const int mainLight = Random::Range(1, kResultKeys + 1);
        entries.push_back(EntryOf(kind, mainLight, outcome()));
    }
    mHistoryManager->SetHistory(entries);
}

// Here key H works with the test results, whatever the setting TsetStaticVar.
bool QvGM::MakesUpHistory() const {
    return !Sys().IsRealResult;
}

RtBaseGame QvGM::RealResult() {
    return ResultProcessor::CalculateRealResult();
}

// The outcome too: a round without one cannot be shown.
std::string QvGM::Unshowable() const {
    return fmt::format("prize {}, {} main and {} further lamps, outcome {}", result.gameType, result.mainResult.size(),
                       result.subResult.size(), result.bpResult);
}

void QvGM::WriteSaveInfo() {
    const auto odds = Room().MagnificationForm.find(MainLight() - 1);
    // The board shows the main result's character alone, on the fill of its colour.
    mScoreBoardController->SetMainBoard(ArtSource::Char(MainLight()),
                                        odds == Room().MagnificationForm.end() ? 0 : odds->second);
    // The main lamp's board takes the colour of its result; an unknown result leaves it as it was.
    if (IsResultKey(MainLight())) mScoreBoardController->SetMainBase(ArtSource::ColourBoard(MainLight()));
    const bool lottery = AwardKind == GameType::連線彩金;
    mScoreBoardController->SetAwrdBoard({.emblem = ArtSource::SpAward(AwardKind),
                                         .title = ArtSource::Word(AwardKind),
                                         .lottery = lottery,
                                         .emblemShown = false},
                                        result.LotteryBonus);
    if (IsSpecial()) {
        Node& word = AwardWordRotation->Child("Word");
        word.Get<Image>().SetSprite(ArtSource::Word(AwardKind));
        if (const std::optional<Vec2> size = WordSize(AwardKind)) word.size = *size;
    }
    const bool hasSubRuns = AwardKind != GameType::一般獎 && !lottery;
    mLampControl.Plan(LampsOf(result.mainResult), hasSubRuns ? LampsOf(result.subResult) : std::deque<int>(),
                      AwardKind == GameType::四海歸一 || lottery ? kUpperSpecialLamp : kLowerSpecialLamp);
}

void QvGM::OnResult() {
    AwardObject->SetActive(false);
}

void QvGM::OnCountUp() {
    if (!IsSpecial()) return;
    Status->TipPlaneClosse();
    ResultPlane->SetActive(false);
    mUpSceneControler->ChangeScene(Room().BackGroundIndex);
    FightNeverLoss->SetActive(true);
}

double QvGM::WorkOutWin() const {
    return TableGame::WorkOutWin() + BonusRate(result.LotteryBonus) * MainUser().TotalBet;
}

}  // namespace gh::eastward_trek

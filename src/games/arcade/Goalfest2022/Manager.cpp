#include "games/arcade/Goalfest2022/Manager.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "engine/motion/Animator.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/Goalfest2022/ArtSource.h"
#include "games/arcade/Goalfest2022/MusicMessage.h"
#include "games/arcade/Goalfest2022/Sounds.h"
#include "games/arcade/Goalfest2022/States.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/UpperPlane.h"

namespace gh::goalfest2022 {
namespace {

// While bets are taken, and while the round is shown.
constexpr FloatingPlaces kFloatingButton{{-610, -320, 0}, {-640, -320, 0}};
// The big-win and carousel strips make way for the show; the system messages' strip keeps its place.
constexpr MarqueesAside kMarqueesAside = MarqueesAside::WinAndCarousel;
constexpr int kTestHistoryLength = 12;
constexpr double kMarkStep = 0.2;
constexpr float kTransitionAfter = 3;
constexpr int kTestSeat = 5;

// The figure: the shoot light's lamps, all prizes' odds, and the highest odds of an ordinary prize. A prize's picture
// is 138 at 0.8 where a main lamp's is 60 at 1.5. A kind the game doesn't know takes a prize's cell, bare.
StripEntry EntryOf(GameType kind, int mainLight, int figure = 0) {
    constexpr int kHighestOdds = 46;
    constexpr float kPrizeScale = 138 * 0.8f / (60 * 1.5f);
    const bool special = kind != GameType::Normal;
    const bool prize = kind == GameType::ShootLight || kind == GameType::AllPrize;
    const bool shown = prize || (!special && figure == kHighestOdds);
    return {.picture = special ? ArtSource::Prize(kind) : ArtSource::Lamp(mainLight),
            .special = special,
            .figure = shown ? std::to_string(figure) : "",
            .shape = special ? Vec2(kPrizeScale, kPrizeScale) : Vec2(1, 1)};
}

// The main lamp's board takes the colour of its result: red, green or yellow.
std::string ColourBoard(int result) {
    constexpr const char* kBoards[] = {"BoardRed", "BoardGreen", "BoardYellow"};
    return kBoards[ColourOf(result)];
}

}  // namespace

RtBaseGame ToRecord(const LampEditor& row) {
    RtBaseGame record{
        .gameType = row.gameType, .mainResult = {{row.mainKey, row.mainValue}}, .allPrizesOdds = row.allPrizesOdds};
    for (std::size_t sub = 0; sub < row.subKey.size(); ++sub) record.subResult[row.subKey[sub]] = row.subValue[sub];
    return record;
}

QvGM::QvGM() {
    using enum Goalfest2022_Sound;
    // No voice opens or closes the bets; every second of the count has its tick.
    cues = {.lastSeconds = Goalfest2022_BetIn5, .timeUp = Goalfest2022_BetIn5, .eachSecond = Goalfest2022_BetOut5};
    times = {.resultWait = 5, .afterCount = 4, .countUpCap = 3};
    fastTableSkipsShow = false;
    // The staked fields light their lamps as betting closes, for a seat sent back to wait too.
    betLightsWithAllBetsIn = true;
    // A developer's own room counts ten seconds of bet time aloud, and goes on a second into each wait that follows.
    ownClock = OwnBetClock{};
    // Once betting has closed the bets are gathered, and then the result is drawn.
    betsClosedTip = TipStatus::SameStatus;
    allBetsInTip = TipStatus::OpenAward;
}

void QvGM::OnCreate() {
    UserInterfaceInfo().BackToWait = false;
    LampTableOf::OnCreate();
    UseTestRoom("0.1_0.5_1_5_10");
    // A developer's room of its own seats the player fifth.
    if (TsetStaticVar) MainUser().SeatID = kTestSeat;
    // Each jackpot is worth half from the bet that wins half of one, and the whole from the bet that wins it all.
    mUIManager->jackpotsByShare = true;
    mUIManager->shareSparkles = false;
    // The readouts are made again every frame, so the jackpots follow their pools as they run.
    mUIManager->refillsEveryFrame = true;
    // The tips read Chinese under simplified Chinese alone, and English under every other language.
    Status->ownWords = {{TipStatus::WaittingPlayer, "goal.tip.waiting"},
                        {TipStatus::SameStatus, "goal.tip.same_status"},
                        {TipStatus::OpenAward, "goal.tip.open_award"},
                        {TipStatus::Result, "goal.tip.result"}};
    mSoccerControl->arrived = [this](const std::vector<int>& lamps) {
        for (const int lamp : lamps) mLampControl.board->SetCovered(lamp, false);
        MusicMessage::LightUp_Award(AwardKind);
    };
}

void QvGM::ResetArt() {
    MainSoundController::CloseMoneySound();
    LampTableOf::ResetArt();
    MusicMessage::BetBGM();
    mSceneTransitions->CloseSceneTransitions();
    marks_.Stop();
    mLampControl.board->ClearMarks();
    YouWinBoard->SetActive(false);
    UpPlaneControl(true, GameKind::Goalfest2022, kFloatingButton, false, kMarqueesAside);
    transitionShown_ = false;
}

void QvGM::ShowHistory(const std::vector<HistoryInfo>& recent) {
    std::vector<StripEntry> entries;
    for (const HistoryInfo& round : recent) {
        const auto kind = static_cast<GameType>(round.PrizType);
        const int figure = kind == GameType::ShootLight ? round.BankPlayer
                           : kind == GameType::AllPrize ? round.JP2
                                                        : round.JP1;
        entries.push_back(EntryOf(kind, FirstOf(round.MainLamp), figure));
    }
    mHistoryManager->SetHistory(entries);
}

void QvGM::OnFrame() {
    TableGame::OnFrame();
    if (TsetStaticVar && Input::KeyDown(Key::H)) RandomHistory();
}

void QvGM::RandomHistory() {
    // A made-up round has a main lamp and a kind, and no figures.
    std::vector<StripEntry> entries;
    for (int entry = 0; entry < kTestHistoryLength; ++entry) {
        const int mainLight = Random::Range(1, kResultKeys + 1);
        entries.push_back(EntryOf(static_cast<GameType>(Random::Range(1, 4)), mainLight));
    }
    mHistoryManager->SetHistory(entries);
}

void QvGM::OnBetTime() {
    mLampControl.BetLightSwitch(false);
    mSoccerPlayerController->mCharacterState = CharacterState::ToNomal;
}

void QvGM::OnAllBetsIn() {
    UpPlaneControl(false, GameKind::Goalfest2022, kFloatingButton, false, kMarqueesAside);
    LampTableOf::OnAllBetsIn();
}

RtBaseGame QvGM::RealResult() {
    return {.gameType = static_cast<GameType>(Round().Prize),
            .mainResult = ServerLamps::Get().main,
            .subResult = ServerLamps::Get().sub,
            .TopOrDownLamp = Round().FreeGameMultiplier};
}

void QvGM::WriteSaveInfo() {
    const int mainLight = result.MainLight();
    const auto odds = Room().MagnificationForm.find(OddsKeyOf(mainLight));
    const int mainOdds = odds != Room().MagnificationForm.end() ? odds->second : 0;
    if (AwardKind != GameType::AllPrize) mScoreBoardController->SetMainBoard(ArtSource::MainLight(mainLight), mainOdds);
    if (AwardKind != GameType::AllPrize && IsResult(mainLight))
        mScoreBoardController->SetMainBase(ColourBoard(mainLight));
    // An ordinary prize's main lamp stands in the middle; beside a prize's board, on the right of it.
    constexpr float kBoardX = 325;
    mScoreBoardController->places = ScoreBoardController::Places{
        .main = {AwardKind == GameType::Normal ? 0 : kBoardX, 0}, .award = {-kBoardX, 0}, .lottery = {kBoardX, 0}};
    mScoreBoardController->SetAwrdBoard(
        {.emblem = ArtSource::Prize(AwardKind),
         .title = ArtSource::Word(AwardKind),
         .caption = AwardKind == GameType::AllPrize     ? fmt::format("X{}", result.AllPrizesOdds())
                    : AwardKind == GameType::ShootLight ? std::to_string(result.SubLightCount())
                                                        : "",
         .mainShown = AwardKind != GameType::AllPrize,
         // The prize's word picture is the board itself, with its figure.
         .emblemShown = false});

    mSoccerPlayerController->kind = AwardKind;
    mSoccerPlayerController->targets = result.WonLamps();
    mSoccerPlayerController->move = Round().FreeType;
    if (AwardKind == GameType::Normal) {
        std::deque<int> lamps;
        for (const auto& [light, value] : result.mainResult) lamps.push_back(LampOf(light));
        mLampControl.Plan(lamps, {}, result.SpecialLamp());
        return;
    }
    mLampControl.Plan({}, {}, result.SpecialLamp());
    mLampControl.StartFrom(result.StartLamp());
    const std::vector<int> won = result.WonLamps();
    mLampControl.QueueWinLamps(won);
}

void QvGM::ShowWinLamp() {
    LampBoard& board = *mLampControl.board;
    const bool allPrizes = AwardKind == GameType::AllPrize;
    for (const int lamp : mLampControl.TakeWinLamps()) {
        // The special result's place beyond the ring has no lamp to light.
        if (lamp >= board.LampCount()) continue;
        const bool special = lamp == kUpperSpecialLamp || lamp == kLowerSpecialLamp;
        if (!allPrizes) board.SetMark(lamp, false);
        board.ShowWinLamp(lamp, fmt::format("LampBingo{}", lamp), special || !allPrizes);
        WinLampFx(lamp, special);
    }
}

void QvGM::WinLampFx(int lamp, bool special) {
    LampBoard& board = *mLampControl.board;
    constexpr float kAllPrizesScale = 1.1f;
    if (special) return board.PlayWinEffect(lamp, "Special");
    switch (AwardKind) {
        case GameType::AllPrize: return board.PlayWinEffect(lamp, "AllPrizes", kAllPrizesScale);
        case GameType::ShootLight: return board.PlayWinEffect(lamp, "ShootLight");
        case GameType::Normal: return board.PlayWinEffect(lamp, "Normal");
        default: return board.PlayWinEffect(lamp, "");
    }
}

void QvGM::AllPrizesChangeLamp(int lamp) {
    mLampControl.board->SetCovered(lamp, true);
    marks_.Stop();
    marks_ = StartRoutine(ChangeAllPrizesMagnification(lamp));
}

Routine QvGM::ChangeAllPrizesMagnification(int lamp) {
    const int lamps = mLampControl.board->LampCount();
    for (int step = 1; step <= lamps; ++step) {
        mLampControl.board->SetMark((lamp + step) % lamps, true);
        MusicMessage::LightRun_AllPrizes();
        co_await Seconds(kMarkStep);
    }
}

std::map<int, int> QvGM::PlaneOdds() const {
    if (AwardKind != GameType::AllPrize) return Room().MagnificationForm;
    std::map<int, int> odds;
    for (int key = 0; key < kResultKeys; ++key) odds[key] = result.AllPrizesOdds();
    return odds;
}

WinTier QvGM::Celebrated() const {
    // Rated by the round's own win, without its jackpot and its sub-game bonus.
    return TierOf(MainUser().GameWinCredit(), MainUser().TotalBet);
}

std::optional<TipStatus> QvGM::ResultTip() const {
    return Celebrated().tier >= 0 ? std::nullopt : std::optional(TipStatus::Result);
}

void QvGM::OnResult() {
    UpPlaneControl(true, GameKind::Goalfest2022, kFloatingButton, false, kMarqueesAside);
    AwardObject->SetActive(false);
    const double win = MainUser().WinCredit() - MainUser().JPWinCredit;
    const WinTier tier = Celebrated();
    YouWinBoard->SetActive(tier.tier >= 0);
    if (tier.tier < 0) return;
    for (int index = 0; index < std::ssize(YouWinBoard->Children()); ++index) {
        Node& child = *YouWinBoard->Children()[index];
        if (child.name.starts_with("Tier")) child.SetActive(child.name == fmt::format("Tier{}", tier.tier));
    }
    YouWinBoard->Child("Win").Get<Text>().SetText(ScoreText(win));
    YouWinBoard->Get<Animator>().Play("YouWinOpen");
    MusicMessage::YouWinBGM();
    MainSoundController::PlayMoneySound();
}

// The count's sound goes as the round ends, with or without a jackpot to follow.
void QvGM::OpenJackpot() {
    MainSoundController::CloseMoneySound();
    LampTableOf::OpenJackpot();
}

void QvGM::OnAfterCount(float waited) {
    if (waited <= kTransitionAfter || std::exchange(transitionShown_, true)) return;
    constexpr float kMarqueesOverTheTransition = 360;
    // The transition covers the table alone: the win board above it stays up until the round is reset.
    Status->TipPlaneClosse();
    UpPlaneControl(false, GameKind::Goalfest2022, kFloatingButton, false, kMarqueesAside);
    MoveMarquees(kMarqueesAside, GameKind::Goalfest2022, Vec2(0, kMarqueesOverTheTransition));
    mSceneTransitions->OpenSceneTransitions(Round().LeftRollActor - 1, Round().RightRollActor - 1);
}

double QvGM::WorkOutWin() const {
    return result.Win(FieldStakes(kResultKeys), FieldOdds(kResultKeys));
}

}  // namespace gh::goalfest2022

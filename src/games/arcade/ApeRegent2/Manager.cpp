#include "games/arcade/ApeRegent2/Manager.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "engine/motion/Animator.h"
#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/ApeRegent2/States.h"
#include "games/arcade/CountDownEvent.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/UpperPlane.h"

namespace gh::ape_regent2 {
namespace {

// While bets are taken, and while the round is shown.
constexpr FloatingPlaces kFloatingButton{{610, -345, 0}, {645, -325, 0}};
// The big-win and carousel strips make way for the show; the system messages' strip keeps its place.
constexpr MarqueesAside kMarqueesAside = MarqueesAside::WinAndCarousel;
constexpr int kTestHistoryLength = 10;
constexpr int kBetSongs = 6;

// The main lamp's board takes the colour of its result: red, green or yellow.
std::string ColourBoard(int result) {
    constexpr const char* kBoards[] = {"BoardRed", "BoardGreen", "BoardYellow"};
    return kBoards[ColourOf(result)];
}

}  // namespace

namespace {

constexpr float kStripLength = 570;
constexpr float kStripGap[2][2] = {{90, 110}, {110, 125}};
constexpr float kSpecialsHigher = 18;  // a special round's larger picture ends sooner
// A plain round's picture is 60 at 1.5, as large as two plain rounds stand apart; a special round's reaches the 18
// further down at either end that make it end sooner.
constexpr float kPlainPicture = 60 * 1.5f;
constexpr float kSpecialPicture = kPlainPicture + 2 * kSpecialsHigher;
// The well holds the 570 from the first round to the last one's place, half a special round's picture above them and
// half a plain one's below.
constexpr float kStripScale = kVerticalWellLength / (kSpecialPicture / 2 + kStripLength + kPlainPicture / 2);

// How far below the first round each round stands.
std::vector<float> StripDrops(const std::vector<StripEntry>& rounds) {
    std::vector<float> drops;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        drops.push_back(index == 0 ? 0 : drops.back() + kStripGap[rounds[index - 1].special][rounds[index].special]);
    }
    return drops;
}

}  // namespace

StripEntry StripEntryOf(GameType kind, int mainLight) {
    const bool special = kind != GameType::一般獎;
    const float side = (special ? kSpecialPicture : kPlainPicture) * kStripScale / kStripPicture;
    return {.picture = special ? ArtSource::SpAward(kind) : ArtSource::Lamp(mainLight),
            .special = special,
            .shape = {side, side}};
}

std::size_t ShownOnTheStrip(const std::vector<StripEntry>& rounds) {
    constexpr int kRoom = 10;
    const std::vector<float> drops = StripDrops(rounds);
    int room = 0;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        const bool special = rounds[index].special;
        room += special ? 2 : 1;
        if (room > kRoom || drops[index] > kStripLength - (special ? kSpecialsHigher : 0)) return index;
    }
    return rounds.size();
}

std::vector<Vec2> StripPlaces(const std::vector<StripEntry>& rounds) {
    std::vector<Vec2> places;
    for (const float drop : StripDrops(rounds)) {
        places.emplace_back(0, -kVerticalWellTop - (kSpecialPicture / 2 + drop) * kStripScale);
    }
    return places;
}

// Back at the table, a seat is told it is connecting; one that sat the round out waits for the other players. Once
// betting has closed the bets are gathered, and then the result is drawn. The result plane comes without a tip.
QvGM::QvGM() {
    // The staked fields light their lamps as betting closes, for a seat sent back to wait too, and at a fast table.
    betLightsWithAllBetsIn = true;
    // A developer's own room counts ten seconds of bet time aloud, and goes on a second into each wait that follows.
    ownClock = OwnBetClock{};
    resetTip = TipStatus::ConnectSystem;
    betsClosedTip = TipStatus::SameStatus;
    allBetsInTip = TipStatus::OpenAward;
    resultTip = std::nullopt;
}

void QvGM::OnCreate() {
    // A seat comes to the table connecting, whatever became of its last stake elsewhere.
    UserInterfaceInfo().BackToWait = false;
    DuelTableOf::OnCreate();
    UseTestRoom("0.01_0.1_0.5_1_5_10");
    // Each jackpot is worth half from the bet that wins half of one, and the whole from the bet that wins it all.
    mUIManager->jackpotsByShare = true;
    mUIManager->shareSparkles = false;
    // The readouts are made again every frame, so the jackpots follow their pools as they run.
    mUIManager->refillsEveryFrame = true;
    // The wait for the other players has the wide banner, the wait for the table the narrow one.
    Status->sizeOfTip = {{TipStatus::WaittingPlayer, {840, 155}},
                         {TipStatus::ConnectSystem, {400, 180}},
                         {TipStatus::SameStatus, {525, 180}},
                         {TipStatus::OpenAward, {525, 180}}};
}

void QvGM::PlayRandomBetMusic() {
    const int song = Round().SubGameInfo % kBetSongs;
    if (song < 0 || GameAudio().IsSpecialSongPlaying(static_cast<ApeRegent2_Song>(song))) return;
    GameAudio().PlaySong(static_cast<ApeRegent2_Song>(song));
}

void QvGM::ResetArt() {
    DuelTableOf::ResetArt();
    YouWinBoard->SetActive(false);
    mUpSceneControler->ChangeScene(Room().BackGroundIndex);
    UpPlaneControl(true, GameKind::ApeRegent2, kFloatingButton, false, kMarqueesAside);
    PlayRandomBetMusic();
}

void QvGM::ShowHistory(const std::vector<HistoryInfo>& recent) {
    std::vector<StripEntry> entries;
    for (const HistoryInfo& round : recent) {
        const auto kind = TransEGameTypeToGameType(static_cast<EGameType>(round.PrizType), FirstOf(round.SubLamp));
        entries.push_back(StripEntryOf(kind, FirstOf(round.MainLamp)));
    }
    mHistoryManager->SetHistory(entries);
}

void QvGM::OnFrame() {
    TableGame::OnFrame();
    if (TsetStaticVar && Input::KeyDown(Key::H)) RandomHistory();
}

void QvGM::RandomHistory() {
    std::vector<StripEntry> entries;
    for (int entry = 0; entry < kTestHistoryLength; ++entry) {
        const bool plain = Random::Range(0, 2) == 1;
        const auto kind =
            plain ? GameType::一般獎 : static_cast<GameType>(Random::Range(2, ToInt(GameType::黃燈全中) + 1));
        entries.push_back(StripEntryOf(kind, Random::Range(1, kResultKeys + 1)));
    }
    mHistoryManager->SetHistory(entries);
}

void QvGM::OnAllBetsIn() {
    UpPlaneControl(false, GameKind::ApeRegent2, kFloatingButton, false, kMarqueesAside);
    DuelTableOf::OnAllBetsIn();
}

void QvGM::WriteSaveInfo() {
    const auto odds = Room().MagnificationForm.find(OddsKeyOf(MainLight()));
    const int mainOdds = odds == Room().MagnificationForm.end() ? 0 : odds->second;
    mScoreBoardController->SetMainBoard(ArtSource::Lamp(MainLight()), mainOdds);
    if (IsResult(MainLight())) {
        mScoreBoardController->SetMainBase(ColourBoard(MainLight()));
        YouWinBoard->Child("MainLightBase").Get<Image>().SetSprite(ColourBoard(MainLight()));
    }
    // The award board is its base and the prize's title alone.
    mScoreBoardController->SetAwrdBoard({.emblem = ArtSource::SpAward(AwardKind),
                                         .title = ArtSource::Word(AwardKind, result.MainLampDouble),
                                         .lottery = AwardKind == GameType::連線彩金,
                                         .emblemShown = false},
                                        result.LotteryBonus);
    // The award word takes its picture's own size; a plain prize leaves the last one as it was.
    if (const std::string word = ArtSource::AwardWord(AwardKind); !word.empty()) {
        Image& shown = AwardWordRotation->Child("Word").Get<Image>();
        shown.SetSprite(word);
        shown.SetNativeSize();
    }
    YouWinBoard->Child("MainLamp").Get<Image>().SetSprite(ArtSource::Lamp(MainLight()));
    YouWinBoard->Child("MainOdds").Get<Text>().SetText(std::to_string(mainOdds));
    mLampControl.Plan(result.MainLamps(), result.SubLamps(), SpecialLampOf(result.gameType));
}

void QvGM::OnResult() {
    constexpr float kMarqueesOverTheResult = 370;
    MoveMarquees(kMarqueesAside, GameKind::ApeRegent2, Vec2(0, kMarqueesOverTheResult));
    AwardObject->SetActive(false);
    YouWinBoard->SetActive(false);
    const double win = MainUser().WinCredit() - MainUser().JPWinCredit;
    YouWinBoard->Child("Win").Get<Text>().SetText(ScoreText(win));
}

void QvGM::OnCountUp() {
    const bool won = MainUser().WinCredit() - MainUser().JPWinCredit > 0;
    YouWinBoard->SetActive(won && AwardKind != GameType::None);
    if (!won) return;
    YouWinBoard->Get<Animator>().Play("YouWinOpen");
    if (const std::string clip = ArtSource::CharacterBoard(MainLight()); !clip.empty()) {
        YouWinBoard->Child("MainLamp").Get<Animator>().Play(clip);
    }
}

double QvGM::WorkOutWin() const {
    return result.Win(FieldStakes(kResultKeys), FieldOdds(kResultKeys));
}

}  // namespace gh::ape_regent2

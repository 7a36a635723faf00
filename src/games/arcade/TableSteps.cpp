/*
 * Takes a shared table's round through the stores: the player's stakes go to the server, and the
 * win is counted over into the credit on screen. The player has a real credit and a shown one;
 * apart from the test room's setup, the code here sets only the shown one directly, and takes it
 * from the real one again when a count ends or a round is sat out. WinTransfer needs Begin before
 * its frames of Update.
 */
#include "games/arcade/TableSteps.h"

#include "base/Log.h"
#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "engine/Time.h"
#include "games/arcade/lampring/rules/Results.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr int kFramesBetweenGameEnds = 51;
constexpr double kShortStakeFrom = 10'000;
constexpr double kShortChipFrom = 1'000;
constexpr int kFieldsPerLogLine = 3;

// Seconds between two steps, which come faster each second.
float TickAt(float elapsed) {
    // At 60 frames a second a frame lasts about 0.017 s, longer than all three waits, so the pace
    // changes only at higher frame rates.
    return elapsed > 2 ? 0.001f : elapsed > 1 ? 0.005f : 0.01f;
}

}  // namespace

void SeedTestRoom(const std::string& betUnits, bool odds) {
    constexpr double kTestCredit = 20000;
    constexpr int kTestRate = 100;
    constexpr int kTestSeatRecords = 18;
    constexpr int kHighestTestOdds = 99;
    RoomGlobal& room = Room();
    room.SettingBetUnit(betUnits);
    room.MaxRateLimit = 20;
    room.ConversionRaito = UserInterfaceInfo().Rate = kTestRate;
    room.MinStartRateLimit = 0.01f;
    room.BetTime = 30;
    MainUser().SetCurCredit(kTestCredit);
    MainUser().SetArtCredit(kTestCredit);
    for (int seat = 0; seat < kTestSeatRecords; ++seat) Players().NeighborBetInfo.try_emplace(seat);
    if (!odds) return;
    for (int key = 0; key < kResultKeys; ++key) room.MagnificationForm[key] = Random::Range(1, kHighestTestOdds + 1);
}

bool GameEndRepeater::Update() {
    if (Room().state != GameStateCode::GetAllRoomPlayerDone) return false;
    // Only frames of this state are counted, so the sends fall on counts 0, 51, 102 and so on.
    if (gameEndWaitCount_++ % kFramesBetweenGameEnds == 0) SocketController::SendActorGameEnd(true);
    return true;
}

double WinTransfer::Begin() {
    timer_ = transTime_ = 0;
    // The shown credit stays as it is and must still lack this win, or the steps would show it
    // twice until Finish.
    MainUser().SetArtWinCredit(MainUser().WinCredit() - MainUser().JPWinCredit);
    return MainUser().ArtWinCredit();
}

bool WinTransfer::Update(float dt) {
    PLGameData& player = MainUser();
    // Reached in the frame after the count has settled, or at once in a round without a win, which
    // so gets no end sound.
    if (player.ArtWinCredit() <= 0) {
        Finish();
        StopStepSound();
        return false;
    }
    timer_ += dt;
    transTime_ += dt;
    const double step = UserInterfaceInfo().Rate > 0 ? 1 / UserInterfaceInfo().Rate : 1;
    // At rate 100 a step is 0.01, so 3 s at 60 frames a second move only about 1.8 credits before
    // the rest jumps over.
    if (transTime_ > longest || player.ArtWinCredit() < std::max(1.0, step)) {
        Finish();
        StopStepSound();
        if (!endSound.name.empty()) GameAudio().PlaySound(endSound);
    } else if (timer_ > TickAt(transTime_)) {
        // Starting again from 0 drops the surplus time, so a slow frame still moves a single step.
        timer_ = 0;
        player.AddArtWinCredit(-step);
        player.AddArtCredit(step);
        if (!stepSound.name.empty() && (stepSoundEveryStep || !GameAudio().IsSoundPlaying(stepSound))) {
            GameAudio().PlaySound(stepSound);
        }
    }
    return true;
}

void WinTransfer::StopStepSound() const {
    if (!stepSound.name.empty() && GameAudio().IsSoundPlaying(stepSound)) GameAudio().StopSound(stepSound);
}

void WinTransfer::Finish() {
    MainUser().SetArtWinCredit(0);
    MainUser().SetArtCredit(MainUser().CurCredit() - MainUser().JPWinCredit);
}

void SendBetForm() {
    PLGameData& player = MainUser();
    player.TotalBet = CorrectionPrecision(player.CalTotalBet());
    // The real credit is left whole, which lets SitRoundOut give the stakes back by copying it.
    player.SetArtCredit(std::max(0.0, player.CurCredit() - player.TotalBet));
    std::vector<double> amounts;
    for (int field = 1; field <= kBetFieldCount; ++field) amounts.push_back(player.EastwardTrek_BetForm[field]);
    SocketController::SendActorBetUpdate(amounts, 0, 0.0);
}

bool IsCommittedToRound() {
    // Both sides get the same correction before they are compared, and a total equal to the
    // minimum is enough.
    return CorrectionPrecision(MainUser().TotalBet) >= CorrectionPrecision(Room().MinStartRateLimit);
}

void SitRoundOut() {
    PLGameData& player = MainUser();
    player.ResetInfo();
    player.ResetBetForm();
    player.SetArtCredit(player.CurCredit());
}

void PrintBetForm() {
    std::string text = "壓注資訊:\n";
    for (const auto& [field, amount] : MainUser().EastwardTrek_BetForm) {
        text += fmt::format("{}:{};{}", field, amount, field % kFieldsPerLogLine == 0 ? "\n" : "");
    }
    LogDebug("{}", text);
}

std::string StakeText(double amount) {
    return UserInterfaceInfo().ScoreConvertRatioForText_Symbol(amount, kShortStakeFrom);
}

std::string ChipText(double amount) {
    return UserInterfaceInfo().ScoreConvertRatioForText_Symbol(amount, kShortChipFrom);
}

std::vector<double> FieldStakes(int fields) {
    std::vector<double> stakes;
    for (int field = 1; field <= fields; ++field) stakes.push_back(MainUser().EastwardTrek_BetForm[field]);
    return stakes;
}

std::vector<int> FieldOdds(int fields) {
    std::vector<int> odds(fields, 0);
    for (const auto& [index, value] : Room().MagnificationForm) {
        // Key 0 is field 1, so these odds line up with the stakes from FieldStakes; keys beyond
        // the fields asked for are dropped.
        if (index >= 0 && index < fields) odds[index] = value;
    }
    return odds;
}

}  // namespace gh

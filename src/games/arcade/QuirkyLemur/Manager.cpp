#include "games/arcade/QuirkyLemur/Manager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "games/arcade/QuirkyLemur/BetPlane.h"
#include "games/arcade/QuirkyLemur/ResultEditor.h"
#include "games/arcade/QuirkyLemur/Sounds.h"
#include "games/arcade/QuirkyLemur/View.h"
#include "games/arcade/TableSteps.h"
#include "platform/Device.h"
#include "rooms/ArcadeRoom.h"
#include "slot/jackpot/State_JPAward.h"

namespace gh::quirky_lemur {
namespace {

using Music = QuirkyLemur_MusicMessage;

std::map<int, int> PayTable() {
    return std::map<int, int>(Room().MagnificationForm.begin(), Room().MagnificationForm.end());
}

}  // namespace

void StoreResult(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    Round().LeftWild_X = info.EnemyFightMove;
    Round().RightWild_X = info.PlayerFightMove;
    Round().EnemyFightMove = info.SlotIcon;
    Round().PlayerFightMove = info.WildMultiplier;
    Round().JpGameType = info.Prize;
    Round().BankerPlayer = info.BankerPlayer;
    if (round.userData->GameRedEnvelope > 0) LogDebug("發紅包了");
}

Placings RoundPlacings() {
    return Bounded({.first = Round().LeftWild_X,
                    .second = Round().RightWild_X,
                    .fallen = Round().EnemyFightMove,
                    .rest = Round().PlayerFightMove,
                    .jackpot = Round().JpGameType,
                    .banker = Round().BankerPlayer});
}

std::optional<float> MoneyTextShare(std::string_view text, bool inScores) {
    constexpr float kFull = 36, kSmaller = 33, kSmallest = 30;
    std::string digits;
    if (inScores) {
        digits = text;
    } else if (const std::size_t sign = text.find('$'); sign != std::string_view::npos) {
        digits = text.substr(sign + 1);
    } else {
        digits = "0";
    }
    std::erase(digits, ',');
    const std::optional<double> amount = ParseDouble(Trim(digits));
    if (!amount) return std::nullopt;
    const double smaller = inScores ? 1'000'000 : 10'000;
    const double smallest = inScores ? 1'000'000'000 : 10'000'000;
    return (*amount >= smallest ? kSmallest : *amount >= smaller ? kSmaller : kFull) / kFull;
}

QuirkyLemurGM::QuirkyLemurGM() {
    using enum QuirkyLemur_Sound;
    cues = {.pleaseBet = {},
            .stopBet = {},
            .lastSeconds = QL_BetTime_In10,
            .timeUp = QL_BetTime_0,
            .eachSecond = QL_BetTime_Out10};
    times = {.resultWait = kResultShow, .afterCount = 3, .countUpCap = 5};
    // The result board stands alone over the race; no status tip comes with it.
    resultTip = std::nullopt;
    // The result board stands over the finished race; the pairs come back lit on the bet panel after its end.
    resultPlaneAtResult = false;
}

// With TsetStaticVar on, a developer sees a room of its own: units of 0.01 to 10, at most 20 a pair, credit to play
// with at a display rate of 100, and a record for each of keys 0 to 17 of the seat table. The odds stay the server's.
void QuirkyLemurGM::OnCreate() {
    TableGame::OnCreate();
    if (TsetStaticVar) SeedTestRoom("0.01_0.1_0.5_1_5_10", false);
}

// --- Waiting ---

void QuirkyLemurGM::ResetArt() {
    LogDebug("State_ArtReset");
    Music::BetBGM();
    GameAudio().StopSound(QuirkyLemur_Sound::QL_EndAward);
    // The stakes of the round just played, by the multiplier each stood at, for repeating.
    betPlane->Save(MainUser().EastwardTrek_BeforeBetForm);
    // Bet time asks for the next table; until it has come, nothing is staked or repeated at the old odds.
    Room().MagnificationForm.clear();
    IsEnd = IsOpenGame = false;
    // The panel is put away until the bet time, and the tools with it.
    betPlane->toolsActOutsideBetTime = false;
    boardEnding_ = false;
    resultFor_.reset();
    StopShake();
    scoreBoard->Reset();
    race.Reset();
    view->Reset();
    betPlane->ResetMarks(award.pairs);
    mBetClock->GetNode().SetActive(true);
    if (mPlayerInfo && MainUser().SeatID >= 1) mPlayerInfo->OpenPlayerInfo(MainUser().SeatID);
    if (!Sys().IsRealResult && mResultEditor) mResultEditor->Next();
}

void QuirkyLemurGM::ShowHistory(const std::vector<HistoryInfo>& recent) {
    recent_.clear();
    for (const HistoryInfo& round : recent) {
        recent_.push_back({.AwardList = round.MainLamp, .OddsList = round.SubLamp, .jackpot = round.PrizType});
    }
    history->SetHistory(HistoryList(recent_, nullptr));
}

// --- Betting ---

void QuirkyLemurGM::OnBetTime() {
    if (mPlayerInfo && MainUser().SeatID >= 1) mPlayerInfo->OpenPlayerInfo(MainUser().SeatID);
}

// A taken seat is green once its stakes reach the room's smallest stake, and yellow until then.
void QuirkyLemurGM::OnBetFrame() {
    if (!mPlayerInfo) return;
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        const PLGameClassBase& record = Players().NeighborBetInfo[seat];
        if (record.mSeatStatus != SeatStatus::Seat) {
            mPlayerInfo->MarkStart(seat, std::nullopt);
            continue;
        }
        double total = 0;
        for (const auto& [field, stake] : record.EastwardTrek_BetForm) total += stake;
        mPlayerInfo->MarkStart(seat, CorrectionPrecision(total) >= Room().MinRateLimit);
    }
}

// Each table that comes is taken a moment after it has come, and stakes follow it from then on. The room may be sent
// a table twice; the one taken is known by its multipliers, and is never taken again.
void QuirkyLemurGM::FollowOdds(float dt) {
    std::map<int, int>& table = Room().MagnificationForm;
    const bool taken = !table.empty() && table == converted_;
    if (!taken) {
        oddsWait_ = table.empty() ? 0 : oddsWait_ + dt;
        if (!table.empty() && oddsWait_ > kOddsSettle) {
            ConvertOdds(table);
            converted_ = table;
        }
    }
    oddsApplied = betPlane->oddsApplied = !table.empty() && table == converted_;
    if (!oddsApplied) return;
    oddsWait_ = 0;
}

// --- The race ---

void QuirkyLemurGM::OpenAward() {
    if (Room().IsFastGame && !UserInterfaceInfo().BackToWait) return ShowResult();
    _s.Enter<QuirkyLemur_OpenAward>(*this);
}

void QuirkyLemurGM::BeginRace() {
    const Placings placings = RoundPlacings();
    award = Award(placings, PayTable());
    LogInfo("QuirkyLemur: race {} of kind {}, pairs {}", TransAwardToString(award.pairs), EnumName(award.kind),
            award.odd);
    race.Begin(placings, Round().WheelInfo, Round().LineMagnificationForm, award);
}

void QuirkyLemur_OpenAward::Start() {
    LogDebug("State_OpenAward");
    QuirkyLemur_MusicMessage::RunBGM();
    game_.BeginRace();
}

void QuirkyLemur_OpenAward::Update(float) {
    if (game_.race.ReadyForResult()) game_.ShowResult();
}

void QuirkyLemurGM::StartShake() {
    shaking_ = true;
    shakeClock_ = 0;
}

void QuirkyLemurGM::StopShake() {
    shaking_ = false;
}

// --- The result ---

std::vector<int> QuirkyLemurGM::WinningFields() const {
    std::vector<int> fields;
    for (const int pair : award.pairs) fields.push_back(BetKeyOf(pair));
    return fields;
}

void QuirkyLemurGM::OnResult() {
    // A fast table shows no race; its award is worked out here.
    if (!_s.Is<QuirkyLemur_OpenAward>() && race.stage() != LampState::End) award = Award(RoundPlacings(), PayTable());
    StopShake();
    scoreBoard->Show(award.odd, RoundPlacings(), Sys().IsRealResult);
    resultFor_ = 0;
}

bool QuirkyLemurGM::ReadyToCount(float waited) const {
    if (Room().IsFastGame) return waited >= kResultShow;
    return IsEnd;
}

// As the game end goes, the board's places are emptied; its odds stay until the next round.
// Once the win is counted, the panel's tools work as in the bet time until the next reset: a cancel, repeat or double
// changes the stakes, which the next round repeats, and sends them. While the win is still being counted they only
// sound, since the count would go on adding it to a credit that the tool has already made whole.
void QuirkyLemurGM::OnAfterCount(float waited) {
    betPlane->toolsActOutsideBetTime = true;
    if (waited > times.afterCount) scoreBoard->ClearPlaces();
}

void QuirkyLemurGM::ResultEnd() {
    IsEnd = true;
    Music::EndCalPlane();
    EndOfResult();
}

// The bet panel comes back under the board, without its clock, with this race in the strip and its pairs lit.
void QuirkyLemurGM::EndOfResult() {
    // The board of the round's pairs lies where the panel comes back; the score board stays over both.
    ResultPlane->SetActive(false);
    betPlane->ShowAfterRace(award.pairs);
    mBetClock->GetNode().SetActive(false);
    const QuirkyLemur_HistoryObj finished = FinishedRace();
    history->SetHistory(HistoryList(recent_, &finished));
}

// Each frame the money texts of the foot take the size their amounts call for, as shares of the size they were laid
// out at.
void QuirkyLemurGM::ChangeCreditUIFontSize() {
    if (!mUIManager) return;
    const std::vector<Ref<Text>>& texts = mUIManager->NumberText;
    if (laidOutSizes_.size() != texts.size()) {
        laidOutSizes_.clear();
        for (const Ref<Text>& text : texts) laidOutSizes_.push_back(text->style.size);
    }
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (const auto share = MoneyTextShare(texts[index]->GetText(), UserInterfaceInfo().IsRate)) {
            texts[index]->style.size = laidOutSizes_[index] * *share;
        }
    }
}

QuirkyLemur_HistoryObj QuirkyLemurGM::FinishedRace() const {
    return {.AwardList = award.pairs, .OddsList = {award.odd}, .jackpot = award.jackpot};
}

void QuirkyLemurGM::OpenJackpot() {
    scoreBoard->StopArtWinShow();
    _s.Enter<State_JPAward>();
}

double QuirkyLemurGM::WorkOutWin() const {
    double win = 0;
    const int multiple = std::max(1, award.jackpot);
    for (const int pair : award.pairs) {
        const auto odds = Room().MagnificationForm.find(pair);
        if (odds != Room().MagnificationForm.end()) {
            win += odds->second * multiple * MainUser().EastwardTrek_BetForm[BetKeyOf(pair)];
        }
    }
    return win;
}

void QuirkyLemurGM::OnFrame() {
    TableGame::OnFrame();
    const float dt = Time::Delta();
    // With the developer's results, H empties the strip of recent races.
    if (TsetStaticVar && Input::KeyDown(Key::H)) history->SetHistory({});
    FollowOdds(dt);
    ChangeCreditUIFontSize();
    // The status board's "same status" lets the race's start clip run.
    if (_s.Is<State_BetTime>() && !IsOpenGame && !mBetPlaneController->IsBet &&
        Room().state >= GameStateCode::GetAllBetInfo) {
        IsOpenGame = true;
        view->OpenGame();
    }
    race.Update(dt);
    if (shaking_ && (shakeClock_ += dt) >= kShakeEvery) {
        shakeClock_ = 0;
        Vibrate();
    }
    if (!resultFor_ || !_s.Is<State_RelutCalculation>()) return;
    *resultFor_ += dt;
    if (*resultFor_ >= kResultShow && !boardEnding_) {
        boardEnding_ = true;
        Music::YouWin();
        if (!Room().IsFastGame) scoreBoard->EndScoreBoardAnim();
    }
}

}  // namespace gh::quirky_lemur

#include "games/slots/SkyFalcon/Manager.h"

#include "base/Strings.h"
#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/SkyFalcon/History.h"
#include "games/slots/SkyFalcon/Sounds.h"
#include "games/slots/line_four/Records.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/SlotScene.h"

namespace gh::sky_falcon {
namespace {

using Sound = SkyFalcon_Sound;
using Song = SkyFalcon_Song;

constexpr float kSeriesOpening = 3;
constexpr float kSettlement = 4;
constexpr float kSeriesClosing = 1;  // after the last spin's show, before its total
constexpr float kPerReel = 0.45f;    // the airplanes' time over a reel
constexpr float kPlaneRun = 120;     // beyond the window, where they come from and go to
constexpr Vec2 kPlaneSize{140, 90};
constexpr float kMarkerY = -268;
constexpr float kPriceY = -23;  // under the button's caption
constexpr Color kLockedButton = Gray(0.6f);

constexpr const char* kIdleEffect = "IndepGameEffect";
constexpr float kIdleEvery = 4;
constexpr float kIdleFlight = 2.2f;

const AudioTag kBombs[] = {Sound::AirBomb_1, Sound::AirBomb_2, Sound::AirBomb_3, Sound::AirBomb_4};

}  // namespace

SkyFalcon_QvGM::SkyFalcon_QvGM() {
    cues = {.normalSong = Song::NormalGame, .freeSong = Song::BonusGame, .reelStart = Sound::RollStart};
    winSong = Song::NormalGame_YouWin;
    winBadge = true;
    resumeBuysAgain = true;
    backdropToNextRound = true;
}

void SkyFalcon_QvGM::BuildScene(Node& scene) {
    Node& stage = BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = A}});
    // The series is counted on the buy button, and its win in the bar's: the free-game box stays away.
    freeGamePanel->GetNode().SetActive(false);
    freeGamePanel->sceneryUp = [this](const FreeGameTracker&) { return backdrop_; };
    buyPanel = BuyPanel::AddTo(scene, *this, {-kSideColumnX, -60});
    buyPanel->formatPrice = false;
    // Sized by the price, and kept through the series, whose count takes the price's place.
    buyPanel->priceScale = [this](std::size_t length) {
        if (Step() == IndepGameStep::None) {
            priceScale_ = PriceScale(length);
        }
        return Vec2(priceScale_, priceScale_);
    };
    // Through the series the button counts its spins, "3 / 10", in the middle of a button that can't be pressed.
    buyPanel->lockedTint = kLockedButton;
    // Only a price that the credit or the room's limits don't allow greys it. Dead to taps through a round and through
    // the series, it keeps the look that its price gave it as the series was bought.
    buyPanel->litWhileLocked = [this] { return Step() != IndepGameStep::None || PriceStands(); };
    buyPanel->caption = [this]() -> std::optional<std::string> {
        if (Step() == IndepGameStep::None) {
            return std::nullopt;
        }
        const bool begun = Step() != IndepGameStep::Start || Resuming();
        const int played = begun ? Round().IndepGameThisRound : 0;
        return fmt::format("{} / {}", played, begun ? played + Round().IndepGameRestRound : kSeriesSpins);
    };
    const Vec2 at{reels->GetNode().position.x, reels->GetNode().position.y};
    planes_ = AddNode(stage, "Planes", at);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const float x = reels->CellPosition(kGrid.Cell(reel, 0)).x;
        Node& marker =
            Hidden(AddImage(stage, fmt::format("BoomMarker{}", reel), "BoomMarker", at + Vec2{x, kMarkerY}, {110, 40}))
                .GetNode();
        AddText(marker, "Count", "", {0, 0}, {100, 34}, {.size = 24, .outline = 3, .wrap = false});
        boomMarkers_.push_back(marker);
    }
    testLog_ = SkyFalcon_TestLog::AddTo(scene);
    // Rows 125 apart with no marks over and under the list; the round in play held back on every page, its row's room
    // kept below the others; a busy reply waited out to the end of its five seconds; a query out as the window closes
    // waited out once it opens again; the close button starting the list again; a reply drawn at the page size chosen
    // as it comes; and a round's win written as the other amounts are.
    GameHistory::AddTo(scene, LineFourRecords(ReadRecord));
}

// Every line is always played: the price of the series counts them all.
void SkyFalcon_QvGM::OnCreate() {
    BoughtLineGame::OnCreate();
    Room().SetLineMinLimit(Room().LineMaxLimit);
}

void SkyFalcon_QvGM::OnStart() {
    BoughtLineGame::OnStart();
    CheckBoomsImg(SymbolsOf(Round().SlotInfo));
}

// At every fixed step, after the round's own step, the credit text takes the size that its length gives it.
void SkyFalcon_QvGM::OnFixedStep() {
    BoughtLineGame::OnFixedStep();
    ChangeCreditSize();
}

// The price is written at 60 points up to 4 characters, 55 at 5, 50 at 6 and 45 from 7: a share of the first.
float SkyFalcon_QvGM::PriceScale(size_t length) {
    constexpr float kPoints = 60;
    return (length >= 7 ? 45 : length == 6 ? 50 : length == 5 ? 55 : kPoints) / kPoints;
}

float SkyFalcon_QvGM::SettlementScale(size_t length) {
    constexpr size_t kLong = 12;
    return length >= kLong ? 0.6f : 1;
}

Vec2 SkyFalcon_QvGM::SettlementShift(size_t length) {
    constexpr size_t kLong = 12;
    return length >= kLong ? Vec2{4, -3.6f} : Vec2{};
}

float SkyFalcon_QvGM::CreditScale(size_t length) {
    constexpr size_t kLong = 9;
    constexpr size_t kMiddle = 8;
    return length > kLong ? 1.0f : length > kMiddle ? 1.15f : 1.3f;
}

// Without a credit bar, or before it has its text, the credit keeps the size it has.
void SkyFalcon_QvGM::ChangeCreditSize() {
    UIManager* bar = Players().mUIManager.Get();
    if (bar == nullptr || bar->TStorageString.empty() || bar->NumberText.empty() || !bar->NumberText.front()) {
        return;
    }
    Node& credit = bar->NumberText.front()->GetNode();
    const float scale = CreditScale(DecodeUtf8(bar->TStorageString.front()).size());
    credit.scale = {scale, scale, 1};
}

// --- The series ---

AudioTag SkyFalcon_QvGM::BackgroundSong() const {
    return Step() == IndepGameStep::None ? cues.normalSong : cues.freeSong;
}

// The opening's events in their order: the series' backdrop, then its sound with the round's win put away, then the
// first spin once the announcement has gone.
Routine SkyFalcon_QvGM::OpenSeries() {
    IdleEffects(true);  // from the purchase on
    LocalUpdate();      // the button turns into the series' counter
    ChangeBg(true);
    GameAudio().PlaySound(Sound::BonusGame_Start);
    HideWinBadge();
    co_await banner->Show(FreeSpinsWonText(Resuming() ? Round().IndepGameRestRound : kSeriesSpins), kSeriesOpening);
}

// The series' own backdrop; while the series runs, a jet passes over the reels every few seconds.
void SkyFalcon_QvGM::ChangeBg(bool bought) {
    freeGame.bonusTime = bought;
    backdrop_ = bought;
    LocalUpdate();
    IdleEffects(bought);
}

// From the purchase until the settlement is over the buy button is the series' counter, its caption away.
void SkyFalcon_QvGM::ShowButtonFace() {
    const bool counter = Step() != IndepGameStep::None && Step() != IndepGameStep::End;
    Node& button = buyPanel->button->GetNode();
    button.Child("BuyCaption").SetActive(!counter);
    button.Child("BuyPrice").position.y = counter ? 0 : kPriceY;
}

void SkyFalcon_QvGM::IdleEffects(bool on) {
    if (!on) {
        CancelInvoke(kIdleEffect);
    } else if (!IsInvoking(kIdleEffect)) {
        InvokeRepeating(kIdleEffect, kIdleEvery, kIdleEvery, [this] { IdleEffect(Random::Range(1, 4)); });
    }
}

// One of three: a jet high, in the middle or low over the reels, left to right or back.
void SkyFalcon_QvGM::IdleEffect(int kind) {
    const float top = reels->CellPosition(kGrid.Cell(0, 0)).y;
    const float bottom = reels->CellPosition(kGrid.Cell(0, kGrid.MaxRows() - 1)).y;
    const float y = kind == 1 ? top + 90 : kind == 2 ? (top + bottom) / 2 : bottom - 40;
    const float from = reels->CellPosition(kGrid.Cell(0, 0)).x - 2 * kPlaneRun;
    const float to = reels->CellPosition(kGrid.Cell(kGrid.Reels() - 1, 0)).x + 2 * kPlaneRun;
    const bool back = kind == 2;
    Node& jet = AddImage(*planes_, "Jet", "Plane", {back ? to : from, y}, kPlaneSize * 0.6f).GetNode();
    jet.alpha = 0.7f;
    jet.scale.x = back ? -1 : 1;
    Tweens::MoveX(jet, back ? from : to, kIdleFlight).SetEase(Ease::Linear);
    jet.DestroyAfter(kIdleFlight);
}

void SkyFalcon_QvGM::LocalUpdate() {
    if (freeGame.bonusTime) {
        const bool begun = Step() == IndepGameStep::Playing && IsBought();
        freeGame.total = begun ? Round().IndepGameThisRound + Round().IndepGameRestRound : kSeriesSpins;
        freeGame.spins = begun ? Round().IndepGameRestRound : kSeriesSpins;
        freeGame.bonusWin = begun ? Round().IndepGameWinAcc : 0;
    }
    ShowButtonFace();
    BoughtLineGame::LocalUpdate();
}

// --- The round ---

// A stored round shows its bombed wilds as plain ones.
void SkyFalcon_QvGM::ShowFirstBoard() {
    BoughtLineGame::ShowFirstBoard();
    for (int cell = 0; cell < std::ssize(reels->mResult); ++cell) {
        if (reels->mResult[cell] == Boom_Wild) {
            reels->Cell(cell).Show(Wild);
        }
    }
}

Routine SkyFalcon_QvGM::WaitServer() {
    Round().SlotInfo_Frist.clear();
    testLog_->ClearText();
    return BoughtLineGame::WaitServer();
}

void SkyFalcon_QvGM::StartRound() {
    testLog_->ShowSlotIcon(Round().SlotInfo_Frist, Round().SlotInfo);
    landing_ = SymbolsOf(Round().SlotInfo_Frist);
    second_ = SymbolsOf(Round().SlotInfo);
    const bool bought = Step() == IndepGameStep::Playing;
    pace = bought ? StopPace{.seconds = 0.5f, .first = 1, .each = 1} : StopPace{};
    BoughtLineGame::StartRound();
    LocalUpdate();
}

Outcome SkyFalcon_QvGM::Evaluate(const Board&) {
    ChooseSound(WaysOf(landing_));
    if (second_.empty()) {
        return sky_falcon::Evaluate(landing_, stake.betUnit);
    }
    ChooseSound(WaysOf(second_));
    return sky_falcon::Evaluate(second_, stake.betUnit);
}

// The best symbol by the table's odds, over every record: the carrier, the helicopter, the drone, the missile and the
// radar have sounds of their own, the others the common one; a board led by a scatter or a wild keeps the last.
void SkyFalcon_QvGM::ChooseSound(const std::vector<WayRecord>& records) {
    int best = 0;
    double most = 0;
    for (const WayRecord& record : records) {
        const double odds = kPays.Pay(record.symbol, record.count);
        if (most < odds) {
            most = odds;
            best = record.symbol;
        }
    }
    if ((best >= AircraftCarrier && best <= Missile) || best == Radar) {
        symbolSound_ = static_cast<SymbolSound>(best);
    } else if (best == Logo || (best >= Helmet && best <= J)) {
        symbolSound_ = SymbolSound::Normal;
    }
}

// Every stop is heard, unless turbo or a tap has hurried the reels.
void SkyFalcon_QvGM::OnReelLanded(int reel) {
    BoughtLineGame::OnReelLanded(reel);
    if (CheckQuick() || Flags().跳過滾動紀錄) {
        PlayOnce(Sound::RollStop);
    } else {
        GameAudio().PlaySound(Sound::RollStop);
    }
}

// --- Score ---

Routine SkyFalcon_QvGM::ShowScore() {
    Flags().跳過滾動紀錄 = false;
    if (!second_.empty()) {
        關閉中獎動畫();
        Flags().準備完成 = false;
        MainPlaneManager::Instance()->LockExit(true);
        co_await Strike();
        reels->mResult = second_;
        if (Step() == IndepGameStep::None) {
            MainPlaneManager::Instance()->LockExit(false);
        }
    }
    ShowWins();
    // A spin of the series counts from what the series had won before it up to its own win only; the total follows.
    co_await CountUpTo(GetWinCredit_OnlySlot());
    LogDebug("算分結束{}", SeverTotalWin);
    ShowWinBadge(SeverTotalWin);
    // A spin of a series that the server no longer reports as bought is neither checked nor celebrated.
    if (Step() == IndepGameStep::None) {
        CheckWinCredit();
        CheckArtWinCredit(true);
        co_await CelebrateLevel(GetAwardShowType(GetWinCredit_OnlySlot()), GetWinCredit_OnlySlot());
    } else if (IsBought()) {
        CheckWinCredit();
        MainUser().SetArtWinCredit(Round().IndepGameWinAcc);
        MainUser().SetArtCredit(CreditBeforeShows());
        if (SeriesEnds()) {
            co_await CloseSeries();
        }
    }
    co_await HoldEnd();
    Round().Prize = 0;
}

// An airplane flies along each row that holds a scatter; each cell it passes turns into the second board's, and in a
// bought series the first scatter of a reel is bombed instead. A round without a scatter flies none, and goes on to
// the second board's ways at once.
Routine SkyFalcon_QvGM::Strike() {
    const std::vector<int> rows = StrikeRows(landing_);
    if (rows.empty()) {
        co_return;
    }
    const bool bombs = Step() == IndepGameStep::Playing;
    const std::vector<int> firsts = FirstScatters(landing_);
    const float left = reels->CellPosition(kGrid.Cell(0, 0)).x - kPlaneRun;
    const float right = reels->CellPosition(kGrid.Cell(kGrid.Reels() - 1, 0)).x + kPlaneRun;
    // The airplanes cross from reel to reel in kPerReel, so that each cell turns as its airplane passes over it.
    const float speed = (reels->CellPosition(kGrid.Cell(1, 0)).x - reels->CellPosition(kGrid.Cell(0, 0)).x) / kPerReel;
    const float flight = (right - left) / speed;
    const float lead = kPlaneRun / speed;  // from the window's edge to the first reel
    PlayOnce(Sound::BonusGame_AirP);
    for (const int row : rows) {
        Node& plane =
            AddImage(*planes_, "Plane", "Plane", {left, reels->CellPosition(kGrid.Cell(0, row)).y}, kPlaneSize)
                .GetNode();
        Tweens::MoveX(plane, right, flight).SetEase(Ease::Linear);
        plane.DestroyAfter(flight);
    }
    co_await Seconds(lead);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        if (reel > 0) {
            co_await Seconds(kPerReel);
        }
        for (const int row : rows) {
            ChangeCell(reel, row, bombs, firsts);
            // Each airplane drops a bomb over each reel it passes, the first four with a sound of their own and the
            // last one silent.
            if (reel < std::ssize(kBombs)) {
                GameAudio().PlaySound(kBombs[reel]);
            }
        }
    }
    co_await Seconds(lead);
}

void SkyFalcon_QvGM::ChangeCell(int reel, int row, bool bombs, const std::vector<int>& firsts) {
    const int cell = kGrid.Cell(reel, row);
    if (bombs && firsts.at(reel) == cell) {
        reels->Cell(cell).Burst();
        reels->Pin(cell, Boom_Wild).Land();
    } else if (second_.at(cell) != Boom_Wild) {
        reels->Cell(cell).FlipTo(second_.at(cell));
    }
}

// Every way that pays, at once; the bomb wilds stay as they are.
void SkyFalcon_QvGM::ShowWins() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    if (SeverTotalWin > 0) {
        const AudioTag sounds[] = {Sound::OtherBingo_2, Sound::OtherBingo_1, Sound::Helicopter,   Sound::Drone,
                                   Sound::Missile,      Sound::Logo,         Sound::OtherBingo_1, Sound::Helmet,
                                   Sound::Scatter,      Sound::Wild};
        PlayOnce(sounds[static_cast<int>(symbolSound_)]);
    }
    winShow->HighlightFor(times.highlight);
}

// The series closes with the last spin's win on its badge, which the series' total then puts away. Once it is over the
// button turns back to the price, the jets stop, the player may leave and the bet is checked again; then the total's
// celebration, and perhaps the next purchase. The series' backdrop stays until the next round starts.
Routine SkyFalcon_QvGM::CloseSeries() {
    GameAudio().PlaySound(Sound::BonusGame_End);
    co_await Seconds(kSeriesClosing);
    SetStep(IndepGameStep::Settlement);
    HideWinBadge();
    banner->Open(TotalWinText(Round().IndepGameWinAcc));
    if (Text* total = banner->Headline()) {
        const std::size_t length = DecodeUtf8(total->GetText()).size();
        const float scale = SettlementScale(length);
        Node& shown = total->GetNode();
        shown.scale = {scale, scale, 1};
        const Vec2 shift = SettlementShift(length);
        shown.position.x += shift.x;
        shown.position.y += shift.y;
    }
    co_await Seconds(kSettlement);
    banner->Close();
    SetStep(IndepGameStep::End);
    IdleEffects(false);
    HoldTheSeat(false);
    SetStep(IndepGameStep::None);
    LocalUpdate();
    CheckWinCredit();
    const double total = Round().IndepGameWinAcc;
    co_await CelebrateLevel(GetAwardShowType(total), total);
    EndSeries();
}

void SkyFalcon_QvGM::CheckBoomsImg(const Board& board) {
    if (board.empty()) {
        return;
    }
    const std::vector<int> booms = BoomsPerReel(board);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        boomMarkers_[reel]->SetActive(booms[reel] >= 1);
        boomMarkers_[reel]->Child("Count").Get<Text>().SetText(fmt::format("BOMB x{}", booms[reel]));
    }
}

void SkyFalcon_QvGM::關閉中獎動畫() {
    BoughtLineGame::關閉中獎動畫();
    reels->UnpinAll();
    for (const Ref<Node>& marker : boomMarkers_) {
        marker->SetActive(false);
    }
}

void BuildScene(Node& scene) {
    AddGameManager<SkyFalcon_QvGM>(scene).BuildScene(scene);
}

}  // namespace gh::sky_falcon

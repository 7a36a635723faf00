/*
 * Builds the stage that an awakening plays on, and gives the shows their shared steps, from the
 * title and the counter to attacks, coins and the ending. Init has to run before the rest, because
 * it makes the nodes and the area check that the other methods use untested. The server's win
 * comes in through OnFrame, which keeps it in curScore for GetCurrentWin to read. Whether the show
 * stands turned is settled once, in Init, and DisplayCoins and TableSpot follow that choice.
 */
#include "games/fish/awakening/AwakenKingAnimCtrl.h"

#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/LabelRoom.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"

namespace gh::fish {

void AwakenKingAnimCtrl::Init(const Awakening& caught) {
    awakening = caught;
    theme = ThemeOf(caught.kingType);
    totalTimes = Plan().totalTimes;
    // A catch that comes with a count of 2 or more goes on from that count, with its counter in
    // the middle. With 0 or 1, curTimes stays 0 and the counter starts where the king was caught.
    if (caught.curTimes >= 2) {
        curTimes = caught.curTimes;
        awakening.position = {};
    }
    turned_ = Game().edition.awakeningsTurnWithTheView && CameraControl::IsReverse();
    if (turned_) {
        // The show stands on the table, which this seat sees turned; what sets off from the king still sets off
        // from where it is seen.
        GetNode().rotation.z = 180;
        // A half turn shows a point p of this node at -p, so (300, 100) is kept as (-300, -100) to
        // be seen at (300, 100). This has to be done before the counter takes the position below.
        awakening.position = -awakening.position;
    }
    BMask = AddVeil(*this, kBlack);
    BMask->alpha = 0;
    stage = AddNode(*this, "Stage");
    timesObj = AddNode(*this, "Counter", awakening.position);
    front = AddNode(*this, "Front");
    area_ = GetNode().Add<ColliderAreaCheck>(kWholeSea);
    // An answer left from before would otherwise be taken by OnFrame for the win of this show.
    GameInfoManager::ClearReciveChooseGunAction(Seat().PlayerSeat, CommandType::SFRES);
}

void AwakenKingAnimCtrl::OpenTitle() const {
    Titles().AwakenKingTitleCtrl(true, awakening.kingType, awakening.bet);
}

void AwakenKingAnimCtrl::ShowPowerUpFrame(bool shown) const {
    Game().mBetPlaneController->PowerUpScoreFrameControl(Seat().PlayerSeat, shown);
}

void AwakenKingAnimCtrl::StartAction() const {
    ShowPowerUpFrame(true);
    OpenTitle();
    StartMusic();
}

void AwakenKingAnimCtrl::DimTheSea(float alpha, double seconds) {
    const std::optional<std::vector<EFishType>>& dimming = Game().edition.dimmingAwakenings;
    // An edition with a list dims the sea for the kings on it alone; one without a list dims it
    // for any king.
    if (dimming && std::ranges::find(*dimming, awakening.kingType) == dimming->end()) return;
    Tweens::Fade(*BMask, alpha, seconds);
}

void AwakenKingAnimCtrl::KeepLabelsOff(Node& title, float fullScale) {
    const auto known = std::ranges::find(titles_, Ref<Node>(title), &Title::node);
    if (known != titles_.end()) {
        known->fullScale = fullScale;
    } else {
        titles_.push_back({title, fullScale});
    }
    Game().CoinEFX->MoveLabelsOffTitles();
}

void AwakenKingAnimCtrl::AddTitleAreas(std::vector<Rect>& areas) const {
    for (const Title& title : titles_) {
        // An entry stays in the list after its title has gone, so the node is tested before it is
        // used.
        if (title.node) AddDrawnAreas(*title.node, areas, title.fullScale);
    }
}

void AwakenKingAnimCtrl::AddCounter(const std::string& text) {
    orb = AddNode(timesObj, "Orb");
    AddAura(orb, {}, 440, theme.light);
    AddPicture(orb, theme.orb, {}, 200);
    Loop(AddLight(orb, "Show_MagicCircle", {}, {300, 300}, kWhite), Clip("Turn", 9).Spin());
    timesText = AddNumber(timesObj, "AwakenTimes", text, {}, 96);
    KeepLabelsOff(*timesObj);
}

double AwakenKingAnimCtrl::BurstTime(double seconds) {
    // A step shorter than kBlastTime still gets a burst of kBlastTime. In the other editions
    // `seconds` has no effect.
    return Game().edition.strikeBurstsLastTheirStep ? std::max(seconds, kBlastTime) : kBlastTime;
}

Routine AwakenKingAnimCtrl::ZoomInTimesObj() {
    constexpr double kZoomTime = 1;
    Blast(stage, awakening.position, 620, theme, BurstTime(kZoomTime));
    co_await ScaleIn(timesObj, kZoomTime);
}

Routine AwakenKingAnimCtrl::MoveTimesObj() {
    constexpr float kArrivedWithin = 0.1f * kUnit;
    if (!Game().edition.awakeningCountersArriveAsTheyNear) {
        co_await Tweens::Move(*timesObj, Vec2(), 1);
    } else {
        Tweens::Move(*timesObj, Vec2(), 1);
        // The tween is not awaited here: the routine goes on once the counter is within a tenth of
        // a unit of the middle, while the last of the move still runs.
        co_await Until([this] { return timesObj->position.XY().Length() < kArrivedWithin; });
    }
}

void AwakenKingAnimCtrl::Impact(float peak) {
    ShakeHard();
    Throb(timesObj, peak, 0.1, 0.9);
}

void AwakenKingAnimCtrl::KingAttackArea(Vec2 size, Vec2 centre) {
    if (!Seat().IsMain()) return;
    // The shape has to be set before CheckFishInArea, which would otherwise look in the area of
    // the last attack.
    area_->Area = ColliderShape::Capsule(size, centre);
    GameInfoManager::SendHitFishsAction(WeaponOfKing(awakening.kingType), area_->CheckFishInArea(), awakening.bet);
    SendCurrentWinCmd();
}

void AwakenKingAnimCtrl::SendCurrentWinCmd() const {
    GameInfoManager::SendGunAction({.action = CommandType::SFRES,
                                    .gun = WeaponOfKing(awakening.kingType),
                                    .fishNo = Game().edition.numbering.Number(awakening.kingType)});
}

AwardCoinManager& AwakenKingAnimCtrl::DisplayCoins(double win, Vec2 at) const {
    // The seat places the coins outside this turned node, so the turn is made by hand: (200, 50)
    // of a turned show is passed on as (-200, -50).
    return Seat().CoinEFX(win, turned_ ? -at : at, false, AwardText::Pulse);
}

Vec2 AwakenKingAnimCtrl::TableSpot(Vec2 table) const {
    // On a turned show the node's own rotation turns the point, which leaves only the scaling from
    // units to do.
    return turned_ ? table * kUnit : ToView(table);
}

void AwakenKingAnimCtrl::OnFrame() {
    if (!Game().edition.awakeningsFollowTheServersWin) return;
    const auto reply = GameInfoManager::ReciveChooseGunAction(Seat().PlayerSeat, CommandType::SFRES);
    if (!reply) return;
    // The answer is a total so far, so it replaces the last one and is not added to it. On a frame
    // without an answer, curScore keeps its value.
    curScore = reply->Win;
    Titles().AwakenKingTitleSetWinText(curScore);
}

double AwakenKingAnimCtrl::PowerUpScore() const {
    return Game().mBetPlaneController->GetPowerUpScore(Seat().PlayerSeat);
}

double AwakenKingAnimCtrl::GetCurrentWin() const {
    // An answer of 0 counts as none, and the power-up score is used.
    return curScore > 0 ? curScore : PowerUpScore();
}

void AwakenKingAnimCtrl::TakeCounterAway() {
    timesObj->SetActive(false);
}

void AwakenKingAnimCtrl::ClearStage() {
    Tweens::Fade(*stage, 0, 1);
}

Routine AwakenKingAnimCtrl::ShowWin(double win, double seconds) {
    TakeCounterAway();
    ClearStage();
    Tweens::Fade(*BMask, 0, 1);
    Titles().AwakenKingTitleOpenWinText(win);
    ShowPowerUpFrame(false);
    // The wait runs alongside the fades of the stage and the veil, not after them.
    co_await Seconds(seconds);
}

Routine AwakenKingAnimCtrl::CloseTitle(double seconds) {
    Titles().AwakenKingTitleCtrl(false);
    co_await Seconds(seconds);
}

void SendSerpent(Node& stage, EFishType dragon, float degrees, float offset, double seconds) {
    constexpr float kOutOfSight = 950;
    const Vec2 way = Vec2::FromAngle(degrees);
    const Vec2 aside = way.Rotated(90) * offset;
    // At 0 degrees with an offset of 100, the route runs from (-950, 100) to (950, 100).
    const Route route({aside - way * kOutOfSight, aside + way * kOutOfSight});
    Serpent& serpent = AddSerpent(stage, dragon, 0.9f);
    serpent.Lay(route, 0);
    // The tween outlasts this call, so it holds its own copy of the route. The serpent is held by
    // reference, and its node is timed to go when the swim ends.
    const auto swim = [&serpent, route](double progress) { serpent.Lay(route, static_cast<float>(progress)); };
    Tweens::Value(serpent, 0, 1, seconds, swim).SetEase(Ease::Linear);
    serpent.GetNode().DestroyAfter(seconds);
}

}  // namespace gh::fish

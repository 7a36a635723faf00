/*
 * Shows jackpot titles at the seats and pays out the player's own jackpots. For the player's own,
 * GetJpAward queues the award, and PayOut asks the server for each amount in turn, flies a ball
 * from the fish to the middle and opens the title there. Both kinds share JpAwardTitle, whose
 * Open, RunMoney and Sink have to run in that order. At a seat PlayAtSeat strings them together,
 * while ShowTitle adds a flight to the player's place in between.
 */
#include "games/fish/awards/JPAward.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Effects.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "net/SocketController.h"

namespace gh::fish {
namespace {

constexpr double kBonusAmounts[] = {50, 40, 30, 20, 25, 15, 10};
constexpr double kFlickerGap = 0.6;
constexpr double kHoldTime = JpAwardTitle::kRunMoneyTime + 2;
constexpr double kReplyPatience = 30;
constexpr float kSeatTitleSize = 0.55f, kLandedSize = 0.8f, kSinkDepth = 300;
constexpr Vec2 kMoneyPlace{0, -58};
// The explosion goes off this long before the title shows.
constexpr double kTitleAfterBoom = 0.6;

}  // namespace

std::string JpAwardTextChoose(int kind, double money) {
    const auto award = static_cast<JpAward>(kind);
    // A BONUS of one of the listed amounts has a picture of its own, so 25 gives Sea_Jp_BONUS25.
    // Everything else goes by kind: MINOR to SUPER use their own names, and a kind outside that
    // range gets the MAJOR picture.
    if (award == JpAward::BONUS && std::ranges::count(kBonusAmounts, money) > 0)
        return fmt::format("Sea_Jp_BONUS{:.0f}", money);
    const bool isShared = award >= JpAward::MINOR && award <= JpAward::SUPER;
    return "Sea_Jp_" + EnumName(isShared ? award : JpAward::MAJOR);
}

// ---- The title

void JpAwardTitle::OnCreate() {
    title_ = Hidden(AddNode(GetNode(), "JpAwardObj"));
    lights_ = AddNode(title_, "JpLightWave");
    for (const bool isBig : {true, false}) {
        Node& flash = AddLight(lights_, "JpFlash", "Rays", isBig ? Vec2(1100, 1100) : Vec2(760, 760)).GetNode();
        const Edition& edition = Game().edition;
        flash.Add<RainbowColor>(isBig).easesEachLeg = edition.jackpotFlashesEaseEachLeg;
        if (!edition.awardLightsHoldStill && !edition.jackpotFlashesHoldStill) {
            KeepSpinning(flash, isBig ? 0.08f : -0.12f);
        }
    }
    frame_ = AddImage(title_, "JpAwardFrame", "Sea_JpFrame").GetNode();
    kindImage_ = AddImage(title_, "JpAwardTextImg", "Sea_Jp_MAJOR", {0, 48});
    moneyPlace_ = kMoneyPlace;
    money_ = AddText(title_, "JpAwardMoneyText", "", kMoneyPlace, {440, 80}, look::kGoldValue.Sized(70));
    StartFlicker();
}

void JpAwardTitle::StartFlicker() {
    // The repeat has a name so that Open can cancel it and start it afresh.
    InvokeRepeating("Flicker", kFlickerGap, kFlickerGap, [this] { Flicker(); });
}

void JpAwardTitle::Flicker() const {
    if (!IsShowing() || (isAtSeat_ && Game().edition.seatJackpotTitlesArePlain)) return;
    // Frame and text draw their brightness separately, so one may dim while the other stays
    // bright.
    for (Node* lamp : {frame_.Get(), &kindImage_->GetNode()}) lamp->color = Gray(Random::Source().OneIn(2) ? 0.8f : 1);
}

Routine JpAwardTitle::Open(int kind, double money, float size) {
    const Edition& edition = Game().edition;
    const bool isPlain = isAtSeat_ && edition.seatJackpotTitlesArePlain;
    // A title can be opened again before it has sunk. The frame's pulse has no end of its own and
    // the count may still be running, so both are stopped before anything is reset.
    Tweens::Kill(*title_);
    Tweens::Kill(*frame_);
    Tweens::Kill(*money_);
    frame_->SetScale(1);
    kindImage_->SetSprite(JpAwardTextChoose(kind, money));
    money_->SetText(isAtSeat_ && edition.seatJackpotOpensOnABareZero ? "0" : ScoreText(0));
    money_->GetNode().position = moneyPlace_;
    money_->GetNode().SetActive(isAtSeat_ || !edition.jackpotAmountWaitsForItsCount);
    title_->position = {};
    // A title of size 0.55 starts at 0.11 and nearly clear. A plain one grows from nothing at full
    // strength, without lights.
    title_->SetScale(isPlain ? 0 : 0.2f * size);
    title_->alpha = isPlain ? 1 : 0.2f;
    title_->SetActive(true);
    lights_->SetActive(!isPlain);
    if (!isPlain) Tweens::Fade(*title_, 1, 1);
    if (!isAtSeat_ && edition.jackpotBlinksFromItsOpening) {
        for (Node* lamp : {frame_.Get(), &kindImage_->GetNode()}) lamp->color = kWhite;
        // Starting the repeat over puts the first flicker 0.6 seconds after the opening, with both
        // lamps white until then.
        CancelInvoke("Flicker");
        StartFlicker();
    }
    co_await Tweens::Scale(*title_, size, 1).SetEase(Ease::OutBack);
}

void JpAwardTitle::RunMoney(double money, float pulse) {
    money_->GetNode().SetActive(true);
    // Repeats until something kills it: Sink, ShowTitle before the flight, or the next Open.
    Tweens::Scale(*frame_, 1 + pulse, 1).SetLoops(kForever, LoopType::Yoyo);
    Tweens::Value(*money_, 0, money, kRunMoneyTime, [this](double amount) { money_->SetText(ScoreText(amount)); });
}

Routine JpAwardTitle::Sink(double seconds) {
    // A title in the upper half leaves upwards and one in the lower half, or exactly in the
    // middle, downwards. Plain seat titles go by the camera's direction instead.
    bool isUp = title_->WorldPosition().y > 0;
    if (isAtSeat_ && Game().edition.seatJackpotTitlesArePlain) isUp = CameraControl::IsReverse();
    Tweens::MoveY(*title_, isUp ? kSinkDepth : -kSinkDepth, seconds).SetRelative();
    co_await Tweens::Scale(*title_, 0, seconds);
    Tweens::Kill(*frame_);
    title_->SetActive(false);
}

void JpAwardTitle::JpAwardTitleShow(int kind, double money) {
    StopAllRoutines();
    StartRoutine(PlayAtSeat(kind, money));
}

Routine JpAwardTitle::PlayAtSeat(int kind, double money) {
    co_await Open(kind, money, kSeatTitleSize);
    RunMoney(money, 0.1f);
    co_await Seconds(kHoldTime);
    co_await Sink(1);
}

// ---- The player's own

void JPAward::OnCreate() {
    title_ = AddNode(GetNode(), "Title").Add<JpAwardTitle>();
    title_->isAtSeat_ = false;
    // Set after the title has been added, because the title's own OnCreate puts the default place
    // here.
    title_->moneyPlace_ = Game().edition.jackpotAmountPlace.value_or(kMoneyPlace);
}

void JPAward::GetJpAward(int kind, int fishNo) {
    owed_.push_back({kind, fishNo});
    // An award stays in the queue until it has been dealt with, so a size of 1 means no PayOut is
    // running. Otherwise the running one reaches the new award by itself.
    if (owed_.size() == 1) StartRoutine(PayOut());
}

void JPAward::GetJPCompletedHandler(const GameData& reply) {
    // Set even for a refused or incomplete reply, which ends the wait in PayOut at once instead of
    // after 30 seconds.
    hasReply_ = true;
    if (reply.errorCode != ErrorCode::Ok || !reply.gameInfo || !reply.userData) return;
    MainUser().JPKind = reply.gameInfo->JPType;
    MainUser().JPWinCredit = reply.gameInfo->JPPoint;
    MainUser().JPAllOut = reply.gameInfo->AllGetJP;
    MainUser().SetCurCredit(reply.userData->Balnce);
}

Routine JPAward::PayOut() {
    auto& replies = SocketController::Get().GetJPCompleted;
    for (; !owed_.empty(); owed_.pop_front()) {
        const Owed owed = owed_.front();
        // Cleared before the request, so a refusal or a missing reply leaves 0 and not the amount
        // of the jackpot before.
        MainUser().JPWinCredit = 0;
        hasReply_ = false;
        replies.Subscribe(*this, &JPAward::GetJPCompletedHandler);
        SocketController::GetJPPoint(static_cast<JpAward>(owed.kind));
        const double deadline = Time::Now() + kReplyPatience;
        co_await Until([this, deadline] { return hasReply_ || Time::Now() > deadline; });
        replies.Unsubscribe(*this);
        const double money = MainUser().JPWinCredit;
        // Without money nothing is shown, and the loop still removes the award and goes on to the
        // next.
        if (money <= 0) continue;

        // Looked up only after the wait, when the fish may be gone. The ball then starts from the
        // player's own place.
        const Fish* fish = Game().fishManager->FindFishNo(owed.fishNo);
        const bool fromItself = Game().edition.jackpotRisesFromTheFish;
        const Vec2 from = fish == nullptr ? Game().MainPlayer->AwardPosition()
                          : fromItself    ? fish->GetNode().WorldPosition().XY()
                                          : fish->GetPosition();
        co_await FlyBall(from);
        co_await ShowTitle(owed.kind, money);
        SocketController::SendPLayDoneJP();
        Game().NoteSent({});
    }
}

Routine JPAward::FlyBall(Vec2 from) {
    Node& spark = AddLight(GetNode(), "JpSpark", "Sea_Spark", {260, 260}, look::kGold, from).GetNode();
    KeepSpinning(spark, 1);
    Node& ball = AddNode(GetNode(), "JpLightBall", from);
    AddLight(ball, "Glow", "Sea_Glow", {340, 340}, look::kGold);
    KeepSpinning(AddLight(ball, "Core", "Sea_LightningBall", {200, 200}), 2);
    ball.SetScale(0.2f);
    MusicMessage::JpBorn();
    co_await Seconds(0.2);
    Tweens::Move(ball, Vec3(), 1);
    co_await Tweens::Scale(ball, 1.5f, 1);
    spark.Destroy();
    MusicMessage::JPLightningKeep(true);
    co_await Seconds(2);
    const bool boomGoesWithTheTitle = Game().edition.jackpotBoomGoesWithTheTitle;
    // With a node of its own the explosion is removed when the title comes. Otherwise it hangs on
    // this component's node and is left to play on.
    Node& boom = boomGoesWithTheTitle ? AddNode(GetNode(), "JpBoom") : GetNode();
    Explode(boom, {}, kField.Height(), look::kGold);
    MusicMessage::JPLightningKeep(false);
    MusicMessage::JPLightningBoom();
    // The ball stays a moment longer so that the explosion covers its going.
    ball.DestroyAfter(0.2);
    co_await Seconds(kTitleAfterBoom);
    if (boomGoesWithTheTitle) boom.Destroy();
}

Routine JPAward::ShowTitle(int kind, double money) {
    JpAwardTitle& title = *title_;
    co_await title.Open(kind, money, 1);
    MusicMessage::CoinJump(3);
    MusicMessage::JpWin();
    title.RunMoney(money, 0.2f);
    co_await Seconds(kHoldTime);

    title.lights_->SetActive(false);
    Tweens::Kill(*title.frame_);
    // The pulse was stopped at whatever size it had, so the frame is eased back to 1 before the
    // title flies.
    co_await Tweens::Scale(*title.frame_, 1, 0.2);
    Tweens::Scale(*title.title_, kLandedSize, 1);
    co_await Tweens::MoveWorld(*title.title_, Game().MainPlayer->AwardPosition(), 1);
    MusicMessage::JPMoneyTextJump();
    // Six legs of half a second make three hops of 15 up and back, so the amount ends where it
    // began.
    co_await Tweens::MoveY(title.money_->GetNode(), title.moneyPlace_.y + 15, 0.5).SetLoops(6, LoopType::Yoyo);
    co_await title.Sink(2);
}

}  // namespace gh::fish

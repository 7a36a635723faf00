/*
 * Shows what a jackpot paid and runs the amount down into the displayed credit. AddTo and
 * AddResult build the nodes; OnEnable then clears the last round, and JPAwardCrossMoney opens the
 * result. From there OnFrame drives it: StepOpening grows the picture, CrossJPWin moves a little
 * money a frame, and 應急離開包 settles the rest, whether the count runs out or ExitJpShow cuts it off.
 * The money lives in MainUser(), not here: JPWinCredit falls while the art credit rises.
 */
#include "slot/jackpot/JPRankController.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "lobby/tool/JackpotFigures.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "slot/celebration/Effects.h"

namespace gh {
namespace {

struct Award {
    const char* name;
    Color light;
    double countTime;  // seconds at the steady pace; after that the count speeds up
    // Takes the place of countTime while the player's IsQuick is set: Super speeds up after 180
    // seconds instead of 360.
    double turboCountTime;
    bool fireWorks;
    bool coins;
};

// By JpAward.
constexpr std::array<Award, 6> kAwards{{
    {"JP_NameBonus", Rgb(0xFFC83C, 0.6f), 20, 20, false, false},
    {"JP_NameMinor", Rgb(0x58E070, 0.6f), 20, 10, true, false},
    {"JP_NameMajor", Rgb(0x48A8FF, 0.6f), 40, 20, true, false},
    {"JP_NameMega", Rgb(0xC860FF, 0.7f), 120, 60, true, true},
    {"JP_NameSuper", Rgb(0xFF5A38, 0.8f), 360, 180, true, true},
    {"JP_NameBonus", Rgb(0xFFC83C, 0.6f), 20, 20, false, false},
}};

struct Level {
    const char* caption;  // a text key
    look::Tone tone;
};
// The index here is also the index into jackpots_, so PlayJPFX and JPUpData depend on this order.
constexpr std::array<Level, 4> kLevels{{{"hall.jackpot.Super", look::Tone::Red},
                                        {"hall.jackpot.Mega", look::Tone::Purple},
                                        {"hall.jackpot.Major", look::Tone::Blue},
                                        {"hall.jackpot.Minor", look::Tone::Green}}};
constexpr Vec2 kLevelSize{272, 68};
constexpr float kLevelPitch = 288;

constexpr int kMostFireWorks = 10;
constexpr double kStillTime = 5;
// The result grows to its size over half a second; its light turns, its fireworks go off and its coins fall once it
// has stood a tenth of a second more.
constexpr float kGrowRate = 2;
// Measured on smooth_, not in seconds: at kGrowRate it is reached after 0.6 s, while the scale
// stays clamped at 1 from 0.5 s on.
constexpr float kOpenedAt = 1.2f;
constexpr float kLightTurn = 120;  // degrees a second
// Money a second, when a score is worth a coin and otherwise; it grows by one each second.
constexpr double kPaceAtPar = 1000;
constexpr double kPace = 10;
constexpr double kFirstGrowth = 0.01;

// A kind that the server has made up is shown as a bonus.
const Award& WonAward() {
    // A negative kind would become a huge index here, so the one comparison with size() catches
    // values off either end.
    const auto kind = static_cast<std::size_t>(MainUser().JPKind);
    return kind < kAwards.size() ? kAwards[kind] : kAwards.back();
}

}  // namespace

JPRankController& JPRankController::AddTo(Node& page) {
    auto& panel = AddNode(page, "JPRank").Add<JPRankController>();
    Image& highlight = AddImage(panel, "JPFX", "WinFrame", {}, kLevelSize + Vec2(40, 40));
    panel.highlight_ = highlight.GetNode();
    panel.highlight_->Add<Animator>(Clip("JPOpen", 0.5).Looping().Blink(1, 0.3f));
    for (std::size_t index = 0; index < kLevels.size(); ++index) {
        const Level& level = kLevels[index];
        // Centres the row on the page: the four stand at x = -432, -144, 144 and 432, with 16
        // between neighbours.
        const Vec2 at{(index - 1.5f) * kLevelPitch, 218};
        panel.jackpots_[index] =
            look::AddJackpotPill(panel, fmt::format("JPWord{}", index), Tr(level.caption), level.tone, at, kLevelSize);
    }
    return panel;
}

void JPRankController::AddResult(Node& page) {
    result_ = AddNode(page, "JackpotResult").Stretch();
    AddShade(result_, "Shade", {0.02f, 0, 0.06f, 0.9f});
    // A press anywhere on the result stops the vibration for the rest of the round; the count goes
    // on. OnEnable allows it again.
    AddPointerArea(result_, "Quiet", {}, kBeyondTheScreen).onPress.Subscribe(*this, [this] { vibrationSkip_ = true; });
    Image& rays = AddImage(result_, "Rays", "Rays", {0, 60}, {1400, 1400});
    rays.additive = true;
    rays_ = rays.GetNode();
    fireWorks_ = AddNode(result_, "FireWorkBox").Add<FireWorkBox>();
    fireWorks_->interval = {0.15f, 0.2f};
    fireWorks_->scale = {1.2f, 2.2f};
    fireWorks_->reach = {600, 250};
    fireWorks_->lifetime = 2.5f;
    coins_ = AddCoinRain(*result_).GetNode();

    // StepOpening scales this node alone, so the emblem, name and amount grow together while the
    // shade, rays, fireworks and coins keep their size.
    Node& front = AddNode(result_, "Front");
    front_ = front;
    AddImage(front, "Emblem", "JP_Emblem", {0, 214});
    name_ = AddImage(front, "JPWinKind", "JP_NameBonus", {0, 44});
    name_->GetNode().Add<Animator>(Clip("Beat", 0.9).Looping().Pulse(0.05f));
    Image& plate = AddImage(front, "Plate", "Win_Plate", {0, -120}, {640, 112});
    amount_ = AddText(plate, "JPWinMoney", "", {}, {560, 96}, look::kGoldValue.Sized(80));

    // The credit and the exit hang on the page and are added after the result, so its shade and
    // its pointer area do not cover them.
    credit_ = look::AddValueBox(page, "JackpotCredit", Tr("bet.credit"), {-510, -332}, {290, 72});
    Button& exit = look::AddPill(page, "JackpotCloseButton", Tr("jackpot.collect"), {0, -300}, {280, 72});
    exit.onClick.Subscribe(*this, &JPRankController::ExitJpShow);
    exit_ = exit.GetNode();
}

void JPRankController::OnEnable() {
    LogInfo("OnEnableJP");
    IsEnd = 強制跳離 = counting_ = vibrationSkip_ = false;
    // result_ and exit_ are set in AddResult, which must therefore have run before the page is
    // first enabled.
    for (const Ref<Node>& node : {highlight_, result_, exit_}) node->SetActive(false);
    JPUpData();
}

void JPRankController::PlayJPFX(JP prize) {
    if (!IsNamedJackpot(prize)) return;
    // The distance below Super is the index: 0 for Super, 3 for Minor. This holds as long as the
    // four named values of JP are consecutive and run opposite to kLevels.
    highlight_->position = jackpots_.at(ToInt(JP::Super) - ToInt(prize))->GetNode().Parent()->position;
    highlight_->SetActive(true);
    highlight_->Get<Animator>().Play("JPOpen");
}

void JPRankController::OfferExit() {
    highlight_->SetActive(false);
    exit_->SetActive(true);
}

void JPRankController::SetJPKindImage() {
    const Award& award = WonAward();
    name_->SetSprite(award.name);
    rays_->color = award.light;
    // Coins and fireworks left from an earlier result are put out here; StepOpening starts them
    // again once the new one has opened.
    coins_->SetActive(false);
    fireWorks_->MaxSize_FireWork = 0;
}

void JPRankController::StepOpening() {
    if (!opening_) {
        rays_->rotation.z += kLightTurn * Time::Delta();
        return;
    }
    smooth_ += kGrowRate * Time::Delta();
    front_->SetScale(std::clamp(smooth_, 0.0f, 1.0f));
    if (smooth_ < kOpenedAt) return;
    opening_ = false;
    smooth_ = 0;
    coins_->SetActive(WonAward().coins);
    // The player can leave during the opening. 應急離開包 has then already stopped the fireworks, and
    // without the test of IsEnd they would start after the end.
    if (!IsEnd && WonAward().fireWorks) fireWorks_->MaxSize_FireWork = kMostFireWorks;
}

void JPRankController::JPAwardCrossMoney() {
    SetJPKindImage();
    amount_->SetText(ScoreText(MainUser().JPWinCredit));
    if (WonAward().coins) MainSoundController::PlayMoneySound();
    result_->SetActive(true);
    opening_ = true;
    smooth_ = 0;
    front_->SetScale(0);
    OfferExit();
    // shownTime_ has been running since before the result was shown, so it must restart here for
    // the still time to be whole. A countTime_ of 0 makes CrossJPWin start its sounds.
    shownTime_ = countTime_ = 0;
    IsEnd = false;
    counting_ = true;
}

void JPRankController::OnFrame() {
    if (!SocketController::GameConnected() || Sys().Maintenance == LinkState::ServerMaintenance) return JP關閉();
    if (result_->ActiveSelf()) StepOpening();
    shownTime_ += Time::Delta();
    if (counting_ && shownTime_ > kStillTime) CrossJPWin();
    JPUpData();
}

void JPRankController::CrossJPWin() {
    if (countTime_ == 0) {
        // The coins are started twice over, and the money of the two greatest jackpots once more.
        HallAudio().PlaySound_Loop(Sound::JPCoin);
        HallAudio().PlaySound_Loop(Sound::JPCoin);
        if (WonAward().coins) MainSoundController::PlayMoneySound();
    }
    if (!vibrationSkip_) Vibrate();
    countTime_ += Time::Delta();

    const InterfaceInfomation& display = UserInterfaceInfo();
    // The pace is per second and rises with countTime_; past steadyTime it is also multiplied by
    // countTime_. For a minor jackpot at a rate other than 1, it climbs from about 10 to 30 a
    // second in 20 seconds, then leaps to about 600 (30.01 * 20).
    const double pace = (display.GetCurRate() == 1 ? kPaceAtPar : kPace) + kFirstGrowth + countTime_;
    const double steadyTime = display.IsQuick ? WonAward().turboCountTime : WonAward().countTime;
    const double step = pace * Time::Delta() * (countTime_ < steadyTime ? 1 : countTime_);
    PLGameData& player = MainUser();
    // The last step would overshoot or just empty the amount, so the settling takes over and
    // JPWinCredit never goes below 0. An amount of 0 ends here on the first call.
    if (step >= player.JPWinCredit) return 應急離開包();
    player.AddArtCredit(step);
    player.JPWinCredit -= step;
    amount_->SetText(ScoreText(player.JPWinCredit));
}

void JPRankController::應急離開包() {
    PLGameData& player = MainUser();
    LogInfo(" end: {}", player.CurCredit());
    // The shown credit is set to the current credit instead of adding the remainder, so rounding
    // in the steps, or a count cut short, leaves no difference. A second call changes nothing
    // more, which lets ExitJpShow come after the count has ended.
    player.SetArtCredit(player.CurCredit());
    player.JPWinCredit = 0;
    player.isInJP = false;
    amount_->SetText(ScoreText(0));
    fireWorks_->MaxSize_FireWork = 0;
    HallAudio().StopSound(Sound::JPCoin);
    counting_ = false;
    IsEnd = true;
}

void JPRankController::ExitJpShow() {
    應急離開包();
    強制跳離 = true;
}

void JPRankController::JP關閉() {
    SocketController::SendPLayDoneJP();
    Sys().JPGameSwitch(false);
    // Also ends loops whose own stop was not reached, such as the coins when OnFrame closes the
    // page in the middle of the count.
    HallAudio().Player().AllStop();
    強制跳離 = false;
}

void JPRankController::JPUpData() const {
    credit_->SetText(LimitedCreditText(MainUser().ArtCredit()));

    const SpecialRank& rank = SpRank();
    const double level = JackpotLevel();
    const JackpotValues whole{rank.Super() + level * rank.SuperBase, rank.Mega() + level * rank.MegaBase,
                              rank.Major() + level * rank.MajorBase, rank.Minor() + level * rank.MinorBase};
    for (std::size_t index = 0; index < whole.size(); ++index) {
        // Without JPAllOut half is shown, as MoneyOf does for the money prizes: a jackpot of 5,000
        // reads 2,500.
        jackpots_[index]->SetText(ScoreText(MainUser().JPAllOut ? whole[index] : whole[index] / 2));
    }
}

}  // namespace gh

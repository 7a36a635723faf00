/*
 * Builds one seat's panel and keeps its texts current. OnCreate lays out an empty and a taken
 * state, and SetPlayer switches between them and restyles the plates for the player's own seat.
 * Each running score keeps the true amount apart from the one on show, so a count-up can be cut
 * short without losing any of it. Wins rise as pooled texts and do not change the stored credit,
 * which comes from SetCredit.
 */
#include "games/fish/seats/SeatPanel.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"

namespace gh::fish {
namespace {

constexpr std::size_t kNameLength = 5;
constexpr int kPlusTexts = 6;
constexpr double kPlusTime = 1.5;
constexpr float kPlusRise = 80;
constexpr Color kOtherName = Rgb(0xA8DCFF);

std::string LastLetters(const std::string& name) {
    const std::u32string letters = DecodeUtf8(name);
    // Counted in letters, not bytes, so that a letter of several bytes is not cut: "Player12"
    // becomes "yer12". The min keeps the unsigned subtraction from wrapping on names shorter than
    // five letters, which stay whole.
    return EncodeUtf8(letters.substr(letters.size() - std::min(letters.size(), kNameLength)));
}

RunningScore& AddRunningScore(Node& parent, std::string_view name, Vec2 at, std::string_view icon) {
    auto& score = Hidden(AddImage(parent, name, "Sea_ScoreFrame", at, {210, 46})).GetNode().Add<RunningScore>();
    score.Build(icon);
    return score;
}

}  // namespace

void RunningScore::Build(std::string_view iconSprite) {
    icon = AddImage(*this, "Icon", iconSprite, {-84, 2}, {50, 50});
    icon->preserveAspect = true;
    text_ = AddText(*this, GetNode().name + "Text", "0", {18, 0}, {144, 36}, look::kGoldValue.Sized(28));
}

void RunningScore::Show(double amount) {
    shown_ = amount;
    text_->SetText(Score(amount));
}

// The value takes the win at once and only the text lags behind. Counting starts from what is
// shown, so a win during a count-up does not make the text jump: showing 40 on the way to 100, a
// win of 50 counts from 40 to 150.
void RunningScore::Add(double win, double seconds) {
    value_ += win;
    counting_.Kill();
    counting_ = Tweens::Value(*this, shown_, value_, seconds, [this](double amount) { Show(amount); });
}

void RunningScore::Reset() {
    value_ = 0;
    Finish();
}

void RunningScore::ResetKeepingText() {
    counting_.Kill();
    // The shown amount is cleared too, so the next Add counts up from 0 although the old text
    // still stands.
    value_ = shown_ = 0;
}

void RunningScore::WriteZero() {
    text_->SetText("0");
}

void RunningScore::Finish() {
    // Stopped first, or the running count would write over the final amount.
    counting_.Kill();
    Show(value_);
}

void SeatPanel::OnCreate() {
    Node& node = GetNode();
    // Seats in the upper half grow downwards and those in the lower half upwards, so one layout
    // serves both: the offsets below are multiplied by this sign, or by outward for the sideways
    // ones.
    inward_ = node.position.y > 0 ? -1 : 1;
    const float outward = node.position.x < 0 ? -1 : 1;

    waiting_ = AddImage(node, "Waiting", "Sea_Waiting", {0, inward_ * -8}, {250, 46}).GetNode();
    look::AddLabel(waiting_, "WaitingText", Tr("fish.waiting"), {}, {220, 34},
                   look::kValue.Sized(21).Colored(kOtherName))
        .GetNode()
        .Add<Animator>(Clip("Wait", 2.4).Looping().Blink(1, 0.35f));

    taken_ = AddNode(node, "PlayerInfo");
    const Vec2 box{outward * 262, inward_ * -10};
    creditBox_ = AddImage(taken_, "CreditBox", "Sea_SeatOther", box, {236, 60});
    AddImage(creditBox_, "Coin", "Coin", {-92, 0}, {38, 38});
    TextStyle nameStyle = look::kValue.Sized(16);
    nameStyle.tags = false;
    if (Game().edition.seatNamesKeepToTheirEdge)
        nameStyle = nameStyle.Aligned(outward < 0 ? Align::Left : Align::Right);
    name_ = AddText(creditBox_, "NameText", "", {16, 15}, {170, 20}, nameStyle);
    creditText_ = AddText(creditBox_, "SeatCreditText", "", {16, -8}, {170, 30}, look::kValue.Sized(26));
    betPlate = AddImage(taken_, "BetBase", "Sea_SeatOther", {0, inward_ * -26}, {124, 36}).GetNode();
    betText_ = AddText(betPlate, "BetText", "", {}, {100, 28}, look::kValue.Sized(23));

    accumulate = AddRunningScore(node, "AccumulateScore", box + Vec2(0, inward_ * 58), "Sea_Icon_Bomb");
    powerUp = AddRunningScore(node, "PowerUpScore", box + Vec2(0, inward_ * 108), "Icon_Star");
    plusTexts_ = AddObjectPool(node, "PlusTexts", kPlusTexts, [](Node& text) {
        text.size = {220, 40};
        text.Add<Text>().style = look::kGoldValue.Sized(30);
    });
    // Last, because SetPlayer writes to the nodes and texts made above. The seat starts out as
    // waiting.
    SetPlayer(PlayerType::None, "");
}

void SeatPanel::SetPlayer(PlayerType type, const std::string& name) {
    const bool isMain = type == PlayerType::MainPlayer;
    taken_->SetActive(type != PlayerType::None);
    waiting_->SetActive(type == PlayerType::None);
    for (Image* plate : {creditBox_.Get(), &betPlate->Get<Image>()})
        plate->SetSprite(isMain ? "Sea_SeatMain" : "Sea_SeatOther");
    name_->SetText(LastLetters(name));
    name_->style.color = isMain ? look::kGold : kOtherName;
    creditText_->style = (isMain ? look::kGoldValue : look::kValue).Sized(creditText_->style.size);
    // The node names change with the seat's player, so a search by name finds these texts under
    // different names before and after a seat becomes the player's own.
    creditText_->GetNode().name = isMain ? "CreditText" : "SeatCreditText";
    betText_->GetNode().name = isMain ? "TotalBetText" : "BetText";
}

void SeatPanel::SetCredit(double credit) {
    // The exact amount is kept even when the text, from the limit upwards, shows only dots.
    credit_ = credit;
    creditText_->SetText(credit < UserInterfaceInfo().GetCreditDisplay_MaxLimit() ? Score(credit) : ".........");
}

void SeatPanel::SetBet(double bet) {
    betText_->SetText(Score(bet));
}

Vec2 SeatPanel::CreditPosition() const {
    return creditBox_->GetNode().WorldPosition().XY();
}

void SeatPanel::UpdateScore(double win) {
    Node& text = plusTexts_->PoolUse();
    Text& plus = text.Get<Text>();
    if (const std::optional<Color>& color = Game().edition.risingWinColor) plus.style = plus.style.Colored(*color);
    plus.SetText("+" + Score(win));
    // The box's position is relative to PlayerInfo, and can be used here because PlayerInfo is
    // added to the panel without an offset. Position and alpha are set anew since a reused text
    // was left risen and faded by its last flight.
    text.position = creditBox_->GetNode().position + Vec3(0, inward_ * 40);
    text.alpha = 1;
    Tweens::MoveY(text, inward_ * kPlusRise, kPlusTime).SetRelative();
    Tweens::Fade(text, 0, kPlusTime).SetEase(Ease::InQuart);
    plusTexts_->PoolRecovery(text, kPlusTime);
    MusicMessage::AddScore();
    CreditAddShow();
}

void SeatPanel::CreditAddShow() {
    pulse_.Kill();
    // Back to full size before swelling. A pulse cut off at 1.2 would otherwise start from there
    // and return to 1.2, and quick wins would leave the text enlarged.
    creditText_->GetNode().SetScale(1);
    pulse_ = Tweens::Scale(creditText_->GetNode(), 1.4f, 0.1).SetLoops(2, LoopType::Yoyo);
}

}  // namespace gh::fish

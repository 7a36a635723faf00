/*
 * Builds and moves the card that the titles share. The portrait, ribbon and bet hang under the
 * banner and rise with it, while the win's plate hangs under the card itself and stays below. A
 * card can be reused: Open clears what the last showing left, so bets, shifts and raised banners
 * are set after it, and Close shrinks the card and then hides it.
 */
#include "games/fish/titles/TitleCard.h"

#include "games/fish/Field.h"
#include "games/fish/sea/Fish.h"

namespace gh::fish {
namespace {

constexpr Vec2 kBannerAt{0, -6};
constexpr Vec2 kWinAt{0, -38};
constexpr Vec2 kBetAt{104, 54};
constexpr float kLift = 20;

// Rests on AddNumberPlate putting the text directly under its plate.
Node& PlateOf(const Ref<Text>& text) {
    return *text->GetNode().Parent();
}

}  // namespace

TitleCard& AddTitleCard(NodeArg parent, std::string_view name) {
    TitleCard& card = Hidden(AddNode(parent, name)).Add<TitleCard>();
    card.aura_ = AddAura(card, {0, 24}, 340, kWhite);
    card.banner_ = AddNode(card, "Banner", kBannerAt);
    card.portrait_ = AddImage(card.banner_, "Portrait", "", {0, 64}, {150, 128});
    card.portrait_->preserveAspect = true;
    Loop(card.portrait_, Clip("Breathe", 1.4).Squash(0.05f));
    card.ribbon_ = AddImage(card.banner_, "Ribbon", "", {0, 8}, {290, 74});
    card.bet_ = AddNumberPlate(card.banner_, fmt::format("{}Bet", name), "", kBetAt, {92, 32});
    card.win_ = AddNumberPlate(card, fmt::format("{}Win", name), "", kWinAt, {230, 52});
    return card;
}

void TitleCard::Dress(const std::string& portrait, const std::string& ribbon, Color light) {
    portrait_->SetSprite(portrait);
    ribbon_->SetSprite(ribbon);
    // Each layer keeps its own alpha and takes just the colour.
    for (Node* layer : aura_->Children()) layer->color = light.WithAlpha(layer->color.a);
}

void TitleCard::Dress(EFishType type) {
    Dress(FishIcon(type), NameRibbon(type), ThemeOf(type).light);
}

void TitleCard::ShowBet(double bet, Vec2 shift) {
    PlateOf(bet_).position = kBetAt + shift;
    PlateOf(bet_).SetActive(true);
    bet_->SetText(Score(bet));
}

void TitleCard::ShiftWin(Vec2 shift) {
    // A bob left running would keep moving the plate.
    Tweens::Kill(PlateOf(win_));
    PlateOf(win_).position = kWinAt + shift;
}

Text& TitleCard::Win() {
    // Lifts the banner from -6 to 14, but just while the plate is still hidden; later calls only
    // give the text.
    if (!PlateOf(win_).ActiveSelf()) Tweens::MoveY(*banner_, kBannerAt.y + kLift, 0.6);
    PlateOf(win_).SetActive(true);
    return *win_;
}

void TitleCard::TintWinPlate(Color color) {
    PlateOf(win_).color = color;
}

void TitleCard::OpenWinText(const std::string& text, double bobTime) {
    Win().SetText(text);
    Bob(PlateOf(win_), bobTime, 4);
}

void TitleCard::RaiseBanner(float scale) {
    Tweens::Kill(*banner_);
    banner_->position = kBannerAt + Vec2(0, kLift);
    banner_->SetScale(scale);
}

void TitleCard::LiftBanner(double seconds, double delay) {
    Tweens::Kill(*banner_);
    banner_->position = kBannerAt;
    Tweens::Move(*banner_, kBannerAt + Vec2(0, kLift), seconds).SetDelay(delay);
}

void TitleCard::Open(double seconds, Ease ease) {
    // A Close still running would otherwise go on shrinking the card and switch it off after it
    // reopened.
    for (Node* moved : {&GetNode(), banner_.Get(), &PlateOf(win_)}) Tweens::Kill(*moved);
    Tweens::Kill(*win_);
    banner_->position = kBannerAt;
    banner_->SetScale(1);
    PlateOf(win_).position = kWinAt;
    Hide(PlateOf(win_));
    Hide(PlateOf(bet_));
    ScaleIn(*this, seconds, ease);
    open_ = true;
}

void TitleCard::Close(double seconds) {
    // Cleared before the shrink, so IsOpen is false while the card is still in sight.
    open_ = false;
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), 0, seconds).OnComplete([this] { SetActive(false); });
}

}  // namespace gh::fish

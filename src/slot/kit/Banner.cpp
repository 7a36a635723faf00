/*
 * Shows a card of text over the reels and takes it down again. The free functions compose a
 * BannerText, and Open builds a new card from it, top to bottom, in a frame whose height HeightOf
 * has summed beforehand. LayOut then fits the card to the way the screen is turned and looks again
 * every late frame. A close drops open_ at once, while root_ stays visible until the fade or the
 * backwards opening is over; then onClosed is raised.
 */
#include "slot/kit/Banner.h"

#include "core/store/SysPlayerController.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace {

constexpr float kWidth = 640;
constexpr float kTextWidth = 540;
constexpr float kMargin = 44;
constexpr float kTitleHeight = 72;
constexpr float kHeadlineHeight = 120;
constexpr float kRowHeight = 52;
constexpr float kButtonHeight = 84;
constexpr double kFadeTime = 0.3;

// Must add up the same rooms that Open hands out, or the text leaves the panel. A title and a
// headline need 2 * 44 + 72 + 120 = 280; two stacked rows make it 384. Placed rows take two row
// heights however many they are, one for captions and one for values.
float HeightOf(const BannerText& text) {
    const std::size_t rows = (text.rowPlaces.empty() ? text.rows.size() : 2) + !text.note.IsEmpty();
    return 2 * kMargin + (text.untitled ? 0 : kTitleHeight) + rows * kRowHeight +
           (text.headline.IsEmpty() ? 0 : kHeadlineHeight) + (text.button.IsEmpty() ? 0 : kButtonHeight);
}

void AddFrame(Node& card, float height, const std::string& crown, const std::string& panel) {
    Node& rays = AddImage(card, "Rays", "Rays", {}, {1000, 1000}).GetNode();
    rays.color = look::kGold.WithAlpha(0.4f);
    rays.Add<Animator>(Clip("Turn", 24).Looping().Spin(-1));
    // A missing panel sprite falls back on the plain "Panel", while a missing emblem is simply
    // left out.
    const Sprite own = TryFindSprite(panel.empty() ? "BannerPanel" : panel);
    AddImage(card, "Panel", own ? own : FindSprite("Panel"), {}, {kWidth, height});
    if (const Sprite emblem = TryFindSprite(crown.empty() ? "Emblem" : crown)) {
        AddImage(card, "Emblem", emblem, {0, height / 2 + 26}, {0, 124});
    }
}

// Side by side: each caption over its value, the value at its place from the band's middle.
void AddPlacedRows(Node& card, const BannerText& text, Vec2 band) {
    const Vec2 size{kTextWidth / 2, kRowHeight};
    // A row without a place, or a place without a row, is not drawn.
    for (std::size_t index = 0; index < text.rows.size() && index < text.rowPlaces.size(); ++index) {
        const BannerText::Row& row = text.rows[index];
        const Vec2 at = band + text.rowPlaces[index];
        look::AddLabel(card, "BannerCaption", row.caption, at + Vec2(0, kRowHeight), size, look::kLabel.Sized(28));
        // The box is divided by the scale that its node then gets, so the room on screen stays the
        // same: at 0.5 a box 540 wide is drawn 270 wide.
        const Vec2 scale{text.rowValueScale * row.valueWidthScale, text.rowValueScale * row.valueHeightScale};
        Text& value = AddText(card, "BannerValue", row.value, at, {size.x / scale.x, size.y / scale.y},
                              look::kGoldValue.Sized(kRowHeight));
        value.GetNode().scale = {scale.x, scale.y, 1};
    }
}

}  // namespace

BannerText FreeSpinsWonText(int spins, int multiplier) {
    return {.title = Tr("slot.free_spins"),
            .headline = std::to_string(spins),
            .note = multiplier > 1 ? Tr("slot.wins_times", multiplier) : Phrase()};
}

BannerText MoreFreeSpinsText(int spins) {
    return {.title = Tr("slot.more_free_spins"), .headline = fmt::format("+{}", spins)};
}

BannerText SettlementText(double gameWin, double featureWin) {
    BannerText text = TotalWinText(gameWin + featureWin);
    // The order matters to GameAndFeatureWinText, which renames the captions by index.
    text.rows = {{Tr("slot.game_win"), ScoreText(gameWin)}, {Tr("slot.feature_win"), ScoreText(featureWin)}};
    return text;
}

BannerText GameAndFeatureWinText(double gameWin, double featureWin) {
    BannerText text = SettlementText(gameWin, featureWin);
    text.rows[0].caption = Tr("slot.game_win_named");
    text.rows[1].caption = Tr("slot.feature_win_named");
    return text;
}

BannerText TotalWinText(double win) {
    return {.title = Tr("slot.total_win"), .headline = ScoreText(win)};
}

Banner& Banner::AddTo(Node& scene) {
    Banner& banner = AddCanvas(scene, "Banner", SortingLayer::Default, kBannerOrder).Add<Banner>();
    banner.root_ = Hidden(AddNode(banner, "BannerRoot").Stretch());
    // The shade darkens the game but lets taps through to it.
    AddShade(banner.root_, "BannerShade").blocksPointer = false;
    return banner;
}

Text* Banner::Headline() const {
    // A banner that is fading out still has its card, but counts as having no headline.
    Node* headline = open_ && card_ ? card_->FindChild("BannerHeadline") : nullptr;
    return headline != nullptr ? &headline->Get<Text>() : nullptr;
}

void Banner::Open(const BannerText& text) {
    // A backwards closing still under way would otherwise hide the new card when it ended. Its
    // onClosed is then not raised.
    closing_.Stop();
    if (card_) {
        card_->SetActive(false);
        card_->Destroy();
    }
    Node& card = AddNode(root_, "BannerCard", lyingAt);
    if (lyingAt != uprightAt) {
        // The card is placed and sized together, so that the place does not undo the layout's size.
        PlaceByOrientation(card, {lyingAt, lying.card}, {uprightAt, upright.card});
    }
    const float height = HeightOf(text);
    AddFrame(card, height, text.emblem, text.panel);

    float top = height / 2 - kMargin;
    // Takes a strip off the top of what is left and returns its middle. For a height of 280 the
    // top starts at 96: the title's 72 give a middle of 60 and leave 24, and the headline's 120
    // give -36 and end at -96, the lower margin.
    const auto next = [&top](float room) { return Vec2(0, (top -= room) + room / 2); };
    // An untitled card still gets an empty title without room, because titleAt_ is read from it
    // below.
    look::AddLabel(card, "BannerTitle", text.untitled ? Phrase() : text.title, next(text.untitled ? 0 : kTitleHeight),
                   {kTextWidth, kTitleHeight}, look::kTitle.Sized(52));
    if (!text.headline.IsEmpty()) {
        // The box grows as the scale shrinks: at 0.5 it is 1080 by 240, which still covers 540 by
        // 120 on screen.
        const float scale = text.headlineScale;
        Text& headline = look::AddLabel(card, "BannerHeadline", text.headline, next(kHeadlineHeight),
                                        {kTextWidth / scale, kHeadlineHeight / scale}, look::kValue.Sized(100));
        headline.GetNode().scale = {scale, scale, 1};
    }
    if (!text.note.IsEmpty()) {
        look::AddLabel(card, "BannerNote", text.note, next(kRowHeight), {kTextWidth, kRowHeight}, look::kGoldValue);
    }
    if (!text.rowPlaces.empty()) {
        AddPlacedRows(card, text, next(2 * kRowHeight));
    }
    for (const BannerText::Row& row : text.rowPlaces.empty() ? text.rows : std::vector<BannerText::Row>()) {
        const Vec2 at = next(kRowHeight);
        const Vec2 size{kTextWidth - 2 * kMargin, kRowHeight};
        look::AddLabel(card, "BannerCaption", row.caption, at, size, look::kLabel.Sized(28).Aligned(Align::Left));
        const Vec2 scale{text.rowValueScale * row.valueWidthScale, text.rowValueScale * row.valueHeightScale};
        Text& value = AddText(card, "BannerValue", row.value, at, {size.x / scale.x, size.y / scale.y},
                              look::kGoldValue.Aligned(Align::Right));
        value.GetNode().scale = {scale.x, scale.y, 1};
    }
    // Forgets the former card's button, so that WaitingButton does not offer it for a banner
    // without one.
    button_ = nullptr;
    if (!text.button.IsEmpty()) {
        Button& button = look::AddPill(card, "BannerButton", text.button, next(kButtonHeight));
        button.onClick.Subscribe(*this, &Banner::Close);
        button_ = button.GetNode();
    }
    card_ = card;
    // Taken before LayOut shifts the title. The reset after it makes LayOut treat the new card
    // even though the screen has not turned.
    titleAt_ = card.Child("BannerTitle").position.XY();
    laidOutUpright_.reset();
    LayOut();
    card.Add<Animator>(Clip("Open", 0.4).Pop());

    open_ = true;
    // A fade left from an earlier close would go on to hide the banner, and may have left the
    // alpha below 1.
    Tweens::Kill(*root_);
    root_->alpha = 1;
    root_->SetActive(true);
}

void Banner::Rewrite(const BannerText& text) {
    if (!card_) {
        return;
    }
    if (Node* headline = card_->FindChild("BannerHeadline")) {
        SetPhrase(headline->Get<Text>(), text.headline);
    }
    // Values are matched by the order in which Open added them. Rows beyond those on the card are
    // ignored, and values without a new row keep their text.
    std::size_t row = 0;
    for (Node* child : card_->Children()) {
        if (child->name == "BannerValue" && row < text.rows.size()) {
            child->Get<Text>().SetText(text.rows[row++].value);
        }
    }
}

void Banner::OnLateFrame() {
    LayOut();
}

// Sized again only when the screen turns, so that the card's opening zooms to the size it rests at.
void Banner::LayOut() {
    const auto plain = [](const Layout& layout) {
        return layout.card == 1 && layout.title == 1 && layout.titleShift == Vec2();
    };
    // With both layouts at their defaults the card is left alone.
    if (!card_ || (plain(lying) && plain(upright))) return;
    const bool isUpright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    // An empty laidOutUpright_ equals neither way, so the first call after Open goes through.
    if (std::exchange(laidOutUpright_, isUpright) == isUpright) return;
    const Layout& layout = isUpright ? upright : lying;
    card_->scale = Vec3(layout.card, layout.card, 1);
    if (Node* title = card_->FindChild("BannerTitle")) {
        title->scale = Vec3(layout.title, layout.title, 1);
        // Reckoned from the title's own place, so shifts do not add up over several turns.
        title->position = Vec3(titleAt_ + layout.titleShift);
    }
}

void Banner::Close() {
    CloseOver(kFadeTime);
}

void Banner::CloseOver(double seconds) {
    // A second close finds the banner closed and does nothing, so onClosed is not raised twice for
    // one opening.
    if (!std::exchange(open_, false)) {
        return;
    }
    if (seconds <= 0) {
        Tweens::Kill(*root_);
        root_->SetActive(false);
        // Here the listeners run inside this call, not after a fade.
        onClosed.Raise();
        return;
    }
    Tweens::Fade(*root_, 0, seconds).OnComplete([this] {
        root_->SetActive(false);
        onClosed.Raise();
    });
}

// The speed must be above zero, or the clip never gets back to its start and the banner stays up.
// At 2 the opening's 0.4 s are played back in 0.2 s.
void Banner::CloseBackwards(float speed) {
    if (!card_ || !std::exchange(open_, false)) {
        return;
    }
    const Ref<Animator> opening = card_->Get<Animator>();
    opening->speed = -speed;
    opening->Play("Open", 1);
    closing_ = StartRoutine([this, opening]() -> Routine {
        co_await Until([opening] { return opening->NormalizedTime() <= 0; });
        root_->SetActive(false);
        onClosed.Raise();
    });
}

// The text is taken by value because the routine outlives the call. It ends as the fade begins,
// not when the banner is gone; if the button has closed it already, the last Close does nothing.
Routine Banner::Show(BannerText text, float seconds) {
    Open(text);
    const double until = Time::Now() + seconds;
    co_await Until([this, until] { return !open_ || Time::Now() >= until; });
    Close();
}

}  // namespace gh

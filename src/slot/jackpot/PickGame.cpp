/*
 * Runs the pick from twelve closed prizes to the moment they turn back. CardStart closes them,
 * OnEnable sets the time limit, JPOpen stores the award and opens the wait, and a click or the
 * timeout in OnFrame ends it through CardOpen. CardOpen deals the faces, then the routine Reveal
 * paces the rest and sets IsEnd. PickGame sees its prizes only as PrizeView, which guards the open
 * state and leaves the movement to the card or the envelope.
 */
#include "slot/jackpot/PickGame.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "slot/celebration/Effects.h"

namespace gh {
namespace {

constexpr int kColumns = 6;
constexpr Vec2 kPrizeSize{156, 206};
constexpr Vec2 kPitch{190, 226};
constexpr float kTopRowY = 52;
constexpr float kChosenScale = 1.15f;
constexpr double kShortenFrom = 10'000;
constexpr Color kPassedOver = Rgb(0x0A0418, 0.55f);

// In seconds.
constexpr float kPickTime = 45;
constexpr float kTurboPickTime = 25;
constexpr float kTurboAutoPickTime = 10;
constexpr double kSuspense = 2;
constexpr double kChosenAlone = 2.5;
// The envelope's prize has risen out of it by then, and every other envelope is passed over.
constexpr double kEnvelopeOpened = 1;
constexpr double kBetweenOthers = 0.1;
constexpr double kMusicAfterLast = 3;
constexpr double kSilence = 1;
constexpr double kHalfTurn = 0.16;
// A card turns back from a fifth of its turn on.
constexpr double kTurnBackFrom = 0.2;

class CardClass : public PrizeView {
public:
    void Build() {
        turning_ = AddNode(GetNode(), "Card");
        // The face comes first: the mask hangs on award_, which AddFace sets, and the back, added
        // last, covers both.
        AddFace(*turning_, kPrizeSize);
        mask_ = AddBox(award_, "Mask", kPassedOver, {}, kPrizeSize, 16).GetNode();
        back_ = AddImage(turning_, "CardBack", Localization().CurrentLogoRes().Find("JP_CardBack")).GetNode();
    }
    void ShowLanguage() override { back_->Get<Image>().SetSprite(Localization().CurrentLogoRes().Find("JP_CardBack")); }

private:
    void PlayOpen(bool chosen) override {
        HallAudio().PlaySound(Sound::JPCardFlip);
        // The mask can change at once because the back still hides it. ShowClosed can leave it
        // alone for the same reason.
        mask_->SetActive(!chosen);
        // The card narrows to nothing, loses its back while it is edge-on, and widens again with
        // the face showing.
        Tweens::Sequence(*this)
            .Append(Tweens::ScaleX(*turning_, 0, kHalfTurn))
            .AppendCallback([this] { back_->SetActive(false); })
            .Append(Tweens::ScaleX(*turning_, 1, kHalfTurn));
    }
    void ShowClosed() override {
        // Close may have stopped a turn halfway, with the card at no width.
        turning_->SetScale(1);
        back_->SetActive(true);
    }
    void PlayTurnBack() override {
        // The first half is cut short: 0.16 * (1 - 2 * 0.2) = 0.096 s, then the full 0.16 s to
        // widen.
        Tweens::Sequence(*this)
            .Append(Tweens::ScaleX(*turning_, 0, kHalfTurn * (1 - 2 * kTurnBackFrom)))
            .AppendCallback([this] { back_->SetActive(true); })
            .Append(Tweens::ScaleX(*turning_, 1, kHalfTurn));
    }

    Ref<Node> turning_, back_, mask_;
};

class RedEnvelopeGameClass : public PrizeView {
public:
    void Build() {
        AddImage(GetNode(), "Base", "JP_Envelope");
        flap_ = AddImage(GetNode(), "Flap", "JP_EnvelopeFlap", {0, kPrizeSize.y / 2}).GetNode();
        // The pivot on the top edge makes the flap shrink upwards, as if folded open.
        flap_->pivot = {0.5, 1};
        AddFace(GetNode(), kPrizeSize - Vec2(20, 40));
        mask_ = AddBox(GetNode(), "Mask", kPassedOver, {}, kPrizeSize, 16).GetNode();
    }

private:
    void PlayOpen(bool chosen) override {
        // Together they last 1 s, which kEnvelopeOpened must match for the other envelopes to
        // darken just as the prize is out.
        constexpr double kOpening = 0.55, kRising = 0.45;
        HallAudio().PlaySound(Sound::JPCardFlip);
        Tweens::Sequence(*this)
            .Append(Tweens::ScaleY(*flap_, 0, kOpening))
            .Append(Tweens::Scale(*award_, 1, kRising).SetEase(Ease::OutBack))
            .AppendCallback([this, chosen] { mask_->SetActive(!chosen); });
    }
    // Darkens the envelope while it is still closed; a card keeps the empty default and gets its
    // mask in PlayOpen.
    void PassOver() override { mask_->SetActive(true); }
    void ShowClosed() override {
        flap_->SetScale(1);
        award_->SetScale(0);
        mask_->SetActive(false);
    }

    Ref<Node> flap_, mask_;
};

template <class View>
PrizeView& AddView(Node& node) {
    View& view = node.Add<View>();
    view.Build();
    return view;
}

}  // namespace

void PrizeView::AddFace(Node& parent, Vec2 size) {
    award_ = AddImage(parent, "Award", "JP_Face", {}, size).GetNode();
    content_ = AddImage(award_, "Content", "JP_FaceMinor");
    coin_ = AddImage(award_, "Coin", "JP_FaceCoins", {0, 26}).GetNode();
    amount_ = AddText(award_, "AwardScore", "", {0, -50}, {size.x - 20, 44}, look::kGoldValue);
}

void PrizeView::ShowFace(JP prize) {
    face_ = prize;
    const bool named = IsNamedJackpot(prize);
    content_->SetActive(named);
    coin_->SetActive(!named);
    amount_->SetActive(!named);
    // The sprite's name is made from the enum's, so renaming a named value of JP also needs a
    // renamed picture.
    if (named) return content_->SetSprite(fmt::format("JP_Face{}", EnumName(prize)));
    amount_->SetText(UserInterfaceInfo().CreditConvertRatioForText_Symbol(MoneyOf(prize), false, true, kShortenFrom));
}

void PrizeView::Open(bool chosen) {
    // An open prize ignores further calls until Close or TurnBack, so its sound and movement play
    // once.
    if (std::exchange(open_, true)) return;
    if (chosen) GetNode().SetScale(kChosenScale);
    PlayOpen(chosen);
}

void PrizeView::Close() {
    open_ = false;
    // The running movement has to stop first, or its later steps would undo the closed look set
    // below.
    Tweens::Kill(*this);
    GetNode().SetScale(1);
    ShowClosed();
}

void PrizeView::TurnBack() {
    open_ = false;
    Tweens::Kill(*this);
    GetNode().SetScale(1);
    PlayTurnBack();
}

PickGame& PickGame::AddTo(Node& page, Style style) {
    const bool cards = style == Style::Cards;
    Node& node = Hidden(AddNode(page, cards ? "CardGame" : "RedEnvelopeGame"));
    PickGame& game = node.Add<PickGame>();
    game.flash_ = AddTurningRays(node, {}, 520);
    game.flash_->color = look::kGold;
    for (int index = 0; index < kPrizeCount; ++index) {
        // The integer division gives the row. Index 7 is column 1 of row 1: x = (1 - 2.5) * 190 =
        // -285, y = 52 - 226 = -174.
        const Vec2 at{(index % kColumns - (kColumns - 1) / 2.0f) * kPitch.x, kTopRowY - index / kColumns * kPitch.y};
        Button& button = AddButton(node, fmt::format("Prize{}", index), "", at, kPrizeSize);
        button.onClick.Subscribe(game, [&game, index] { game.CardOpen(index); });
        Node& prize = button.GetNode();
        game.prizes_.emplace_back(cards ? AddView<CardClass>(prize) : AddView<RedEnvelopeGameClass>(prize));
    }
    return game;
}

void PickGame::CardStart() {
    for (const Ref<PrizeView>& prize : prizes_) prize->Close();
    flash_->SetActive(false);
    waiting_ = IsEnd = false;
}

void PickGame::OnEnable() {
    LogInfo("JP In");
    for (const Ref<PrizeView>& prize : prizes_) prize->ShowLanguage();
    GameAudio().Player().SetTotalVolume(0);
    HallAudio().PlaySong(Song::JPMusic);
    MainUser().isInJP = true;
    Sys().Canorientation = false;
    const InterfaceInfomation& display = UserInterfaceInfo();
    // The time is refilled here and not in JPOpen, so the game must be enabled anew for each
    // round. It runs down only while a pick is awaited.
    timeLeft_ = !display.IsQuick ? kPickTime : display.CheckAuto() ? kTurboAutoPickTime : kTurboPickTime;
    LogInfo("此獎延時A1時間: {}", timeLeft_);
}

void PickGame::OnDisable() {
    LogInfo("JP Out");
    // Undoes what OnEnable set for the game's sound, isInJP and the orientation, also when the
    // page is closed before the reveal is over.
    GameAudio().Player().SetTotalVolume(1);
    MainUser().isInJP = false;
    Sys().Canorientation = true;
}

void PickGame::JPOpen(JP awarded) {
    awarded_ = awarded;
    waiting_ = true;
    IsEnd = false;
}

void PickGame::OnFrame() {
    if (!waiting_) return;
    timeLeft_ -= Time::Delta();
    if (timeLeft_ <= 0) CardOpen(Random::Range(0, kPrizeCount));
}

void PickGame::CardOpen(int Choiceindex) {
    // Clicks before JPOpen, second clicks and a timeout after a click all stop here.
    if (!std::exchange(waiting_, false)) return;
    // The pick decides where the award lies, not what it is: with Mega awarded and prize 4 picked,
    // the dealt Mega changes places with prize 4. The faces are written while everything is still
    // closed.
    const PrizeDeal deal = DealPrizes(awarded_, Choiceindex, Random::Source());
    for (int index = 0; index < kPrizeCount; ++index) Prize(index).ShowFace(deal[index]);
    HallAudio().PlaySound(MainUser().JPKind == JpAward::BONUS ? Sound::JPCoin : Sound::JPBingo);
    HallAudio().PlaySound_Loop(Sound::jpEf);
    StartRoutine(Reveal(Choiceindex));
}

Routine PickGame::Reveal(int picked) {
    Node& chosen = Prize(picked).GetNode();
    flash_->position = chosen.position;
    flash_->SetActive(true);
    // The order matters: the rays rise above the other prizes, then the picked one above the rays.
    // Prize goes by prizes_, so moving the nodes does not disturb the indices.
    flash_->SetAsLastSibling();
    chosen.SetAsLastSibling();
    co_await Seconds(kSuspense);
    Prize(picked).Open(true);
    // The awarded level's light starts again each frame while the picked prize stands alone: it plays once the others
    // begin to turn.
    const double alone = Time::Now();
    // Passing over happens once, at the first frame a second or more after the opening, while
    // Revealed goes on until 2.5 s.
    for (bool passedOver = false; Time::Now() - alone < kChosenAlone; co_await NextFrame()) {
        Revealed.Raise(awarded_);
        if (passedOver || Time::Now() - alone < kEnvelopeOpened) continue;
        passedOver = true;
        for (int index = 0; index < kPrizeCount; ++index) {
            if (index != picked) Prize(index).PassOver();
        }
    }

    // From the pick to IsEnd takes about 9.6 s: 2 of suspense, 2.5 alone, 11 * 0.1 for the others,
    // then 3 and 1.
    for (int index = 0; index < kPrizeCount; ++index) {
        if (index == picked) continue;
        co_await Seconds(kBetweenOthers);
        Prize(index).Open(false);
    }
    co_await Seconds(kMusicAfterLast);
    HallAudio().StopSound(Sound::jpEf);
    co_await Seconds(kSilence);
    for (const Ref<PrizeView>& prize : prizes_) prize->TurnBack();
    flash_->SetActive(false);
    // Set without waiting for the cards, which are still turning back for about a quarter of a
    // second.
    IsEnd = true;
}

}  // namespace gh

/*
 * Builds the number picker and turns its presses into a four-digit text. Each roller is a strip of
 * five digits behind a mask: a roll slides the strip by one step, then SetDigit rewrites the texts
 * and puts the strip back, so a few texts pass for an endless drum. Both buttons end in Send,
 * which raises Picked with the number. The owner answers through CloseFor, which covers the picker
 * or opens it again.
 */
#include "economy/lottery/LotteryController.h"

#include <algorithm>

#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"

namespace gh {
namespace {

constexpr int kDigits = 10;
constexpr int kFirstDigit = 8;
constexpr int kNeighbours = 2;  // on each side of the centre line
// Both the distance between digits and the length of a roll's slide. The two must agree, or the
// digits would jump when the strip is put back.
constexpr float kDigitStep = 56;
constexpr double kRollSeconds = 0.2;
constexpr Vec2 kWindow{76, 150};

// The word that picking is closed, from the middle of the picker, by layout and language.
struct ClosedMark {
    Vec2 at;
    Vec2 size;
};
ClosedMark ClosedMarkFor(PageLayout layout) {
    if (layout.portrait) {
        return Localization().CH ? ClosedMark{{-53, 12.6f}, {171, 49}} : ClosedMark{{-48, 14.5f}, {189, 48}};
    }
    return Localization().CH ? ClosedMark{{-3.2f, 12.6f}, {171, 49}} : ClosedMark{{3.2f, 12.6f}, {171, 49}};
}

}  // namespace

LotteryRollController& LotteryRollController::Add(Node& parent, std::string_view name, Vec2 at) {
    auto& roller = AddNode(parent, name, at).Add<LotteryRollController>();
    AddImage(roller, "Drum", "Economy_Drum", {}, kWindow);
    Node& strip = AddNode(AddMask(roller, "Window", {}, kWindow - Vec2(8, 8), 10), "Strip");
    // Runs from top to bottom, at y = 109, 53, -3, -59 and -115, with the smaller digits above.
    // SetDigit fills the children in this same order.
    for (int offset = -kNeighbours; offset <= kNeighbours; ++offset) {
        AddText(strip, offset == 0 ? "Digit" : "Neighbour", "", {0, -offset * kDigitStep - 3}, {60, kDigitStep},
                {.size = 52, .color = Rgb(0x2A1250)});
    }
    AddImage(roller, "Shading", "Economy_DrumShade", {}, kWindow);

    roller.Anim = strip.Add<Animator>(Clip("LotteryRollIdle1", 1));
    for (const int step : {1, -1}) {
        const char* clip = step > 0 ? "Up" : "Down";
        // Sliding the strip up brings the digit below the centre into the middle, which is the
        // next higher one, so Up adds 1. The digit changes only at the end of the slide.
        roller.Anim->Add(Clip(clip, kRollSeconds).Slide({}, {0, step * kDigitStep}).Call(kRollSeconds, [&roller, step] {
            roller.SetDigit(roller.digit_ + step);
        }));
        look::AddIconButton(roller, clip, fmt::format("Icon_{}", clip), {0, step * 112}, 60, look::Tone::Purple)
            .onClick.Subscribe(roller, [&roller, clip] { roller.Roll(clip); });
    }
    roller.SetDigit(kFirstDigit);
    return roller;
}

void LotteryRollController::OnEnable() {
    // Guards against being enabled before Add has set Anim.
    if (Anim) SetDigit(kFirstDigit);
}

void LotteryRollController::SetDigit(int digit) {
    // Wraps round at both ends: a step up from 9 gives 0, and a step down from 0 gives 9.
    digit_ = Wrap(digit, kDigits);
    // Back to idle together with the new texts, so the slid strip and the rewritten one show the
    // same digit in the middle.
    Anim->Play("LotteryRollIdle1");
    // For 8 the strip reads 6, 7, 8, 9, 0.
    for (int shown = digit_ - kNeighbours; Node * text : Anim->GetNode().Children()) {
        text->Get<Text>().SetText(std::to_string(Wrap(shown++, kDigits)));
    }
}

void LotteryRollController::Roll(const char* clip) {
    HallAudio().PlaySound(Sound::ButtonClick01);
    // A press during a roll makes its sound but is otherwise dropped, so one clip always means one
    // step.
    if (!IsRolling()) Anim->Play(clip);
}

LotteryController& LotteryController::Add(Node& parent, PageLayout layout, Vec2 at, Vec2 size) {
    constexpr float kRollerStep = 84;
    Node& card = look::AddCard(parent, "Picker", at, size).GetNode();
    auto& picker = card.Add<LotteryController>();
    for (int place = 0; place < std::ssize(picker.rollers_); ++place) {
        // The rollers stand at x = -214, -130, -46 and 38, which leaves the right side of the card
        // to the buttons.
        picker.rollers_[place] =
            LotteryRollController::Add(card, fmt::format("Roller{}", place), {-214 + kRollerStep * place, 0});
    }
    picker.SelTicketNb_Bt = {AddClaimButton(card, "AutoPickButton", Tr("lottery.auto"), {176, 46}, {164, 62}),
                             AddClaimButton(card, "ConfirmNumberButton", Tr("pay.confirm"), {176, -46}, {164, 62})};
    // Their press, after which an open button pulses again.
    for (const Ref<Button>& button : picker.SelTicketNb_Bt) {
        button->GetNode()
            .Get<Animator>()
            .Add(Clip("AutoSelect_ClickOn", 0.3).Squash(0.14f).Blink(1, 0.6f))
            .Then("AutoSelect_ClickOn", "Show");
    }
    picker.SelTicketNb_Bt[0]->onClick.Subscribe(picker, &LotteryController::RandomNumberEvent);
    picker.SelTicketNb_Bt[1]->onClick.Subscribe(picker, &LotteryController::ConfirmNumberEvent);

    Image& cover = AddBox(card, "PickerClosed", Rgb(0x0D0620, 0.88f), {}, size, 14);
    // While the cover is shown, it keeps the pointer from the rollers and buttons beneath.
    cover.blocksPointer = true;
    const ClosedMark mark = ClosedMarkFor(layout);
    TextStyle markStyle = look::kTitle.Sized(34);
    markStyle.wrap = false;
    // Must stay a direct child of the cover, because CloseFor shows and hides the cover as this
    // text's parent.
    picker.reason_ = AddText(cover, "Reason", "", mark.at, mark.size, markStyle);
    return picker;
}

void LotteryController::CloseFor(const Phrase& reason) {
    SetPhrase(*reason_, reason);
    reason_->GetNode().Parent()->SetActive(!reason.IsEmpty());
    for (const Ref<Button>& button : SelTicketNb_Bt) {
        // The answer to a pick may come before its press has played through; a button that stays open finishes it.
        Animator& animator = button->GetNode().Get<Animator>();
        // Read before SetClaimable, which may change the button's animation. 1 means that there is
        // no press to finish.
        const float pressed = animator.IsIn("AutoSelect_ClickOn") ? animator.NormalizedTime() : 1;
        SetClaimable(*button, reason.IsEmpty());
        // Resumes where the press had got to instead of starting it over.
        if (reason.IsEmpty() && pressed < 1) animator.Play("AutoSelect_ClickOn", pressed);
    }
}

void LotteryController::ConfirmNumberEvent() {
    HallAudio().PlaySound(Sound::ButtonClick01);
    // A rolling drum still holds its old digit, so sending now would give a number other than the
    // one about to show. The press is then shown without a pick.
    if (std::ranges::none_of(rollers_, [](const auto& roller) { return roller->IsRolling(); })) Send();
    SelTicketNb_Bt[1]->GetNode().Get<Animator>().Play("AutoSelect_ClickOn");
}

void LotteryController::RandomNumberEvent() {
    HallAudio().PlaySound(Sound::ButtonClick01);
    // SetDigit ends any roll under way, so this needs no check for rolling as ConfirmNumberEvent
    // does.
    for (const auto& roller : rollers_) roller->SetDigit(Random::Range(0, kDigits));
    Send();
    SelTicketNb_Bt[0]->GetNode().Get<Animator>().Play("AutoSelect_ClickOn");
}

void LotteryController::Send() {
    std::string number;
    // Joined as text from left to right, which keeps leading zeros: 0, 0, 4, 2 gives "0042".
    for (const auto& roller : rollers_) number += std::to_string(roller->Digit());
    Picked.Raise(number);
}

}  // namespace gh

/*
 * Runs a message box from its creation to its end. OnFrame counts the time down and asks the
 * judge, if there is one; either can lead to Close, which frees the key for another showing. There
 * is room for one judge, so CloseOnTouch and CloseWhen replace each other's.
 */
#include "core/tips/ErrorTip.h"

#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/Input.h"

namespace gh {
namespace {

constexpr Vec2 kBoxSize{700, 124};

}  // namespace

ErrorTip& ErrorTip::Add(Node& parent, ErrorMessage key, const Phrase& words, double seconds) {
    Node& box = AddNode(parent, "ErrorTip_" + EnumName(key), {}, kBoxSize);
    Image& body = AddImage(box, "Body", "Panel", {}, kBoxSize);
    AddImage(body, "Icon", "Icon_Warning", {-284, 0}, {64, 64});
    Text& text = look::AddLabel(body, "ErrorText", words, {42, 0}, {548, 92}, look::kBody.Sized(27).Colored(kWhite));

    ErrorTip& tip = box.Add<ErrorTip>();
    tip.key_ = key;
    tip.secondsLeft_ = seconds;
    tip.body_ = body.GetNode();
    tip.words_ = text;
    return tip;
}

void ErrorTip::CloseOnTouch() {
    // A press in the frame of this call doesn't count: called in frame 10, the box can close from
    // frame 11 on.
    CloseWhen([shownIn = Time::FrameCount()] { return Time::FrameCount() > shownIn && Input::PointerDown(); });
}

void ErrorTip::WeighWordsByLanguage() {
    const bool regular = Localization().currentLanguage == TargetLanguage::Chinese_Simple;
    words_->style.font = regular ? Font::Regular : Font::Body;
}

void ErrorTip::Close() {
    // A second call must do nothing, or it would clear a flag that a newer box with the same key
    // has raised.
    if (!GetNode().IsBeingDestroyed()) {
        Sys().ClearTipFlag(key_);
        SetActive(false);
        GetNode().Destroy();
    }
}

void ErrorTip::OnFrame() {
    // Switches the body and not the box itself, so the time keeps running while the box is unseen.
    body_->SetActive(!Sys().instruOn);
    secondsLeft_ -= Time::Delta();
    if (secondsLeft_ <= 0 || (judge_ && judge_())) {
        Close();
    }
}

}  // namespace gh

/*
 * Decides whether an error is shown, and in which form. A key has to enter flagged_ first, and one
 * already there is dropped until its box closes, the connection tip is hidden or the flag is
 * cleared. connectionKeys_ remembers which keys the connection tip must release, and lastBox_
 * belongs to the latest call alone. BuildTips has to run before the first tip, as showing one uses
 * the nodes it makes.
 */
#include "core/tips/ErrorTips.h"

#include "core/SysManager.h"
#include "core/tips/ConnectionTip.h"
#include "core/tips/ErrorTip.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr double kBoxSeconds = 5;
constexpr float kBetBoxOpacity = 0.7f;
constexpr float kSmallLoadTipScale = 0.65f;

bool IsAboutBet(ErrorMessage key) {
    return key == ErrorMessage::TotalBetNotEnough || key == ErrorMessage::TotalBetOver;
}

bool ClosesOnTouch(ErrorMessage key) {
    // Relies on the order of ErrorMessage: PasswordError comes before ServerBusy and closes on
    // touch, whereas DownloadError, right after it, does not. A new key placed among the early
    // ones would close on touch too.
    return (key <= ErrorMessage::ServerBusy && !IsAboutBet(key)) || key == ErrorMessage::PlatformVersionError;
}

}  // namespace

void ErrorTips::BuildTips(Node& parent) {
    loadingTip_ = Hidden(AddNode(parent, "LoadingRun", {}, {132, 132}));
    AddBox(*loadingTip_, "Plate", Rgb(0x0D0620, 0.78f), {}, {132, 132}, 28);
    look::AddSpinner(*loadingTip_, "Spinner", {}, 84);
    connectionTip_ = ConnectionTip::Add(parent).GetNode();
    boxes_ = AddNode(parent, "ErrorBox");
}

void ErrorTips::PlaceBoxes(float y) {
    boxes_->position.y = y;
}

Phrase ErrorTips::GetErrorTip_LocalizedString(ErrorMessage key) {
    return Tr("ErrorTip." + EnumName(key));
}

void ErrorTips::Show(ErrorMessage key, bool timeoutAsConnectionTip) {
    // Reset even if the key is then dropped, so that ErrorGameTip_Clear can't close the box of an
    // earlier call.
    lastBox_ = nullptr;
    if (!flagged_.insert(key).second) {
        return;
    }
    LogInfo("產生{}", key);
    // ConnectTimeout without the flag goes on to an ordinary box, which closes on touch.
    if (key == ErrorMessage::ConnetError || key == ErrorMessage::ConnetLoading ||
        (key == ErrorMessage::ConnectTimeout && timeoutAsConnectionTip)) {
        ShowConnectionTip(key);
        return;
    }

    SwitchLoadTip(false);
    ErrorTip& box = AddMessageBox(key, kBoxSeconds);
    if (IsAboutBet(key) || ClosesOnTouch(key)) {
        box.WeighWordsByLanguage();
    }
    // A bet box got its judge in AddMessageBox, and CloseOnTouch would replace it, so the two
    // cases must stay apart.
    if (IsAboutBet(key)) {
        box.GetNode().alpha = kBetBoxOpacity;
    } else if (ClosesOnTouch(key)) {
        box.CloseOnTouch();
    } else if (key == ErrorMessage::DownloadError) {
        // The key is not added to connectionKeys_, because the box raised with it releases the
        // flag.
        connectionTip_->SetActive(true);
    }
}

void ErrorTips::ErrorTipSwitch(ErrorMessage key, double seconds) {
    // The first two connection keys go to Show whatever the time, so they never become boxes.
    // ConnectTimeout with a positive time does.
    if (seconds <= 0 || key == ErrorMessage::ConnetError || key == ErrorMessage::ConnetLoading) {
        Show(key, false);
        return;
    }
    lastBox_ = nullptr;
    if (flagged_.insert(key).second) {
        AddMessageBox(key, seconds);
    }
}

ErrorTip& ErrorTips::AddMessageBox(ErrorMessage key, double seconds) {
    lastBox_ = ErrorTip::Add(*boxes_, key, GetErrorTip_LocalizedString(key), seconds);
    // Set here so that the timed form gets it as well: a bet box can close before its time once
    // the bet is enough.
    if (IsAboutBet(key)) {
        lastBox_->CloseWhen([] { return Sys().ClientBetEnough(); });
    }
    return *lastBox_;
}

void ErrorTips::ErrorGameTip_Clear() {
    // Emptied whether or not the box qualifies, so a second call in a row finds nothing to close.
    const Ref<ErrorTip> box = std::exchange(lastBox_, nullptr);
    if (box && (box->Key() == ErrorMessage::TotalBetNotEnough || box->Key() == ErrorMessage::PleaseFindOtherSeat)) {
        box->Close();
    }
}

std::vector<ErrorMessage> ErrorTips::ShowingTips() const {
    // The connection keys come first, in enum order, followed by the boxes.
    std::vector<ErrorMessage> keys(connectionKeys_.begin(), connectionKeys_.end());
    for (const ErrorTip* box : boxes_->FindAllInChildren<ErrorTip>()) {
        keys.push_back(box->Key());
    }
    return keys;
}

void ErrorTips::ShowConnectionTip(ErrorMessage key) {
    connectionKeys_.insert(key);
    connectionTip_->SetActive(true);
}

bool ErrorTips::IsConnectionTipShown() const {
    return connectionTip_->ActiveSelf();
}

// The keys are released with it: one left flagged after a recovery would swallow the next loss of the link.
void ErrorTips::HideConnectionTip() {
    connectionTip_->SetActive(false);
    for (const ErrorMessage key : std::exchange(connectionKeys_, {})) {
        ClearTipFlag(key);
    }
}

void ErrorTips::ClearFlagsForReturn() {
    // Keys from ConnetLoading onwards keep their flags until something else releases them. Boxes
    // already on screen are not closed by this.
    std::erase_if(flagged_, [](ErrorMessage key) { return key < ErrorMessage::ConnetLoading; });
}

void ErrorTips::SwitchLoadTip(bool show, Vec3 position) {
    PlaceLoadTip(show, position, 1);
}

void ErrorTips::SwitchLoadTip_B(bool show, Vec3 position) {
    PlaceLoadTip(show, position, kSmallLoadTipScale);
}

void ErrorTips::PlaceLoadTip(bool show, Vec3 position, float scale) {
    // Does nothing as long as BuildTips has not made the spinner.
    if (loadingTip_) {
        loadingTip_->position = position;
        loadingTip_->SetScale(scale);
        loadingTip_->SetActive(show);
    }
}

bool ErrorTips::IsLoadTipShown() const {
    return loadingTip_ && loadingTip_->ActiveSelf();
}

}  // namespace gh

// Tells the player of errors: in a message box that closes by itself, or in the connection tip. A key is shown only
// once at a time. SysManager is one of these, so call them as Sys().ErrorTipSwitch(...).
#pragma once

#include <concepts>
#include <set>
#include <vector>

#include "core/text/Phrase.h"
#include "core/tips/ErrorMessage.h"
#include "engine/Node.h"

namespace gh {

class ErrorTip;

class ErrorTips {
public:
    // Boxes are unseen, though they run their course, while a game's help page sets this.
    bool instruOn = false;

    // ConnetError and ConnetLoading show the connection tip, as does ConnectTimeout if `asConnectionTip`;
    // DownloadError shows it beside a box. A box lasts five seconds or until the next touch, those about the bet until
    // the bet is acceptable.
    void ErrorTipSwitch(ErrorMessage key) { Show(key, false); }
    void ErrorTipSwitch(ErrorMessage key, std::same_as<bool> auto asConnectionTip) { Show(key, asConnectionTip); }
    // A box that ignores touches. A time of 0 gives the form above.
    void ErrorTipSwitch(ErrorMessage key, double seconds);
    // Closes the last call's box if it is TotalBetNotEnough or PleaseFindOtherSeat.
    void ErrorGameTip_Clear();
    static Phrase GetErrorTip_LocalizedString(ErrorMessage key);

    // A flagged key is not shown again. The connection keys stay flagged while the connection tip shows.
    bool IsTipFlagged(ErrorMessage key) const { return flagged_.contains(key); }
    void ClearTipFlag(ErrorMessage key) { flagged_.erase(key); }
    // The keys of the boxes on screen, and those that the connection tip is showing for.
    std::vector<ErrorMessage> ShowingTips() const;

    bool IsConnectionTipShown() const;
    void HideConnectionTip();

    // The loading spinner: large, or (_B) small for a panel that waits for its data. It blocks no taps.
    void SwitchLoadTip(bool show, Vec3 position = {});
    void SwitchLoadTip_B(bool show, Vec3 position = {});
    bool IsLoadTipShown() const;

protected:
    void BuildTips(Node& parent);
    void PlaceBoxes(float y);
    // For the returns to the sign-in form and to the hall.
    void ClearFlagsForReturn();

private:
    void Show(ErrorMessage key, bool timeoutAsConnectionTip);
    void ShowConnectionTip(ErrorMessage key);
    ErrorTip& AddMessageBox(ErrorMessage key, double seconds);
    void PlaceLoadTip(bool show, Vec3 position, float scale);

    std::set<ErrorMessage> flagged_;
    std::set<ErrorMessage> connectionKeys_;
    Ref<Node> boxes_;
    Ref<ErrorTip> lastBox_;
    Ref<Node> connectionTip_;
    Ref<Node> loadingTip_;
};

}  // namespace gh

// The look that the seats' titles share: a portrait over a ribbon, the bet beside it and the win below.
#pragma once

#include "games/fish/show/Props.h"

namespace gh::fish {

class TitleCard : public Component {
public:
    void Dress(const std::string& portrait, const std::string& ribbon, Color light);
    void Dress(EFishType type);
    // The bet's plate stands this far off its place beside the portrait.
    void ShowBet(double bet, Vec2 shift = {});
    // Shows the plate of the win, and gives its text.
    Text& Win();
    // The win's plate stands this far off its place below the portrait.
    void ShiftWin(Vec2 shift);
    void SetWinText(const std::string& text) { win_->SetText(text); }
    // The tint of the win's plate, which a king may have its own of.
    void TintWinPlate(Color color);
    // Lifts the ribbon, and lets the win bob below it.
    void OpenWinText(const std::string& text, double bobTime = 0.5);
    // Puts the ribbon where the win lifts it, at this size, so that showing the win moves nothing.
    void RaiseBanner(float scale = 1);
    // Holds the ribbon where it stands without the win for `delay`, then moves it up to where the win lifts it.
    void LiftBanner(double seconds, double delay = 0);
    // Grows from nothing, with no bet and no win on it.
    void Open(double seconds, Ease ease = Ease::OutQuad);
    void Close(double seconds = 0.5);
    // Opened and not yet closing.
    bool IsOpen() const { return open_ && GetNode().ActiveInHierarchy(); }

private:
    friend TitleCard& AddTitleCard(NodeArg parent, std::string_view name);

    Ref<Node> aura_, banner_;
    Ref<Image> portrait_, ribbon_;
    Ref<Text> bet_, win_;
    bool open_ = false;
};

// Hidden. Its texts are `name` + "Bet" and `name` + "Win".
TitleCard& AddTitleCard(NodeArg parent, std::string_view name);

}  // namespace gh::fish

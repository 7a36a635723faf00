// The pick before a jackpot is paid: twelve cards, or red envelopes, named "Prize0" to "Prize11". Whichever is picked
// shows what the server has already awarded. A pick that is not made in time is made at random.
#pragma once

#include "engine/Build.h"
#include "slot/jackpot/Prizes.h"

namespace gh {

// One of the twelve.
class PrizeView : public Component {
public:
    void ShowFace(JP prize);
    JP Face() const { return face_; }
    bool IsOpen() const { return open_; }
    void Open(bool chosen);
    // Face down at once.
    void Close();
    // Face down again, as the game ends.
    void TurnBack();
    // The back in the player's language.
    virtual void ShowLanguage() {}
    // Marks a prize that was not picked, once the picked one is open.
    virtual void PassOver() {}

protected:
    void AddFace(Node& parent, Vec2 size);
    virtual void PlayOpen(bool chosen) = 0;
    virtual void ShowClosed() = 0;
    virtual void PlayTurnBack() { ShowClosed(); }

    Ref<Node> award_;

private:
    JP face_ = JP::None;
    bool open_ = false;
    Ref<Image> content_;
    Ref<Node> coin_;
    Ref<Text> amount_;
};

class PickGame : public Component {
public:
    enum class Style { Cards, RedEnvelopes };

    static PickGame& AddTo(Node& page, Style style);

    bool IsEnd = false;
    // Raised each frame while the picked prize, turned over, stands alone.
    Event<JP> Revealed;

    // Lays all twelve face down.
    void CardStart();
    // Starts waiting for the pick.
    void JPOpen(JP awarded);
    // The pick; only the first counts.
    void CardOpen(int Choiceindex);
    bool WaitsForPick() const { return waiting_; }
    PrizeView& Prize(int index) const { return *prizes_.at(index); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Routine Reveal(int picked);

    std::vector<Ref<PrizeView>> prizes_;
    Ref<Node> flash_;
    JP awarded_ = JP::None;
    bool waiting_ = false;
    float timeLeft_ = 0;
};

using CardController = PickGame;
using RedEnvelopeGameController = PickGame;

}  // namespace gh

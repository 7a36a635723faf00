// Cats raise a lantern. A tap ends a spin on its last board, or a show after the step in hand.
#pragma once

#include "games/slots/TopReelCascade/Manager.h"

namespace gh::lucky_maru3 {

const top_reel_cascade::Edition& MaruEdition();

class LuckyMaru3_QvGM : public top_reel_cascade::CascadeGame {
public:
    LuckyMaru3_QvGM() : CascadeGame(MaruEdition()) {}

    void OnStart() override;
    bool CheckBGM() override;
    void ReelRoll() override;
    void QuickResult() override;
    Vec3 紅包錨點位置(bool IsVertical) const override;

private:
    void SkipShow() override { IsBingoArtSkip = true; }
    void OnReelLanded(int column) override;
    Routine PlayBoosters(Cells cats, bool inWin) override;
    void OnStepLit() override;
    void OnFreeGameOpened() override;
    void OnFreeGameExtended() override;
    void OnFreeGameClosed(bool bought) override;

    void WaveCats(int reel);
    Routine RandomPlay();
};

}  // namespace gh::lucky_maru3

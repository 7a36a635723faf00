// Plain messages for a free game's start, extra spins and settlement, for a scene to open. The round itself shows its
// free game with the roulette instead, and never calls on these.
#pragma once

#include "engine/Build.h"

namespace gh::payout_torrent {

class PayoutTorrent_QvGM;

enum class FreeGameFlow_enum { None, Anim, FreeGame, FreeGame_ag, FreeGame_end };
enum class FreeGameMessage_enum { None, FreeGame_Start, FreeGame_msg, Settlement, FreeGame_ag };

class PayoutTorrent_FreeGame : public Component {
public:
    explicit PayoutTorrent_FreeGame(PayoutTorrent_QvGM& game);

    FreeGameFlow_enum freeGameFlow_enum = FreeGameFlow_enum::None;
    // The message that a closing routine closes; the scene may set it, a closing ends it.
    FreeGameMessage_enum freeGameMessage_enum = FreeGameMessage_enum::None;
    // Before a settlement the caller stores the whole win in GameWin, and the trigger spin's in FeatureWin.
    double GameWin = 0;
    double FeatureWin = 0;
    double TotalWin = 0;

    // Takes up the free game in the round store, and releases the current state.
    void _Awake();
    // A message closes by itself, and some time later releases the current state.
    void OpneSGMessage(FreeGameMessage_enum kind);
    void CloseSGMessage(FreeGameMessage_enum kind);

private:
    void initital_Parameter();
    void FindAndSetBous();
    void OpenCelebrateAnimation();
    void SetBonusTime(bool running);
    void CountSpins();
    void PlayWave();
    void NextStepAfter(double seconds);
    // Folds the card back, that many times as fast as it opened.
    void CloseBanner(float speed = 1);
    void TakeBackdrop();
    Routine CloseLater();
    Routine CloseExtraSpinsLater();
    Routine BeginLater();

    Ref<PayoutTorrent_QvGM> mQvGM;
    // The message on the banner.
    FreeGameMessage_enum shown_ = FreeGameMessage_enum::None;
};

}  // namespace gh::payout_torrent

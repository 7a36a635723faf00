// FrontierGulch3H: a cowboy and a bandit duel on the reels of a gold-rush town.
#include "core/text/Phrase.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/FrontierGulch3H/Sounds.h"
#include "games/slots/duel_line/DuelLine.h"
#include "slot/SlotStates.h"

namespace gh {
namespace frontier_gulch3h {
namespace {

using namespace duel_line;
using enum FrontierGulch3H_Sound;

class FrontierGulch3H_QvGM : public DuelLineGame {
public:
    FrontierGulch3H_QvGM() : DuelLineGame(DuelEdition::FrontierGulch3H) {
        cues = {.normalSong = FrontierGulch3H_Song::FG3H_NormalGameBGM,
                .freeSong = FrontierGulch3H_Song::FG3H_FreeGameBGM,
                .reelStart = FG3H_RollStart,
                .reelStop = FG3H_RollStop};
        sounds = {.scatterAppear = {FG3H_scatter_appear_1, FG3H_scatter_appear_2, FG3H_scatter_appear_3,
                                    FG3H_scatter_appear_4, FG3H_scatter_appear_5},
                  .duelTrans = FG3H_Electricity,
                  .lateCharge = FG3H_Charge,
                  .duel = {.gun = FG3H_symbol_scatter, .finalGun = FG3H_symbol_scatter},
                  .symbol = {{{FG3H_symbol_normal},
                              {},
                              {FG3H_symbol_normal},
                              {FG3H_symbol_normal, FG3H_g},
                              {FG3H_symbol_normal, FG3H_m},
                              {FG3H_symbol_normal}}},
                  .symbolGun = FG3H_gun,
                  .freeGameStart = FG3H_FreeGameStart,
                  .freeGameStart02 = FG3H_FreeGameStart02,
                  .freeGameStart03 = FG3H_FreeGameStart03,
                  .settlementSound = FG3H_Megawin02,
                  .megawinSong = FrontierGulch3H_Song::FG3H_Megawin01,
                  .welcome = FG3H_welcome};
    }

    // The family's scene, and the length of the free series under the logo, below its caption.
    Node& BuildScene(Node& scene) {
        Node& stage = DuelLineGame::BuildScene(scene);
        SetPhrase(AddText(stage, "FreeTimeCaption", "", kFreeTimeAt + kCaptionAbove, {240, 30}, look::kNote.Sized(20)),
                  Tr("fg3h.free_time"));
        FreeTimeText = AddText(stage, "FreeTimeText", "", kFreeTimeAt, {240, 40}, look::kGoldValue.Sized(24));
        // The guns cross over the reels as the spins-won panel gives way, and go.
        Node& cut = AddCanvas(scene, "Guns", SortingLayer::Default, kBannerOrder + 1);
        Node& guns = Hidden(AddImage(cut, "FreeGameGuns", "FreeGameGuns", {}, {520, 520})).GetNode();
        this->guns = guns.Add<Animator>(Clip("FreeGame Guns", kGunsTime)
                                            .During(0, 0.3)
                                            .Pop()
                                            .During(0.3, 0.9)
                                            .Shake(12)
                                            .During(0.9, kGunsTime)
                                            .FadeOut()
                                            .SetActiveAt(kGunsTime, false));
        return stage;
    }

    int FreeTime = 0;  // the series length, as of the player's last spin
    Ref<Text> FreeTimeText;

private:
    // A tap that asks for a spin first takes the series length, 0 while there is none.
    void 點擊命令() override {
        if (_S && _S->Is<Slot_State_Reset>() && !Flags().IsOpenGame) {
            UpFreeTime();
        }
        DuelLineGame::點擊命令();
    }

    void UpFreeTime() {
        FreeTime = Round().FreeGameRoundTotal;
        FreeTimeText->SetText(std::to_string(FreeTime));
    }

    static constexpr float kGunsTime = 1.2f;
    static constexpr Vec2 kFreeTimeAt{-590, 110};  // under the logo
    static constexpr Vec2 kCaptionAbove{0, 34};
};

}  // namespace
}  // namespace frontier_gulch3h

GameDescriptor DescribeFrontierGulch3H() {
    using namespace frontier_gulch3h;
    return duel_line::Describe<FrontierGulch3H_QvGM>(GameKind::FrontierGulch3H,
                                                     SoundsOf<FrontierGulch3H_Song, FrontierGulch3H_Sound>());
}

}  // namespace gh

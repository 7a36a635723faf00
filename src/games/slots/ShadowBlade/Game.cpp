// ShadowBlade: two ninja clans duel on the reels. It opens with a short film.
#include "engine/motion/Tween.h"
#include "games/slots/ShadowBlade/Sounds.h"
#include "games/slots/duel_line/DuelLine.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace shadow_blade {
namespace {

using namespace duel_line;
using enum ShadowBlade_Sound;

class ShadowBlade_QvGM : public DuelLineGame {
public:
    ShadowBlade_QvGM() : DuelLineGame(DuelEdition::ShadowBlade) {
        cues = {.normalSong = ShadowBlade_Song::ShadowBlade_NormalBGM,
                .freeSong = ShadowBlade_Song::ShadowBlade_FreeGameBGM,
                .reelStart = ShadowBlade_snd_reel_spin_1,
                .reelStop = ShadowBlade_reel_stop,
                .anticipation = ShadowBlade_reel_spin_delay,
                .celebration = ShadowBlade_snd_payout};
        sounds = {
            .scatterAppear = {ShadowBlade_scatter_appear_1, ShadowBlade_scatter_appear_2, ShadowBlade_scatter_appear_3,
                              ShadowBlade_scatter_appear_4, ShadowBlade_scatter_appear_5},
            .duelTrans = ShadowBlade_WildTrans,
            .duel = {.hurtVoice = ShadowBlade_HurtVoice,
                     .hurt1 = ShadowBlade_Hurt01,
                     .hurt2 = ShadowBlade_Hurt02,
                     .weapon = ShadowBlade_WeaponShow,
                     .finalWin = ShadowBlade_FinalWild,
                     .playerVoice = ShadowBlade_ShadowBladeVoice01,
                     .enemyVoice = ShadowBlade_ShadowBladeVoice02},
            .symbol = {{{ShadowBlade_Bingo},
                        {},
                        {ShadowBlade_Bingo, ShadowBlade_Kunoichi},
                        {ShadowBlade_Bingo, ShadowBlade_WeaponShow},
                        {ShadowBlade_Bingo, ShadowBlade_ShadowBladeVoice01},
                        {ShadowBlade_Bingo}}},
            .scatterHit = ShadowBlade_scatter_hit,
            .freeGameTrans = ShadowBlade_FGTrans,
            .freeGameSE = ShadowBlade_FGSE,
            .settlementSong = ShadowBlade_Song::ShadowBlade_Settle,
            .bigWinEnd = ShadowBlade_snd_payout_end,
            .openingSong = ShadowBlade_Song::ShadowBlade_OpBGM,
            .openingSE = ShadowBlade_OpSE,
            .openingVoice1 = ShadowBlade_ShadowBladeVoice01,
            .openingVoice2 = ShadowBlade_ShadowBladeVoice02};
    }

    // The family's scene, and a marker beside the reels for each of the 25 lines, hidden until the line wins.
    Node& BuildScene(Node& scene) {
        Node& stage = DuelLineGame::BuildScene(scene);
        AddLineMarks(*reels, kLines);
        Node& marks = reels->GetNode().Child("LineMarks");
        ScoreObj = &AddNode(*reels, "ScoreObj");
        while (marks.ChildCount() > 0) {
            Node& marker = marks.Child(0);
            marker.SetParent(*ScoreObj);
            marker.SetActive(false);
        }
        marks.Destroy();
        return stage;
    }

    Ref<Node> ScoreObj;  // child N marks line N + 1

private:
    // The winning lines' markers show as the presentation starts and stay until it is closed.
    void OnFrame() override {
        DuelLineGame::OnFrame();
        const bool presenting = winShow->bingoAnimPlay;
        if (presenting && !presenting_) {
            for (const Win& win : outcome.wins) {
                LineAndScoreAwardAnimation(win.line - 1, true);
            }
        }
        presenting_ = presenting;
    }

    void 關閉中獎動畫() override {
        DuelLineGame::關閉中獎動畫();
        for (int index = 0; index < ScoreObj->ChildCount(); ++index) {
            LineAndScoreAwardAnimation(index, false);
        }
    }

    void LineAndScoreAwardAnimation(int index, bool on) {
        if (index < 0 || index >= ScoreObj->ChildCount()) {
            return;
        }
        Node& marker = ScoreObj->Child(index);
        if (on && !marker.ActiveSelf()) {
            Tweens::PunchScale(marker, {0.6f, 0.6f, 0}, kMarkerPop);
        }
        marker.SetActive(on);
    }

    static constexpr float kMarkerPop = 0.5f;
    bool presenting_ = false;
};

}  // namespace
}  // namespace shadow_blade

GameDescriptor DescribeShadowBlade() {
    using namespace shadow_blade;
    return duel_line::Describe<ShadowBlade_QvGM>(GameKind::ShadowBlade,
                                                 SoundsOf<ShadowBlade_Song, ShadowBlade_Sound>());
}

}  // namespace gh

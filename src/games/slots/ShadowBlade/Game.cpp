// ShadowBlade: two ninja clans duel on the reels. It opens with a short film.
#include <algorithm>
#include <numeric>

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
        winShow->highlight = [this](CellView& view, int cell, bool on) {
            view.Frame(on && winShow->frames);
            view.Pulse(on);
            DrawPlayingAbove(cell, on);
        };
        return stage;
    }

    Ref<Node> ScoreObj;  // child N marks line N + 1

private:
    // A new spin puts every cell back in its row's place.
    void ReelRoll() override {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            DrawPlayingAbove(cell, false);
        }
        DuelLineGame::ReelRoll();
    }

    // A cell whose symbol plays draws above the cell under it, in the place behind that cell's own, and goes back to
    // its own place, ahead of a cell above it that plays, when it stops; the bottom row keeps its place.
    void DrawPlayingAbove(int cell, bool on) {
        if (cell < 0 || cell >= std::ssize(playing_)) {
            return;
        }
        playing_[cell] = on;
        const Cells cells = kGrid.CellsOf(kGrid.ReelOf(cell));
        std::vector<int> order(cells.size());
        std::iota(order.begin(), order.end(), 0);
        const auto place = [&](int row) {
            const bool moves = playing_[cells[row]] && row + 1 < std::ssize(cells);
            return moves ? 2 * (row + 1) + 1 : 2 * row;
        };
        std::ranges::stable_sort(order, {}, place);
        int first = reels->Cell(cells.front()).GetNode().SiblingIndex();
        for (const int other : cells) {
            first = std::min(first, reels->Cell(other).GetNode().SiblingIndex());
        }
        for (int index = 0; index < std::ssize(order); ++index) {
            reels->Cell(cells[order[index]]).GetNode().SetSiblingIndex(first + index);
        }
    }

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
    std::array<bool, kReels * kRows> playing_{};
};

}  // namespace
}  // namespace shadow_blade

GameDescriptor DescribeShadowBlade() {
    using namespace shadow_blade;
    return duel_line::Describe<ShadowBlade_QvGM>(GameKind::ShadowBlade,
                                                 SoundsOf<ShadowBlade_Song, ShadowBlade_Sound>());
}

}  // namespace gh

// A slot of nine cells that are each a reel, with boards beside them whose rows light up with the wins.
#pragma once

#include "games/slots/classic/AwardBoard.h"
#include "games/slots/classic/Rules.h"
#include "slot/kit/SlotScene.h"

namespace gh::classic {

// The room beside a centred window of kWindow, for boards kBoardWidth wide.
inline constexpr Vec2 kWindow{612, 498};
inline constexpr float kBoardX = 508;
inline constexpr float kBoardWidth = 316;

class ClassicSlot : public SlotGame {
public:
    ClassicSlot();

    std::vector<Ref<AwardBoard>> boards;

    void 關閉中獎動畫() override;

protected:
    // On whichever board has that row.
    void LightAward(int key);
    // Lights the wins until the show is ended, so that the count-up has no time limit.
    void ShowWinsUntimed();
    // A won line's number stands out beside the reels, of a scene built by BuildClassicScene.
    void MarkLine(int line, bool won);
    void ClearLineMarks();
};

// The stock scene with eight marked lines, and the game's picture "Title" at the top of the left side. The cells are
// each a reel of their own, or the columns are. The line marks show the lines played, unless `lineMarkShows` says
// otherwise. The columns stand evenly across the window, unless `columnX` gives each one's middle from the window's.
Node& BuildClassicScene(Node& scene, ClassicSlot& game, Vec2 window = kWindow, Vec2 offset = {},
                        ReelStyle style = ReelStyle::PerCell, std::function<bool(int line)> lineMarkShows = {},
                        std::vector<float> columnX = {});

}  // namespace gh::classic

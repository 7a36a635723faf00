// The developer's older manager of QuiverCub, beside the live one: it can set up a room of its own, holds the pay and
// line tables that the older art states judge by, shows the credit, and the key C shows or hides the virtual result
// panel, a drop-down list per cell.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "slot/Utilities.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/WinShow.h"
#include "slot/panel/BetController.h"

namespace gh {
class SysManager;
}

namespace gh::quiver_cub {

// Symbol group x 10 + count.
enum class QuiverCub_Award {
    None = 0,
    BambooCubx0 = 10,
    玉嬌虎x0 = 20,
    弓箭x0 = 30,
    城堡x0 = 40,
    錢袋獎x0 = 50,
    帽子獎x0 = 60,
    A獎x0 = 70,
    K獎x0 = 80,
    J獎x0 = 90,
    Q獎x0 = 100,
    箭頭x0 = 110,
    寶箱線x0 = 120,
    寶箱獎x0 = 130,
    寶箱獎x8 = 138,
    免費遊戲 = 140,
};
// Line01 to Line20 are 1 to 20; the chests are 21.
enum class QuiverCub_AwardLine { none = 0, Line01 = 1, Line04 = 4, Line20 = 20, Line_寶箱 = 21 };

// The feature's record that the older states keep. The older manager clears it as it fills its tables.
struct QuiverCub_BonusInformation {
    static inline bool bonusTime = false;
};

class QuiverCub_QvGM;

// What the older manager holds for the older states: the bet panels (right hand, left hand, upright) and the big-win
// celebration. The older manager makes it and never starts it, so it runs no state.
class QuiverCub_SysArtControl {
public:
    QuiverCub_SysArtControl();

    QuiverCub_QvGM* mgbQvGM = nullptr;
    std::vector<Ref<BetController>> BetControllerKind;
    Ref<Slot_ArtWinController> mBigWinArtController;
};

class QuiverCub_QvGM : public Component {
public:
    // With standAlone set, it sets up a room of its own as it is made.
    explicit QuiverCub_QvGM(bool standAlone = false) : TsetStaticVar(standAlone) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetAwardRate();
    void SetAwardLine();
    void 設定初始值();

    const bool TsetStaticVar;
    Ref<_VirtualPanelControl> virPanel;
    SysManager* mSysManager = nullptr;
    std::unique_ptr<QuiverCub_SysArtControl> InsisnSysArt;
    Ref<WinShow> bingoArtController;
    std::map<QuiverCub_Award, int> 賠率表;
    std::map<QuiverCub_AwardLine, std::array<int, 5>> 對獎線資料;
};

// The virtual result panel, hidden, with a drop-down list of the symbols for each of the 15 cells, reels left to
// right and rows top to bottom.
_VirtualPanelControl& AddVirtualPanel(Node& scene);

}  // namespace gh::quiver_cub

// A developer's view of a slot: its state, its request and the raw values of the last round, on pages that buttons
// open. A game's manager fills it while its DebugMode is on.
#pragma once

#include <array>

#include "core/store/GameInfoGlobal.h"
#include "engine/Node.h"

namespace gh {

class Text;

class DebugOverlay : public Component {
public:
    // Which of the data lines 1 to 7 it writes and which it empties, a character each: "w", "e", or "-" for neither.
    explicit DebugOverlay(std::string_view lines) : lines_(lines) {}

    void CloseAllDisplayObj();
    // Shows this page alone, or hides it if it is showing.
    void DisplayPageFunction(int index);

    void SetStateDisplay(std::string_view main, std::string_view sub);
    void SetSocketDisplay(bool sent, bool received);
    // The arguments are the data lines 1 to 7.
    void SetDataDisplay(const CellMap& cells, const std::vector<int>& second, const std::vector<double>& third,
                        const std::vector<int>& fourth, const std::vector<int>& fifth, const std::vector<int>& sixth,
                        const std::vector<int>& seventh);

    void OnCreate() override;

private:
    Node& AddPage(std::string_view name);

    std::string_view lines_;
    std::vector<Ref<Node>> pages_;
    Ref<Text> send_, receive_, state_, subState_;
    std::array<Ref<Text>, 7> variables_;
};

struct AnchorOdysseyPlus_Debug : DebugOverlay {
    AnchorOdysseyPlus_Debug() : DebugOverlay("wwwwwww") {}
};

struct GalleryCaper_Debug : DebugOverlay {
    GalleryCaper_Debug() : DebugOverlay("weeeeew") {}
};

struct SunnyShoreFiesta_DeBug : DebugOverlay {
    SunnyShoreFiesta_DeBug() : DebugOverlay("-w-----") {}
};

// One reel's symbols at one step of a cascade, kept for inspection.
struct TileGloryUltraSpread_DebugResult {
    std::vector<int> Result;
};

}  // namespace gh

// SkyFalcon's developer log: after each spin, the grids that came in, as rows of symbol names. It is on while the
// developers' log is, and key L shows or hides it.
#pragma once

#include "core/Stores.h"
#include "engine/Build.h"

namespace gh::sky_falcon {

// A symbol's name in the log: eight characters, of which the middle two name it; empty for an unknown symbol.
std::string ChangAwardStr(int symbol);
// Four lines for each grid that is not empty, one per row; a line of 44 dashes before the second.
std::string GridText(const CellMap& first, const CellMap& second);

class SkyFalcon_TestLog : public Component {
public:
    static SkyFalcon_TestLog& AddTo(Node& scene);

    bool enable = false;

    void ClearText();
    void ShowSlotIcon(const CellMap& first, const CellMap& second);

    void OnFrame() override;

private:
    Ref<Node> box_;
    Ref<Text> text_;
};

}  // namespace gh::sky_falcon

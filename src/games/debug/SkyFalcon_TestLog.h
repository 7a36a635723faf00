// A developer's window that shows SkyFalcon's grids as rows of symbol names. Key L shows or hides it.
#pragma once

#include "core/store/GameInfoGlobal.h"
#include "engine/Node.h"

namespace gh {

class Text;

class SkyFalcon_TestLog : public Component {
public:
    explicit SkyFalcon_TestLog(bool enable = false) : enable_(enable) {}

    // While it is off, the text stays as it is.
    void TestLogEnable(bool Active) { enable_ = Active; }
    void ShowText(std::string_view str);
    void ClearText();
    // Each is empty or holds the cells 0 to 19.
    void ShowSlotIcon(const CellMap& first, const CellMap& second);
    static std::string ChangAwardStr(int symbol);

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowGrid(const CellMap& grid);
    void ToggleWindow() { window_->SetActive(!window_->ActiveSelf()); }

    bool enable_;
    Ref<Node> window_;
    Ref<Text> text_;
};

}  // namespace gh

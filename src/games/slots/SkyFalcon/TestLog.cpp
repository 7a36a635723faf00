/*
 * Turns a spin's grids into rows of symbol names and appends them to a text box over the scene.
 * AddTo builds the box and reads once whether logging is on; from then on enable gates the
 * clearing, the writing and the key, so with logging off the box stays hidden. Text gathers over
 * calls to ShowSlotIcon until ClearText empties it.
 */
#include "games/slots/SkyFalcon/TestLog.h"

#include "core/TestLog.h"
#include "engine/Input.h"

namespace gh::sky_falcon {
namespace {

constexpr int kRows = 4;
constexpr int kReels = 5;
constexpr int kDashes = 44;
constexpr Vec2 kBoxSize{760, 300};

// Indexed by symbol less one: symbol 1 takes the first name, 15 the last.
const char* const kNames[] = {"   航母   ", "   飛機   ", "   無人   ", "   飛彈   ", "   ＬＧ   ",
                              "   雷達   ", "   頭盔   ", "   ＡＡ   ", "   ＫＫ   ", "   ＱＱ   ",
                              "   ＪＪ   ", "   ＳＴ   ", "   ＷＤ   ", "   ＢＷ   ", "   ＷＲ   "};

void AppendGrid(std::string& text, const CellMap& grid) {
    for (int row = 0; row < kRows; ++row) {
        for (int reel = 0; reel < kReels; ++reel) {
            // Cells count down each reel in turn: reel 2, row 1 is cell 9. A cell missing from the
            // map counts as symbol 0, which adds no text, so the row's later names move left.
            const auto found = grid.find(reel * kRows + row);
            text += ChangAwardStr(found == grid.end() ? 0 : found->second);
        }
        text += '\n';
    }
}

}  // namespace

std::string ChangAwardStr(int symbol) {
    return symbol >= 1 && symbol <= std::ssize(kNames) ? kNames[symbol - 1] : "";
}

std::string GridText(const CellMap& first, const CellMap& second) {
    std::string text;
    if (!first.empty()) {
        AppendGrid(text, first);
    }
    if (!second.empty()) {
        text += std::string(kDashes, '-') + '\n';
        AppendGrid(text, second);
    }
    return text;
}

SkyFalcon_TestLog& SkyFalcon_TestLog::AddTo(Node& scene) {
    auto& log = AddNode(scene, "SkyFalconTestLog").Add<SkyFalcon_TestLog>();
    Image& box = AddBox(log.GetNode(), "MessageBox", Gray(0, 0.8f), {0, 40}, kBoxSize, 12);
    log.box_ = box.GetNode();
    log.text_ = AddText(box, "Text", "", {}, kBoxSize - Vec2(24, 24),
                        {.size = 18, .align = Align::Left, .valign = VAlign::Top, .wrap = false, .font = Font::Body});
    log.enable = TestLog::IsEnabled();
    log.box_->SetActive(log.enable);
    return log;
}

void SkyFalcon_TestLog::ClearText() {
    if (enable) {
        text_->SetText("");
    }
}

void SkyFalcon_TestLog::ShowSlotIcon(const CellMap& first, const CellMap& second) {
    if (enable) {
        text_->SetText(text_->GetText() + GridText(first, second));
    }
}

void SkyFalcon_TestLog::OnFrame() {
    // An L typed into a text field must not toggle the box.
    if (enable && !Input::IsTyping() && Input::KeyDown(Key::L)) {
        box_->SetActive(!box_->ActiveSelf());
    }
}

}  // namespace gh::sky_falcon

/*
 * Builds a menu button and a hidden strip of four buttons. The menu button toggles the strip
 * through Show; the strip's own clicks go to the shared MainPlaneManager, and history and help
 * also shut it. isOpen_ holds the state aimed for, which the slide reaches later.
 */
#include "games/fish/stage/ToolPlane.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "lobby/MainPlaneManager.h"

namespace gh::fish {
namespace {

constexpr float kButtonSize = 64, kGap = 74;
constexpr float kOpenX = 200, kShutX = -240;
constexpr double kSlideTime = 0.25;

}  // namespace

void ToolPlane::OnCreate() {
    Image& plane = Hidden(AddImage(GetNode(), "Plane", "Sea_Waiting", {kShutX, 0}, {4 * kGap + 24, 82}));
    plane.blocksPointer = true;
    plane_ = plane.GetNode();
    // add steps x before it places a button, so the four land at -111, -37, 37 and 111.
    float x = -2.5f * kGap;
    const auto add = [&](const char* name, const char* icon, void (MainPlaneManager::*click)(),
                         bool closes) -> Button& {
        Button& button = look::AddIconButton(plane, name, icon, {x += kGap, 0}, kButtonSize, look::Tone::Blue);
        button.onClick.Subscribe(*this, [this, click, closes] {
            (*MainPlaneManager::Instance().*click)();
            if (closes) Show(false);
        });
        return button;
    };
    add("ExitButton", "Icon_Exit", &MainPlaneManager::ExitClick, false);
    add("HistoryButton", "Icon_History", &MainPlaneManager::HistoryButtonClick, true);
    mute_ =
        add("MuteButton", "Icon_Sound", &MainPlaneManager::MuteButtonClick, false).GetNode().Child("Icon").Get<Image>();
    add("HelpButton", "Icon_Help", &MainPlaneManager::InfoButtonClick, true);
    look::AddIconButton(GetNode(), "MenuButton", "Icon_Menu", {}, kButtonSize, look::Tone::Blue)
        .onClick.Subscribe(*this, &ToolPlane::PlaneControl);
}

void ToolPlane::OnFrame() {
    // Read anew while the strip is active, so a mute changed elsewhere shows too.
    if (plane_->ActiveSelf()) mute_->SetSprite(UserInterfaceInfo().IsMute ? "Icon_Mute" : "Icon_Sound");
}

void ToolPlane::Show(bool open) {
    isOpen_ = open;
    // Active even when shutting, so that the slide out is seen; OnComplete then hides the strip if
    // isOpen_ is still false.
    plane_->SetActive(true);
    Tweens::Kill(*plane_);
    Tweens::MoveX(*plane_, open ? kOpenX : kShutX, kSlideTime).OnComplete([this] { plane_->SetActive(isOpen_); });
}

}  // namespace gh::fish

#include "games/slots/LotusLadRisen/MiniGamePanel.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/widgets/Image.h"
#include "slot/kit/Banner.h"
#include "slot/kit/FreeGame.h"

namespace gh::lotus_lad {
namespace {

// Upright: the backing stretched down the screen, the box under its middle, the title above and to the left, larger,
// and the settlement at full size. Lying: all as drawn, and the settlement at 0.8.
constexpr float kUprightStretch = 3.2f;
constexpr Vec3 kUprightShell{0, -265, 0};
constexpr Vec3 kUprightTitle{-139, 421, 0};
constexpr float kUprightTitleScale = 1.2f;
constexpr Vec3 kLyingTitle{0, 242, 0};
constexpr float kLyingSettlement = 0.8f;

}  // namespace

LotusLad_MiniGamePanelControl& LotusLad_MiniGamePanelControl::AddTo(FreeGamePanel& panel, Banner& settlement) {
    Node& root = panel.GetNode();
    auto& control = root.Add<LotusLad_MiniGamePanelControl>();
    Node& box = root.Child("FreeGameBox");
    Image& boxPicture = box.Get<Image>();
    // The box's picture becomes the panel's backing, behind it, so that it can stretch without the figures.
    Image& backing = AddImage(root, "MiniGamePanelBG", boxPicture.sprite, box.position.XY(), box.size);
    backing.GetNode().SetAsFirstSibling();
    boxPicture.SetSprite(Sprite{});
    control.bg = backing.GetNode();
    control.shell = box;
    control.bonusTitle =
        Hidden(look::AddLabel(root, "BonusTitle", Tr("ll.bonus"), kLyingTitle.XY(), {130, 30}, look::kTitle.Sized(20)))
            .GetNode();
    settlement.lying.card = kLyingSettlement;
    settlement.upright.card = 1;
    control.OnLateFrame();
    return control;
}

void LotusLad_MiniGamePanelControl::OnLateFrame() {
    const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    const bool up = shell->ActiveSelf();
    bg->SetActive(up);
    bg->size = shell->size;
    bg->scale = {shell->scale.x, shell->scale.y * (upright ? kUprightStretch : 1), 1};
    shell->position = upright ? kUprightShell : Vec3();
    bonusTitle->SetActive(up);
    bonusTitle->SetScale(upright ? kUprightTitleScale : 1);
    bonusTitle->position = upright ? kUprightTitle : kLyingTitle;
}

}  // namespace gh::lotus_lad

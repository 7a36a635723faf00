/*
 * Builds a panel whose backing and shell start hidden, then sets scales and positions for the
 * current orientation, on each turn and again when the title and result board are handed over.
 * Layout never touches visibility, so a turn while the panel is hidden doesn't reveal it.
 */
#include "games/slots/AnchorOdysseyPlus/MiniGamePanel.h"

#include "slot/kit/SlotScene.h"

namespace gh::anchor_odyssey_plus {
namespace {

constexpr Vec2 kBacking{176, 322};
constexpr Vec2 kBackingAt{0, 156};

}  // namespace

MiniGamePanelControl& MiniGamePanelControl::AddTo(Node& scene, Vec2 at) {
    Node& node = AddNode(scene, "MiniGamePanel", at);
    MiniGamePanelControl& panel = node.Add<MiniGamePanelControl>();
    panel.bg = Hidden(AddImage(node, "MiniGamePanelBG", "MiniGamePanelBG", kBackingAt, kBacking)).GetNode();
    panel.shell = Hidden(AddNode(node, "MiniGamePanelShell"));
    // Both layouts use bg and shell unchecked, so these are set before the watch begins.
    WatchOrientation(node, [&panel](bool portrait) { portrait ? panel.Vertical() : panel.Horizontal(); });
    return panel;
}

void MiniGamePanelControl::Hold(Node& title, Node& result) {
    // The title's positions are relative to this panel once it is a child; the result board keeps
    // its parent and is only scaled.
    title.SetParent(GetNode());
    bonusTitle = title;
    resultPanel = result;
    // Lays out at once, since an earlier layout skipped the two nodes while they were unset.
    UserInterfaceInfo().GameOientation == Orientation::Vertical ? Vertical() : Horizontal();
}

void MiniGamePanelControl::Vertical() {
    // Stretches the height only: 322 * 3.2 = 1030.4.
    bg->scale = {1, 3.2f, 1};
    shell->position = {0, -265};
    if (resultPanel) resultPanel->SetScale(1);
    if (bonusTitle) {
        bonusTitle->SetScale(1.2f);
        bonusTitle->position = {-139, 421};
    }
}

void MiniGamePanelControl::Horizontal() {
    bg->scale = {1, 1, 1};
    shell->position = {0, 0};
    if (resultPanel) resultPanel->SetScale(0.8f);
    if (bonusTitle) {
        bonusTitle->SetScale(1);
        bonusTitle->position = {0, 242};
    }
}

void MiniGamePanelControl::Show(bool on) {
    bg->SetActive(on);
    shell->SetActive(on);
}

}  // namespace gh::anchor_odyssey_plus

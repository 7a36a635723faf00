#include "slot/kit/UprightTitle.h"

#include "core/Stores.h"

namespace gh {
namespace {

// Runs after the panel's placement by orientation, which it overrides while the box is in the title's place.
class TitleForBox : public Component {
public:
    TitleForBox(Ref<Node> box, Ref<Node> title, bool keepsBack) : box_(box), title_(title), keepsBack_(keepsBack) {}

    void OnLateFrame() override {
        if (!box_ || !title_) return;
        const bool inTitle = box_->ActiveSelf() && UserInterfaceInfo().GameOientation == Orientation::Vertical;
        Node* back = keepsBack_ ? title_->FindChild("Back") : nullptr;
        Node* lettering = keepsBack_ ? title_->FindChild("Lettering") : nullptr;
        if (back && lettering) {
            // Flat, the box takes the back, as the panel has it; upright, the lettering.
            if (lettering->ActiveSelf() == inTitle) lettering->SetActive(!inTitle);
            const bool backShown = inTitle || !box_->ActiveSelf();
            if (back->ActiveSelf() != backShown) back->SetActive(backShown);
        } else if (title_->ActiveSelf() == inTitle) {
            title_->SetActive(!inTitle);
        }
        if (inTitle) GetNode().position = {title_->position.x, title_->position.y, GetNode().position.z};
    }

private:
    Ref<Node> box_;
    Ref<Node> title_;
    bool keepsBack_ = false;
};

}  // namespace

void BoxTakesTitleUpright(FreeGamePanel& panel, NodeArg title, bool keepsBack) {
    Node& node = panel.GetNode();
    node.Add<TitleForBox>(node.Child("FreeGameBox"), title.node, keepsBack);
}

}  // namespace gh

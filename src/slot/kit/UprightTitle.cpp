#include "slot/kit/UprightTitle.h"

#include "core/Stores.h"

namespace gh {
namespace {

// Runs after the panel's placement by orientation, which it overrides while the box is in the title's place.
class TitleForBox : public Component {
public:
    TitleForBox(Ref<Node> box, Ref<Node> title) : box_(box), title_(title) {}

    void OnLateFrame() override {
        if (!box_ || !title_) return;
        const bool inTitle = box_->ActiveSelf() && UserInterfaceInfo().GameOientation == Orientation::Vertical;
        if (title_->ActiveSelf() == inTitle) title_->SetActive(!inTitle);
        if (inTitle) GetNode().position = {title_->position.x, title_->position.y, GetNode().position.z};
    }

private:
    Ref<Node> box_;
    Ref<Node> title_;
};

}  // namespace

void BoxTakesTitleUpright(FreeGamePanel& panel, NodeArg title) {
    Node& node = panel.GetNode();
    node.Add<TitleForBox>(node.Child("FreeGameBox"), title.node);
}

}  // namespace gh

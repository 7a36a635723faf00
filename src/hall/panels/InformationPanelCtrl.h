// The base of the information panels that some games open with: a carousel of the game's own pages and the brand's
// adverts, which turns by itself, follows swipes and buttons, and has no end.
//
//     auto& panel = AddInformationPanel<InformationPanelCtrl>(scene, "Logo", {{"Page1", BuildPage1}, ...});
#pragma once

#include <vector>

#include "core/store/InterfaceInfomation.h"
#include "engine/Build.h"

namespace gh {

class InformationPanelCtrl : public PointerHandler {
public:
    static constexpr Vec2 kPageSize{816, 432};
    static constexpr float kPageWidth = 900;  // from one page to the next
    static constexpr float kTurnPeriod = 5;

    // The player has asked not to see these panels again.
    static bool IsSkipped();

    float snapSpeed = 8;
    float sildeChageRange = 0.2f;  // the share of a page that a swipe must exceed

    Ref<Node> canvasObj;  // the whole screen; show this to show the panel
    Ref<Image> basePanel;
    Ref<Node> content;
    Ref<Image> titleImage;
    Ref<Button> btn_enter;
    Ref<Button> btn_Next;
    Ref<Button> btn_Back;
    Ref<Toggle> toggle_DSNT;
    std::vector<Ref<Node>> items;  // the pages, built anew at each showing

    // Builds the controls around this component's node, which is the window onto the pages.
    void Build(const SpriteArg& title, std::vector<Template> pages);

    // Lays out the title and the enter button.
    virtual void HVS(Orientation orientation);
    void Enter_OnClick();
    void NextBtn_Onclick() { Turn(1); }
    void BackBtn_Onclick() { Turn(-1); }

    bool WantsDrag(Vec2) const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnEnable() override;
    void OnFrame() override;

protected:
    // The brand's adverts that are switched on, highest page first.
    virtual std::vector<Template> AdvertPages() const;

private:
    void Turn(int pages);
    void WrapAround();

    struct StripPage {
        Template page;
        bool isAdvert = false;  // made for one showing
    };

    std::vector<StripPage> stripPages_;  // in the strip's order: the game's own pages, copies, adverts
    float targetX_ = 0;
    float timer_ = 0;
    std::optional<float> dragStartX_;
};

// Hidden at first. `Panel` is InformationPanelCtrl or a subclass.
template <class Panel = InformationPanelCtrl>
Panel& AddInformationPanel(Node& parent, const SpriteArg& title, std::vector<Template> pages) {
    Node& canvas = Hidden(AddCanvas(parent, "InformationPanel", SortingLayer::Interact));
    auto& panel = AddMask(canvas, "Pages", {}, {Panel::kPageWidth, Panel::kPageSize.y}).template Add<Panel>();
    panel.Build(title, std::move(pages));
    return panel;
}

}  // namespace gh

// The help pages, and the information panel that says the same in short.
#include "engine/draw/Screen.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh::top_reel_cascade {
namespace {

constexpr Vec2 kCell{140, 88};

// Help and the information panel both take their words from here, as they do from FreeGameText, so
// the figures they quote come from the same constants as the rules.
Phrase MultiplierText(const Edition& edition) {
    return Tr("cascade.multiplier_text", edition.booster, edition.multiplierBoard, kBoost);
}

Phrase FreeGameText(const Edition& edition) {
    return Tr("cascade.free_text", edition.scatter, kScattersToWin, kFreeGameMultiplier);
}

// A silver frame, a gold one and a wild, with arrows between.
void DrawFrames(Node& parent, Vec2 at, const FigureSides& figures) {
    // The three pieces stand at -210, 0 and 210 from the middle, and the arrows halfway between,
    // at -105 and 105.
    constexpr float kPitch = 210;
    DrawPiece(parent, {9, 2, 2, Box::Silver}, at - Vec2(kPitch, 0), kCell, figures);
    DrawPiece(parent, {8, 2, 2, Box::Gold}, at, kCell, figures);
    DrawPiece(parent, {kWild, 2, 2}, at + Vec2(kPitch, 0), kCell, figures);
    for (const float side : {-0.5f, 0.5f}) {
        AddImage(parent, "Arrow", "Icon_Right", at + Vec2(side * kPitch, 0), {48, 48});
    }
}

void DrawBooster(Node& parent, Vec2 at, const FigureSides& figures) {
    DrawPiece(parent, {kBooster, 2, 2}, at - Vec2(140, 0), kCell, figures);
    AddImage(parent, "Arrow", "Icon_Right", at - Vec2(15, 0), {48, 48});
    Image& board = AddImage(parent, "Board", "MultiplierBoard", at + Vec2(130, 0), {0, 200});
    // A child of the board, so its place is counted from the board and it moves with it.
    AddText(board, "Boost", fmt::format("+{}", kBoost), {}, {110, 70}, look::kTitle.Sized(56));
}

void DrawScatters(Node& parent, Vec2 at, const FigureSides& figures) {
    for (int index = 0; index < kScattersToWin; ++index) {
        // Centres the row for odd and even counts alike: three would stand at -182, 0 and 182,
        // four at -273, -91, 91 and 273. Dividing by 2.f keeps the half step that whole numbers
        // would drop. The enlarged cell is 175 wide, which leaves 7 between neighbours.
        DrawPiece(parent, {kScatter}, at + Vec2((index - (kScattersToWin - 1) / 2.f) * 182, 0), kCell * 1.25f, figures);
    }
}

// The brand's adverts hold their picture at the share of the page that the game's own pages give their content.
class CascadeInformation : public InformationPanelCtrl {
public:
    // AddInformation sets this after the panel has been added, so it reaches the adverts through
    // calls of AdvertPages made from then on. At 1 they are left as the base class gives them.
    float contentShare = 1;

protected:
    std::vector<Template> AdvertPages() const override {
        std::vector<Template> pages = InformationPanelCtrl::AdvertPages();
        if (contentShare != 1) {
            for (Template& page : pages) {
                // The former builder is copied into the new one before it is replaced. The share
                // is copied too, so a later change of contentShare does not touch templates
                // already handed out.
                page.build = [inner = page.build, share = contentShare](Node& whole) {
                    // Has the page's full size, so the inner builder lays out as before and the
                    // scale shrinks the result as a whole. PageScaler finds the node by this name.
                    Node& content = AddNode(whole, "Content", {}, whole.size);
                    inner(content);
                    content.SetScale(share);
                };
            }
        }
        return pages;
    }
};

// Keeps the panel's pages at their scale for the orientation; they are built anew at each showing.
class PageScaler : public Component {
public:
    PageScaler(InformationPanelCtrl& panel, Edition::InformationLayout::PageScales scales)
        : panel_(panel), scales_(scales) {}

    // Runs the same pass at once, so pages present at that moment do not wait for the next late
    // frame to get their scale.
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        const bool portrait = Screen::IsPortrait();
        for (const Ref<Node>& page : panel_->items) {
            page->SetScale(portrait ? scales_.upright : scales_.lying);
            // InformationPage and AdvertPages add this node only for a share other than 1; a page
            // without it takes just the page's own scale. Without lyingContent the share given at
            // building stands.
            if (Node* content = page->FindChild("Content"); content && scales_.lyingContent) {
                // The upright share is written as well, because a page may live through a turn and
                // would otherwise keep the lying one.
                content->SetScale(portrait ? scales_.content : *scales_.lyingContent);
            }
        }
    }

private:
    Ref<InformationPanelCtrl> panel_;
    Edition::InformationLayout::PageScales scales_;
};

// `draw` is a plain function, which is why DrawBooster, DrawFrames and DrawScatters share one
// signature. The figures and words are copied into the builder, which may run long after this
// returns.
Template InformationPage(std::string name, void (*draw)(Node&, Vec2, const FigureSides&), const FigureSides& figures,
                         Phrase title, Phrase text, float content) {
    return {std::move(name), [draw, figures, title, text, content](Node& whole) {
                // The page is laid out at full size and scaled as one, so the places below need no
                // change for a share: at 0.8 the heading's 166 comes out at 132.8.
                Node& page = content == 1 ? whole : AddNode(whole, "Content", {}, whole.size);
                page.SetScale(content);
                AddImage(page, "Card", "BannerPanel", {}, page.size);
                look::AddLabel(page, "Heading", title, {0, 166}, {700, 56}, look::kTitle.Sized(44));
                draw(page, {0, 36}, figures);
                look::AddLabel(page, "Words", text, {0, -134}, {730, 116}, look::kBody.Sized(24).Colored(kWhite));
            }};
}

HelpPage FramesPage(const FigureSides& figures) {
    return {Tr("cascade.frames"), [figures](Node& page) {
                DrawFrames(page, {0, 130}, figures);
                // The words take the page's width up to 900: a page 700 wide gives 700, one of
                // 1200 gives 900.
                look::AddLabel(page, "Words", Tr("cascade.frames_text"), {0, -110}, {std::min(page.size.x, 900.f), 220},
                               look::kBody.Sized(28));
            }};
}

// Sets anchor, pivot and place together for each orientation, since a place means something only
// against its anchor: lying down, -15 is below the top edge and 32 above the bottom one; upright,
// 600 and -600 count from the middle.
void PlaceTitleAndEnter(InformationPanelCtrl& panel, bool portrait, const Edition::InformationLayout& layout) {
    constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kMiddle{0.5f, 0.5f};
    Node& title = panel.titleImage->GetNode();
    title.anchors = Anchors::At(portrait ? kMiddle : kTop);
    title.pivot = portrait ? kMiddle : kTop;
    title.size = layout.titleBox;
    title.position = portrait ? Vec2(0, 600) : Vec2(0, -15);
    title.SetScale(portrait ? layout.uprightScale : layout.lyingScale);
    Node& enter = panel.btn_enter->GetNode();
    enter.anchors = Anchors::At(portrait ? kMiddle : kBottom);
    enter.pivot = portrait ? kMiddle : kBottom;
    enter.position = portrait ? Vec2(0, -600) : Vec2(0, 32);
    if (portrait) {
        panel.toggle_DSNT->GetNode().position = {0, -490};  // clear of the enter button, which stands lower
    }
    // Computed from the constants at each turn, not from the present size, so the growth does not
    // pile up and lying down restores the plain window.
    const Vec2 window{InformationPanelCtrl::kPageWidth, InformationPanelCtrl::kPageSize.y};
    panel.GetNode().size = portrait ? window + layout.uprightWindowGrowth : window;
}

}  // namespace

InformationPanelCtrl& AddInformation(Node& scene, const Edition& edition) {
    using PageScales = Edition::InformationLayout::PageScales;
    // Without a layout, or with one that has no page scales, the content share is 1 and no
    // PageScaler is added.
    const std::optional<PageScales> scales =
        edition.informationLayout ? edition.informationLayout->pageScales : std::nullopt;
    const float content = scales ? scales->content : 1;
    CascadeInformation& panel = AddInformationPanel<CascadeInformation>(
        scene, "WideLogo",
        {InformationPage("MultiplierPage", DrawBooster, edition.figureSides, Tr("cascade.multiplier"),
                         MultiplierText(edition), content),
         InformationPage("FramesPage", DrawFrames, edition.figureSides, Tr("cascade.frames"), Tr("cascade.frames_text"),
                         content),
         InformationPage("FreeGamePage", DrawScatters, edition.figureSides, Tr("slot.free_spins"),
                         FreeGameText(edition), content)});
    if (scales) {
        panel.contentShare = scales->advertsShareContent ? content : 1;
        panel.GetNode().Add<PageScaler>(panel, *scales);
    }
    // Backdrop and layout are copied into the callback, which runs at later turns too and so does
    // not depend on the edition still being there.
    WatchOrientation(
        panel, [&panel, backdrop = edition.informationBackdrop, layout = edition.informationLayout](bool portrait) {
            panel.HVS(portrait ? Orientation::Vertical : Orientation::Horizontal);
            panel.basePanel->SetSprite(portrait ? backdrop + "_V" : backdrop);
            // The family's own title scale; PlaceTitleAndEnter replaces it where the game has a
            // layout, so it has to come after this and after HVS.
            panel.titleImage->GetNode().SetScale(portrait ? 3 : 2.4f);
            if (layout) PlaceTitleAndEnter(panel, portrait, *layout);
        });
    // A skipped panel is still built and returned, merely hidden, so callers get a valid reference
    // either way.
    panel.canvasObj->SetActive(!InformationPanelCtrl::IsSkipped());
    return panel;
}

std::vector<HelpPage> Help(const Edition& edition) {
    // Passed on as a function, not a table, so the pays can be worked out for the room's form at
    // the time they are asked for. It holds the edition by reference, so the edition must outlive
    // the pages, unlike the figures, which FramesPage copies.
    const auto pays = [&edition] { return PaysInForce(edition.pays, Room().MagnificationForm); };
    return {PayTablePage(pays, Tr("cascade.pays_note")),
            FeaturesPage({{{kWild}, Tr("slot.wild"), Tr("cascade.wild_text", edition.wild, edition.scatter)},
                          {{kBooster}, Tr("cascade.multiplier"), MultiplierText(edition)},
                          {{kScatter}, Tr("slot.free_spins"), FreeGameText(edition)}}),
            FramesPage(edition.figureSides), WaysPage(Grid(kColumns, kRows)),
            RulesPage(Tr("cascade.rules"), {Tr("cascade.top_reel_text"), Tr("cascade.cascade_text"),
                                            Tr("cascade.chain_text", edition.booster), Tr("cascade.buy_text")})};
}

}  // namespace gh::top_reel_cascade

/*
 * Runs an endless carousel by sliding one strip, content, and moving pages that drift out of range
 * to its other end. Build keeps the page templates, and each OnEnable makes the actual pages from
 * them together with the current adverts. Buttons, swipes and the timer all go through Turn, which
 * moves only targetX_; OnFrame then eases the strip towards it. While dragStartX_ is set, the
 * pointer moves the strip and both easing and timer rest.
 */
#include "hall/panels/InformationPanelCtrl.h"

#include "core/notices/AdsSetting.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr const char* kSkipKey = "IsSkip";
constexpr float kAdvertScale = 0.8f;
constexpr std::size_t kPagesToFillWindow = 3;

}  // namespace

bool InformationPanelCtrl::IsSkipped() {
    return Prefs().GetInt(kSkipKey) == 1;
}

void InformationPanelCtrl::Build(const SpriteArg& title, std::vector<Template> pages) {
    // The game's own pages are not marked as adverts, so they outlive the clean-up in OnEnable.
    for (Template& page : pages) stripPages_.push_back({std::move(page), false});
    Node& canvas = *GetNode().Parent();
    canvasObj = canvas;
    basePanel = AddBackdrop(canvas, "Backdrop", "HallBackdrop");
    // The backdrop is added after the page window, so it must be moved to the front of the child
    // order to be drawn behind it.
    basePanel->GetNode().SetAsFirstSibling();
    content = AddNode(*this, "Strip");
    titleImage = AddImage(canvas, "Title", title, {}, {240, 84});
    titleImage->preserveAspect = true;

    btn_Back = look::AddIconButton(canvas, "InformationBackButton", "Icon_Left", {});
    btn_Next = look::AddIconButton(canvas, "InformationNextButton", "Icon_Right", {});
    btn_enter = look::AddPill(canvas, "InformationEnterButton", Tr("info.enter"), {}, {260, 72});
    toggle_DSNT = look::AddCheckBox(canvas, "InformationSkipToggle", Tr("info.skip"), {});
    btn_Back->onClick.Subscribe(*this, &InformationPanelCtrl::BackBtn_Onclick);
    btn_Next->onClick.Subscribe(*this, &InformationPanelCtrl::NextBtn_Onclick);
    btn_enter->onClick.Subscribe(*this, &InformationPanelCtrl::Enter_OnClick);
    // Set without notice, so that building the panel does not write the preference.
    toggle_DSNT->SetOnWithoutNotify(IsSkipped());
    toggle_DSNT->onValueChanged.Subscribe(*this, [](bool on) { Prefs().SetInt(kSkipKey, on ? 1 : 0); });
    // The qualified call bypasses virtual dispatch: a subclass's own HVS is not run from here.
    InformationPanelCtrl::HVS(Orientation::Horizontal);
}

void InformationPanelCtrl::HVS(Orientation orientation) {
    const bool upright = orientation == Orientation::Vertical;
    titleImage->GetNode().position = {0, upright ? 510 : 295};
    titleImage->GetNode().SetScale(upright ? 3 : 1.5f);
    btn_enter->GetNode().position = {0, upright ? -468 : -315};
    btn_enter->GetNode().SetScale(upright ? 1.5f : 1);

    GetNode().SetScale(upright ? 0.9f : 1);
    const Vec2 nextPosition = upright ? Vec2(70, -270) : Vec2(500, 0);
    btn_Next->GetNode().position = nextPosition;
    btn_Back->GetNode().position = {-nextPosition.x, nextPosition.y};
    toggle_DSNT->GetNode().position = upright ? Vec2(0, -580) : Vec2(330, -315);
}

std::vector<Template> InformationPanelCtrl::AdvertPages() const {
    const AdsSetting& adverts = AdsSetting::Get();
    std::vector<Template> pages;
    for (const auto& [index, advert] : adverts.spriteDict) {
        // A brand advert needs a switch that is explicitly on; here a missing switch counts as
        // off, unlike in AdsController.
        if (!advert.IsOwnBrand() || !adverts.BrandSwitchOf(advert).value_or(false)) continue;
        pages.push_back({fmt::format("AdsSprite_{}", index), [sprite = advert.sprite](Node& page) {
                             page.SetScale(kAdvertScale);
                             AddImage(page, "Picture", sprite, {}, kPageSize).preserveAspect = true;
                         }});
    }
    std::ranges::reverse(pages);
    return pages;
}

void InformationPanelCtrl::OnEnable() {
    // The adverts of the last showing go; the copies made to fill the window stay, and count as pages from now on.
    std::erase_if(stripPages_, [](const StripPage& page) { return page.isAdvert; });
    for (Template& advert : AdvertPages()) stripPages_.push_back({std::move(advert), true});
    // One page becomes two and two become four, so there is a neighbour to slide in. The count is
    // fixed before the loop, which therefore does not copy its own copies.
    if (const std::size_t count = stripPages_.size(); count > 0 && count < kPagesToFillWindow) {
        for (std::size_t i = 0; i < count; ++i) stripPages_.push_back({stripPages_[i].page, false});
    }

    content->DestroyChildren();
    items.clear();
    for (std::size_t i = 0; i < stripPages_.size(); ++i) {
        const Template& from = stripPages_[i].page;
        Node& page = AddNode(content, from.name, {kPageWidth * static_cast<float>(i), 0}, kPageSize);
        BuildTogether([&] { from.build(page); });
        items.push_back(page);
    }
    content->position = {};
    // Strip, target and timer start from zero together, and a drag left over from the last showing
    // is forgotten.
    targetX_ = timer_ = 0;
    dragStartX_.reset();
}

void InformationPanelCtrl::OnFrame() {
    if (items.empty()) return;
    if (dragStartX_) {
        timer_ = 0;
    } else {
        // At the default speed a frame of 1/60 second covers about 13% of the remaining way. The
        // clamp keeps a long frame from overshooting the target.
        content->position.x = Lerp(content->position.x, targetX_, Clamp01(Time::Delta() * snapSpeed));
        timer_ += Time::Delta();
        if (timer_ > kTurnPeriod) Turn(1);
    }
    WrapAround();
}

// The strip is never wound back, so the pages hop by a whole lap instead. With four pages at rest
// the offsets are 0, 900, 1800 and 2700: the last exceeds 1351 and moves to -900, ready for a turn
// backwards, while 1800 stays, since -1800 would be out of range again. With two pages the range
// is 900 and the lap 1800.
void InformationPanelCtrl::WrapAround() {
    const float recycleRange = items.size() < kPagesToFillWindow ? kPageWidth : kPageWidth * 1.5f + 1;
    const float lap = kPageWidth * static_cast<float>(items.size());
    for (const auto& page : items) {
        const float offset = content->position.x + page->position.x;
        if (offset < -recycleRange) page->position.x += lap;
        // Not when that would only put it out of range on the other side.
        if (offset > recycleRange && offset - lap >= -recycleRange) page->position.x -= lap;
    }
}

void InformationPanelCtrl::Turn(int pages) {
    timer_ = 0;
    if (!items.empty()) targetX_ -= kPageWidth * static_cast<float>(pages);
}

void InformationPanelCtrl::Enter_OnClick() {
    canvasObj->SetActive(false);
}

void InformationPanelCtrl::OnDragBegin(const PointerEvent&) {
    dragStartX_ = content->position.x;
}

void InformationPanelCtrl::OnDrag(const PointerEvent& event) {
    if (!dragStartX_ || items.empty()) return;
    // Both points are converted to this node's space, in which the strip's position is given, so
    // the strip keeps up with the pointer when the panel is scaled.
    const Vec2 travel = Screen::ToLocal(GetNode(), event.position) - Screen::ToLocal(GetNode(), event.pressPosition);
    content->position.x = *dragStartX_ + travel.x;
}

void InformationPanelCtrl::OnDragEnd(const PointerEvent&) {
    if (!dragStartX_) return;
    const float travel = content->position.x - *std::exchange(dragStartX_, std::nullopt);
    // A swipe must exceed 900 * 0.2 = 180 units by default. A strip moved 200 to the left turns
    // one page forward; after a shorter move OnFrame eases it back to the unchanged target.
    if (std::abs(travel) > kPageWidth * sildeChageRange) Turn(travel < 0 ? 1 : -1);
}

}  // namespace gh

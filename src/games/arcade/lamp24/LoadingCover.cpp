#include "games/arcade/lamp24/LoadingCover.h"

#include <algorithm>

#include "core/ui/Look.h"
#include "engine/Time.h"

namespace gh::lamp24 {
namespace {

constexpr int kCoverOrder = 400;
constexpr float kFillPerSecond = 1.f / 60;
constexpr Vec2 kBarAt{0, -250};
constexpr Vec2 kBarSize{720, 26};
constexpr Vec2 kCarSize{96, 64};

}  // namespace

LoadingCover& LoadingCover::AddTo(NodeArg parent, const std::string& car) {
    Node& cover = AddNode(parent, "LoadingControl");
    SetSorting(cover, SortingLayer::Interact, kCoverOrder);
    auto& loading = cover.Add<LoadingCover>();
    AddBackdrop(cover, "LoadingBack", "Backdrop");
    AddShade(cover, "LoadingShade");
    AddImage(cover, "LoadingLogo", "Logo", {0, 40});
    AddBox(cover, "LoadingTrack", Gray(0, 0.8f), kBarAt, kBarSize + Vec2(8, 8), kBarSize.y / 2 + 4);
    loading.fillArea_ = AddBox(cover, "LoadingFill", look::kGold, kBarAt, kBarSize, kBarSize.y / 2);
    loading.fillArea_->fill = Fill::FromLeft;
    loading.fillArea_->fillAmount = 0;
    if (!car.empty()) {
        const float above = kBarSize.y / 2 + kCarSize.y / 2;
        loading.car_ = AddImage(cover, "LoadingCar", car, kBarAt + Vec2(-kBarSize.x / 2, above), kCarSize).GetNode();
        loading.end_ = AddNode(cover, "LoadingEnd", kBarAt + Vec2(kBarSize.x / 2, above));
    }
    return loading;
}

float LoadingCover::Filled() const {
    return fillArea_->fillAmount;
}

void LoadingCover::CloseLoad() {
    GetNode().SetActive(false);
}

float LoadingCover::CarAt() const {
    return car_ ? car_->position.x : 0;
}

void LoadingCover::OnStart() {
    fillArea_->fillAmount = 0;
    if (!car_) return;
    startpos_ = car_->position.x;
    dis_ = end_->position.x - car_->position.x;
}

void LoadingCover::OnFrame() {
    if (fillArea_->fillAmount >= 1) return;
    timer_ += Time::Delta();
    fillArea_->fillAmount = std::min(1.f, fillArea_->fillAmount + timer_ * kFillPerSecond);
    if (car_) car_->position.x = startpos_ + dis_ * fillArea_->fillAmount;
    if (fillArea_->fillAmount >= 1) CloseLoad();
}

}  // namespace gh::lamp24

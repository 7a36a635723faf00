// The drawing order of a slot's scene within SortingLayer::Default. Backdrop and reels are at 0.
#pragma once

namespace gh {

inline constexpr int kFeatureOrder = 10;  // pick boards, wheels and other features that cover the reels
inline constexpr int kBannerOrder = 20;

}  // namespace gh

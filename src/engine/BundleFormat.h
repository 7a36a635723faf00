// What the packer and the client agree on about bundle files.
//
// The index is one JSON object:
//   "format":  kBundleFormat
//   "scenes":  [name, ...]
//   "pages":   [{"file", "width", "height"}, ...]
//   "sprites": {name: {"page", "rect": [x, y, width, height] in pixels, "size": [width, height] in design units,
//                      "border": [left, top, right, bottom], left out when not sliced}}
//   "sounds":  {name: {"file", "length"}}
//   "texts":   {name: text}
//   "data":    {name: file}
// A translation of a sprite or a text is stored as name + kLanguageMark + language code; English has no suffix.
#pragma once

#include <cstdint>

namespace gh {

inline constexpr int kBundleFormat = 1;
inline constexpr char kBundleIndexFile[] = "index.json";
inline constexpr char kLanguageMark = '@';

// Below the app's assets folder.
inline constexpr char kPackagedBundleFolder[] = "bundles";
inline constexpr char kBundleExtension[] = ".dat";

// Every byte of a game's scene bundle is combined with this one by exclusive-or.
inline constexpr std::uint8_t kSceneScrambleByte = 0x5A;

}  // namespace gh

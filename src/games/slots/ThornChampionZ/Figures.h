// The skeletons that draw ThornChampionZ's cells, with the clips its reels and shows ask for by name. Every symbol
// rests in "idle" and loops "show" when it wins; the logo, the roses and the scatter play "appear" as their reel stops;
// the horse waves its hand in "show_hand" while its body plays "show"; the scatter shakes in "jili" while a free game
// may still come. A rose changes by its colour ("change_blue" ...) into a bloomed rose, whose data wears the colour as
// a skin, changes once more ("change2"), is made ready for its prize ("queren_blue" ...) and opens ("opean_blue" ...).
#pragma once

#include <memory>
#include <string>

#include "engine/motion/Skeleton.h"
#include "games/slots/ThornChampionZ/Rules.h"

namespace gh::thorn_champion {

// The figure of a symbol, 1 to 16; none for any other.
std::shared_ptr<const SkeletonData> IconFigure(int symbol);
// A rose that has bloomed, in any colour: its skins are "blue", "pink", "red" and "yellow".
std::shared_ptr<const SkeletonData> BloomFigure();
// The figure that crosses the reels while a free game is being won: its face, its hair and its hat, each a skeleton
// with its own clip, "dianchang", "dianchang_up1" and "dianchang_up2".
enum class PreviewPart { Face, Hair, Hat };
inline constexpr int kPreviewParts = 3;
std::shared_ptr<const SkeletonData> PreviewFigure(PreviewPart part);
std::string PreviewClip(PreviewPart part);

// A rose colour's name in the clips and skins: "blue", "pink", "red" or "yellow"; "gold" in its change clip.
std::string RoseColour(TCZ_RoseType type);
std::string ChangeClip(TCZ_RoseType type);

}  // namespace gh::thorn_champion

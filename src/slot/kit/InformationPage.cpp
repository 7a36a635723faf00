/*
 * Returns a template that keeps its pictures and phrases and lays them out when a page is built:
 * the card first, then heading, tiles and words at fixed places about the page's centre.
 */
#include "slot/kit/InformationPage.h"

#include "core/ui/Look.h"

namespace gh {

Template InformationPage(std::string name, std::vector<std::string> sprites, Phrase title, Phrase text) {
    return {std::move(name), [sprites = std::move(sprites), title, text](Node& page) {
                if (const Sprite card = TryFindSprite("BannerPanel")) {
                    AddImage(page, "Card", card, {}, page.size);
                } else {
                    look::AddPanel(page, "Card", {}, page.size);
                }
                look::AddLabel(page, "Heading", title, {0, 166}, {700, 56}, look::kTitle.Sized(44));
                for (int index = 0; index < std::ssize(sprites); ++index) {
                    // Centres the row: three tiles stand at -150, 0 and 150, two at -75 and 75.
                    const float x = (index - (std::ssize(sprites) - 1) / 2.f) * 150;
                    AddImage(page, "Tile", sprites[index], {x, 36}, {126, 150});
                }
                look::AddLabel(page, "Words", text, {0, -134}, {730, 116}, look::kBody.Sized(24).Colored(kWhite));
            }};
}

}  // namespace gh

/*
 * Lays a help page's paragraphs out as a centred column of equal cards, built when the page is
 * shown.
 */
#include "lobby/help/HelpPage.h"

#include <algorithm>

#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr float kTallestParagraph = 150;
constexpr float kGap = 10;
constexpr float kBulletRoom = 76;

void AddParagraphs(Node& page, const std::vector<Phrase>& paragraphs) {
    const float count = static_cast<float>(paragraphs.size());
    // Four paragraphs on a 540 high page get 135 each, so cards are 125 high and the first is
    // centred at 202.5.
    const float pitch = std::min(kTallestParagraph, page.size.y / count);
    const Vec2 size = {page.size.x, pitch - kGap};
    float y = pitch * (count - 1) / 2;
    for (const Phrase& paragraph : paragraphs) {
        Image& card = look::AddCard(page, "Paragraph", {0, y}, size);
        AddImage(card, "Bullet", "Icon_Star", {(kBulletRoom - size.x) / 2, 0}, {34, 34});
        // Leaves 76 units on the left for the star and 20 on the right.
        look::AddLabel(card, "Words", paragraph, {kBulletRoom / 2 - kGap, 0}, size - Vec2{kBulletRoom + 2 * kGap, kGap},
                       look::kBody.Sized(25).Aligned(Align::Left));
        y -= pitch;
    }
}

}  // namespace

HelpPage RulesPage(Phrase title, std::vector<Phrase> paragraphs) {
    // The closure owns the paragraphs, as it runs after this function returns.
    return {std::move(title), [paragraphs = std::move(paragraphs)](Node& page) { AddParagraphs(page, paragraphs); }};
}

}  // namespace gh

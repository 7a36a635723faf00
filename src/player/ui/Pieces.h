// Small pieces that the player's pages share: the panel's tabs, promotions, ranking and payments.
#pragma once

#include "core/ui/Look.h"

namespace gh {

// How long a page waits for the server before it tells the player.
inline constexpr double kReplySeconds = 5;

// Picks a place or a size for one orientation: `layout({300, 0}, {0, 400})`.
struct PageLayout {
    static PageLayout Current();

    bool portrait = false;

    Vec2 operator()(Vec2 landscape, Vec2 upright) const { return portrait ? upright : landscape; }
    // What a window leaves for its page.
    Vec2 PageSize() const { return (*this)({1150, 500}, {690, 940}); }
    // A window's close button, from the middle of the screen.
    Vec2 ClosePlace() const { return (*this)({582, 239.6f}, {336.1f, 497}); }
};

// The large window of the player-data panel, the promotions and the ranking.
struct PageWindow {
    Ref<Node> root;
    Ref<Node> panel;
    Ref<Node> head;  // for tabs
    Ref<Node> body;  // of PageSize
    Ref<Button> close;

    // The root is called `name`, and the close button `name` + "CloseButton".
    static PageWindow Add(Node& parent, std::string_view name, PageLayout layout);
    // A row of tab buttons made on the head stands, from the middle of the screen, at (-185, 205.5) lying and at
    // (0, 460) upright, narrowed there to 0.84 of its width.
    static void PlaceTabs(Node& tabs, PageLayout layout);
    // At once to the eye and the pointer; the nodes go at the end of the frame.
    void Remove();
};

// A line of news that fades by itself and blocks nothing. A new one replaces the last under that parent.
void ShowNotice(Node& parent, const Phrase& words);

// A pill that is grey until SetClaimable makes it green and pulsing.
Button& AddClaimButton(NodeArg parent, std::string_view name, const Phrase& label, Vec2 at, Vec2 size);
void SetClaimable(Button& button, bool claimable);
// The press of a claim that has been sent; it holds until SetClaimable.
void PressClaimButton(Button& button);

// A reward in the current unit, with the money sign and without padding.
std::string RewardText(double amount);

// The text of a row's child.
Text& TextIn(const Node& row, std::string_view child);

// A condition for Until that also holds once `seconds` of real time have passed.
std::function<bool()> OrAfter(double seconds, std::function<bool()> condition);

}  // namespace gh

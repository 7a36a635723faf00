// A message over the reels: free spins won, a settlement, a feature's name. It takes no taps unless it has a button.
#pragma once

#include <optional>

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh {

struct BannerText {
    struct Row {
        Phrase caption;
        std::string value;
        float valueWidthScale = 1;   // the value drawn narrower, or wider, at its height: a long amount
        float valueHeightScale = 1;  // and lower, or taller, at its width
    };

    Phrase title;
    Phrase headline = {};     // large: a count, an amount
    float headlineScale = 1;  // the headline drawn smaller, or larger, within the same place
    Phrase note = {};
    std::vector<Row> rows = {};
    float rowValueScale = 1;  // the rows' values drawn smaller, or larger, within the same place
    // The rows side by side in one band instead, each caption over its value: a row's value stands at its place here,
    // from the band's middle, and its caption above it. Empty, the rows stand one under another.
    std::vector<Vec2> rowPlaces = {};
    Phrase button = {};       // for a banner that waits for the player; the button is "BannerButton"
    std::string emblem = {};  // a sprite to crown it in place of the game's "Emblem"
    std::string panel = {};   // a sprite to draw it on in place of the game's "BannerPanel"
    bool untitled = false;    // no title, and no room for one: the headline stands at the top
};

// "15 FREE SPINS", with the multiplier if it is above 1; "+15 FREE SPINS"; the three wins of a free game; one amount.
BannerText FreeSpinsWonText(int spins, int multiplier = 1);
BannerText MoreFreeSpinsText(int spins);
BannerText SettlementText(double gameWin, double featureWin);
// The same three wins, the rows named the game's win and the feature's win.
BannerText GameAndFeatureWinText(double gameWin, double featureWin);
BannerText TotalWinText(double win);

class Banner : public Component {
public:
    // It is drawn on the game's picture "BannerPanel", and crowned with its "Emblem", if there are such.
    static Banner& AddTo(Node& scene);

    // The card's size on a lying or an upright screen, and its title's size and how far it stands from its own place
    // within the card. A game that lays its panel out for each way the screen is turned sets them; by default the card
    // is the same either way.
    struct Layout {
        float card = 1;
        float title = 1;
        Vec2 titleShift{};
    };
    Layout lying, upright;

    void OnLateFrame() override;

    void Open(const BannerText& text);
    void Close();
    // Fades it out over that many seconds, from now; 0 or less takes it down at once.
    void CloseOver(double seconds);
    // Plays the card's opening backwards, that many times as fast, and takes it down once the card is closed.
    void CloseBackwards(float speed);
    // Opens it, and closes it after that time or on its button.
    Routine Show(BannerText text, float seconds);
    // Writes the headline and the rows' values of the card on show again, where they stand: the card does not open
    // anew, and one that is fading out after a Close goes on fading with the new figures.
    void Rewrite(const BannerText& text);

    // Where its card stands, lying down and upright, from the middle of the screen.
    Vec2 lyingAt{0, 20};
    Vec2 uprightAt{0, 20};

    bool IsOpen() const { return open_; }
    // Once it has faded out after a Close.
    Event<> onClosed;
    // The open banner's headline, for an amount that counts; null when it has none.
    Text* Headline() const;
    // Empty unless it is waiting for a tap.
    Ref<Node> WaitingButton() const { return open_ ? button_ : nullptr; }

private:
    void LayOut();

    Ref<Node> root_;
    Ref<Node> card_;
    Ref<Node> button_;
    bool open_ = false;
    RoutineHandle closing_;               // of CloseBackwards
    std::optional<bool> laidOutUpright_;  // the way the screen was turned when the card was last laid out
    Vec2 titleAt_;                        // the title's own place in the card, from which a layout moves it
};

}  // namespace gh

// A board of things to pick from: chests, trees, cards, a choice of free games. The server has decided the prize, so a
// pick only chooses where it is shown. Its items are the nodes "Pick0", "Pick1" and so on.
#pragma once

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh {

struct PickLayout {
    Phrase title;
    std::vector<std::string> sprites;  // one per item
    int columns = 5;
    Vec2 itemSize{170, 170};
    std::string backdrop = {};  // a sprite; without one the game is dimmed
    // On: neither backdrop nor shade, so that the game stays in sight around the items, which the game then places.
    bool overTheGame = false;
};

class PickBoard : public Component {
public:
    // Hidden until Open.
    static PickBoard& AddTo(Node& scene, const PickLayout& layout);

    // Shows every item unpicked.
    void Open();
    void Close() { root->SetActive(false); }
    // Waits for a tap on an item that is left, and sets `picked`. After `seconds` it picks one itself (`choose`); 0
    // waits for ever. With `shownFor` above 0 the count-down shows only over the wait's last that many seconds.
    Routine Pick(float seconds, bool showsCountDown = true, float shownFor = 0);
    // The same with a count that runs from `count` down to 0, a second a step, and picks itself when it would pass 0:
    // `count` + 1 seconds after it started.
    Routine PickPastZero(int count, bool showsCountDown = true);
    // Turns an item over to a picture (empty: the same) and a text.
    void Reveal(int item, const std::string& sprite, const std::string& text = {});
    void Dim(int item);

    int picked = -1;
    // The count-down shows the seconds left rounded to the nearest, halves to even, so that it starts on the whole
    // wait for half a second and ends on 0; by default rounded up, from the whole wait to 1.
    bool countDownRounds = false;
    // Off, a tap picks nothing: only the count-down does.
    bool takesTaps = true;
    // What the count-down picks among Left(); by default one at random.
    std::function<int()> choose;
    // The items not picked since Open.
    const std::vector<int>& Left() const { return left_; }
    Button& Item(int item) const { return *items_.at(item); }
    // An item, while a pick is awaited: for NextFeatureTap.
    Ref<Node> WaitingItem() const;

    Ref<Node> root;  // add decorations here
    Ref<Text> title;
    Ref<Text> note;  // under the items: picks left, the win so far

private:
    void Take(int item);
    // Waits `seconds` at most, the count-down showing the seconds left less `lead`.
    Routine Await(float seconds, bool showsCountDown, int lead, float shownFor = 0);

    std::vector<std::string> sprites_;
    std::vector<Ref<Button>> items_;
    std::vector<int> left_;
    Ref<Text> countDown_;
    bool waiting_ = false;
};

}  // namespace gh

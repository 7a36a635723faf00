// The graded big-win layers over the reels. At every steal and every respin spin a laser sweeps the window; a take
// of ten total bets or more brings up the thieves' big-win title, a light and a dark background behind it and a
// shower of coins, which stay until the coins have splashed over the thieves' reels. A big blue steal closes with
// its own title and the round's whole win.
#pragma once

#include "engine/Build.h"

namespace gh::gallery_caper2 {

// One layer and its clips: "in" brings it up, "loop" keeps it alive, "out" takes it away, "hit" strikes it in at once.
class BigWinLayer {
public:
    BigWinLayer() = default;
    explicit BigWinLayer(Node& node) : node_(node) {}

    // Comes in and keeps looping until `Out`.
    void In();
    // Comes in, loops once and goes out by itself; a layer whose loop is longer gives its length.
    void Pass();
    void Pass(float loop);
    // Strikes in; with `hold` above 0 it goes by itself after that many seconds, otherwise it stays.
    void Hit(float hold = 0);
    void Out();
    void Hide();
    bool Shown() const;
    Node* GetNode() const { return node_.Get(); }

private:
    Ref<Node> node_;
};

struct BigWinLayers {
    BigWinLayer laser, splashCoins3, blueHeistBigWin, redHeistBigWin, blueHeistBigWinEnd, bigWinLight, bigWinBG;
    Ref<Text> finalScoreText;
};

// Builds the layers over the reels window of this size, all hidden.
BigWinLayers AddBigWinLayers(Node& stage, Vec2 window);

}  // namespace gh::gallery_caper2

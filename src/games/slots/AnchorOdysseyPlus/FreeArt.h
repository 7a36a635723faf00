// The watch game's own art around its grid, in the look of a won or a bought game: its title, which takes the logo's
// place ("BuyFree_Yes" or "BuyFree_No"), the grid's backing, lit by fire for a bought game and deep sea blue for a won
// one, and the ship's wheel that looms behind a won game's grid. And the figure that opens the game over the reels: a
// pocket watch drops on its chain and swings under the game's name.
#pragma once

#include "core/text/Phrase.h"
#include "engine/Build.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "slot/kit/ReelSet.h"

namespace gh::anchor_odyssey_plus {

class FreeArt : public Component {
public:
    // The backing and the wheel go at the bottom of `grid`'s parent, under the grid, in a window of that size; the
    // title over the logo; the opening over the middle of `stage`, which holds the reels.
    static FreeArt& AddTo(Node& scene, Node& stage, Node& grid, Vec2 window);

    // Dresses title and backing for the game's kind, and sets the wheel behind a won game's grid.
    void Switch(bool bought);
    // All of it off, the logo back.
    void Reset();
    // The backing and the wheel follow the grid's window as it narrows.
    void Resize(Vec2 window, float seconds);

    // Inside each row's light, a streak of light that runs along the row, over and over: one for every row of
    // `reels`, which hold them.
    void AddRowSweeps(ReelSet& reels);
    // Rows counted from the bottom.
    void SweepRow(int row);
    bool Sweeps(int row) const { return sweeps_.at(row)->GetNode().ActiveSelf(); }
    // Every sweep out, and back to its start for the next time its row lights.
    void DefaultHorizontalEff();

    // The opening plays from the start; closing just takes it away.
    void OpenOpening(Phrase note);
    void CloseOpening();

    // The board of the kind over a backdrop, with the game's total: the total grows in over the first eighth of
    // `seconds` and shows fully from their first quarter; once they are over the board, its total and the backdrop go.
    void ShowResult(bool bought, std::string_view total, float seconds);
    // Both boards away, their totals back to "0".
    void ResetResult();

    bool TitleShows(bool bought) const;
    bool ResultShows(bool bought) const;
    // How the total is drawn, and whether it and the backdrop are up.
    struct ResultLook {
        float scale = 0, alpha = 0;
        bool total = false, backdrop = false;
    };
    ResultLook Result() const;
    bool BackingShows(bool bought) const;
    bool WheelShows() const { return wheel_->ActiveSelf(); }
    // For the side panel's layout: the title, and the board of either kind without its backdrop.
    Node& Title() const { return title_->GetNode(); }
    Node& ResultPanel() const { return *resultPanel_; }
    bool OpeningShows() const { return opening_->GetNode().ActiveInHierarchy(); }

    void OnFrame() override;

private:
    Text& ResultText(bool bought) const;

    Ref<Node> stage_;
    Ref<Animator> title_;
    Ref<Animator> backing_;
    Ref<Node> wheel_;
    Ref<Skeleton> opening_;
    Ref<Text> note_;
    Ref<Node> resultBack_;
    std::vector<Ref<Skeleton>> sweeps_;  // by row from the bottom
    Ref<Node> resultPanel_;
    Ref<Node> resultYes_, resultNo_;
    bool resultBought_ = false;
    float resultFor_ = 0, resultShown_ = -1;  // seconds; below 0 while the total stands still
};

}  // namespace gh::anchor_odyssey_plus

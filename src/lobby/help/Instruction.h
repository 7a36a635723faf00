// The help window of the open game: its pages, and one about the shared jackpots that is added to them.
#pragma once

#include <optional>

#include "engine/widgets/Button.h"
#include "lobby/help/HelpPage.h"

namespace gh {

class Instruction : public Component, public Singleton<Instruction> {
public:
    static constexpr int kSortingOrder = 500;  // on the Interact layer

    // The page number stands `pageNumberAt` from the middle of the pager, between its arrows, or, where
    // `pageNumberFromMiddle` is given, that far from the middle of the window.
    Instruction(GameKind kind, std::vector<HelpPage> pages, Vec2 pageNumberAt = {},
                std::optional<Vec2> pageNumberFromMiddle = {});

    // These two may be called where there is no help.
    static bool IsOpen();
    static void InfomationClose();

    // Opens the window on its first page, or closes it.
    void InfomationSwitch();
    // Turns a page forward or back; there is no wrapping around.
    void InfomationNext(bool forward);

    void OnFrame() override;

private:
    void BuildWindow();
    void PutCloseOnExit();
    void ShowPage(int index);
    void LayOverlays(Node& page) const;
    void AddNovaFigures(Node& page) const;
    int PageCount() const { return static_cast<int>(pages_.size()); }

    GameKind kind_;
    std::vector<HelpPage> pages_;
    Vec2 pageNumberAt_;
    std::optional<Vec2> pageNumberFromMiddle_;
    int nowIndex_ = 0;
    Ref<Node> window_;
    Ref<Node> page_;
    Ref<Text> title_;
    Ref<Text> pageNumber_;
    // In place of the page number, where the game marks its pages by dots.
    std::vector<Ref<Image>> dots_;
    Ref<Button> previous_;
    Ref<Button> next_;
    Ref<Node> close_;
};

}  // namespace gh

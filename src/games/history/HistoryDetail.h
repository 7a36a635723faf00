// One round of the history at full size: a page for each of its steps, with the board and a table of what it won.
#pragma once

#include <array>

#include "games/history/HistoryPictures.h"
#include "lobby/HistoryPage.h"

namespace gh {

class HistoryDetail : public Component {
public:
    static HistoryDetail& AddTo(Node& window, const std::array<Phrase, 4>& headings);

    Event<const HistoryRow&> PictureMissing;

    void Open(const HistoryRow& row, const HistoryRound& round);

private:
    void ShowStep(int index);
    bool AddTable(Node& page, const HistoryStep& step, Vec2 at, Vec2 size) const;
    void AddPager(Node& page, Vec2 at);

    std::array<Phrase, 4> headings_;
    HistoryRow row_;
    HistoryRound round_;
    int step_ = 0;
    Ref<Text> subtitle_;
    Ref<Node> body_;
};

}  // namespace gh

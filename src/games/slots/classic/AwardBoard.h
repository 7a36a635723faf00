// A table of awards, as the glass of a classic machine shows it: beside the reels, where a row lights up when it is
// won, and on the help pages.
#pragma once

#include "core/ui/Look.h"
#include "lobby/help/HelpPage.h"

namespace gh::classic {

struct AwardRow {
    int key = 0;  // names the row for Light and Value
    std::vector<int> symbols = {};
    Phrase caption = {};
    std::string value = {};
};

struct AwardTable {
    Phrase title;
    std::vector<AwardRow> rows = {};
};

// "1,000"
std::string PayText(double pay);

class AwardBoard : public Component {
public:
    // It is drawn on the game's picture "BoardPanel".
    static AwardBoard& AddTo(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, const AwardTable& table);

    // A key without a row lights nothing.
    void Light(int key);
    void Clear();
    // Greys the rows that are not lit, so that a lit row stands out the more.
    void Dim(bool on);
    Text& Value(int key) const;

private:
    struct Row {
        int key;
        Ref<Node> strip;
        Ref<Node> light;
        Ref<Text> value;
        bool greyed = false;
    };

    void AddRow(const AwardRow& row, Vec2 at, Vec2 size);
    void Tint(Row& row);

    std::vector<Row> rows_;
    bool dimmed_ = false;
};

// The tables side by side, over a note. They are asked for each time the page is shown.
HelpPage AwardsPage(Phrase title, std::function<std::vector<AwardTable>()> tables, Phrase note);

}  // namespace gh::classic

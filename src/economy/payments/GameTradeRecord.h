// The player's deposits and withdrawals in a range of dates, a page at a time.
#pragma once

#include <array>

#include "core/ui/DatePicker.h"
#include "net/protocol/GameData.h"
#include "player/ui/RecycledList.h"

namespace gh {

class GameTradeRecord : public Component {
public:
    // Hidden: show its node to open it.
    static GameTradeRecord& Build(Node& parent);

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kColumnCount = 5;

    void BuildQuery(Node& panel);
    void BuildTable(Node& panel);
    void BuildPager(Node& panel);
    void FillRow(Node& row, int item) const;
    void ShowColumns(Node& row) const;

    void TimeSelection(int index);
    void SendTradeMessage();
    void TakeReply(const GameData& reply);
    int PerPage() const;
    // Of the list as it was built.
    int MaxPage() const;
    void TurnPage(int step);
    void ShowPage(int page);

    Ref<Text> nickName;
    Ref<Text> pageText;
    Ref<Dropdown> timePeriod;
    Ref<Dropdown> resultPerPage;
    Ref<DatePicker> StartTimeInput;
    Ref<DatePicker> EndTimeInput;
    Ref<Button> lastPage;
    Ref<Button> nextPage;
    Ref<Node> elementTitle;
    Ref<RecycledList> rows_;
    std::array<Ref<Toggle>, kColumnCount> columnSwitches_;  // none for a column that always shows

    std::vector<UserTransaction> records_;
    int currentPage = 0;    // from 1; 0 while there are no records
    int lastPerPage = 50;   // the page size the list was built with
    bool waiting_ = false;  // a search waits for its reply
};

}  // namespace gh

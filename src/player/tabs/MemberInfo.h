// The member tab: the player's name and latest notable wins.
#pragma once

#include "player/PanelPage.h"

namespace gh {

class MemberInfo : public PanelPage {
public:
    static PanelPage& Build(Node& page, PageLayout layout);

    void SendMessageToServer() override;
    // Another tab's request ends the checks of this tab's requests.
    void OnLeft() override { StopResponseChecks(); }

private:
    Routine SetWinRec_Self();
    void ShowRecord(Node& row, const UserRankStru& record) const;

    PageLayout layout_;
    Ref<Text> userName;
    std::vector<Ref<Node>> winRecords_self;
};

}  // namespace gh

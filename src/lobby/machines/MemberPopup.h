// The popup about the player at a seat: name, sex and latest awards.
#pragma once

#include "lobby/machines/RecordPopup.h"
#include "net/protocol/GameData.h"

namespace gh {

class MemberPopup : public RecordPopup {
public:
    static MemberPopup& AddTo(Node& parent);

    // Opens it, and asks the server about that player.
    void SetMemberInfo(int userUid);
    // Ignored while it is closed, or when it carries an error.
    void ShowReply(const GameData& reply);

private:
    Ref<Text> userName_;
};

}  // namespace gh

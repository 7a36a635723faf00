// The panel that says what is wrong with the links, and offers the way back. It hides itself once all is well.
#pragma once

#include "engine/Node.h"

namespace gh {

class Text;

// What the panel shows for a state of the links.
struct ConnectionStatus {
    enum class Offer { Nothing, BackToHall, Relogin, Reconnect, Waiting };

    int commonText = 0;  // its key among the common texts
    Offer offer = Offer::Nothing;
    bool forgetsNickname = false;
    bool endsReconnecting = false;  // ConnetLoading may be raised again

    bool operator==(const ConnectionStatus&) const = default;
};

ConnectionStatus JudgeConnection(bool loginUp, bool gameUp, int maintenance, bool inHall);

class ConnectionTip : public Component {
public:
    // Hidden at first.
    static ConnectionTip& Add(Node& parent);

    // Late, so that a tip raised while all is well is gone before it is drawn.
    void OnLateFrame() override;

private:
    Ref<Text> status_;
    Ref<Node> backToHall_;
    Ref<Node> relogin_;
    Ref<Node> reconnect_;
    Ref<Node> waiting_;
};

}  // namespace gh

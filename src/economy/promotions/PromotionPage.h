// The frame of the promotion and ranking pages: a window, built at each opening for the orientation of that moment,
// that asks the server for its record and shows it when it arrives.
#pragma once

#include "net/protocol/Messages.h"
#include "player/ui/Pieces.h"

namespace gh {

class PromotionPage : public Component {
public:
    Event<> Closed;

    void Open();
    void Close();

    void OnDestroy() override;

protected:
    explicit PromotionPage(std::string name) : name_(std::move(name)) {}

    // Without a good reply the page goes on waiting, under the loading tip, until it is closed.
    bool waitsUntilClosed_ = false;
    // The loading tip stays over the page, its record shown too, until the page is closed.
    bool keepsLoadTip_ = false;
    // While the page waits for its record, the loading tip shows over it.
    bool showsLoadTipWhileAsking_ = true;
    // Until its record comes the window's back is not drawn either: only the tabs and the close button stand.
    bool hidesBackWhileAsking_ = false;

    virtual void BuildPage() = 0;
    virtual void Ask() = 0;
    // Stores the record if this is the page's reply, and a good one.
    virtual bool Take(const CommonInfoData& reply) = 0;
    virtual void CheckPage() = 0;

    bool IsLoaded() const { return window.root && window.body->ActiveSelf(); }

    PageWindow window;
    PageLayout layout;

private:
    std::string name_;
};

}  // namespace gh

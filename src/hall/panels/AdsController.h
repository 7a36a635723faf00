// The advert pages that open over the hall after a sign-in, one on top of the other, each with its own close button.
#pragma once

#include "engine/GameLooby_JPObjPool.h"

namespace gh {

class AdsController : public Component {
public:
    // The component is on the advert layer, which is shown while pages are open.
    static AdsController& Build(Node& parent);

    bool isOpenAds() const { return GetNode().ActiveSelf(); }
    // Opens the pages whose platform is open to the player, as far as the pool goes.
    void OpenAdvertisingPage();
    void CloseAdvertisingPage(Node& page);
    void CloseAdvertisingAllPage();

private:
    Ref<GameLooby_JPObjPool> planePagePool;
    Ref<Node> planePageParent;
};

}  // namespace gh

// The support dialog: a button for each messaging service whose address the sign-in reply delivered.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace gh {

class CustomerServiceCtrl : public Component {
public:
    // The component is on the dialog's root, which starts hidden.
    static CustomerServiceCtrl& Build(Node& parent);

    void CustomerServiceSetting();

private:
    std::vector<Ref<Node>> CustomServiceObj;
};

}  // namespace gh

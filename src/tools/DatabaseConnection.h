// A bare form that posts a name, a password and a score to a developers' test page. Add it to a node that fills the
// screen.
#pragma once

#include <string>

#include "engine/Component.h"

namespace gh {

class DatabaseConnection : public Component {
public:
    DatabaseConnection();

    std::string strurl;  // from the setting "TestUploadAddress"

    Routine UploadData(std::string strName, std::string mPassWord, int scoresValue);

    void OnCreate() override;
};

}  // namespace gh

// Keeps its node's text on the first line of the server's notice, in the player's language or else in English.
#pragma once

#include "core/notices/AnnouncePost.h"
#include "engine/Component.h"

namespace gh {

class AnnouncementInfoCtrl : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    void AnnouncementSetting();

    int SerialNumber = -1;
    std::map<TargetLanguage, std::vector<std::string>> lines_;
};

}  // namespace gh

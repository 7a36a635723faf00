// On each category plane of the hall: asks the login server for the versions of the category's games in one request,
// and hands each button its own.
#pragma once

#include <vector>

#include "net/protocol/Codes.h"
#include "resources/QvGameResourceManager.h"

namespace gh {

class GameClassManager : public Component {
public:
    VersionCode versionGameType = VersionCode::AllGames;
    std::vector<Ref<QvGameResourceManager>> GameStatus;     // every button, in display order
    std::vector<Ref<QvGameResourceManager>> VersionStatus;  // those that take part in polls
    bool IsComplete = false;                                // polled since it was last opened

    // Fills VersionStatus with the active buttons.
    void SetVersionStatus_Active();
    // The poll; the hall starts it as a routine of its own. It keeps the versions in Sys().Game_DBVersion. A poll that
    // a later one, of any category, has superseded ends without handing anything out.
    Routine CheckStatus();
    // Hands the kept versions out again, without a request.
    void InGameBack_CheckStatus();

private:
    void HandOut(int position, const std::string& version);
};

}  // namespace gh

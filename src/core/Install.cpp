#include "core/Install.h"

#include "core/DontDesTool.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/link/ClientConnect.h"
#include "core/text/LocalizationManager.h"
#include "core/tips/EorrScean.h"
#include "engine/Scenes.h"

namespace gh {

void InstallCore() {
    Localization().InitLanguage();
    Scenes::Register(std::string(kErrorScene), BuildErrorScene);
    BuildTogether([] { Sys().Build(Scenes::AddPersistent("SysManager")); });
    HallAudio();  // creates the players now, so that no later call has to, least of all one during shutdown

    ClientConnect::ApplySettings();
    DontDesTool::Get().AddTemplate({"ClientConnect", [](Node& node) { node.Add<ClientConnect>(); }});
}

}  // namespace gh

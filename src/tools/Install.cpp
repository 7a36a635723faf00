/*
 * Registers a template that puts a TestObjCtrl on its node.
 */
#include "tools/Install.h"

#include "core/DontDesTool.h"
#include "tools/TestObjCtrl.h"

namespace gh {

void InstallTools() {
    DontDesTool::Get().AddTemplate({"TestObjCtrl", [](Node& node) { node.Add<TestObjCtrl>(); }});
}

}  // namespace gh

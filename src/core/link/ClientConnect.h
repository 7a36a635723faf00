// The persistent watchdog of the links. With it come the replies that concern the whole app, whatever scene is shown:
// credit, jackpots, marquees, promotions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "net/protocol/Payment.h"

namespace gh {

class ClientConnect : public Component, public Singleton<ClientConnect> {
public:
    // The Status of the last registration reply; the form reads and clears it.
    std::string RegisterErrorCode;
    // Status, Ret_Msg and Call_Back_Url of the last deposit reply.
    std::vector<std::string> keys;
    std::optional<ClientVnpayBankList> bankList;
    bool GetBankList = false;

    // Takes the cipher from the settings "CipherKey" and "CipherVector". Throws if they are malformed.
    static void ApplySettings();

    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
};

}  // namespace gh

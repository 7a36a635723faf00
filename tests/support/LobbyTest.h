// The fixture for tests of a machine lobby before a seat is taken, and of the greetings that its marquee gives.
#pragma once

#include <string>

#include "core/notices/Marquees.h"
#include "devtools/drive/Sight.h"
#include "tests/support/ClientTest.h"

namespace gh {

class LobbyTest : public ClientTest {
protected:
    // From the hall, through the game's category (the slots' unless named) and the game's button.
    void OpenLobby(GameKind game, std::string_view category = "Slots") {
        Tap(fmt::format("Category_{}", category));
        WaitUntil("the machine lobby", [&] {
            if (Sight::Find("Seat_*") != nullptr) return true;
            TryTap(fmt::format("Game_{}", EnumName(game)));
            Wait(0.5);
            return false;
        });
        Wait(1);
    }

    // The sign-in's greetings become "tip0" to "tip17": the even ones Chinese, the odd ones English.
    static void NumberTheGreetings() {
        std::vector<std::pair<std::string, SystemTextColor>> greetings;
        for (int index = 0; index < 18; ++index) {
            greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
        }
        MarqueeManager::SetGreetings(std::move(greetings));
    }

    // The marquee shows one of them, or has one queued in English.
    static bool GivesANumberedGreeting() {
        return MarqueeManager::Instance()->mText->GetText().starts_with("tip") ||
               std::ranges::any_of(MarqueeManager::Queued(), [](const auto& message) {
                   return message.english && message.english->text.starts_with("tip");
               });
    }
};

}  // namespace gh

// MaltPavilion's hall, before a seat is taken.
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "slot/Utilities.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using MaltPavilionHall = ClientTest;

// The hall greets a reader of English or Chinese with a greeting in that language, and a reader of any other
// language, whom the main hall's greeting would reach in English, with none.
TEST_F(MaltPavilionHall, GreetsOnlyAReaderOfEnglishOrChinese) {
    SignIn();
    std::vector<std::pair<std::string, SystemTextColor>> greetings;
    for (int index = 0; index < 18; ++index) greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
    MarqueeManager::SetGreetings(std::move(greetings));
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    Tap("Category_Slots");
    WaitUntil("the machine lobby", [&] {
        if (Sight::Find("Seat_*") != nullptr) return true;
        TryTap("Game_MaltPavilion");
        Wait(0.5);
        return false;
    });
    Wait(1);
    EXPECT_TRUE(Scenes::Find<Slot_GameHallManager>()->tip);
    EXPECT_FALSE(MarqueeManager::Instance()->mText->GetText().starts_with("tip"));
    EXPECT_TRUE(std::ranges::none_of(MarqueeManager::Queued(), [](const auto& message) {
        return message.english && message.english->text.starts_with("tip");
    }));
    Localization().SwitchLanguage(TargetLanguage::English);
    MarqueeManager::SetGreetings({});
}

}  // namespace
}  // namespace gh

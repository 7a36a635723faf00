// The machine lobbies of the four line games greet a reader of English or Simplified Chinese in that language, and no
// other reader; Wendimere's greets a reader of Traditional Chinese too.
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

std::vector<GameKind> BuiltKinds() {
    return BuiltKindsAmong({GameKind::RetroDarling, GameKind::SkyFalcon, GameKind::Strongroom, GameKind::Wendimere});
}

class LineFourHall : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    // Whether the lobby, opened in that language, queues one of the sign-in's greetings.
    bool Greets(TargetLanguage language) {
        std::vector<std::pair<std::string, SystemTextColor>> greetings;
        for (int index = 0; index < 18; ++index) {
            greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
        }
        MarqueeManager::SetGreetings(std::move(greetings));
        Localization().SwitchLanguage(language);
        Tap("Category_Slots");
        const std::string button = fmt::format("Game_{}", EnumName(GetParam()));
        WaitUntil("the machine lobby", [&] {
            if (Sight::Find("Seat_*") != nullptr) return true;
            TryTap(button);
            Wait(0.5);
            return false;
        });
        Wait(1);
        const bool greeted = MarqueeManager::Instance()->mText->GetText().starts_with("tip") ||
                             std::ranges::any_of(MarqueeManager::Queued(), [](const auto& message) {
                                 return message.chinese && message.chinese->text.starts_with("tip");
                             });
        Localization().SwitchLanguage(TargetLanguage::English);
        MarqueeManager::SetGreetings({});
        return greeted;
    }
};

TEST_P(LineFourHall, GreetsOnlyItsReaders) {
    SignIn();
    EXPECT_EQ(Greets(TargetLanguage::Chinese_Traditional), GetParam() == GameKind::Wendimere);
}

TEST_P(LineFourHall, LeavesAReaderOfAnotherLanguageUngreeted) {
    SignIn();
    EXPECT_FALSE(Greets(TargetLanguage::Vietnamese));
}

INSTANTIATE_TEST_SUITE_P(Built, LineFourHall, testing::ValuesIn(BuiltKinds()),
                         [](const auto& kind) { return EnumName(kind.param); });

}  // namespace
}  // namespace gh

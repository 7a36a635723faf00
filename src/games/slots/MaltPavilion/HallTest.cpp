// MaltPavilion's hall, before a seat is taken.
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "slot/Utilities.h"
#include "tests/support/LobbyTest.h"

namespace gh {
namespace {

using MaltPavilionHall = LobbyTest;

// The hall greets a reader of English or Chinese with a greeting in that language, and a reader of any other
// language, whom the main hall's greeting would reach in English, with none.
TEST_F(MaltPavilionHall, GreetsOnlyAReaderOfEnglishOrChinese) {
    SignIn();
    NumberTheGreetings();
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    OpenLobby(GameKind::MaltPavilion);
    EXPECT_TRUE(Scenes::Find<Slot_GameHallManager>()->tip);
    EXPECT_FALSE(GivesANumberedGreeting());
    Localization().SwitchLanguage(TargetLanguage::English);
    MarqueeManager::SetGreetings({});
}

}  // namespace
}  // namespace gh

#include "slot/Utilities.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Dropdown.h"
#include "lobby/machines/LobbyRules.h"

namespace gh {
namespace {

constexpr float kLobbyMarqueeY = 280;

struct RoutineHolder : Shared<RoutineHolder> {
    Ref<Component> component = Scenes::AddPersistent("CoroutineManager").Add<Component>();
};

}  // namespace

RoutineHandle CoroutineManager::DoCoroutine(Routine routine) {
    return RoutineHolder::Get().component->StartRoutine(std::move(routine));
}

void ButtonController::OnPress(const PointerEvent&) {
    GetNode().Get<Animator>().SetBool("Big", true);
    LogInfo("PressDown");
}

void ButtonController::OnRelease(const PointerEvent&) {
    GetNode().Get<Animator>().SetBool("Big", false);
    LogInfo("PressUp");
}

void _VirtualPanelControl::OnCreate() {
    for (const Dropdown* list : GetNode().FindAllInChildren<Dropdown>()) {
        finalPanel.push_back(list->GetValue());
    }
    artPanel = finalPanel;
}

void Slot_GameHallManager::OnStart() {
    Sys().ErrorGameTip_Clear();
    GameAudio().Player().SysAudioReset();
    PlaceMarquees(0, kLobbyMarqueeY, Sys().mGameKind);
    if (LobbyRulesOf(Sys().mGameKind).placesJackpotEffects) Sys().JPEffectPostion();
    HallAudio().PlaySong(Song::MainMusic);
    if (tip) {
        tip();
    } else {
        MarqueeManager::AddGreeting();
    }
    Sys().SwitchLoadTip(false);
}

void AddGreetingInReadersLanguage(TargetLanguage language, int draw, bool traditionalToo) {
    const bool english = language == TargetLanguage::English;
    const bool chinese = language == TargetLanguage::Chinese_Simple ||
                         (traditionalToo && language == TargetLanguage::Chinese_Traditional);
    if (!english && !chinese) return;
    const int index = draw % 2 == (english ? 1 : 0) ? draw : draw + 1;
    const auto& greetings = MarqueeManager::Greetings();
    if (index >= std::ssize(greetings)) return;
    // The tip is already in the reader's language: the strip shows it whichever text it reads.
    const auto& [text, color] = greetings[index];
    MarqueeManager::MarqueeADD(text, color, true, text);
}

namespace {

void GiveGreeting(Node& lobby, bool traditionalToo) {
    if (auto* hall = lobby.Find<Slot_GameHallManager>()) {
        hall->tip = [traditionalToo] {
            AddGreetingInReadersLanguage(Localization().currentLanguage, Random::Range(0, kLobbyTipDraws),
                                         traditionalToo);
        };
    }
}

}  // namespace

void GiveGreetingInReadersLanguage(Node& lobby) {
    GiveGreeting(lobby, false);
}

void GiveGreetingInReadersLanguageTraditionalToo(Node& lobby) {
    GiveGreeting(lobby, true);
}

}  // namespace gh

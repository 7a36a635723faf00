/*
 * Small parts that slot scenes share: a holder for long-lived routines, press feedback, a
 * drop-down board for offline play, and the opening of the machine lobby. The lobby manager runs a
 * replaceable tip callback as it starts, and the functions at the end install one that picks a
 * greeting by language.
 */
#include "slot/Utilities.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Dropdown.h"
#include "lobby/machines/LobbyRules.h"
#include "slot/panel/BetPanels.h"

namespace gh {
namespace {

constexpr float kLobbyMarqueeY = 280;

// The component that runs the routines sits on a persistent node, so a change of scene doesn't
// stop them.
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

// This copies the first choices to artPanel as well. Later changes to a list reach only
// finalPanel, until FinalPanelToArtPanel is called again.
void _VirtualPanelControl::OnCreate() {
    OutputDropDownToFinalPanel();
    FinalPanelToArtPanel();
}

void _VirtualPanelControl::OutputDropDownToFinalPanel() {
    finalPanel.clear();
    for (const Dropdown* list : GetNode().FindAllInChildren<Dropdown>()) {
        finalPanel.push_back(list->GetValue());
    }
}

void _VirtualPanelControl::CheckKey() {
    if (Input::KeyDown(Key::C)) SetActive(!GetNode().ActiveSelf());
}

_VirtualPanelControl& AddVirtualPanel(Node& scene, const std::vector<std::string>& symbols) {
    constexpr int kCells = 15;
    constexpr Vec2 kPanelSize{700, 200};
    constexpr Vec2 kCellChoice{120, 40};
    Node& canvas = AddCanvas(scene, "VirtualPanel", SortingLayer::UI, kBetBarOrder + 10);
    Node& panel = AddBox(canvas, "VirtualResult", Gray(0, 0.88f), {0, 40}, kPanelSize, 14).GetNode();
    panel.Get<Image>().blocksPointer = true;
    std::vector<Ref<Dropdown>> lists;
    for (int cell = 0; cell < kCells; ++cell) {
        const int reel = cell / 3, row = cell % 3;
        // Cells run down each reel, and the middle cell is at the origin: cell 0 is reel 0, row 0,
        // at (-260, 52), and cell 7 is reel 2, row 1, at (0, 0).
        const Vec2 at{(reel - 2) * (kCellChoice.x + 10), (1 - row) * (kCellChoice.y + 12)};
        lists.push_back(look::AddDropdown(panel, fmt::format("Cell{}", cell), symbols, at, kCellChoice));
    }
    // Added after the lists, because the control's OnCreate looks for them among the node's
    // children.
    auto& control = panel.Add<_VirtualPanelControl>();
    for (const Ref<Dropdown>& list : lists) {
        list->onValueChanged.Subscribe(control, [&control](int) { control.OutputDropDownToFinalPanel(); });
    }
    return control;
}

void Slot_GameHallManager::OnStart() {
    Sys().ErrorGameTip_Clear();
    GameAudio().Player().SysAudioReset();
    PlaceMarquees(0, kLobbyMarqueeY, Sys().mGameKind);
    if (LobbyRulesOf(Sys().mGameKind).placesJackpotEffects) Sys().JPEffectPostion();
    HallAudio().PlaySong(Song::MainMusic);
    // A tip set before this point takes the place of the standard greeting, so it must be
    // installed before the lobby starts.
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
    // Moves the draw up to the next entry of the right parity: for English a 4 becomes 5 and a 5
    // stays; for Chinese a 5 becomes 6. An English draw of 16 gives 17, one past the highest draw,
    // hence the size check below.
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
        // The language is read and the draw made when the tip runs, not when it is installed. A
        // lobby without a hall manager is left as it is.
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

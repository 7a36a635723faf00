/*
 * Builds the main plane's top-right icons and what they open: the notice, customer service, and a
 * tool list of switches and buttons that slides in from the side. Taps are passed on to
 * GameHall_UIManager or QvHall, or switch a panel directly. BuildTools runs the other builders and
 * needs hall.gameHall_UIManager to be set first. It returns the language panel so that the sign-in
 * plane can open the same one.
 */
#include "core/notices/AdsSetting.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHall.h"
#include "hall/panels/AccountSettings.h"
#include "hall/panels/AnnouncementInfoCtrl.h"
#include "hall/panels/CustomerServiceCtrl.h"
#include "hall/scene/HallScene.h"
#include "hall/scene/Pieces.h"

namespace gh {
namespace {

constexpr Vec2 kRowSize{250, 54};

Node& BuildNotice(Node& dialogs) {
    const look::Dialog dialog = AddHallDialog(dialogs, "Notice", Tr("hall.notice"), {860, 510});
    Image& card = look::AddCard(dialog.panel, "Announcement", {0, 134}, {780, 92});
    AddImage(card, "Picture", "Hall_Notice", {-338, 0}, {60, 60});
    const TextStyle style = look::kBody.Aligned(Align::Left);
    AddText(card, "AnnouncementText", "", {40, 0}, {660, 76}, style.Colored(look::kGoldLight))
        .GetNode()
        .Add<AnnouncementInfoCtrl>();
    Image& well = look::AddWell(dialog.panel, "Rules", {0, -74}, {780, 296});
    look::AddLabel(well, "RulesText", Tr("hall.rules"), {}, {730, 264}, style.Sized(21));
    return *dialog.root;
}

Node& BuildLanguagePanel(Node& dialogs, GameHall_UIManager& screen) {
    const look::Dialog dialog = AddHallDialog(dialogs, "Languages", Tr("hall.language"), {640, 360});
    GridLayout& grid = AddGrid(dialog.panel, "Choices", {0, -24}, 2, {260, 62}, {20, 16});
    auto& group = grid.GetNode().Add<ToggleGroup>();
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        // Languages are numbered from 1 here, but names and toggles from 0: the first name gets
        // the value 1 and its toggle goes to LanguageToggle[0]. The order of kLanguageNames must
        // therefore match that of TargetLanguage.
        const auto language = static_cast<TargetLanguage>(i + 1);
        Toggle& choice = look::AddTab(grid, fmt::format("Language_{}", language), kLanguageNames[i], {}, grid.cellSize);
        choice.SetGroup(group);
        choice.onClick.Subscribe(screen, [&screen, language] { screen.ChangeLanguageButton(language); });
        screen.LanguageToggle[i] = choice;
    }
    return *dialog.root;
}

// The switch is a direct child of the row. BuildTools counts on that when it hides the adverts
// row, picture and label included, through the switch's parent.
Toggle& AddSwitchRow(LinearLayout& rows, std::string_view name, std::string_view picture, std::string_view label) {
    Node& row = AddNode(rows, fmt::format("{}Row", name), {}, kRowSize);
    // Lines up with the rows made by AddPictureButton, whose picture on a 250 by 54 pill is 39.96
    // wide and centred at -91.02.
    AddImage(row, "Picture", picture, {-92, 0}, {40, 40});
    look::AddLabel(row, "Label", Tr(label), {-12, 0}, {104, 40}, look::kButtonText.Sized(21).Aligned(Align::Left));
    return look::AddSwitch(row, fmt::format("{}Switch", name), {84, 0}, {78, 38});
}

// Returns the column for its rows.
LinearLayout& BuildToolList(Node& parent, GameHall_UIManager& screen) {
    constexpr Vec2 kOffScreen{320, 0};
    constexpr double kSlideTime = 0.18;
    // Under every other dialog of the hall: what opens while the list is open lies over it and its outside button.
    Node& tools = AddNode(parent, "ToolPlane").Stretch();
    tools.SetAsFirstSibling();
    Node& open = Hidden(AddNode(tools, "Open").Stretch());
    // The list belongs to the main plane: left open as the player signs out, it is not seen over the sign-in form.
    Node& onMainPlane = AddNode(open, "OnMainPlane").Stretch();
    screen.toolListOnMainPlane = onMainPlane;
    // A button without a picture, behind the list, so that a tap beside the list reaches
    // ListSwitch. Moving it down by 76 leaves a strip at the top of the plane uncovered.
    Button& outside = AddButton(onMainPlane, "OutsideToolList", "", {0, -76}, kLandscapeSize);
    outside.onClick.Subscribe(screen, &UIManager::ListSwitch);

    Image& list = look::AddPanel(onMainPlane, "ToolList", {530, 304}, {});
    // Keeps taps on the list's own background from falling through to the outside button behind
    // it.
    list.blocksPointer = true;
    // With its pivot at the top middle, the list hangs from y 304 and grows downwards as rows are
    // added, since fitContent sizes it.
    list.GetNode().pivot = {0.5, 1};
    auto& rows = list.GetNode().Add<LinearLayout>();
    rows.vertical = rows.fitContent = true;
    rows.spacing = 8;
    rows.padding = {22, 24};

    // On the tool plane rather than on the Open node, because the clips switch that node on and
    // off themselves.
    auto& animator = tools.Add<Animator>();
    // The node is hidden at 0.18, when the slide out has ended; hidden sooner, the slide would not
    // be seen. The Open clip does the reverse: it shows the node at 0, so that the slide in from
    // 320 to the right is visible.
    animator.Add(
        Clip("Close", kSlideTime).On(list.GetNode()).Slide({}, kOffScreen).On(open).SetActiveAt(kSlideTime, false));
    animator.Add(Clip("Open", kSlideTime).On(list.GetNode()).Slide(kOffScreen, {}).On(open).SetActiveAt(0, true));
    screen.ListAnimator = animator;
    return rows;
}

}  // namespace

Node& BuildTools(Node& mainPlane, Node& dialogs, QvHall& hall) {
    GameHall_UIManager& screen = *hall.gameHall_UIManager;
    hall.customerServiceCtrl = CustomerServiceCtrl::Build(dialogs);
    Node& languagePanel = BuildLanguagePanel(dialogs, screen);

    constexpr Vec2 kIconSize{56, 56};
    LinearLayout& icons = AddRow(mainPlane, "TopButtons", {530, 346}, 14);
    Button& notice = AddButton(icons, "NoticeButton", "Hall_Notice", {}, kIconSize);
    Node& noticePanel = BuildNotice(dialogs);
    notice.onClick.Subscribe(screen, &GameHall_UIManager::GameNoticeButton);
    screen.toolPanels.push_back(noticePanel);
    // Its lit look: the same picture laid over it, brightening it.
    Image& lit = Hidden(AddImage(notice, "Lit", "Hall_Notice", {}, kIconSize));
    lit.additive = true;
    screen.GameNotice = {noticePanel, lit.GetNode()};
    Node& support = hall.customerServiceCtrl->GetNode();
    screen.toolPanels.push_back(support);
    AddButton(icons, "SupportButton", "Hall_Support", {}, kIconSize).onClick.Subscribe(screen, [&support] {
        support.SetActive(!support.ActiveSelf());
    });
    AddButton(icons, "ToolButton", "Hall_Tools", {}, kIconSize).onClick.Subscribe(screen, &UIManager::ListSwitch);
    look::AddIconButton(icons, "SignOutButton", "Icon_Exit", {}, kIconSize.x)
        .onClick.Subscribe(screen, &GameHall_UIManager::SignOutButton);

    LinearLayout& rows = BuildToolList(dialogs, screen);
    screen.soundSwitch = AddSwitchRow(rows, "Sound", "Hall_Speaker", "hall.sound");
    screen.soundSwitch->onClick.Subscribe(screen, &UIManager::MuteControlButton);
    screen.Quality = AddSwitchRow(rows, "Quality", "Hall_Quality", "hall.quality");
    screen.Quality->onClick.Subscribe(screen, &GameHall_UIManager::QualityButton);
    const auto addRow = [&rows](std::string_view name, std::string_view picture, std::string_view label) -> Button& {
        return AddPictureButton(rows, name, picture, Tr(label), {}, kRowSize);
    };
    // Reads on once it has opened the adverts, and off once it has closed them.
    screen.ADS = AddSwitchRow(rows, "Adverts", "Hall_Adverts", "hall.adverts");
    screen.ADS->onClick.Subscribe(screen, &GameHall_UIManager::ADSButton);
    screen.ADS->GetNode().Parent()->SetActive(AdsSetting::Get().IsAdsEnable);
    // The sign-in plane shares the language panel, so signing out leaves it as it is.
    addRow("LanguageButton", "Hall_Language", "hall.language").onClick.Subscribe(screen, [&screen, &languagePanel] {
        screen.SwitchPanel(languagePanel);
    });
    // The account panel is heard only in the tool list's closing.
    Node& account = AccountSettings::Build(dialogs).GetNode();
    screen.toolPanels.push_back(account);
    // Sets the panel active outright instead of flipping it, so this row does not close a panel
    // that is already open.
    addRow("AccountButton", "Hall_Account", "hall.account").onClick.Subscribe(screen, [&screen, &account] {
        screen.SwitchToolListAway();
        account.SetActive(true);
    });
    Button& records = addRow("TradeRecordButton", "Hall_Records", "hall.records");
    records.onClick.Subscribe(screen, &GameHall_UIManager::GameTradeRecord);
    // Its lit look, as the notice's: its picture laid over it, brightening it.
    const Node& picture = records.GetNode().Child("Picture");
    Image& recordsLit =
        Hidden(AddImage(records, "Lit", "Hall_Records", {picture.position.x, picture.position.y}, picture.size));
    recordsLit.additive = true;
    // The panel that goes with it is filled in by BuildHallScene once the hall's pages exist.
    screen.HistoryRecord.lit = recordsLit.GetNode();
    // The deposit page opens over the list, which is there again as the page closes.
    Button& deposit = addRow("ToolDepositButton", "Hall_Deposit", "hall.deposit");
    // The event is reached through the hall at the tap, as the pages are added after this function
    // has run.
    deposit.onClick.Subscribe(hall, [&hall] { hall.pages.OpenStoredValue.Raise(); });
    hall.PaymentButtons.push_back(deposit.GetNode());
    return languagePanel;
}

}  // namespace gh

/*
 * Lists the winners of one jackpot level at a time in pooled rows. SendJPMessage opens the dialog
 * on a tab, notes the level in awaited_, asks the server and empties the list; the answer comes
 * back through ShowWinners, which drops it when awaited_ has moved on. amounts_ holds the win of
 * each shown row in row order, so JpMoneyUnitChange can rewrite the amounts alone, and while it is
 * empty OnFrame leaves the end markers untouched.
 */
#include "hall/panels/JackpotWinners.h"

#include "account/AccountInGui.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "hall/games/GameCatalog.h"
#include "hall/scene/Pieces.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr Vec2 kTabsPosition{-360, 30};
constexpr Vec2 kTabSize{220, 60};
constexpr float kTabGap = 12;  // as the tab column spaces them
constexpr Vec2 kListPosition{125, -44};
constexpr Vec2 kListSize{700, 366};
constexpr Vec3 kLoadTipPosition{175, -80, 0};
// How near to 0 or 1 the scroll position counts as the bottom or the top.
constexpr float kListEnd = 0.01f;
constexpr const char* kUnknownGameIcon = "Hall_Category_Slots";

// x is measured from the middle of the list. Rows and headings both use it, so a column moves with
// its heading: the game column at -292 has its heading at 125 - 292 = -167 on the panel.
struct Column {
    const char* heading;
    float x;
    float width;
};
constexpr Column kGame{"hall.winners.game", -292, 80};
constexpr Column kAmount{"hall.winners.amount", -150, 190};
constexpr Column kName{"hall.winners.name", 36, 160};
constexpr Column kTime{"hall.winners.time", 228, 210};

void BuildRow(Node& row) {
    row.size = {kListSize.x - 16, 62};
    look::AddCard(row, "Card", {}, row.size);
    AddImage(row, "Icon", "", {kGame.x, 0}, {54, 52}).preserveAspect = true;
    AddText(row, "Amount", "", {kAmount.x, 0}, {kAmount.width, 40}, look::kGoldValue.Sized(27));
    AddText(row, "Name", "", {kName.x, 0}, {kName.width, 34}, look::kBody).style.tags = false;
    AddText(row, "Time", "", {kTime.x, 0}, {kTime.width, 30}, look::kNote);
}

}  // namespace

// Keeps two letters at each end of a name longer than five, else one, and puts an x for each
// letter between: "abcdefg" becomes "abxxxfg" and "abcde" becomes "axxxe". Letters are decoded
// characters, so none is cut in the middle of its bytes. The empty name returns early because the
// last substr would start beyond its end.
std::string MaskWinnerName(std::string_view name) {
    constexpr std::size_t kLongestShortName = 5;
    const std::u32string letters = DecodeUtf8(name);
    if (letters.empty()) return {};
    const std::size_t kept = letters.size() > kLongestShortName ? 2 : 1;
    const std::size_t hidden = letters.size() > 2 * kept ? letters.size() - 2 * kept : 0;
    return EncodeUtf8(letters.substr(0, kept) + std::u32string(hidden, U'x') + letters.substr(letters.size() - kept));
}

GameLobby_JPUIChange& GameLobby_JPUIChange::Build(Node& parent) {
    const look::Dialog dialog = AddHallDialog(parent, "Winners", Tr("hall.winners"), {1010, 510});
    Node& panel = *dialog.panel;
    auto& self = dialog.root->Add<GameLobby_JPUIChange>();

    std::vector<look::Tab> tabs;
    for (const JackpotLevel& level : kJackpotLevels) {
        tabs.push_back({fmt::format("Winners_{}", level.name), Tr(fmt::format("hall.jackpot.{}", level.name))});
    }
    self.tabs_ = look::AddTabs(panel, "Levels", tabs, kTabsPosition, kTabSize, Axis::Vertical);
    for (int tab = 0; tab < std::ssize(self.tabs_); ++tab) {
        Toggle& toggle = *self.tabs_[tab];
        // The shadow darkens a tab that is not chosen; ShowChosenTab turns it off for the chosen
        // one.
        self.Shadows.push_back(
            AddBox(toggle, "Shadow", kBlack.WithAlpha(0.45f), {}, kTabSize, kTabSize.y / 2).GetNode());
        // The pointer's place just right of the tab, with 1.5 as the middle of the indices 0 to 3:
        // tab 0 gives y = 30 + 1.5 * 72 = 138 and tab 3 gives -78.
        self.PointVector3.emplace_back(kTabsPosition.x + kTabSize.x / 2 + 14,
                                       kTabsPosition.y + (1.5f - static_cast<float>(tab)) * (kTabSize.y + kTabGap), 0);
        toggle.onValueChanged.Subscribe(self, [&self, tab](bool on) { self.HistoryPlaneSwitch(tab, on); });
        toggle.onClick.Subscribe(self, [&self, tab] {
            self.HistoryIndexChange(tab);
            self.SendJPMessage(tab);
        });
    }
    self.Pointer = AddImage(panel, "Pointer", "Icon_Left", {}, {24, 24}).GetNode();
    self.totalText = look::AddValueBox(panel, "WinnersTotal", Tr("hall.jackpot"), {-360, -186}, {224, 74});
    // The whole box is switched, caption included, not just its number.
    self.DownJPlane = self.totalText->GetNode().Parent();

    for (const Column& column : {kGame, kAmount, kName, kTime}) {
        look::AddLabel(panel, "Heading", Tr(column.heading), {kListPosition.x + column.x, 160}, {column.width, 28},
                       look::kLabel);
    }
    self.jackpot_ = look::AddList(panel, "WinnersList", kListPosition, kListSize);
    self.DownHistoryPlane = self.jackpot_->GetNode();
    self.ShowChosenTab(0);
    self.pool_ = AddPool(panel, "Pool", GameLooby_JPObjPool::kDefaultSize, BuildRow);
    const Vec2 toEdge{0, kListSize.y / 2 + 4};
    // The marker for resting at the top sits at the list's lower edge and points down, to where
    // more rows are; the other one mirrors it.
    self.topObj_ = Hidden(AddImage(panel, "AtTop", "Icon_Down", kListPosition - toEdge, {34, 34})).GetNode();
    self.bottomObj_ = Hidden(AddImage(panel, "AtBottom", "Icon_Up", kListPosition + toEdge, {34, 34})).GetNode();
    return self;
}

void GameLobby_JPUIChange::OnCreate() {
    AccountInGui::Instance()->JackpotWinnersArrived.Subscribe(*this, &GameLobby_JPUIChange::ShowWinners);
}

// Follows a single toggle going on or off. Tab 0 never touches the total here; SendJPMessage sets
// both planes from the chosen tab alone.
void GameLobby_JPUIChange::HistoryPlaneSwitch(int tab, bool Is) {
    DownHistoryPlane->SetActive(Is);
    if (tab != 0) DownJPlane->SetActive(!Is);
    HallAudio().PlaySound(Is ? Sound::ButtonClick : Sound::ButtonCancle);
}

void GameLobby_JPUIChange::HistoryIndexChange(int index) {
    HallAudio().PlaySound(Sound::ButtonClick);
    ShowChosenTab(index);
}

void GameLobby_JPUIChange::ShowChosenTab(int index) {
    for (int tab = 0; tab < std::ssize(Shadows); ++tab) Shadows[tab]->SetActive(tab != index);
    Pointer->position = PointVector3.at(index);
}

void GameLobby_JPUIChange::SendJPMessage(int tab) {
    SetActive(true);
    // Opened from the hall's jackpots, the dialog comes straight to that tab, as a tap on it would leave it.
    tabs_.at(tab)->SetOnWithoutNotify(true);
    ShowChosenTab(tab);
    DownHistoryPlane->SetActive(true);
    DownJPlane->SetActive(tab == 0);
    // Noted before the request goes out, as ShowWinners compares each answer with it.
    awaited_ = kJackpotLevels.at(tab).type;
    SocketController::GetJPGameAccount(awaited_, MainUser().UniquelID);

    pool_->RecoverChildrenOf(*jackpot_->content);
    amounts_.clear();
    // Stopped first, so that a list still gliding does not carry on from the top position set
    // next.
    jackpot_->StopMovement();
    jackpot_->SetVerticalPosition(1);
    topObj_->SetActive(false);
    bottomObj_->SetActive(false);
    Sys().SwitchLoadTip(true, kLoadTipPosition);
}

void GameLobby_JPUIChange::ShowWinners(const std::vector<JPAccountData>& winners) {
    // The answer for a tab that has been left since is of no use.
    if (awaited_ == JpAward::None || (!winners.empty() && winners.front().JPType != awaited_)) return;
    Sys().SwitchLoadTip(false);
    pool_->RecoverChildrenOf(*jackpot_->content);
    amounts_.clear();
    for (const JPAccountData& winner : winners) {
        Node* row = pool_->PoolUse(*jackpot_->content);
        // When the pool runs out the remaining winners are left off. Leaving before the amount is
        // stored keeps amounts_ as long as the list of rows.
        if (!row) break;
        const auto game = GameTitled(winner.GameNmae);
        row->Child("Icon").Get<Image>().SetSprite(game ? fmt::format("Tile_{}", *game) : kUnknownGameIcon);
        row->Child("Name").Get<Text>().SetText(MaskWinnerName(winner.User));
        row->Child("Time").Get<Text>().SetText(winner.DateTime);
        row->SetActive(true);
        amounts_.push_back(winner.TotalWin);
    }
    JpMoneyUnitChange();
}

// Relies on amounts_[i] belonging to the content's child i, which ShowWinners ensures by clearing
// and filling both together.
void GameLobby_JPUIChange::JpMoneyUnitChange() {
    for (int row = 0; row < std::ssize(amounts_); ++row) {
        jackpot_->content->Child(row).Child("Amount").Get<Text>().SetText(ScoreText(amounts_[row]));
    }
}

// A list too short to scroll rests at its top. Reaching one end leaves the other end's marker as it was.
void GameLobby_JPUIChange::OnFrame() {
    if (amounts_.empty()) return;
    const float position = jackpot_->NormalizedPosition().y;
    if (position >= 1 - kListEnd) {
        topObj_->SetActive(true);
    } else if (position <= kListEnd) {
        bottomObj_->SetActive(true);
    } else {
        topObj_->SetActive(false);
        bottomObj_->SetActive(false);
    }
}

// An answer that arrives after closing is ignored, so the load tip has to be taken down here
// instead of in ShowWinners.
void GameLobby_JPUIChange::OnDisable() {
    awaited_ = JpAward::None;
    Sys().SwitchLoadTip(false);
}

}  // namespace gh

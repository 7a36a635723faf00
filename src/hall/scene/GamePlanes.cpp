/*
 * Builds the middle of the hall: a scrolling row of tiles for each category, and the column of
 * buttons that chooses between the rows. BuildGamePlanes walks the Category values once, making
 * the plane, then its button, then its tiles. A category with a version code gets game tiles, run
 * by a GameClassManager on its plane; the others get provider tiles, registered with the hall's
 * LinkedGameManager. The column and that manager must already exist in the hall, because the
 * builders fill in their fields.
 */
#include "core/ui/ScrollViewFocus.h"
#include "hall/QvHall.h"
#include "hall/games/CategoryColumn.h"
#include "hall/games/GamePlaneScrollRect.h"
#include "hall/games/RecentGames.h"
#include "hall/links/LinkedGameManager.h"
#include "hall/scene/GameTile.h"
#include "hall/scene/HallScene.h"
#include "hall/scene/Pieces.h"

namespace gh {
namespace {

using Group = LinkedGameFg;
using Code = GameServerCode;

// With the height below, the planes reach from 192 down to -304. That fits between the jackpot
// total, which ends at 196, and the bottom bar, which starts at -308.
constexpr float kPlanesY = -56;
constexpr float kPlaneHeight = 496;
// The height is six category cells of 74, so six whole buttons show before the column has to
// scroll.
constexpr Vec2 kColumnSize{212, 444};
constexpr Vec2 kCategoryCell{212, 74};
constexpr Vec2 kCategoryButtonSize{196, 62};

// One tile on a provider page. The group names the tile's node and its picture and is the key it
// is filed under, while several rows may share a server and differ by game, as the DCT ones do.
struct Provider {
    Category page;
    Group group;
    Code server;
    const char* title;
    const char* game = "";  // empty opens the provider's lobby
    const char* lobby = "";
};

// Tiles stand in this order within their page. A row gets a tile if its page is a category without
// a version code, as AddProviders runs for those alone.
constexpr Provider kProviders[] = {
    {Category::Partners, Group::PgGameFg, Code::PgSlot, "PG Slot"},
    {Category::Partners, Group::JILIGameFg, Code::JILI, "JILI"},
    {Category::Partners, Group::FCGameFg, Code::FC, "FC"},
    {Category::Partners, Group::AceWinGameFg, Code::AceWin, "AceWin"},
    {Category::Partners, Group::JDBGameFg, Code::JDB, "JDB"},
    {Category::Partners, Group::HABAGameFg, Code::Habanero, "Habanero", "Lobby"},
    {Category::Partners, Group::FastSpinGameFg, Code::FastSpin, "FastSpin"},
    {Category::Partners, Group::SpadeGameFg, Code::Spade, "Spade"},
    {Category::Partners, Group::PTSlotFg, Code::PlayTech, "PlayTech", "Slot"},
    {Category::Partners, Group::PTOtherFg, Code::PlayTech, "PlayTech Plus", "Other"},
    {Category::Partners, Group::QVSlotFg, Code::QV, "QV Slots", "Slot"},
    {Category::Partners, Group::QVMiniFg, Code::QV, "QV Mini", "Mini"},
    {Category::Partners, Group::DCTRAWFg, Code::DCT, "DCT RAW", "RAW"},
    {Category::Partners, Group::DCTOPFg, Code::DCT, "DCT OP", "OP"},
    {Category::Partners, Group::DCTSMFg, Code::DCT, "DCT SM", "SM"},
    {Category::Partners, Group::DCTTKFg, Code::DCT, "DCT TK", "TK"},
    {Category::Partners, Group::DCTWFFg, Code::DCT, "DCT WF", "WF"},
    {Category::Partners, Group::DCTPSFg, Code::DCT, "DCT PS", "PS"},
    {Category::Partners, Group::DCTTEQFg, Code::DCT, "DCT TEQ", "TEQ"},
    {Category::Partners, Group::DCTTGFg, Code::DCT, "DCT TG", "TG"},
    {Category::Partners, Group::DCTHSGSlotFg, Code::DCT, "DCT HSG", "HSGSlot"},
    {Category::Partners, Group::DCTHSGInstFg, Code::DCT, "DCT HSG Instant", "HSGInst"},
    {Category::Partners, Group::DCTLMFg, Code::DCT, "DCT LM", "LM"},
    {Category::Live, Group::PTLiveFg, Code::PlayTech, "PlayTech Live", "Lobby", "Live"},
    {Category::Live, Group::DCTEVOFg, Code::DCT, "DCT EVO", "EVO"},
    {Category::Live, Group::DCTSPRFg, Code::DCT, "DCT SPR", "SPR"},
};

// Shows its words while the row has no button.
class EmptyRowNote : public Component {
public:
    explicit EmptyRowNote(Node& row) : row_(row) {}

    // Looks again on each frame, so the note follows tiles that are shown or hidden later without
    // being told. A row with no children counts as empty too.
    void OnFrame() override {
        // The row's children are the slots, so it is a slot's own active flag that counts: a tile
        // with just its face hidden still keeps the note away.
        const bool empty = std::ranges::none_of(row_->ChildList(), [](const auto& tile) { return tile->ActiveSelf(); });
        // The words must stay the first child of this node. They are switched instead of the node
        // itself, which carries this component and has to go on running.
        GetNode().Child(0).SetActive(empty);
    }

private:
    Ref<Node> row_;
};

GamePlaneObj& AddPlane(Node& planes, Category category) {
    Node& node = AddNode(planes, fmt::format("Plane_{}", category), {}, {0, kPlaneHeight});
    auto& plane = node.Add<GamePlaneObj>();
    plane.PlaneIndex = category;

    // One line of buttons. The content is sized to end a button short of the last one, so the viewport that it is
    // kept over ends a button short of the window too: at the row's end the last button stands in that strip.
    auto& row = AddScrollView<GamePlaneScrollRect>(node, "Row", {}, {}, Axis::Horizontal);
    row.GetNode().Stretch();
    row.content->size.y = kPlaneHeight;
    auto& grid = row.content->Add<GridLayout>();
    grid.rows = 1;
    grid.cellSize = kTileCell;
    grid.spacing = {kTileGap, 0};
    grid.align = Align::Left;
    grid.valign = VAlign::Middle;
    Node& viewport = AddNode(row, "Viewport");
    viewport.Stretch();
    // With the pivot on the left edge, the width taken off on the next line comes off the right
    // end alone: one cell of about 300 and two gaps of 18, some 336 in all.
    viewport.pivot = {0, 0.5f};
    viewport.size.x = -(kTileCell.x + 2 * kTileGap);
    row.viewport = viewport;
    plane.GamePlaneScrollRect = row;
    plane.scrollViewFocusCtrl = row.GetNode().Add<ScrollViewFocusCtrl>();

    Node& note = AddNode(node, "EmptyNote");
    note.Add<EmptyRowNote>(*row.content);
    Text& words = look::AddLabel(note, "Words", Tr(category == Category::Recent ? "hall.noRecent" : "hall.noGames"),
                                 {0, -50}, {800, 50}, look::kNote.Sized(26));
    AddImage(words, "Picture", fmt::format("Hall_Category_{}", category), {0, 100}, {120, 120});
    return plane;
}

// GameStatus lists the tiles in the order they stand in the row. The art is one shared set, and
// each tile keeps its own pointer to it.
void AddGames(GamePlaneObj& plane, VersionCode versionCode, const std::shared_ptr<const GameButtonRes>& art) {
    auto& games = plane.GetNode().Add<GameClassManager>();
    games.versionGameType = versionCode;
    plane.GameClassManager = games;
    Node& row = *plane.GamePlaneScrollRect->content;
    if (plane.PlaneIndex == Category::Recent) {
        // Recent games aren't known while building, so the row gets its full number of tiles up
        // front, with no game set on them yet.
        for (int slot = 0; slot < kMaxRecentGames; ++slot) games.GameStatus.push_back(AddGameTile(row, "Unused", art));
    }
    for (const GameKind kind : GamesOf(plane.PlaneIndex)) {
        QvGameResourceManager& button = AddGameTile(row, fmt::format("Game_{}", kind), art);
        button.GameButtonSetting(ButtonInfoOf(kind));
        games.GameStatus.push_back(button);
    }
}

// The component sits on the slot, not on the scaled face as in AddGameTile. The slot has the size
// of the enlarged tile, so the grid spaces tiles by what is seen.
LinkedGameButton& AddProviderTile(Node& row, const Provider& provider) {
    Node& slot = AddNode(row, "Tile", {}, kTileCell);
    auto& linked = slot.Add<LinkedGameButton>();
    Node& tile = AddNode(slot, "Face", {}, kTileSize);
    tile.SetScale(kTileScale);
    linked.mServer = provider.server;
    linked.LobbyName = provider.lobby;
    Button& button = AddButton(tile, fmt::format("Linked_{}", provider.group), fmt::format("Hall_{}", provider.group),
                               {}, kTileSize);
    AddText(button, "Title", provider.title, kTileTitlePosition, kTileTitleSize, look::kTitle.Sized(28));
    AddImage(button, "LanguageMark", "Hall_Language", {88, 84}, {32, 32});
    // The tap itself is silent; the hall mutes as it leaves for the provider.
    button.onClick.Subscribe(linked, [&linked, game = std::string(provider.game)] {
        // A lobby name wins over a game. PlayTech Live has both and passes "Lobby" along with its
        // lobby name "Live"; Habanero has a game alone and takes the second branch with "Lobby";
        // PG Slot has neither and takes the last. LobbyName is read at the tap, whereas the game
        // is copied while building.
        if (!linked.LobbyName.empty()) {
            linked.LinkedGameBtn_LobbyNameType(game);
        } else if (!game.empty()) {
            linked.LinkedGameBtn(game);
        } else {
            linked.LinkedGameBtn();
        }
    });
    linked.Obj_Maintain = AddTileCover(tile, "Maintenance", "Hall_Maintenance", "hall.maintenance");
    linked.Obj_Building = AddTileCover(tile, "Building", "Hall_Building", "hall.comingSoon");
    return linked;
}

void AddProviders(GamePlaneObj& plane, LinkedGameManager& manager) {
    // The reference may go stale when another page is added, so it is used within this call and
    // not kept.
    LinkedGamePlaneObj& page = manager.LinkedGamePlaneObjs.emplace_back();
    // AddCategoryButton must have run for this plane, or there is no button to hand over yet.
    page.LinkedGameChioceButton = plane.categoryButton;
    for (const Provider& provider : kProviders) {
        if (provider.page != plane.PlaneIndex) continue;
        LinkedGameButton& button = AddProviderTile(*plane.GamePlaneScrollRect->content, provider);
        manager.LinkedGameButtons.push_back(button);
        // Groups belongs to this page, while LinkedGameButtons gathers the tiles of all provider
        // pages. The node filed here is the slot, the same one EmptyRowNote looks at.
        page.Groups[provider.group].push_back(button.GetNode());
    }
}

void AddCategoryColumn(Node& mainPlane, CategoryColumn& categories) {
    Node& column = AddNode(mainPlane, "GameTypeChoicePlane", {0, kPlanesY}, kColumnSize);
    categories.column = column;
    ScrollView& view = AddScrollView(column, "Categories", {4, 0}, kColumnSize, Axis::Vertical);
    auto& grid = view.content->Add<GridLayout>();
    grid.columns = 1;
    grid.cellSize = kCategoryCell;
    grid.valign = VAlign::Top;
    categories.GameTypePlaneScrollRect = view;

    // Gives 234, so the arrows, 30 high, sit across the column's edges at 222 and -222.
    const float arrowY = kColumnSize.y / 2 + 12;
    // The order matters: the first arrow is the one above, the second the one below.
    categories.GameTypePlaneArrow = {
        Hidden(AddImage(column, "MoreAbove", "Icon_Up", {4, arrowY}, {30, 30})).GetNode(),
        Hidden(AddImage(column, "MoreBelow", "Icon_Down", {4, -arrowY}, {30, 30})).GetNode()};
    // Its left edge is at 107, just outside the column's 106. As a child of the column it moves
    // along with it.
    Button& handle = AddButton(column, "CategoryHandle", "Hall_Handle", {kColumnSize.x / 2 + 14, 0}, {26, 92});
    categories.handleArrow = AddImage(handle, "Arrow", "Icon_Left", {}, {22, 22}).GetNode();
    handle.onClick.Subscribe(categories, &CategoryColumn::ChangeGamePlanePos);
}

void AddCategoryButton(CategoryColumn& categories, GamePlaneObj& plane) {
    const Category category = plane.PlaneIndex;
    // This is the grid cell and not the button inside it, so hiding it takes the button and its
    // chosen mark away together.
    plane.categoryButton = AddNode(categories.GameTypePlaneScrollRect->content, "Cell");
    Button& button = AddPictureButton(plane.categoryButton, fmt::format("Category_{}", category),
                                      fmt::format("Hall_Category_{}", category),
                                      Tr(fmt::format("hall.category.{}", category)), {}, kCategoryButtonSize);
    plane.chosenMark = AddChosenMark(button);
    // A category is chosen in silence.
    button.onClick.Subscribe(categories, [&categories, category] { categories.ChoiceGameKind(category); });
}

}  // namespace

// AddCategoryColumn comes before the loop because the category buttons go into its scroll view.
// Buttons and planeObjs both follow the order of the enum.
void BuildGamePlanes(Node& mainPlane, QvHall& hall) {
    CategoryColumn& categories = *hall.categories;
    Node& planes = AddNode(mainPlane, "GamePlanes", {0, kPlanesY});
    AddCategoryColumn(mainPlane, categories);
    // Made once and shared by the tiles of all game categories.
    const auto art = MakeGameButtonRes();
    for (const Category category : EnumValues<Category>()) {
        GamePlaneObj& plane = AddPlane(planes, category);
        categories.planeObjs.push_back(plane);
        AddCategoryButton(categories, plane);
        if (const auto versionCode = VersionCodeOf(category)) {
            AddGames(plane, *versionCode, art);
        } else {
            AddProviders(plane, *hall.LinkedGameManager);
        }
    }
}

}  // namespace gh

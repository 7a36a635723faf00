/*
 * Fills the pay and line tables of the developer's manager and gathers the pieces of the live
 * scene that it refers to. Creation does the work in order: the optional room, the scene look-ups,
 * then the tables; the start copies the credit to the shown one, and each frame passes the keys to
 * the virtual panel if there is one. The live scene has to be built first, or the look-ups have
 * nothing to find.
 */
#include "games/slots/QuiverCub/OlderManager.h"

#include <fmt/format.h>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "engine/Build.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "slot/panel/BetPanels.h"

namespace gh::quiver_cub {
namespace {

// Groups 11 and 12 pay nothing but still have rows, so a look-up of 115 or 125 finds a 0 and not a
// missing key.
constexpr int kGroups = 13;
// The pays of counts 0 to 5 of each group, group 1 first.
constexpr int kAwardRates[kGroups][6] = {{0, 0, 5, 100, 500, 5000}, {0, 0, 3, 30, 150, 1000}, {0, 0, 2, 20, 100, 500},
                                         {0, 0, 2, 20, 100, 500},   {0, 0, 0, 15, 50, 250},   {0, 0, 0, 15, 50, 250},
                                         {0, 0, 0, 10, 25, 150},    {0, 0, 0, 10, 25, 150},   {0, 0, 0, 5, 20, 100},
                                         {0, 0, 0, 5, 20, 100},     {0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0},
                                         {0, 0, 0, 3, 10, 100}};
// The chest award goes on to eight chests; seven and eight pay alike.
constexpr int kMoreChestRates[] = {101, 102, 102};

// Cell = reel x 3 + row, row 0 at the top.
constexpr std::array<int, 5> kAwardLines[] = {
    {1, 4, 7, 10, 13}, {0, 3, 6, 9, 12},  {2, 5, 8, 11, 14}, {0, 4, 8, 10, 12}, {2, 4, 6, 10, 14},
    {1, 3, 6, 9, 13},  {1, 5, 8, 11, 13}, {0, 3, 7, 11, 14}, {2, 5, 7, 9, 12},  {1, 5, 7, 9, 13},
    {1, 3, 7, 11, 13}, {0, 4, 7, 10, 12}, {2, 4, 7, 10, 14}, {0, 4, 6, 10, 12}, {2, 4, 8, 10, 14},
    {1, 4, 6, 10, 13}, {1, 4, 8, 10, 13}, {0, 3, 8, 9, 12},  {2, 5, 6, 11, 14}, {0, 5, 8, 11, 12}};

}  // namespace

QuiverCub_SysArtControl::QuiverCub_SysArtControl()
    : mgbQvGM(Scenes::Find<QuiverCub_QvGM>(true)), mBigWinArtController(Scenes::Find<Slot_ArtWinController>(true)) {
    // Without a live game the list of bet panels stays empty.
    if (const auto* game = Scenes::Find<Slot_QvGM_Base>(true)) BetControllerKind = game->BetControllerKind;
}

void QuiverCub_QvGM::OnCreate() {
    if (TsetStaticVar) {
        // The text becomes the room's twenty bet units, 1 to 20. All this is set before the start,
        // which then shows the credit of 5000.
        Room().TestProJectSetting("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20", 20, 1, 20);
        UserInterfaceInfo().Rate = 100;
        MainUser().SetCurCredit(5000);
        Room().ConversionRaito = 100;
        Room().MaxRateLimit = 150;
    }
    mSysManager = &Sys();
    InsisnSysArt = std::make_unique<QuiverCub_SysArtControl>();
    bingoArtController = Scenes::Find<WinShow>(true);
    設定初始值();
}

void QuiverCub_QvGM::OnStart() {
    MainUser().SetArtCredit(MainUser().CurCredit());
}

void QuiverCub_QvGM::OnFrame() {
    LogDebug("測試進來??????????");
    // The panel is attached after creation, and a manager that stands alone has none.
    if (virPanel) virPanel->CheckKey();
}

void QuiverCub_QvGM::SetAwardRate() {
    賠率表.clear();
    for (int group = 1; group <= kGroups; ++group) {
        for (int count = 0; count <= 5; ++count) {
            // Key 34 is group 3 with count 4, so it takes row 2, column 4: 100. Most keys have no
            // named enumerator, which is valid because a scoped enum holds any int.
            賠率表[static_cast<QuiverCub_Award>(group * 10 + count)] = kAwardRates[group - 1][count];
        }
    }
    // Adds keys 136 to 138, past the six columns of the table; with 13 x 6 they make 81 entries.
    for (int more = 0; more < 3; ++more) {
        賠率表[static_cast<QuiverCub_Award>(static_cast<int>(QuiverCub_Award::寶箱獎x0) + 6 + more)] =
            kMoreChestRates[more];
    }
}

void QuiverCub_QvGM::SetAwardLine() {
    對獎線資料.clear();
    for (int line = 1; line <= 20; ++line) 對獎線資料[static_cast<QuiverCub_AwardLine>(line)] = kAwardLines[line - 1];
}

void QuiverCub_QvGM::設定初始值() {
    SetAwardRate();
    SetAwardLine();
    // The flag is static, so making a second manager clears it for the first as well.
    QuiverCub_BonusInformation::bonusTime = false;
}

_VirtualPanelControl& AddVirtualPanel(Node& scene) {
    std::vector<std::string> symbols;
    // The labels go in by symbol number, so an entry's place in the list is its symbol.
    for (int symbol = 0; symbol <= 12; ++symbol) {
        symbols.push_back(symbol == 11 ? "11 Wild" : symbol == 12 ? "12 Chest" : std::to_string(symbol));
    }
    return gh::AddVirtualPanel(scene, symbols);
}

}  // namespace gh::quiver_cub

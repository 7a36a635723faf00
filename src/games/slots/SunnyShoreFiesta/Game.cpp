/*
 * Hands out one descriptor with the game's scene builder, reply decoder, sounds and help pages. A
 * reply is decoded into the shared round state, the credit and free games before the grid. The
 * help's pay page takes its numbers from ClusterPay, so a changed pay shows there without an edit,
 * and its layout is worked out from the page's size.
 */
#include "base/Numbers.h"
#include "core/ui/Look.h"
#include "games/slots/SunnyShoreFiesta/Manager.h"
#include "games/slots/SunnyShoreFiesta/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/CellView.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace sunny_shore_fiesta {
namespace {

// The grid is appended to WheelInfo, which the game emptied before its bet; the append comes last, and releases it.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kShort)) {
        decode::LogStoredFreeGameShort();
    }
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    // Resume takes this list for a restored grid only when it holds at least kCells symbols.
    for (const int symbol : decode::Board(*round.gameInfo)) {
        Round().WheelInfo.push_back(symbol);
    }
}

PayTable Pays() {
    PayTable table;
    for (int symbol = Shell; symbol <= Flipflop; ++symbol) {
        for (int count = kMinCluster; count <= kLongestCount; ++count) {
            table.Set(symbol, count, ClusterPay(symbol, count));
        }
    }
    return table;
}

// The cluster pays as a table, a column under each symbol and a row for each size of cluster, so that eleven sizes read
// as large as the few of a line game.
HelpPage ClusterPaysPage() {
    return {Tr("slot.help.pays"), [](Node& page) {
                constexpr float kNoteHeight = 48;
                constexpr float kGap = 8;
                constexpr float kMostPicture = 110;
                const PayTable table = Pays();
                const std::vector<int> symbols = table.Symbols();
                const Vec2 room = page.size - Vec2(0, kNoteHeight);
                const float pitch = room.x / static_cast<float>(symbols.size() + 1);  // the sizes' column first
                const float picture = std::min(pitch - 2 * kGap, kMostPicture);
                // Two of the three gaps lie above the rows and one below, so the last row ends
                // kGap above the note's band.
                const float row = (room.y - picture - 3 * kGap) / (kLongestCount - kMinCluster + 1);
                const float top = page.size.y / 2;
                // Column 0 holds the sizes: with seven symbols it stands at -3.5 pitches and the
                // last symbol at 3.5, which centres the table.
                const auto columnX = [&](int column) { return (column - symbols.size() / 2.f) * pitch; };
                // The largest size is the top row. With eleven sizes its middle lies half a row
                // down from where the rows begin, and the smallest size's 10.5 rows down.
                const auto rowY = [&](int count) {
                    return top - picture - 2 * kGap - (kLongestCount - count + 0.5f) * row;
                };
                for (int count = kMinCluster; count <= kLongestCount; ++count) {
                    AddText(page, "Count", fmt::format("{}×", count), {columnX(0), rowY(count)}, {pitch - kGap, row},
                            look::kLabel.Sized(24));
                }
                for (int column = 1; column <= std::ssize(symbols); ++column) {
                    const int symbol = symbols[column - 1];
                    const float x = columnX(column);
                    look::AddCard(page, fmt::format("Pays{}", symbol), {x, kNoteHeight / 2},
                                  {pitch - kGap, room.y - kGap});
                    AddImage(page, "Symbol", SymbolSprite(symbol), {x, top - kGap - picture / 2}, {picture, picture})
                        .preserveAspect = true;
                    for (const auto& [count, pay] : table.PaysOf(symbol)) {
                        AddText(page, "Pay", FormatNumber(pay, "#,##0.##"), {x, rowY(count)}, {pitch - 3 * kGap, row},
                                look::kValue.Sized(24));
                    }
                }
                // The note fills the strip left under the cards: on a page 648 high, room.y is
                // 600, and a centre at -300 is half the note's height above the bottom edge at
                // -324.
                look::AddLabel(page, "HelpNote", Tr("ssf.pays"), {0, -room.y / 2}, {room.x, kNoteHeight});
            }};
}

// These texts are looked up when the descriptor is built, while the pay page's note and numbers
// are fetched whenever its drawing function runs.
std::vector<HelpPage> Help() {
    return {ClusterPaysPage(),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ssf.wild")},
                          {{Scatter}, Tr("slot.free_spins"), Tr("ssf.scatter")},
                          {{Scatter, Scatter, Scatter}, Tr("slot.buy"), Tr("ssf.buy")}}),
            RulesPage(Tr("ssf.clusters"), {Tr("ssf.clusters_text"), Tr("ssf.cascade_text")})};
}

}  // namespace
}  // namespace sunny_shore_fiesta

GameDescriptor DescribeSunnyShoreFiesta() {
    using namespace sunny_shore_fiesta;
    return {.kinds = {GameKind::SunnyShoreFiesta},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<SunnyShoreFiesta_Song, SunnyShoreFiesta_Sound>(),
            .help = Help()};
}

}  // namespace gh

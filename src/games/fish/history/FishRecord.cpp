/*
 * Turns a stored row of the game's history into the pictures, lines and total that the history
 * window shows. AddFishHistory hands the window a reading function, which runs a fresh
 * RecordReader for each row. Read picks a branch by the first field of the semicolon-separated
 * result and gathers lines in step_, then adds the rows for a jackpot or special award. The total
 * comes last because it sums the lines gathered so far. Differences between games lie in
 * FishHistoryStyle, and a row without a valid kind or with an unknown fish throws.
 */
#include "games/fish/history/FishRecord.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "games/fish/sea/Fish.h"
#include "games/history/HistoryPictures.h"
#include "net/protocol/Codes.h"

namespace gh::fish {
namespace {

// The values are the numbers in a result's first field, as the dealer writes them in
// StockTable.cpp, so the order must stay.
enum WinKind { kBullets, kBigFish, kSpecialWeapon, kChain, kVortex };

constexpr std::string_view kWeaponMark = "Sea_Badge";

// By fish type, up to the octopus king; 0 for none.
constexpr std::array kNormalMagnification{0,  2,  3,  4,   5,   6,   7,   8,   9,   10,  12,  15,   18, 20,
                                          30, 30, 30, 100, 200, 220, 20,  20,  20,  0,   0,   0,    20, 0,
                                          0,  0,  20, 500, 500, 500, 500, 500, 500, 500, 500, 1000, 500};

std::string WeaponPicture(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::Lightning: return "Show_Lightning";
        case WeaponType::Lock: return "Icon_Target";
        case WeaponType::Bomb: return FishIcon(EFishType::BoomCrab);
        case WeaponType::RainbowGun: return FishIcon(EFishType::RainbowGunCrab);
        case WeaponType::Drill:
        case WeaponType::DrillBomb: return FishIcon(EFishType::DrillCrab);
        case WeaponType::Hammer: return FishIcon(EFishType::HammerCrab);
        case WeaponType::Wheel: return FishIcon(EFishType::WheelCrab);
        case WeaponType::JellyFish: return FishIcon(EFishType::JellyFish);
        case WeaponType::Vortex: return FishIcon(EFishType::Special_Vortex);
        case WeaponType::LigntningChain: return FishIcon(EFishType::Special_LigntningChain);
        case WeaponType::FreeGun: return "Icon_Gift";
        case WeaponType::BuddhaPalm: return "Show_Palm";
        case WeaponType::DragonBoat: return FishIcon(EFishType::Activy_DragonBoat);
        default: break;
    }
    // The weapons of kings have no case above and are found through their king. A weapon that
    // belongs to none falls through to the cannon.
    for (const EFishType king : EnumValues<EFishType>()) {
        if (BossRange(king) && WeaponOfKing(king) == weapon) return FishIcon(king);
    }
    return "Show_Cannon";
}

// Only the four shared jackpots have a row; another name is none.
bool IsJackpotName(const std::string& name) {
    return std::ranges::any_of(std::array{JpAward::MINOR, JpAward::MAJOR, JpAward::MEGA, JpAward::SUPER},
                               [&name](JpAward award) { return EnumName(award) == name; });
}

class RecordReader {
public:
    // Keeps references to all three arguments, so a reader must not outlive them. A weapon type or
    // bet that cannot be read counts as 0 and does not fail the row.
    RecordReader(const HistoryRow& row, const Numbering& numbering, const FishHistoryStyle& style)
        : row_(row),
          numbering_(numbering),
          style_(style),
          parts_(row.result, ';'),
          weapon_(numbering.Weapon(ParseInt(row.weaponType).value_or(0))),
          pictured_(PicturedAs(weapon_, style)),
          bet_(ParseDouble(row.bet).value_or(0)) {}

    // Meant to run once per reader, since step_ collects lines and is not cleared.
    HistoryRound Read() {
        const std::optional<int> kind = ParseInt(parts_[0]);
        // Kinds above kVortex pass this check and end in the default branch, with a picture but no
        // kills.
        if (!kind || *kind < kBullets) throw std::invalid_argument("it has no kind of win");
        switch (*kind) {
            case kBullets: {
                // The plain cannon stands in for the lock in some styles, and in others for
                // whatever is not a basic gun.
                const bool looksNormal = (style_.marksLockAsNormalGun && weapon_ == WeaponType::Lock) ||
                                         (style_.plainShotsShowTheBasicGuns && !IsBasicGun(pictured_));
                const bool isBare = style_.marksLockAsNormalGun || style_.countsBulletsBare;
                // The second field is the number of bullets, written as "x12" or, in the bare
                // styles, as "12".
                step_.picture = PictureRow({WeaponPicture(looksNormal ? WeaponType::Normal : pictured_)},
                                           (isBare ? "" : "x") + parts_[1]);
                AddKills(2, false, 0, true);
                break;
            }
            case kBigFish: AddBigFish(); break;
            case kChain:
            case kVortex:
                // Such a style shows the weapon alone, without lines for the fish.
                if (style_.knowsNoChainOrVortex) {
                    step_.picture = WeaponsPicture();
                    break;
                }
                step_.picture =
                    PictureRow({WeaponPicture(*kind == kChain ? WeaponType::LigntningChain : WeaponType::Vortex)});
                // Chain and vortex results have their kills in field 1, right after the kind,
                // where bullets and weapons have them in field 2.
                AddKills(1, *kind == kChain);
                break;
            default:
                step_.picture = WeaponsPicture();
                // The detail keeps the marked picture, and the list gets a plain one for the
                // weapons named here.
                if (IsMarked() &&
                    std::ranges::find(style_.unmarkedInTheList, weapon_) != style_.unmarkedInTheList.end())
                    thumbnail_ = PictureRow({WeaponPicture(pictured_)});
                if (*kind == kSpecialWeapon) AddWeaponWins();
        }
        if (IsJackpotName(row_.jptype) && style_.picturesJackpots) {
            step_.lines.push_back({.icon = "Sea_Jp_" + row_.jptype, .win = ParseDouble(row_.jpwin)});
        } else if (IsJackpotName(row_.jptype)) {
            step_.lines.push_back({.icon = "Icon_Trophy", .label = row_.jptype, .win = ParseDouble(row_.jpwin)});
        }
        // An award that is no number gives an empty optional, which compares as less than 0, so no
        // row is added.
        if (ParseInt(row_.specialAward) > 0) {
            step_.lines.push_back(
                {.icon = "Icon_Star", .label = style_.wordlessAwardRows ? Phrase() : Tr("fish.history.special")});
        }
        // The first style that applies decides, and where none does the record has no total. All
        // lines must be in place by now, the jackpot's too, for LinesWin to count them.
        if (style_.totalsTheShots) {
            TotalTheShots(*kind);
        } else if (style_.beyondTheKindsTotalsNoBet && *kind > kVortex) {
            TotalAgainst(0);
        } else if (style_.totalWritesAZeroBet) {
            TotalAgainst(row_.totalBet);
        }
        return {.steps = {step_}, .thumbnail = thumbnail_};
    }

private:
    // An unknown number fails the whole record, so no line is shown with the wrong fish.
    EFishType FishOf(int number) const {
        const EFishType type = numbering_.Fish(number);
        if (type == EFishType::None) throw std::invalid_argument(fmt::format("there is no fish {}", number));
        return type;
    }

    bool IsMarked() const { return std::ranges::find(style_.markedWeapons, weapon_) != style_.markedWeapons.end(); }

    // The record's weapon, with its mark where it has one.
    HistoryPainter WeaponsPicture() const {
        HistoryPainter picture = PictureRow({WeaponPicture(pictured_)});
        if (!IsMarked()) return picture;
        // The painter runs after the reader is gone. It therefore owns the plain picture and
        // captures nothing of the reader.
        return [picture = std::move(picture)](Node& area) {
            picture(area);
            // On the upper right corner of the picture, which stands square in the middle of the area.
            const float shown = std::min({area.size.x, area.size.y * 1.5f, area.size.y});
            const float side = shown * 0.18f;
            // The offset is from the centre: a picture of 100 gets a mark of 18, moved 41 along
            // each axis, so that their corners meet.
            AddRecordPicture(area, std::string(kWeaponMark), Vec2(shown - side, shown - side) / 2, {side, side});
        };
    }

    // Static, as the constructor calls it while the members are still being set.
    static WeaponType PicturedAs(WeaponType weapon, const FishHistoryStyle& style) {
        const auto as = std::ranges::find(style.picturedAs, weapon, &std::pair<WeaponType, WeaponType>::first);
        return as != style.picturedAs.end() ? as->second : weapon;
    }

    std::string Odds(const std::string& odds) const {
        if (!style_.oddsAsAmounts) return odds;
        const std::optional<double> number = ParseDouble(odds);
        // Text that is no number is shown as it stands.
        return number ? HistoryText(*number) : odds;
    }

    // Of all that the record won, jackpot included; none when it won nothing.
    void TotalTheShots(int kind) {
        const double win = LinesWin();
        if (win == 0) return;
        // Bullets cost the bet for each shot, so 12 of them at 0.5 make 6. A big fish or a weapon
        // counts one bet, and the other kinds count none.
        const double bet = kind == kBullets                             ? bet_ * parts_.Int(1)
                           : kind == kBigFish || kind == kSpecialWeapon ? bet_
                                                                        : 0;
        step_.total = HistoryTotal{.bet = bet, .win = win, .zeroBetShown = style_.totalWritesAZeroBet};
    }

    double LinesWin() const {
        double win = 0;
        // Lines without a win, such as blank ones or the star's row, add nothing.
        for (const HistoryLine& line : step_.lines) win += line.win.value_or(0);
        return win;
    }

    // Of all that the record won, against a bet written even when it is 0; none when it won nothing.
    void TotalAgainst(double bet) {
        const double win = LinesWin();
        if (win != 0) step_.total = HistoryTotal{.bet = bet, .win = win, .zeroBetShown = true};
    }

    // A record of no fish has the shot's amounts and nothing more.
    void AddBigFish() {
        if (parts_.Int(1) == 0) return;
        const std::string picture = FishIcon(FishOf(parts_.Int(1)));
        step_.picture = PictureRow({picture});
        // The third field is the odds, so the win is worked out and not read: odds of 6 at a bet
        // of 0.5 give 3.
        step_.lines.push_back({.icon = picture, .odds = Odds(parts_[2]), .bet = bet_, .win = bet_ * parts_.Int(2)});
    }

    void AddWeaponWins() {
        // For these three weapons field 1 is a multiple, passed on to the kill lines as winTimes.
        // For the others 0 is passed.
        const bool multiplies =
            weapon_ == WeaponType::SpiderCrab || weapon_ == WeaponType::ThunderDragon || weapon_ == WeaponType::Octopus;
        AddKills(2, false, multiplies ? parts_.Int(1) : 0);
        // Field 3 is the bonus, and without a positive one there is no row for it.
        if (parts_.Number(3) <= 0) return;
        const auto& pictured = style_.bonusPictures;
        // An empty list of bonus pictures means that every weapon shows its own. Otherwise weapons
        // not on the list get a row without icon or mark.
        const bool isPictured = pictured.empty() || std::ranges::find(pictured, weapon_) != pictured.end();
        step_.lines.push_back({.icon = isPictured ? WeaponPicture(pictured_) : "",
                               .label = style_.wordlessAwardRows ? Phrase() : Tr("fish.history.bonus"),
                               .odds = Odds(parts_[1]),
                               .bet = bet_,
                               .win = parts_.Number(3),
                               .iconMark = isPictured && IsMarked() ? std::string(kWeaponMark) : ""});
    }

    // Plain shots count every fish they caught; a weapon leaves the rainbow crab and the jellyfish uncounted.
    void AddKills(int part, bool oneOfEach = false, int multiple = 0, bool countsEvery = false) {
        for (const RecordText& kill : parts_.Entries(part, '_', ',')) {
            // Styles that blank incomplete kills keep an empty row in their place and read on. In
            // the others the first incomplete entry ends the list, and what follows it is dropped.
            if (style_.blanksIncompleteKills && !(kill.Has(0) && kill.Has(1) && kill.Has(2))) {
                step_.lines.push_back({.blank = true});
                continue;
            }
            if (!kill.Has(2)) return;
            const EFishType type = FishOf(kill.Int(0));
            const auto index = static_cast<std::size_t>(type);
            // The type is the index into the table, so the bound must be checked first. Types
            // beyond its end have no odds, and the style that shows zero odds leaves them out as
            // well.
            const int odds = index < kNormalMagnification.size() ? kNormalMagnification[index] : 0;
            const bool isCounted = countsEvery || (type != EFishType::RainbowGunCrab && type != EFishType::JellyFish);
            HistoryLine line{.icon = FishIcon(type),
                             .bet = bet_,
                             .win = kill.Number(2),
                             .winTimes = multiple,
                             .showsWinTimesOfOne = style_.showsMultipleOfOne};
            // A chain lists its fish one by one, so each line says "x1" whatever count the entry
            // holds.
            if (isCounted) line.label = "x" + (oneOfEach ? "1" : kill[1]);
            if (odds > 0 || (style_.showsZeroOdds && index < kNormalMagnification.size()))
                line.odds = Odds(std::to_string(odds));
            step_.lines.push_back(line);
        }
    }

    const HistoryRow& row_;
    const Numbering& numbering_;
    const FishHistoryStyle& style_;
    const RecordText parts_;
    // Members are set in the order in which they are declared, and pictured_ is worked out from
    // weapon_, which must stay above it.
    const WeaponType weapon_;
    const WeaponType pictured_;  // whose picture the record shows
    const double bet_;
    HistoryStep step_;
    HistoryPainter thumbnail_;  // where the list shows another picture than the detail
};

}  // namespace

// The reader lives for this one expression, which keeps its references to the arguments valid.
HistoryRound ReadFishRecord(const HistoryRow& row, const Numbering& numbering, const FishHistoryStyle& style) {
    return RecordReader(row, numbering, style).Read();
}

void AddFishHistory(Node& scene, const Numbering& numbering, FishHistoryStyle style, HistoryDescriptor window) {
    // The window calls this long after AddFishHistory has returned, so numbering and style are
    // kept in the function itself and not by reference.
    window.read = [numbering, style = std::move(style)](const HistoryRow& row) {
        return ReadFishRecord(row, numbering, style);
    };
    // The hall's marquees run across the window's filters: the window covers them, as the lobby's records do.
    SetSorting(GameHistory::AddTo(scene, std::move(window)).GetNode(), SortingLayer::Sys, SysOrder::kMarquees + 1);
}

}  // namespace gh::fish

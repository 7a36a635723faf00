/*
 * Plays the title of a special fish as one routine and removes it at the end. StartSpecialTitle
 * builds a root node with a dressed card below it, starts Play and returns the title, through
 * which the caller sends commands. Those commands only set fields, and the routine looks at the
 * fields where it waits, so a command that arrives early is not lost. If the fish goes silent,
 * GivesUp ends the wait, by a time limit or by word that the fish is gone, depending on the
 * edition.
 */
#include "games/fish/titles/SpecialTitles.h"

#include <limits>

#include "base/Log.h"
#include "base/Strings.h"
#include "games/fish/Field.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/titles/TitleCard.h"

namespace gh::fish {
namespace {

using enum EFishType;

constexpr double kVortexTime = 3;
// A fish that goes away in the middle of its show gives no more orders. Where the edition's titles wait for their fish,
// only the vortex's time is held to this, and the fish tells its title when it is gone (TitleHold).
constexpr double kLongestWait = 30;

class AwardSpecialTitleControler : public SpecialTitle {
public:
    AwardSpecialTitleControler(TitleCard& card, double win, double bet) : card_(card), win_(win), bet_(bet) {}

    // "GetFish;30" stores a score of 30. A score that cannot be read is stored as 0, which still
    // ends the wait in BoatPowerUp, because that tests whether a score has come and not its size.
    void AwardSpecialTitleCtrl(const std::string& command) override {
        const std::string word = FieldOf(command, ';', 0);
        if (word == "GetFish") fishScore_ = ParseDouble(FieldOf(command, ';', 1)).value_or(0);
        if (word == "IsEnd") isEnd_ = true;
        if (command == kFishGone && Game().edition.specialTitlesWaitForTheirFish) fishGone_ = true;
    }

    // The text is taken by value because the routine can outlive the caller's string.
    Routine Play(EFishType type, std::string info) {
        const bool waits = Game().edition.specialTitlesWaitForTheirFish;
        // Time::Now() never reaches infinity, so in an edition that waits, only fishGone_ makes
        // GivesUp true.
        giveUpAt_ = waits ? std::numeric_limits<double>::infinity() : Time::Now() + kLongestWait;
        switch (type) {
            case GeneralLobster: co_await Lobster(); break;
            case CritKingSquid: co_await Squid(); break;
            case Special_LigntningChain: co_await Chain(); break;
            case Special_Vortex: co_await Vortex(ParseDouble(info).value_or(kVortexTime)); break;
            default: co_await (info == "2" ? BoatPowerUp() : Boat());
        }
        // Takes the card with it, as that hangs below this node, so nothing may follow.
        GetNode().Destroy();
    }

private:
    Routine Lobster() {
        card_.Open(1, Ease::OutElastic);
        card_.Win().SetText(Score(0));
        co_await Seconds(1);
        MusicMessage::AwardTitle_SpecialFish();
        Blast(*this, {}, 380, kGoldTheme);
        CountUp(card_.Win(), 0, win_, 1);
        co_await Seconds(3);
        co_await FadeOut();
    }

    Routine Squid() {
        MusicMessage::AwardTitle_SpecialFish();
        // Stays empty when the burst is shown instead, which the test before the fade relies on.
        Ref<Node> light;
        if (Game().edition.squidTitleLightRises) {
            light = RaiseLight();
        } else {
            Blast(*this, {}, 380, kGoldTheme);
        }
        co_await Seconds(0.5);
        if (light) Tweens::Fade(*light, 0, 0.25);
        card_.Open(0.5, Ease::OutBack);
        // After Open, which would put the ribbon back down.
        HoldRibbon();
        CountUp(card_.Win(), 0, win_, 0.75);
        co_await Seconds(0.75);
        Throb(card_, 1.2f, 0.2, 0.2).InsertCallback(0.2, MusicMessage::AwardTitle_SpecialFish);
        co_await Seconds(1);
        co_await FadeOut();
    }

    Routine Chain() {
        MusicMessage::AwardTitle_LightningChain();
        co_await OpenWithBet();
        CountUnseen();
        co_await Until([this] { return isEnd_ || GivesUp(); });
        co_await ShowWin();
    }

    Routine Vortex(double waitTime) {
        MusicMessage::AwardTitle_Vortex();
        co_await OpenWithBet();
        CountUnseen();
        // The cap holds in every edition: a time of 45 waits 30 seconds.
        co_await Seconds(std::min(waitTime, kLongestWait));
        co_await ShowWin();
    }

    Routine Boat() {
        card_.Open(0.5);
        MusicMessage::DragonBoat_Award();
        // Win starts the ribbon's usual lift at once; LiftBanner has to come after it to kill that
        // lift and hold the ribbon down.
        CountUp(card_.Win(), 0, win_, 1);
        // The ribbon rises only after the count, over a second.
        card_.LiftBanner(1, 1);
        co_await Seconds(1);
        Bob(card_.Win(), 0.5, 6);
        co_await Seconds(3);
        co_await Tweens::Scale(card_.GetNode(), 0, 0.5);
    }

    Routine BoatPowerUp() {
        card_.Open(0.5);
        HoldRibbon();
        card_.Win().SetText(Score(0));
        AddCoinShower(card_, {}).GetNode().SetAsFirstSibling();
        MusicMessage::DragonBoat_BigAward();
        co_await Seconds(0.5);
        CountUp(card_.Win(), 0, win_, 1);
        co_await Seconds(0.6);
        co_await Until([this] { return fishScore_ || GivesUp(); });
        // The second count goes on from the first: a win of 100 with a bet of 20 and a fish score
        // of 30 runs from 100 to 150, or to 120 if the wait was given up without a score.
        CountUp(card_.Win(), win_, win_ + bet_ + fishScore_.value_or(0), 1);
        co_await Seconds(0.6);
        Bob(card_, 0.5, kForever);
        co_await Until([this] { return isEnd_ || GivesUp(); });
        co_await Seconds(2);
        co_await Tweens::Scale(card_.GetNode(), 0, 0.5);
    }

    Routine OpenWithBet() {
        card_.Open(0.5, Ease::OutBack);
        card_.ShowBet(bet_);
        co_await Seconds(0.5);
    }

    // Over a second, into the win's text while its plate is still hidden.
    void CountUnseen() {
        if (!Game().edition.chainAndVortexWinsCountUnseen) return;
        counted_ = 0;
        card_.SetWinText(Score(0));
        Tweens::Value(*this, 0, win_, 1, [this](double amount) {
            // Kept so that ShowWin can open on the amount reached. If the chain ends with the
            // count at 80 of 200, the plate appears with 80 and the count runs on to 200 in view.
            counted_ = amount;
            card_.SetWinText(Score(amount));
        });
    }

    Routine ShowWin() {
        // Without the unseen count, counted_ is empty and the full win is shown.
        card_.OpenWinText(Score(counted_.value_or(win_)));
        co_await Seconds(2);
        co_await FadeOut();
    }

    // Behind the title, from nothing to half as large again and to full strength in half a second.
    Node& RaiseLight() {
        constexpr float kLightSize = 380, kLightScale = 1.5f;
        constexpr double kRise = 0.5;
        Node& light = AddLight(*this, "Glow", {}, {kLightSize, kLightSize}, kGoldTheme.light).GetNode();
        light.name = "Light";
        light.SetAsFirstSibling();
        light.SetScale(0);
        light.alpha = 0;
        Tweens::Scale(light, kLightScale, kRise);
        Tweens::Fade(light, 1, kRise);
        return light;
    }

    // The title is still shrunk to nothing as its ribbon takes the place it has beside the win.
    void HoldRibbon() {
        if (Game().edition.squidAndPowerUpRibbonsStayPut) card_.RaiseBanner();
    }

    Tween FadeOut() { return Tweens::Fade(GetNode(), 0, 1); }
    bool GivesUp() const { return fishGone_ || Time::Now() >= giveUpAt_; }

    TitleCard& card_;
    double win_;
    double bet_;
    std::optional<double> fishScore_;
    std::optional<double> counted_;  // while the win counts unseen
    bool isEnd_ = false;
    bool fishGone_ = false;
    double giveUpAt_ = 0;
};

}  // namespace

Ref<SpecialTitle> StartSpecialTitle(Node& parent, EFishType type, const std::string& info, double win, double bet) {
    if (type != GeneralLobster && type != CritKingSquid && type != Activy_DragonBoat && !SpecialRange(type)) {
        LogWarning("{} has no title", type);
        // An empty reference; nothing has been added to the parent yet.
        return {};
    }
    Node& root = AddNode(parent, EnumName(type) + "Title");
    TitleCard& card = AddTitleCard(root, "SpecialTitle");
    card.Dress(type);
    auto& title = root.Add<AwardSpecialTitleControler>(card, win, bet);
    title.StartRoutine(title.Play(type, info));
    return title;
}

}  // namespace gh::fish

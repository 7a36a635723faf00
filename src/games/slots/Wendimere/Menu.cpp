// The feature menu: the wheel, the quick prize and the free spins side by side, picked by the player or, once the
// count-down has run out, at random.
#include "base/Strings.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/Wendimere/Manager.h"
#include "games/slots/Wendimere/RulesHearts.h"
#include "games/slots/Wendimere/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::wendimere {
namespace {

using Sound = Wendimere_Sound;

constexpr Vec2 kCardSize{340, 440};
constexpr float kCardGap = 390;

// In seconds: the scatter path's cat crosses the screen before the menu comes up; each kind's prizes count for a
// while; a pick is shown before the menu goes.
constexpr float kCatTransition = 2;
constexpr float kMenuIntro = 0.6f;
constexpr float kCountStart = 0.5f;
constexpr float kCountHold = 1.5f;
constexpr float kCountGap = 0.25f;
constexpr float kPickShow = 1.2f;
constexpr float kFreeSpinsPickShow = 1;  // the free spins' transition takes over from the menu sooner
constexpr float kWheelTransition = 2;    // from the wheel's pick shown to its intro
constexpr float kTitleIn = 1;
constexpr float kTitleKeep = 2.4f;
constexpr float kTitleY = 290;
constexpr float kCharacterX = 290;

// The count-down counts once a second from its start; at 30 it shows, its last five seconds tick, and at 36 a pick is
// taken for the player.
constexpr int kCountDownShows = 30;
constexpr int kCountDownPicks = 36;

constexpr std::array kSpinCount{Sound::SpinCount1, Sound::SpinCount2, Sound::SpinCount3};

std::string Spins(double value) {
    return FormatNumber(value, "N0");
}
// The wheel's prizes, in total bets, to one place, halves to even; as the hearts count them up, always with that place.
std::string TotalBets(double value) {
    return FormatNumber(RoundHalfEven(value, 1));
}
std::string CountedTotalBets(double value) {
    return FormatNumber(value, "N1");
}
std::string Amount(double value) {
    return ScoreText(value, 0);
}

void WheelMaxMinController(Text& text) {
    if (const std::optional<float> width = WheelPrizeWidth(DecodeUtf8(text.GetText()).size())) {
        text.GetNode().scale = {*width, 1, 1};
    }
}

}  // namespace

void Wendimere_QvGM::BuildMenu(Node& scene) {
    Node& menu = Hidden(AddCanvas(scene, "FeatureMenu", SortingLayer::Default, kFeatureOrder));
    menu_ = menu;
    AddShade(menu, "MenuShade", kBlack.WithAlpha(0.72f));
    Node& row = AddNode(menu, "MenuRow");
    row.Add<Animator>(Clip("Open", kMenuIntro).Pop().FadeIn());
    BuildMenuTitle(row);

    const auto card = [&](const char* name, const char* sprite, float x, const char* title) -> Button& {
        Button& button = AddButton(row, name, "MenuCard", {x, 0}, kCardSize);
        // A pick pulses its card; each kind of heart's count-up swells all three, the diamond's the harder.
        button.GetNode()
            .Add<Animator>(Clip("Pick", kPickShow).Pulse(0.12f, 3))
            .Add(Clip("dia_up1", kCountStart).Pulse(0.06f))
            .Add(Clip("dia_up2", kCountStart).Pulse(0.12f).Shake(6));
        AddImage(button, "Figure", sprite, {0, 100}, {190, 190});
        look::AddLabel(button, "Name", Tr(title), {0, -22}, {320, 46}, look::kTitle.Sized(34));
        button.onClick.Subscribe(*this, [this, name] {
            const std::string_view tapped = name;
            ButtonEvent(tapped == "WheelButton"   ? Kind_t::PocketWatchWheel
                        : tapped == "QuickButton" ? Kind_t::QuickPrize
                                                  : Kind_t::FreeSpins);
        });
        return button;
    };
    const auto value = [](NodeArg parent, const char* name, Vec2 at, float width, float size) -> Text& {
        return AddText(parent, name, "", at, {width, size * 1.3f}, look::kGoldValue.Sized(size));
    };

    Button& wheel = card("WheelButton", "MenuWheel", -kCardGap, "wm.wheel");
    wheelButton_ = wheel;
    wheelSpinsText_ = value(wheel, "WheelSpins", {-40, -84}, 110, 48);
    look::AddLabel(wheel, "WheelSpinsCaption", Tr("wm.spins"), {60, -84}, {130, 40}, look::kLabel.Sized(26));
    wheelMinText_ = value(wheel, "WheelMin", {-78, -148}, 130, 34);
    AddText(wheel, "WheelTo", "-", {0, -148}, {30, 40}, look::kGoldValue.Sized(30));
    wheelMaxText_ = value(wheel, "WheelMax", {78, -148}, 130, 34);
    look::AddLabel(wheel, "WheelBet", Tr("wm.times_bet"), {0, -190}, {300, 32}, look::kLabel);
    Image& lock = Hidden(AddImage(wheel, "WheelLock", "MenuLock", {}, kCardSize));
    AddImage(lock, "WheelPadlock", "MenuPadlock", {0, 20}, {170, 170});
    wheelLock_ = lock.GetNode();

    Button& quick = card("QuickButton", "MenuQuick", 0, "wm.quick_prize");
    quickButton_ = quick;
    look::AddLabel(quick, "QuickFrom", Tr("wm.from"), {0, -66}, {300, 28}, look::kLabel.Sized(22));
    quickMinText_ = value(quick, "QuickMin", {0, -100}, 300, 34);
    look::AddLabel(quick, "QuickUpTo", Tr("wm.up_to"), {0, -138}, {300, 28}, look::kLabel.Sized(22));
    quickMaxText_ = value(quick, "QuickMax", {0, -176}, 300, 40);

    Button& free = card("FreeButton", "MenuFree", kCardGap, "wm.free_spins");
    freeButton_ = free;
    freeSpinsText_ = value(free, "FreeSpins", {0, -100}, 300, 64);
    look::AddLabel(free, "FreeCaption", Tr("wm.spins"), {0, -160}, {300, 36}, look::kLabel.Sized(26));

    countDownText_ = AddText(row, "MenuCountDown", "", {kCardGap, 290}, {200, 80}, look::kTitle.Sized(64));
}

// The title comes down with Wendimere beside it, and then sways while the menu waits; she hops at the pick.
void Wendimere_QvGM::BuildMenuTitle(Node& row) {
    Node& title = AddNode(row, "MenuTitleGroup", {0, kTitleY});
    look::AddLabel(title, "MenuTitle", Tr("wm.menu_title"), {}, {900, 70}, look::kTitle.Sized(50));
    menuTitle_ = title.Add<Animator>()
                     .Add(Clip("In", kTitleIn).During(kMenuIntro / 2, kTitleIn).Slide({0, 120}, {}).FadeIn())
                     .Add(Clip("Keep", kTitleKeep).Looping().Pulse(0.025f))
                     .Then("In", "Keep");
    Node& character = AddImage(title, "MenuCharacter", "MenuCharacter", {-kCharacterX, 4}, {96, 96}).GetNode();
    menuCharacter_ = character.Add<Animator>()
                         .Add(Clip("In", kTitleIn).Slide({-260, 0}, {}, Ease::OutBack).FadeIn())
                         .Add(Clip("Keep", kTitleKeep).Looping().Sway(6).Bob({0, 8}))
                         .Add(Clip("Hit", kPickShow).Hop(50, 2))
                         .Then("In", "Keep")
                         .Then("Hit", "Keep");
}

void Wendimere_QvGM::BuildPrizeColumn(Node& heartGame) {
    Node& column = AddNode(heartGame, "PrizeColumn", {-kSideColumnX, -60});
    // Each shows the menu's figures as it opens cleared: the wheel's spins over its lower and upper prize, the quick
    // prize's lower and upper amount, the free spins.
    const auto prize = [&](const char* name, const char* figure, const char* caption, const char* value,
                           const char* bounds, float y) {
        Node& box = look::AddPanel(column, name, {0, y}, {156, 122}).GetNode();
        AddImage(box, "Figure", figure, {0, 32}, {48, 48});
        look::AddLabel(box, "Caption", Tr(caption), {0, -2}, {146, 22}, look::kLabel.Sized(17));
        if (value) {
            AddText(box, "Value", value, {0, bounds ? -24 : -34}, {146, 26}, look::kGoldValue.Sized(22));
        }
        if (bounds) {
            AddText(box, "Bounds", bounds, {0, value ? -46 : -34}, {146, 24}, look::kGoldValue.Sized(value ? 18 : 22));
        }
    };
    prize("PrizeWheel", "MenuWheel", "wm.wheel", "1", "0 - 0", 136);
    prize("PrizeQuick", "MenuQuick", "wm.quick_prize", nullptr, "0 - 0", 0);
    prize("PrizeFree", "MenuFree", "wm.free_spins", "0", nullptr, -136);
}

// The menu waits for a pick with its count-down running. After hearts its prizes count up kind by kind first; on the
// scatter path a cat crosses the screen first, and the wheel is locked.
Routine Wendimere_QvGM::FeatureMenu(MenuPath path) {
    const bool hearts = path == MenuPath::Hearts || path == MenuPath::HeartsResumed;
    MainPlaneManager::Instance()->LockExit(true);
    winShow->Clear();
    HideWinBadge();
    ShowTouchHints(false);
    if (path != MenuPath::Hearts) {
        // The prizes come up at once with their figures, under the cats' crossing or, for a hearts menu taken up
        // again, the respins' announcement; the menu's own screen follows as the crossing ends.
        const double screenAt = Time::Now() + kCatTransition;
        OpenMenu(hearts);
        ShowMenuScreen(false);
        if (hearts) {
            ShowOffer(offer_);
        } else {
            // The wheel is not offered: its figures stay as the menu opened with them.
            quickMinText_->SetText(Amount(offer_.QuickGameMin));
            quickMaxText_->SetText(Amount(offer_.QuickGameMax));
            freeSpinsText_->SetText(Spins(offer_.FreeGameTimes));
        }
        if (hearts) {
            co_await RespinsTransition();
        } else {
            GameAudio().PlaySound(Sound::CatTransition);
            catCharacter_->GetNode().SetActive(false);
            co_await banner->Show({.title = Tr("wm.cats_open"), .emblem = "CatCharacter"}, kCatTransition);
        }
        co_await Until([screenAt] { return Time::Now() >= screenAt; });
        ShowMenuScreen(true);
    }
    wendimereBonusGameKind = Kind_t::Menu;
    if (!GameAudio().IsSpecialSongPlaying(Wendimere_Song::Menu)) {
        GameAudio().PlaySong(Wendimere_Song::Menu);
    }
    if (path == MenuPath::Hearts) {
        // The heart game hands over to the menu with its own sound.
        GameAudio().PlaySound(Sound::MenuOpening);
        OpenMenu(true);
    }
    co_await Seconds(kMenuIntro);
    if (path == MenuPath::Hearts) {
        co_await CountUpOffer();
        CloseCountPanel();
    }
    EnableButtons(true);
    isLockMenu_ = false;
    co_await CountDown();
    co_await Seconds(wendimereBonusGameKind == Kind_t::FreeSpins ? kFreeSpinsPickShow : kPickShow);
    menu_->SetActive(false);
}

void Wendimere_QvGM::OpenMenu(bool wheelOffered) {
    wheelOffered_ = wheelOffered;
    isLockMenu_ = true;
    // The menu opens cleared: one spin of the wheel, and nought for every other figure.
    freeSpinsText_->SetText("0");
    quickMinText_->SetText("0");
    quickMaxText_->SetText("0");
    wheelSpinsText_->SetText("1");
    wheelMinText_->SetText("0");
    wheelMaxText_->SetText("0");
    countDownText_->SetText("");
    EnableButtons(false);
    ShowMenuScreen(true);
    menu_->SetActive(true);
}

// The menu's backdrop and its title with Wendimere: they come in as the menu's screen does.
void Wendimere_QvGM::ShowMenuScreen(bool shown) {
    menu_->Child("MenuShade").SetActive(shown);
    menu_->Child("MenuRow").Child("MenuTitleGroup").SetActive(shown);
}

// Every figure as the offer has it.
void Wendimere_QvGM::ShowOffer(const BonusOffer& offer) {
    wheelSpinsText_->SetText(Spins(offer.WheelGameTimes));
    wheelMinText_->SetText(TotalBets(offer.WheelGameMinTB));
    wheelMaxText_->SetText(TotalBets(offer.WheelGameMaxTB));
    WheelMaxMinController(*wheelMinText_);
    WheelMaxMinController(*wheelMaxText_);
    quickMinText_->SetText(Amount(offer.QuickGameMin));
    quickMaxText_->SetText(Amount(offer.QuickGameMax));
    freeSpinsText_->SetText(Spins(offer.FreeGameTimes));
}

// The wheel stays locked unless hearts opened the menu.
void Wendimere_QvGM::EnableButtons(bool enable) {
    wheelLock_->SetActive(!wheelOffered_);
    wheelButton_->interactable = enable && wheelOffered_;
    quickButton_->interactable = enable;
    freeButton_->interactable = enable;
}

// Sapphire, ruby and diamond in turn raise the prizes from what the kind before reached to their own. The figures
// stay where the count left them: the wheel's bounds are counted with the sapphire alone, and keep the menu's "0"
// without one.
Routine Wendimere_QvGM::CountUpOffer() {
    double freeShown = 0;
    for (int kind = 0; kind < 3; ++kind) {
        co_await CountOfferKind(kind, freeShown);
    }
}

// A kind the final board holds no heart of is passed over after a moment. Otherwise its prizes count on the fixed step,
// from the kind before's values (none before the sapphire) to its own, and reach them on the 25th tick; the free spins
// count on from where their figure stood, which is 0 while no kind has counted.
Routine Wendimere_QvGM::CountOfferKind(int kind, double& freeShown) {
    const bool counted = heartFinal_ && !HeartCells(*heartFinal_, SapphireHeart + kind).empty();
    if (!counted) {
        co_await Seconds(kCountGap);
        co_return;
    }
    const BonusOffer& target = heartStages_[kind].offer;
    const BonusOffer previous = kind > 0 ? heartStages_[kind - 1].offer : BonusOffer{};
    GameAudio().PlaySound(kSpinCount[kind]);
    countHearts_[kind]->Play(kCountHeartPay[kind]);
    for (const Ref<Button>& card : {wheelButton_, quickButton_, freeButton_}) {
        card->GetNode().Get<Animator>().Play(SapphireHeart + kind == DiamondHeart ? "dia_up2" : "dia_up1");
    }
    co_await Seconds(kCountStart);

    struct Figure {
        Ref<Text> text;
        double target, previous;
        std::string (*format)(double);
    };
    const std::array figures{
        Figure{wheelSpinsText_, double(target.WheelGameTimes), double(previous.WheelGameTimes), Spins},
        Figure{wheelMinText_, target.WheelGameMinTB, previous.WheelGameMinTB, CountedTotalBets},
        Figure{wheelMaxText_, target.WheelGameMaxTB, previous.WheelGameMaxTB, CountedTotalBets},
        Figure{quickMaxText_, double(target.QuickGameMax), double(previous.QuickGameMax), Amount},
        Figure{quickMinText_, double(target.QuickGameMin), double(previous.QuickGameMin), Amount},
        Figure{freeSpinsText_, double(target.FreeGameTimes), double(previous.FreeGameTimes), Spins},
    };
    // The wheel's bounds count with the sapphire alone; the ruby and the diamond leave them as they stand.
    const auto counts = [kind](std::size_t i) { return kind == 0 || (i != 1 && i != 2); };
    std::array<double, figures.size()> display{};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The wheel's spins show 1 before any heart is counted.
        display[i] = kind == 0 && i == 0 ? 1 : figures[i].previous;
    }
    constexpr std::size_t kFree = figures.size() - 1;
    display[kFree] = freeShown;
    for (int tick = 1; tick <= kOfferTicks; ++tick) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const Figure& figure = figures[i];
            if (counts(i)) {
                figure.text->SetText(figure.format(ArtWinAnim(display[i], figure.target, figure.previous, tick)));
            }
        }
        if (kind == 0) {
            WheelMaxMinController(*wheelMinText_);
            WheelMaxMinController(*wheelMaxText_);
        }
        co_await NextFixedStep();
    }
    freeShown = display[kFree];
    co_await Seconds(kCountHold - kOfferTicks * Time::kFixedStep);
    countHearts_[kind]->Rebind();
    co_await Seconds(kCountGap);
}

// Counts each second; the last five tick. A pick ends it at once; none by the end picks at random, never the wheel
// where it is locked.
Routine Wendimere_QvGM::CountDown() {
    ExpectTap(nullptr);
    for (TimeCount = 1; !isLockMenu_; ++TimeCount) {
        if (TimeCount >= kCountDownPicks) {
            ButtonEvent(static_cast<Kind_t>(Random::Range(wheelOffered_ ? 1 : 2, 4)));
            break;
        }
        if (TimeCount >= kCountDownShows) {
            countDownText_->SetText(std::to_string(kCountDownPicks - 1 - TimeCount));
            if (TimeCount > kCountDownShows) {
                GameAudio().PlaySound(Sound::Time5);
            }
        }
        const double next = Time::Now() + 1;
        co_await Until([this, next] { return isLockMenu_ || Time::Now() >= next; });
    }
    TimeCount = 0;
    countDownText_->SetText("");
}

// One pick per opening: the first, by a tap or by the count-down, becomes the feature.
void Wendimere_QvGM::ButtonEvent(Kind_t kind) {
    if (isLockMenu_) {
        return;
    }
    isLockMenu_ = true;
    wendimereBonusGameKind = kind;
    // The picked card alone is locked; the others keep their look, and the lock above takes no second pick.
    const Ref<Button> picked = kind == Kind_t::PocketWatchWheel ? wheelButton_
                               : kind == Kind_t::QuickPrize     ? quickButton_
                                                                : freeButton_;
    picked->interactable = false;
    picked->GetNode().Get<Animator>().Play("Pick");
    menuCharacter_->Play("Hit");
    GameAudio().PlaySound(kind == Kind_t::PocketWatchWheel ? Sound::WheelOpening
                          : kind == Kind_t::QuickPrize     ? Sound::QuickPrizeOpening
                                                           : Sound::FreespinOpening);
    // The wheel's song starts with the pick; the free spins' backdrop comes up behind the menu at once.
    if (kind == Kind_t::PocketWatchWheel) {
        CheckBGM();
    } else if (kind == Kind_t::FreeSpins) {
        BonusGameBg(kind);
    }
    LogInfo("Feature {} picked", static_cast<int>(kind));
}

// Once the wheel's pick has been shown, Wendimere crosses under the mask with the spins won, and the wheel's intro
// follows two seconds later.
Routine Wendimere_QvGM::WheelTransition() {
    wheelStemp_ = WheelStemp::Start;
    co_await banner->Show(
        {.title = Tr("wm.wheel"), .headline = Spins(offer_.WheelGameTimes), .emblem = "MenuCharacter"},
        kWheelTransition);
}

Routine Wendimere_QvGM::AfterPick(bool inRound) {
    switch (wendimereBonusGameKind) {
        case Kind_t::PocketWatchWheel:
            co_await WheelTransition();
            co_await WheelIntro();
            if (inRound) {
                RequestStep();
                co_await StepArrived();
                co_await WheelRound();
                if (wheelStemp_ == WheelStemp::AwardEnd) {
                    // The round's end follows the hold of the spin that brought the hearts, counted again from the
                    // wheel's award.
                    EndStep();
                    co_await HoldCelebration(kFeatureSpinHold);
                }
            }
            break;
        case Kind_t::QuickPrize:
            OpenQuickPrize();
            if (inRound && wheelOffered_) {
                RequestStep();
                co_await StepArrived();
                co_await QuickPrizeRound();
            }
            break;
        case Kind_t::FreeSpins: co_await FreeSpinsTransition(); break;
        default: break;
    }
}

}  // namespace gh::wendimere

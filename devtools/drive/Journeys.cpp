// The driver's longer steps: into the hall, into a game, through its rounds and out again.
#include "core/Stores.h"
#include "core/store/SysPlayerController.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/Gallery.h"
#include "engine/Scenes.h"
#include "server/PracticeServer.h"

namespace gh {
namespace {

// How long a player looks before tapping again.
constexpr double kPause = 0.25;
// How long the hall must stay clear before its pop-ups count as over.
constexpr double kQuietTime = 1;

}  // namespace

bool Driver::IsInHall() {
    return MainUser().InGameServer == Place::Hall && Sight::FindTappable("Category_*") != nullptr;
}

void Driver::SignIn(const std::string& account, const std::string& password) {
    account_ = account;
    const auto signedIn = [] { return MainUser().InGameServer != Place::SignedOut; };
    // A remembered account signs in by itself.
    WaitUntil("the sign-in form", [&] { return signedIn() || Sight::FindTappable("SignInButton"); });
    if (!signedIn()) {
        Fill("AccountInput", account);
        Fill("PasswordInput", password);
        Tap("SignInButton");
    }
    WaitUntil("the sign-in to be accepted", signedIn);

    double busyAt = Time::UnscaledNow();
    WaitUntil("the hall", [&] {
        // The server may put the player straight back into a lobby or a seat.
        if (Sight::Game() != nullptr || Sight::Find("LobbyExitButton") != nullptr) return true;
        if (TryTap("*CloseButton") || !IsInHall()) busyAt = Time::UnscaledNow();
        return Time::UnscaledNow() - busyAt >= kQuietTime;
    });
}

void Driver::OpenGallery() {
    WaitUntil("the sign-in form", [] { return Sight::FindTappable("SignInButton") != nullptr; });
    RegisterGallery();
    Scenes::Load(kGalleryScene);
    WaitUntil("the gallery", [] { return Scenes::CurrentName() == kGalleryScene && !Scenes::IsLoading(); });
}

void Driver::OpenCategoryOf(const std::string& button) {
    WaitUntil("the hall", [&] { return IsInHall(); });
    std::vector<std::string> tabs;
    for (const Node* tab : Sight::FindAll("Category_*")) tabs.push_back(tab->name);
    for (const std::string& tab : tabs) {
        if (Sight::Find(button) != nullptr) return;
        if (TryTap(tab)) Wait(kQuietTime);
    }
    if (Sight::Find(button) == nullptr) throw StepFailed(fmt::format("no category of the hall has {}", button));
}

void Driver::TakeSeat(const std::string& game) {
    const std::string button = "Game_" + game;
    OpenCategoryOf(button);
    // One tap may only download the game, and the next enter it.
    WaitUntil("a seat", [&] {
        if (TryTap(button) || TryTap("EnterButton") || TryTap("Seat_*")) Wait(kQuietTime);
        return Sight::Game() != nullptr;
    });
    Wait(kQuietTime);
    for (const char* notice : {"PreGameInfoCloseButton", "BetLimitInfoCloseButton"}) {
        if (Sight::Find(notice) != nullptr) Tap(notice);
    }
}

void Driver::Enter(const std::string& game) {
    TakeSeat(game);
    PlayUntil("the game to be ready", [&] { return Game().IsAtRest(); }, kRoundTimeout);
}

void Driver::Deal(const std::string& scenario) {
    Server().Deal(Server().account(account_), scenario);
    buysNext_ = scenario.starts_with("buy");
    leastBetNext_ = scenario.starts_with("least-bet");
    leavesAim_ = scenario.ends_with("-unaimed");
}

std::optional<double> Driver::ServerBalance() {
    if (!options.server.empty()) return std::nullopt;
    return Server().account(account_).balance;
}

PlayProbe& Driver::Game() {
    StartClient();
    PlayProbe* game = Sight::Game();
    if (game == nullptr) throw StepFailed("no game is open");
    return *game;
}

void Driver::Play(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        Stake();
        PlayOut();
    }
}

void Driver::Stake() {
    const int paid = Game().PaidRounds();
    double nextTap = 0;
    if (std::exchange(leastBetNext_, false)) {
        // Each step is tapped until the total bet no longer falls.
        Tap("BetButton");
        for (const char* minus : {"LinesMinus", "LineBetMinus"}) {
            for (double before = -1; before != MainUser().TotalBet;) {
                before = MainUser().TotalBet;
                Tap(minus);
                Wait(kPause);
            }
        }
    }
    if (std::exchange(buysNext_, false)) {
        // Some games spin a moment after the purchase; the others wait for the spin button.
        constexpr double kPurchaseTime = 3;
        Tap("BuyButton");
        Tap("BuyConfirm");
        nextTap = Time::UnscaledNow() + kPurchaseTime;
    }
    const auto staked = [&] {
        if (Game().PaidRounds() > paid) return true;
        if (Time::UnscaledNow() >= nextTap && TryTap(Game().NextStakeTap())) nextTap = Time::UnscaledNow() + kPause;
        return false;
    };
    PlayUntil("a round to be paid for", staked);
}

// Each free round has a round's time, so that a long free game may take longer as a whole.
void Driver::PlayOut() {
    for (int freeRound = Round().FreeGameRound;; freeRound = Round().FreeGameRound) {
        PlayUntil("the game to come to rest", [&] { return Game().IsAtRest() || Round().FreeGameRound != freeRound; });
        if (Game().IsAtRest()) return;
    }
}

void Driver::PlayUntil(const std::string& what, const std::function<bool()>& done, double timeout) {
    double nextTap = 0;
    const auto step = [&] {
        if (done()) return true;
        if (Time::UnscaledNow() < nextTap) return false;
        std::optional<PlayProbe::Tap> tap = Game().NextFeatureTap();
        // A tap on no node aims a weapon.
        if (leavesAim_ && tap && !tap->node) tap.reset();
        if (TryTap(tap)) nextTap = Time::UnscaledNow() + kPause;
        return false;
    };
    WaitUntil(what, step, timeout);
}

void Driver::PlayFor(double seconds) {
    const double end = Time::UnscaledNow() + seconds;
    PlayUntil("time to pass", [end] { return Time::UnscaledNow() >= end; }, seconds + kStepTimeout);
}

void Driver::Leave() {
    WaitUntil("the hall", [&] {
        if (IsInHall()) return true;
        for (const char* button :
             {"ExitConfirmButton", "LobbyExitButton", "ExitButton", "*CloseButton", "MenuButton"}) {
            if (TryTap(button)) break;
        }
        Wait(kPause);
        return false;
    });
}

}  // namespace gh

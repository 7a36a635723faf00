// Works the client as a player would: through pointer and key events on what is visible. Whatever can't be done in
// time throws StepFailed.
#pragma once

#include "devtools/drive/Hearing.h"
#include "devtools/drive/Sight.h"
#include "devtools/drive/Stage.h"
#include "platform/InputEvent.h"

namespace gh {

class Driver : public Stage {
public:
    static constexpr double kRoundTimeout = 15 * 60;

    explicit Driver(StageOptions options = {});

    // Runs one line of a script and returns what it prints. Empty lines and those that start with "#" do nothing.
    std::string Do(std::string_view line);
    static std::string StepList();

    // Nodes are named as for Sight::FindAll. A tap waits until it can reach the node, and scrolls to it.
    void Tap(const std::string& node);
    // Points are on the screen, in design units.
    void Tap(Vec2 point);
    // These two don't wait: false when the tap can't be made now.
    bool TryTap(const std::string& node);
    bool TryTap(const std::optional<PlayProbe::Tap>& tap);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);
    void Press(Key key);
    // Replaces the text of an input field.
    void Fill(const std::string& field, std::string_view text);
    Node& WaitFor(const std::string& node);
    void WaitUntilGone(const std::string& node);
    std::string TextOf(const std::string& node) { return Sight::TextOf(WaitFor(node)); }
    void Shot(const std::string& file);

    void SignIn(const std::string& account = "player01", const std::string& password = "player01");
    // Enter also plays out whatever was left unfinished at that seat.
    void TakeSeat(const std::string& game);
    void Enter(const std::string& game);
    // The round of a scenario whose name starts with "buy" is then staked through the buy panel, and that of one
    // whose name starts with "least-bet" at the least bet: one line, or level, at the smallest line bet. Until the next
    // deal, a weapon that waits to be aimed after one whose name ends with "-unaimed" is left to fire by itself.
    void Deal(const std::string& scenario);
    void Play(int rounds = 1);
    // The two halves of Play: up to the moment that a round is paid for, and from there until the game is at rest.
    void Stake();
    void PlayOut();
    // Lets time pass in a game, tapping what its features ask for.
    void PlayUntil(const std::string& what, const std::function<bool()>& done, double timeout = kRoundTimeout);
    void PlayFor(double seconds);
    void Leave();
    // In place of the sign-in form: every widget and every kind of motion on one screen.
    void OpenGallery();

    // Random taps, drags and keys, the same for the same seed.
    void Monkey(double seconds);
    // Closes what is open, stops automatic play, and plays out what is under way.
    void Settle();

    // Throws StepFailed when no game is open.
    PlayProbe& Game();
    // Logged since this driver was made.
    int Errors() const;
    // What the server in this process holds for the player; nothing when the server is a real one.
    std::optional<double> ServerBalance();
    // The scene, the tips and the texts, for the report of a failure.
    std::string DescribeScreen();
    // Drags the scroll view that holds the node one stroke toward it; false when it is in view or can't be reached.
    bool ScrollToward(const Node& node);
    // Listens from the driver's start.
    Hearing hearing;

private:
    bool TryStopAutoPlay();
    bool IsInHall();
    void OpenCategoryOf(const std::string& button);

    std::string account_ = "player01";
    bool buysNext_ = false;
    bool leastBetNext_ = false;
    bool leavesAim_ = false;
    int errorsBefore_;
};

}  // namespace gh

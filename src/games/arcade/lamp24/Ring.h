// The ring of 24 lamps on screen. A lamp is lit or dark: the runs light their head and trail, and between runs the
// timed shows own the lamps: the chase before a run, the stop's blink, the shoot light's shots and the all-prizes
// chase. Lamp i is result i, and lamp 0 result 24.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Build.h"
#include "games/arcade/lamp24/rules/Round.h"
#include "games/arcade/lampring/Lamp.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh::lamp24 {

// A main run: its full rounds, whether it speeds up, and its top speed.
struct RunRecipe {
    int round = 8;
    bool speedUp = true;
    float maxSpeed = 35;
};

// The stop's blink after its first 0.4 s and `first` lit: quick blinks, then slow ones, each off and on, the last on
// of each kind held for its own time.
struct StopBlink {
    double first = 0.25;
    int quick = 4;
    double quickTime = 0.25, quickLast = 0.4;
    int slow = 8;
    double slowTime = 0.4, slowLast = 0.2;
    // The main board's picture turns from the last quick blink to the blink's end, or with `turnsAfterQuickBlinks`
    // from the end of the quick blinks; all prizes turn their board with it, or, with `allPrizesTurn`, for that many
    // seconds in place of a blink. Otherwise the picture stands from the stop on.
    bool turnsBoard = false;
    bool turnsAfterQuickBlinks = false;
    std::optional<double> allPrizesTurn;
    // The whole main board blinks, and for all prizes their board; otherwise only the main odds.
    bool wholeBoard = false;
    // The stopped lamp's own halo blinks, and goes out as the blink ends; otherwise a frame over the lamp blinks,
    // and the halo stays lit.
    bool halo = false;
};

class Ring24 : public Component {
public:
    // Pictures by lamp; `size` is a lamp's side.
    static Ring24& AddTo(NodeArg parent, const std::vector<Vec2>& places, const std::vector<std::string>& pictures,
                         float size, TrailRule trail);
    // The back lamps: a plate behind each lamp and an ornament at each corner of the ring, which change with the lit
    // halos by the prize. `sprites` holds three a set (halo, corner, plate): the normal set, the super bonus's and
    // that of all prizes.
    // With `splitCorners` there are no plates: the first four corners take the set's corner picture, and the others
    // its third one.
    void AddBackLamps(const std::vector<std::string>& sprites, const std::vector<Vec2>& corners,
                      bool splitCorners = false);
    // Inside each lit halo a picture of the lamp's own colour, red, green or yellow, and for all prizes the fourth
    // picture on every lamp.
    void AddLampColours(const std::vector<std::string>& sprites);
    // Each lamp's picture without its colour back, by figure: the stop's blink and the shoot light take the colour
    // back away from lamps (`BackColorContorl`), and the next bet time gives it back.
    void AddBarePictures(const std::vector<std::string>& byFigure);
    void BackColorContorl(bool on);
    // A picture over each lamp's face, which the reset shows and the shoot light's blink takes away from the lamps
    // it lights, in place of their halos.
    void AddOverlays(const std::string& sprite);
    bool HasOverlays() const { return !views_.empty() && views_.front().overlay; }
    bool OverlayShown(int lamp) const { return views_.at(lamp).overlay->ActiveSelf(); }
    // Every lamp's face shown in its own colours, and its overlay shown with `black`.
    void ResetLamp(bool black);
    bool HasColourBack(int lamp) const { return !views_.at(lamp).bare; }

    LampManager lamps;
    // Raised once as a main run's head reaches its stop lamp, with that lamp.
    Event<int> MainRunStopped;

    // Dark, but for the lamp the ring rests on.
    void ResetLampEffect(int start);
    // Clockwise with a slow-down, held at full speed until Release.
    void MainRun(int start, int end, const RunRecipe& recipe);
    void Release() const;
    bool MainRunHasStopped() const;

    // Lights the lamps one by one and back, three times, and leaves the first lit: 3 s.
    void StartRun(std::vector<int> chase);
    // The stop's blink, with the board's light when `board` is set, and its picture turning with `turn`
    // (`StopBlink::turnsBoard`).
    void LightOC(int lamp, const StopBlink& blink, std::function<void(bool)> board,
                 std::function<void(bool)> turn = {});
    // A board turns for that long, with no lamp blinking.
    void TurnBoard(double seconds, std::function<void(bool)> turn);
    // How the runs from now on light their trail.
    void SetTrail(const TrailRule& trail) { trail_ = trail; }
    // All lit, a chase of 3 s, then the main lamp and the first `shown` of the shots lit and blinking. The last shot
    // calls `afterThirdBlink` as the third lit half of its blink ends.
    void ShootLightAward(int mainLamp, std::vector<int> shots, int shown, std::function<void()> afterThirdBlink = {});
    // From the lamp after `from`, every lamp's highlight on, one each 0.1 s; off at once.
    void AllPrizeLampControl(bool on, int from);
    // From the lamp after `from`, one each 0.08 s: on, the lamp shows `icon` and its highlight with its all-prizes
    // value, and the back lamps turn to the all-prizes set with the last; off, the lamp its own picture again, and
    // the back lamps the normal set.
    void AllPrizeBoardControl(bool on, int from, std::string icon);
    // Lamp (k + 1) mod 24 shows value k: lamp i that of result i. With `bareValues` without the times sign.
    void SetAllPrizesValues(const std::vector<int>& values);
    bool bareValues = false;
    // The shot's chase lights the lamps marked 1 in its pattern first, then those marked 0; otherwise the other way.
    bool shotChaseOnesFirst = false;
    // A shot's blink takes the frames over the main lamp and the lamps shot so far away and back, their halos staying
    // lit; otherwise the halos themselves go and come.
    bool shotBlinksFrames = false;
    // A lamp's frame shows only while its halo is lit, as a part of it.
    bool framesInHalos = false;
    // The trail's end, which steps one lamp past the stop in the run's last frame, lights nothing there: once the run
    // has ended only the stop lamp is left lit.
    bool trailEndsOnTheStop = false;
    bool FrameShown(int lamp) const { return views_.at(lamp).blink->ActiveSelf(); }
    // The set of the prize: the second set's (`bonusSet`), that of all prizes, or the normal one.
    void SetBackLamp(GameType kind);
    GameType bonusSet = GameType::SuperBonus;
    bool HasBackLamps() const { return !backLampBase_.empty(); }
    int BackLampSet() const { return backLampSet_; }
    const std::vector<Ref<Image>>& Corners() const { return corners_; }
    const Image& HaloOf(int lamp) const { return views_.at(lamp).lit->Get<Image>(); }
    const Node& FaceOf(int lamp) const { return views_.at(lamp).picture->GetNode(); }

    bool IsLit(int lamp) const { return lit_.at(lamp); }
    bool HighlightOn(int lamp) const;
    const Image& PictureOf(int lamp) const { return *views_.at(lamp).picture; }
    const std::string& ValueOf(int lamp) const { return views_.at(lamp).value->GetText(); }
    // The picture inside a lamp's halo; empty without lamp colours.
    Sprite LampColourOf(int lamp) const;

    void OnFrame() override;

private:
    struct View {
        Ref<Node> lit;
        Ref<Node> blink;
        Ref<Node> highlight;
        Ref<Image> picture;
        Ref<Node> overlay;
        std::string own;
        Ref<Text> value;
        Ref<Image> plate;
        Ref<Image> colour;
        std::string barePicture;
        bool bare = false;
    };

    void ColourBack(int lamp, bool on);
    void SetFrame(int lamp, bool on);

    void OnLampGroupMove(const LampManager::Lamps& moved);
    Routine Chase(std::vector<int> chase);
    Routine Blink(int lamp, StopBlink blink, std::function<void(bool)> board, std::function<void(bool)> turn);
    Routine Turn(double seconds, std::function<void(bool)> turn);
    Routine Shots(int mainLamp, std::vector<int> shots, int shown, std::function<void()> afterThirdBlink);
    Routine AllPrizes(int from);
    Routine AllPrizeBoard(bool on, int from, std::string icon);
    void SetAll(bool lit);

    TrailRule trail_;
    std::vector<View> views_;
    std::array<bool, kLamps24> lit_{};
    // The frames the blinks have put over their lamps.
    std::array<bool, kLamps24> frames_{};
    // The lamp whose halo the stop's blink holds dark, over what the run's trail lights.
    std::optional<int> blinkDark_;
    std::shared_ptr<Lamp> main_;
    std::vector<std::string> backLampBase_;
    std::vector<Ref<Image>> corners_;
    bool splitCorners_ = false;
    std::vector<std::string> lampColours_;
    int backLampSet_ = 0;
};

}  // namespace gh::lamp24

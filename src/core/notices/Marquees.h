// The three text strips that run across every screen: big wins, system messages and the announcement carousel. A line
// slides down into its strip, rests, and slides out. What is queued outlives scenes, and needs no strip to exist.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/notices/AnnouncePost.h"
#include "engine/Node.h"
#include "net/protocol/Codes.h"
#include "net/protocol/GameKind.h"

namespace gh {

class Text;

// Builds the three strips; they must outlive the scenes.
void BuildMarquees(Node& parent);
// MarqueeSetting on all three.
void PlaceMarquees(GameKind kind);
void PlaceMarquees(float x, float y, GameKind kind);
// Switches all three off, or on as far as the announcement allows.
void ShowMarquees(bool on);

// The look and the slide that the three share.
class MarqueeStrip : public Component {
public:
    GameKind mGameKind = GameKind::Hall;
    Ref<Node> mImage;  // the background
    Ref<Text> mText;

    // Both blank the strip and leave it idle. The first puts it where that game has room for it.
    void MarqueeSetting(GameKind kind);
    void MarqueeSetting(float x, float y, float z, GameKind kind);

    bool IsShowing() const { return status_ != Status::None; }

protected:
    enum class Status { None, Start, MidStay, ToEnd };

    void StartLine(double restTime);
    // One frame of the slide; true in the frame in which the line has left.
    bool Slide();
    void ShowWhileSignedIn();
    void Blank();

    Status status_ = Status::None;

private:
    bool SlideTo(float y);

    double restTime_ = 0;
    double rested_ = 0;
};

// A strip fed from a queue of messages, each in Simplified Chinese and in English for every other language.
class MessageStrip : public MarqueeStrip {
public:
    struct Line {
        std::string text;
        SystemTextColor color = SystemTextColor::None;
    };
    struct Message {
        std::optional<Line> chinese;
        std::optional<Line> english;
        bool isSys = false;  // dropped as it starts; any other runs again if it is cut short
    };
    struct Queue {
        std::deque<Message> messages;

        void AddChinese(Line line, bool isSys);
        // Without a Chinese text the line completes the message added before it.
        void AddEnglish(Line line, bool isSys, std::string chinese);
    };

protected:
    // True in the frame in which a message starts.
    bool Step(Queue& queue);

private:
    void ShowLine();

    Message shown_;
};

class MarqueeManager : public MessageStrip, public Singleton<MarqueeManager> {
public:
    // Both do nothing while the announcement has the big wins switched off.
    static void MarqueeADD(std::string text, SystemTextColor color, bool isSys);
    static void MarqueeADD(std::string textEN, SystemTextColor color, bool isSys, std::string text);

    // The texts of the sign-in reply: nine pairs, each Chinese and then English.
    static void SetGreetings(std::vector<std::pair<std::string, SystemTextColor>> greetings);
    // Queues one pair at random; nothing if the reply was too short to hold it.
    static void AddGreeting();
    static const std::vector<std::pair<std::string, SystemTextColor>>& Greetings();

    static const std::deque<Message>& Queued();

    void OnFrame() override;
};

// While it shows a message, the other two strips make way.
class SystemMarqueeManager : public MessageStrip, public Singleton<SystemMarqueeManager> {
public:
    static void MarqueeADD(std::string text, bool isSys);
    static void MarqueeADD(std::string textEN, bool isSys, std::string text);

    static const std::deque<Message>& Queued();

    void OnFrame() override;

private:
    std::optional<double> idleFor_;  // since its last message left, up to the time the others are back
};

// Shows the post of type 1 after each sign-in, and then the announcement's rotation of types for ever.
class CarouselMarqueeManager : public MarqueeStrip, public Singleton<CarouselMarqueeManager> {
public:
    // Does nothing for the serial number already installed. The table takes effect with the next post.
    static void MarqueeADD(const std::optional<AnnouncePostTable>& table, int serial);
    static void ReStart();

    void OnCreate() override;
    void OnFrame() override;

private:
    void StartPost();
    void ChangeLanguage();
    void StartCurrentLine();
    const std::vector<std::string>& CurrentLines();

    std::map<TargetLanguage, std::vector<std::string>> lines_;  // of the post on show
    std::size_t lineIndex_ = 0;
    double displayDuration_ = 0;
};

}  // namespace gh

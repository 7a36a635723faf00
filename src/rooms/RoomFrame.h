// A game's link to its server for as long as its scene is open: it stores what the server sends, takes the player out
// of the seat, and reacts to a lost connection. A subclass says what its kind of game listens to and asks for.
#pragma once

#include "core/RoomGui.h"
#include "net/SocketController.h"
#include "rooms/RoomDescriptor.h"
#include "rooms/RoomVariant.h"

namespace gh {

class RoomFrame : public RoomGui {
public:
    RoomFrame(GameKind kind, RoomDescriptor descriptor);

    // Stops listening and asks the server to let the player go; again on each call until the server has.
    void ExitRoom() override;
    bool IsOpen() const { return stage_ == Stage::Open; }
    GameKind Kind() const { return kind_; }

    // A subclass that overrides one of these calls it too.
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

protected:
    // Subscribes, and sends the first requests.
    virtual void Open() = 0;

    // Subscribes until the player leaves or the link is lost.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        event.Subscribe(*this, std::move(handler));
        listensTo_.push_back(&event);
    }
    void ListenToRounds();
    void ListenToPayTable();
    void ListenToSettings();
    void ListenToHistory();
    void ListenToRoomInfo();

    const RoomVariant& Variant() const { return variant_; }

private:
    enum class Stage { Open, Leaving, Left, CutOff };

    void StopListening();
    void OnQuitReply(const GameData& reply, int place);
    Routine LoadNextScene();
    void WatchLinks();
    void OnLinkLost();

    GameKind kind_;
    RoomDescriptor descriptor_;
    RoomVariant variant_;
    Stage stage_ = Stage::Open;
    std::vector<EventBase*> listensTo_;
};

}  // namespace gh

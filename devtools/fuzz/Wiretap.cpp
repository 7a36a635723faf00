/*
 * Puts a listener of its own between each link and the client, so that the server's messages can
 * be recorded and others slipped in. Bytes from the link are cut into frames and decrypted for the
 * record, then handed on as they came. Injected bytes go straight to the client's listener and so
 * never show up among the messages heard.
 */
#include "devtools/fuzz/Wiretap.h"

#include "net/protocol/Cipher.h"
#include "net/protocol/Frame.h"

namespace gh {

// Holds the client's listener weakly, so that listening in doesn't keep it alive; once it is gone,
// calls and bytes are dropped.
class Wiretap::Line : public ChannelListener {
public:
    explicit Line(std::weak_ptr<ChannelListener> client) : client_(std::move(client)) {}

    void OnConnectFinished(bool connected) override {
        if (const auto client = client_.lock()) client->OnConnectFinished(connected);
    }
    void OnBytes(std::span<const std::uint8_t> bytes) override {
        // Bytes needn't arrive in whole frames: the cutter keeps a part until the rest comes, and
        // one call may complete several.
        cutter_.Append(bytes);
        while (const auto payload = cutter_.Next()) heard.insert(Cipher::Reference().Decrypt(*payload));
        Pass(bytes);
    }
    void OnBroken(std::string_view reason) override {
        if (const auto client = client_.lock()) client->OnBroken(reason);
    }
    void Pass(std::span<const std::uint8_t> bytes) {
        if (const auto client = client_.lock()) client->OnBytes(bytes);
    }

    std::set<std::string> heard;

private:
    std::weak_ptr<ChannelListener> client_;
    FrameCutter cutter_;
};

std::shared_ptr<Channel> Wiretap::Open(const std::string& address, int port, std::weak_ptr<ChannelListener> listener) {
    // The inner transport gets only a weak pointer, so lines_ is what keeps the Line alive. Lines
    // are never removed, so the front stays the first link opened.
    return inner_->Open(address, port, lines_.emplace_back(std::make_shared<Line>(std::move(listener))));
}

// Needs a link to have been opened before, since front() and back() are undefined on an empty
// vector. The same goes for SendJson.
void Wiretap::SendBytes(std::string_view bytes, bool newestLink) {
    (newestLink ? lines_.back() : lines_.front())
        ->Pass({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void Wiretap::SendJson(std::string_view json, bool newestLink) {
    (newestLink ? lines_.back() : lines_.front())->Pass(MakeFrame(Cipher::Reference().Encrypt(json)));
}

std::set<std::string> Wiretap::Heard() const {
    std::set<std::string> heard;
    // A message heard on several links, or repeated on one, appears once.
    for (const auto& line : lines_) heard.insert(line->heard.begin(), line->heard.end());
    return heard;
}

}  // namespace gh

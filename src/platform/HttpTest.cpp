/*
 * Tests HttpDownload over real loopback connections. OneReplyServer serves a single connection
 * from its own thread, while PollUntil drives the download in the test's thread. A server is
 * declared before its download, so the download is destroyed first and its end of the link is gone
 * when the server joins its thread.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "platform/Files.h"

namespace gh {
namespace {

// Answers one request on loopback with fixed bytes, then closes the link or waits for the client to.
class OneReplyServer {
public:
    // Port 0 lets the system choose a free one, which getsockname reads back for the url.
    // Listening starts before the thread does, so a client may connect at once.
    explicit OneReplyServer(std::string reply, bool holdsOpen = false) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/file", ntohs(address.sin_port));
        thread_ = std::thread([this, reply, holdsOpen] {
            const int link = ::accept(listener_, nullptr, nullptr);
            std::array<char, 4096> request;
            ::recv(link, request.data(), request.size(), 0);
            ::send(link, reply.data(), reply.size(), MSG_NOSIGNAL);
            if (holdsOpen) {
                ::recv(link, request.data(), request.size(), 0);
            }
            ::close(link);
        });
    }

    // The shutdown comes before the join to wake an accept that no client has reached, which would
    // otherwise block for ever.
    ~OneReplyServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }

    std::string url;

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
};

// Progress ends at 1, so the default of 2 waits until the download is done.
HttpStatus PollUntil(HttpDownload& download, float progress = 2) {
    while (!download.Poll().done && download.Status().progress < progress) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return download.Status();
}

TEST(Http, TheTargetIsReplacedOnlyByAWholeBody) {
    struct Case {
        const char* reply;
        const char* expected;
    };
    // In turn: whole, cut short at 3 of 9 bytes, refused by status, redirected to another scheme,
    // and redirected without an address.
    for (const Case& test : {
             Case{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nnew", "new"},
             Case{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "old"},
             Case{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", "old"},
             Case{"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n", "old"},
             Case{"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", "old"},
         }) {
        SCOPED_TRACE(test.reply);
        const TemporaryFolder folder;
        const auto target = folder.Path() / "file";
        WriteFileAtomically(target, "old");
        const OneReplyServer server(test.reply);
        HttpDownload download(server.url, target);
        EXPECT_EQ(PollUntil(download).Succeeded(), std::string(test.expected) == "new");
        EXPECT_EQ(ReadFile(target), test.expected);
        // No partial file may be left beside the target, whether the download succeeded or not.
        EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre(target));
    }
}

TEST(Http, ReportsProgressAndCancelsWithoutATrace) {
    const TemporaryFolder folder;
    const OneReplyServer server("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf", true);
    {
        // 4 of 8 bytes make 0.5, and the open link keeps the download from ending, so leaving the
        // scope cancels it midway.
        HttpDownload download(server.url, folder.Path() / "file");
        EXPECT_FALSE(PollUntil(download, 0.5f).done);
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

// The constructor refuses the address, so no server is needed and the first poll is already done.
TEST(Http, RefusesOtherSchemes) {
    const TemporaryFolder folder;
    HttpDownload download("file:///etc/hostname", folder.Path() / "file");
    EXPECT_FALSE(PollUntil(download).Succeeded());
}

}  // namespace
}  // namespace gh

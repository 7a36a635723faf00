// gamehall-server: the practice server on loopback.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "server/NetworkServer.h"

namespace {

using namespace gh;
using namespace gh::server;

// The build puts the programs in bin/ and the download tree beside it.
std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

int Serve(int argc, char** argv) {
    constexpr int kHighestPort = 65535;
    int port = kLoginServerPort;
    int httpPort = 0;
    std::string content = BuiltContent().string();
    std::uint64_t seed = std::random_device()();
    std::string key(Cipher::kReferenceKey);
    std::string vector(Cipher::kReferenceVector);

    CLI::App app(
        "The practice server of gamehall: play money, accounts in memory, loopback only.\n"
        "Sign in as player01 with the password player01.");
    app.add_option("--port", port, "The login port; 0 for any free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--http-port", httpPort, "The download port; by default any free one")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--content", content, "The packed download tree");
    app.add_option("--seed", seed, "Makes the rounds repeatable");
    app.add_option("--cipher-key", key, "The 16 letters of the clients' CipherKey setting");
    app.add_option("--cipher-vector", vector, "The 32 hexadecimal digits of their CipherVector setting");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    std::signal(SIGPIPE, SIG_IGN);
    ServerOptions options{.seed = seed,
                          .content = content,
                          .dealers = BuiltDealers(),
                          .cipher = Cipher(key, vector),
                          .keepRequests = false};
    NetworkServer server(std::move(options), port, httpPort);
    fmt::print("gamehall-server listening on 127.0.0.1:{}, downloads at http://127.0.0.1:{}/\n", server.loginPort(),
               server.httpPort());
    std::fflush(stdout);
    server.Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Serve(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "gamehall-server: {}\n", failure.what());
        return 1;
    }
}

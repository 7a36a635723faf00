/*
 * Tests MysqlAccess against a real MariaDB server and the AES functions against known bytes.
 * ThrowAwayServer installs a database in a temporary folder, starts the server and waits until it
 * answers. The test then stops and restarts it beneath a MysqlAccess that stays open. It needs
 * mariadb-install-db on the path and the server at /usr/sbin/mariadbd.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "devtools/database/AES.h"
#include "devtools/database/MysqlAccess.h"
#include "platform/Files.h"

namespace gh {
namespace {

using Row = MysqlAccess::Row;

// Holds a quote, a semicolon and a space. The same password stands in init.sql with its quote
// doubled, so the two must change together.
constexpr const char* kPassword = "p;wd=o'rd 12";

// Binding to port 0 lets the system pick a free one, which getsockname then tells. The probe is
// closed so that the server can take the port.
unsigned FreePort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

// A real server on loopback, with its data in a temporary folder.
class ThrowAwayServer {
public:
    ThrowAwayServer() {
        // The server runs this script at every start, also after a restart, so each statement must
        // bear being repeated.
        WriteFileAtomically(folder_.Path() / "init.sql",
                            "CREATE DATABASE IF NOT EXISTS shop;\n"
                            "CREATE USER IF NOT EXISTS dev@'127.0.0.1' IDENTIFIED BY 'p;wd=o''rd 12';\n"
                            "GRANT ALL ON shop.* TO dev@'127.0.0.1';\n"
                            "CREATE TABLE IF NOT EXISTS shop.players (id INT AUTO_INCREMENT PRIMARY KEY, "
                            "name TEXT CHARACTER SET utf8mb4, cash INT);\n"
                            "CREATE TABLE IF NOT EXISTS shop.notes (line TEXT);\n");
        // A loaded machine now and then fails the first attempt; its output says why if the second fails too.
        const std::string install = fmt::format("mariadb-install-db {} --skip-test-db >{}/install.log 2>&1", Options(),
                                                folder_.Path().string());
        if (std::system(install.c_str()) != 0) {
            // What a failed attempt left behind is cleared, so that the second begins with no data
            // folder.
            std::filesystem::remove_all(folder_.Path() / "data");
            EXPECT_EQ(std::system(install.c_str()), 0) << ReadFile(folder_.Path() / "install.log").value_or("");
        }
        Start();
    }
    ~ThrowAwayServer() { Stop(); }

    void Start() {
        // `exec` replaces the shell with the server, so `process_` is the server's own number and
        // Stop signals the right process.
        const std::string command = fmt::format(
            "exec /usr/sbin/mariadbd {} --bind-address=127.0.0.1 --port={} --socket={dir}/socket "
            "--init-file={dir}/init.sql --skip-name-resolve 2>{dir}/log",
            Options(), port_, fmt::arg("dir", folder_.Path().string()));
        const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
        ASSERT_EQ(posix_spawn(&process_, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        // A key is found only once the server accepts the login and the table exists, so init.sql
        // has got that far. The wait lasts up to 600 times 0.2 seconds, two minutes besides the
        // attempts themselves.
        for (int attempt = 0; attempt < 600 && MysqlAccess(Settings()).getPrimary("players").empty(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    void Stop() {
        // After an explicit Stop the destructor has nothing to do. Without this test, kill with 0
        // would signal the test's own process group.
        if (process_ == 0) return;
        kill(process_, SIGTERM);
        // Waiting for the end frees the port and the data folder before Start uses them again.
        waitpid(std::exchange(process_, 0), nullptr, 0);
    }
    DatabaseSettings Settings() const { return {"127.0.0.1", "dev", kPassword, "shop", port_}; }

private:
    std::string Options() const {
        // Installer and server share these options, so both use the same data folder. The server
        // refuses to run as root unless told to by name.
        return fmt::format("--no-defaults --datadir={}/data --innodb-log-file-size=4M --innodb-use-native-aio=0{}",
                           folder_.Path().string(), geteuid() == 0 ? " --user=root" : "");
    }

    // The port is chosen before the constructor's body runs, and the folder is removed only after
    // the destructor has stopped the server.
    TemporaryFolder folder_;
    unsigned port_ = FreePort();
    pid_t process_ = 0;
};

TEST(MysqlAccess, ReadsAndWritesARealServerAndOutlivesItsRestart) {
    ThrowAwayServer server;
    MysqlAccess database(server.Settings());
    // Pasted into a statement, this would end the value and add a command. Bound as a value it
    // stays text, which the read after the restart confirms.
    const std::string hostile = "龍'); DROP TABLE players; --";

    EXPECT_EQ(database.get("players"), Row());
    EXPECT_EQ(database.insert("players", "(id, name, cash) VALUES (50, 'high', 5)"), 50);
    EXPECT_EQ(database.insert("players", Row{{"id", "7"}, {"name", hostile}, {"cash", "5"}}), 7) << "not the largest";
    // The row with id 50 moved the counter on, so the next key is 51 although 7 was inserted last.
    EXPECT_EQ(database.insert("players", Row{{"cash", "9"}}), 51);
    // The id is taken, so the insertion fails and gives 0.
    EXPECT_EQ(database.insert("players", Row{{"id", "7"}}), 0);
    // The table has no counted key, so 1 only says that the row went in.
    EXPECT_EQ(database.insert("notes", Row{{"line", "no key here"}}), 1);
    // Rows 50 and 7 hold 5 in `cash`; row 51 holds 9.
    EXPECT_EQ(database.update("players", {{"cash", "6"}}, "cash", "5"), 2);
    EXPECT_EQ(database.update("players", {{"cash", "0"}}, "name", "' OR ''='"), 0);
    EXPECT_EQ(database.update("nowhere", {{"cash", "0"}}, "id", "7"), 0);

    server.Stop();
    // With the server gone, a query gives no rows and does not throw. The same object works again
    // after the restart.
    EXPECT_THAT(database.select("players"), testing::IsEmpty());
    server.Start();
    EXPECT_EQ(database.get("players", "name, cash", "id < 50"), (Row{{"name", hostile}, {"cash", "6"}}));
    // Empty fields select every column, and the name, which is NULL, is read as an empty text.
    EXPECT_EQ(database.get("players", "", "", "id desc"), (Row{{"id", "51"}, {"name", ""}, {"cash", "9"}}));

    DatabaseSettings wrong = server.Settings();
    wrong.dbpwd = "mistaken";
    testing::internal::CaptureStdout();
    MysqlAccess refused(wrong);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "使用者帳號密碼錯誤\n");
    // Those words are the opening's; a query that cannot reopen tells the server's own.
    testing::internal::CaptureStdout();
    EXPECT_THAT(refused.select("players"), testing::IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("Access denied"));

    // Any other failure to open is left to the first query to tell.
    DatabaseSettings unknown = server.Settings();
    unknown.database = "nowhere";
    testing::internal::CaptureStdout();
    MysqlAccess unopened(unknown);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(unopened.get("players"), Row());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("nowhere"));
}

TEST(AES, MatchesKnownBytesAndRefusesDamagedText) {
    constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
    // The text fills one block exactly, so padding adds a whole second one: 32 bytes, or 44
    // characters.
    EXPECT_EQ(AES::myEncrypt("sixteen bytes...", kKey), "3sIQ/uDl7wWEOgIFX79NN4qjYkH96N8FTcMlxsaVuJ4=");
    for (const char* text : {"", "中文", "a text that is longer than two blocks"}) {
        EXPECT_EQ(AES::myDecrypt(AES::myEncrypt(text, kKey), kKey), text);
    }
    // "AAAA" is good Base64 but only 3 bytes, not a whole block. The last one decodes to exactly
    // 16 bytes, so it fails on its padding.
    for (const char* damaged : {"", "====", "not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_THROW(AES::myDecrypt(damaged, kKey), std::runtime_error) << damaged;
    }
}

}  // namespace
}  // namespace gh

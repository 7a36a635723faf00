// A small access layer to a developers' MySQL or MariaDB server. The client doesn't link it.
//
// Names of tables and columns, conditions, orderings and limits go into the statement as they are, so they must come
// from the calling code and never from outside. Values are always bound. A failure is written to standard output and
// gives the empty or zero result. Any thread may call.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct st_mysql;

namespace gh {

struct DatabaseSettings {
    std::string host, id, dbpwd, database;
    unsigned port = 0;  // 0: the usual one

    // GAMEHALL_DB_HOST, GAMEHALL_DB_USER, GAMEHALL_DB_PASSWORD and GAMEHALL_DB_NAME.
    static DatabaseSettings FromEnvironment();
};

class MysqlAccess {
public:
    using Row = std::map<std::string, std::string>;

    explicit MysqlAccess(DatabaseSettings settings);
    // With the settings of the environment.
    static MysqlAccess& GetInstance();

    // Empty `fields` are all; an empty condition, ordering or limit is none.
    std::vector<Row> select(const std::string& tablename, const std::string& fields = "", const std::string& where = "",
                            const std::string& order = "", const std::string& limit = "");
    Row get(const std::string& tablename, const std::string& fields = "", const std::string& where = "",
            const std::string& order = "");
    // The new row's key; 1 in a table without one; 0 unless exactly one row was added.
    std::int64_t insert(const std::string& tablename, const Row& updatedata);
    // With the column list and values as text.
    std::int64_t insert(const std::string& tablename, const std::string& updatedata);
    // The number of rows whose `col` is `value`.
    std::int64_t update(const std::string& tablename, const Row& updatedata, const std::string& col,
                        const std::string& value);
    // The auto-increment column, or an empty text.
    std::string getPrimary(const std::string& tablename);

private:
    struct Outcome {
        std::vector<Row> rows;
        std::int64_t affected = 0;
        std::int64_t newKey = 0;
    };

    Outcome Run(const std::string& sql, const std::vector<std::string>& values = {});
    Outcome Execute(const std::string& sql, const std::vector<std::string>& values);
    static std::int64_t KeyOf(const Outcome& insertion);
    bool Connect();
    bool reConn();

    DatabaseSettings settings_;
    std::mutex mutex_;
    std::unique_ptr<st_mysql, void (*)(st_mysql*)> connection_;
};

}  // namespace gh

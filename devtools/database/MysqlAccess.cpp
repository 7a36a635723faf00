/*
 * Builds SQL for one table at a time and runs it as prepared statements on one kept connection.
 * Queries pass through Run, which locks, reopens the connection if needed and calls Execute.
 * Failures inside are thrown, and Run turns them into a printed line and an empty outcome. Callers
 * therefore see no rows or 0, the same as when nothing matched.
 */
#include "devtools/database/MysqlAccess.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <cstdlib>

#include "base/Strings.h"

namespace gh {
namespace {

void errorMsg(std::string_view message) {
    fmt::print("{}\n", message);
}

// The leading space lets the pieces join directly: "WHERE" and "id < 50" give " WHERE id < 50",
// and an empty text leaves the clause out.
std::string Clause(std::string_view keyword, const std::string& text) {
    return text.empty() ? "" : fmt::format(" {} {}", keyword, text);
}

// Turns a failed call into an exception that carries the statement's own message, which must be
// read before the statement is closed.
void Check(MYSQL_STMT* statement, bool failed) {
    if (failed) throw std::runtime_error(mysql_stmt_error(statement));
}

// The binding only points at the buffer, which must stay in place until the statement has been
// executed or the column fetched.
MYSQL_BIND TextBinding(char* buffer, unsigned long size) {
    MYSQL_BIND binding{};
    binding.buffer_type = MYSQL_TYPE_STRING;
    binding.buffer = buffer;
    binding.buffer_length = size;
    return binding;
}

std::vector<MysqlAccess::Row> FetchRows(MYSQL_STMT* statement) {
    const std::unique_ptr<MYSQL_RES, void (*)(MYSQL_RES*)> columns(mysql_stmt_result_metadata(statement),
                                                                   mysql_free_result);
    // An INSERT or UPDATE has no result set, hence no columns and no rows.
    if (!columns) return {};

    // Each row is fetched without room first, which tells how long its values are.
    const unsigned count = mysql_num_fields(columns.get());
    std::vector<unsigned long> lengths(count);
    std::vector<my_bool> nulls(count);
    std::vector<MYSQL_BIND> bindings(count, TextBinding(nullptr, 0));
    // Every fetch writes the lengths and null marks of its row through these pointers, so the
    // vectors must not grow from here on.
    for (unsigned column = 0; column < count; ++column) {
        bindings[column].length = &lengths[column];
        bindings[column].is_null = &nulls[column];
    }
    Check(statement, mysql_stmt_bind_result(statement, bindings.data()));

    std::vector<MysqlAccess::Row> rows;
    for (int status; (status = mysql_stmt_fetch(statement)) != MYSQL_NO_DATA;) {
        // Truncation is expected, since the bindings have no room. A plain 0 comes when a row's
        // values are all empty or NULL.
        Check(statement, status != 0 && status != MYSQL_DATA_TRUNCATED);
        MysqlAccess::Row& row = rows.emplace_back();
        for (unsigned column = 0; column < count; ++column) {
            // NULL and an empty text both become "", so a caller cannot tell them apart.
            std::string value(nulls[column] ? 0 : lengths[column], '\0');
            MYSQL_BIND binding = TextBinding(value.data(), value.size());
            // Fetches the same value again, from its first byte, now into a buffer of the right
            // size.
            if (!value.empty()) Check(statement, mysql_stmt_fetch_column(statement, &binding, column, 0));
            row.emplace(Trim(mysql_fetch_field_direct(columns.get(), column)->name), std::move(value));
        }
    }
    return rows;
}

}  // namespace

DatabaseSettings DatabaseSettings::FromEnvironment() {
    // An unset variable is read as an empty text, since a string cannot be made from a null
    // pointer.
    const auto read = [](const char* name) { return std::getenv(name) != nullptr ? std::getenv(name) : ""; };
    return {read("GAMEHALL_DB_HOST"), read("GAMEHALL_DB_USER"), read("GAMEHALL_DB_PASSWORD"), read("GAMEHALL_DB_NAME")};
}

// As it is first opened, the two failures a developer can mend are named, and any other is left to the first query.
MysqlAccess::MysqlAccess(DatabaseSettings settings)
    : settings_(std::move(settings)), connection_(nullptr, mysql_close) {
    if (Connect()) return;
    // Connect keeps the handle when it fails, so the error can still be read here. It is dropped
    // afterwards, and the first query finds no connection and tries again.
    switch (mysql_errno(connection_.get())) {
        case CR_CONNECTION_ERROR:
        case CR_CONN_HOST_ERROR:
        case CR_UNKNOWN_HOST: errorMsg("無法連線到伺服器"); break;           // the server can't be reached
        case ER_ACCESS_DENIED_ERROR: errorMsg("使用者帳號密碼錯誤"); break;  // wrong user or password
        default: break;
    }
    connection_.reset();
}

MysqlAccess& MysqlAccess::GetInstance() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static MysqlAccess instance(DatabaseSettings::FromEnvironment());
    return instance;
}

bool MysqlAccess::Connect() {
    connection_.reset(mysql_init(nullptr));
    if (!connection_) throw std::bad_alloc();
    // The character set has to be chosen before connecting.
    mysql_options(connection_.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // CLIENT_FOUND_ROWS makes an update count the rows it matched, not those it changed: writing 6
    // over 6 in two rows gives 2.
    return mysql_real_connect(connection_.get(), settings_.host.c_str(), settings_.id.c_str(), settings_.dbpwd.c_str(),
                              settings_.database.c_str(), settings_.port, nullptr, CLIENT_FOUND_ROWS) != nullptr;
}

// A query reopens a connection that has closed, and a failure to is told in the server's own words.
bool MysqlAccess::reConn() {
    // The ping finds a connection that the server has closed since the last query.
    if (connection_ && mysql_ping(connection_.get()) == 0) return true;
    if (Connect()) return true;
    errorMsg(mysql_error(connection_.get()));
    connection_.reset();
    return false;
}

MysqlAccess::Outcome MysqlAccess::Run(const std::string& sql, const std::vector<std::string>& values) {
    // Held until the rows have been read, because one connection cannot serve two statements at a
    // time. The outcome holds copies, so it can be used after the lock is released.
    const std::lock_guard lock(mutex_);
    try {
        if (reConn()) return Execute(sql, values);
    } catch (const std::exception& failure) {
        errorMsg(failure.what());
    }
    return {};
}

MysqlAccess::Outcome MysqlAccess::Execute(const std::string& sql, const std::vector<std::string>& values) {
    const std::unique_ptr<MYSQL_STMT, my_bool (*)(MYSQL_STMT*)> owner(mysql_stmt_init(connection_.get()),
                                                                      mysql_stmt_close);
    MYSQL_STMT* const statement = owner.get();
    if (statement == nullptr) throw std::bad_alloc();
    Check(statement, mysql_stmt_prepare(statement, sql.data(), sql.size()));
    // The library reads one binding for each "?", so fewer values would have it read past the end
    // of the vector.
    if (mysql_stmt_param_count(statement) != values.size()) throw std::runtime_error("a \"?\" has no value");

    std::vector<MYSQL_BIND> bindings;
    for (const std::string& value : values)
        bindings.push_back(TextBinding(const_cast<char*>(value.data()), value.size()));
    // Without values there is nothing to bind, and the call is skipped.
    Check(statement, !bindings.empty() && mysql_stmt_bind_param(statement, bindings.data()));
    Check(statement, mysql_stmt_execute(statement));
    // Braces are evaluated from left to right, so the rows are fetched before the counts are asked
    // for.
    return {FetchRows(statement), static_cast<std::int64_t>(mysql_stmt_affected_rows(statement)),
            static_cast<std::int64_t>(mysql_stmt_insert_id(statement))};
}

std::vector<MysqlAccess::Row> MysqlAccess::select(const std::string& tablename, const std::string& fields,
                                                  const std::string& where, const std::string& order,
                                                  const std::string& limit) {
    return Run(fmt::format("SELECT {} FROM {}{}{}{}", fields.empty() ? "*" : fields, tablename, Clause("WHERE", where),
                           Clause("ORDER BY", order), Clause("LIMIT", limit)))
        .rows;
}

MysqlAccess::Row MysqlAccess::get(const std::string& tablename, const std::string& fields, const std::string& where,
                                  const std::string& order) {
    // Reading "name, cash" of players where "id < 50" runs SELECT name, cash FROM players WHERE id
    // < 50 LIMIT 1.
    const auto rows = select(tablename, fields, where, order, "1");
    return rows.empty() ? Row() : rows.front();
}

std::int64_t MysqlAccess::KeyOf(const Outcome& insertion) {
    // Anything but exactly one new row gives 0. A row in a table without a counted key gives 1, so
    // that success is never 0.
    if (insertion.affected != 1) return 0;
    return insertion.newKey != 0 ? insertion.newKey : 1;
}

std::int64_t MysqlAccess::insert(const std::string& tablename, const Row& updatedata) {
    std::vector<std::string> columns, values;
    for (const auto& [column, value] : updatedata) {
        columns.push_back(column);
        values.push_back(value);
    }
    // Three values give "?, ?, ?". Columns and values are filled in the same loop, so each mark
    // meets its own column.
    const std::string marks = Join(std::string(values.size(), '?'), ", ");
    return KeyOf(Run(fmt::format("INSERT INTO {} ({}) VALUES ({})", tablename, Join(columns, ", "), marks), values));
}

std::int64_t MysqlAccess::insert(const std::string& tablename, const std::string& updatedata) {
    return KeyOf(Run(fmt::format("INSERT INTO {} {}", tablename, updatedata)));
}

std::int64_t MysqlAccess::update(const std::string& tablename, const Row& updatedata, const std::string& col,
                                 const std::string& value) {
    std::vector<std::string> changes, values;
    for (const auto& [column, newValue] : updatedata) {
        changes.push_back(column + " = ?");
        values.push_back(newValue);
    }
    // The condition's mark comes last in the statement, so its value must too: setting `cash` to 6
    // where it is 5 binds 6, then 5.
    values.push_back(value);
    return Run(fmt::format("UPDATE {} SET {} WHERE {} = ?", tablename, Join(changes, ", "), col), values).affected;
}

std::string MysqlAccess::getPrimary(const std::string& tablename) {
    for (Row& column : Run("SHOW COLUMNS FROM " + tablename).rows) {
        // Only a column that counts by itself is found; a table whose key does not gives an empty
        // name.
        if (column["Extra"] == "auto_increment") return column["Field"];
    }
    return "";
}

}  // namespace gh

/*
 * Opens accounts for clients that are not signed in, changes passwords for those that are, and
 * answers two help desk lookups. Register makes its checks in a fixed order, reports the first
 * that fails as a status text, and adds the account only after all have passed. New passwords are
 * judged by PasswordError on both paths, so sign-up and change keep the same rules.
 * InstallRegistration ties the handlers to the server.
 */
#include <algorithm>
#include <cctype>

#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

using Access = PracticeServer::Access;

// Lengths are counted in bytes, and both ends are allowed: an account name has 4 to 20, a password
// 6 to 20.
constexpr std::size_t kShortestAccount = 4;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestEntry = 20;

// The Status of a registration reply.
constexpr const char* kRegistered = "0";
constexpr const char* kAccountTaken = "9002";
constexpr const char* kPasswordsDiffer = "9003";
constexpr const char* kUnknownIntroducer = "9012";

// The status for each way an entry can fail, so that names and passwords can share EntryError. The
// tables below are filled by position.
struct EntryErrors {
    const char* empty;
    const char* tooShort;
    const char* tooLong;
    const char* badLetters;
};
constexpr EntryErrors kAccountErrors{"9004", "9005", "9006", "9010"};
constexpr EntryErrors kPasswordErrors{"9007", "9008", "9009", "9011"};

// The number is one of those reserved for fiction.
constexpr const char* kHelpDeskFound = "10002_15555550100";
// Same shape as the text above, with nothing after the underscore.
constexpr const char* kHelpDeskNotFound = "10004_";

// The unsigned parameter matters: the character functions are undefined for negative values, which
// a plain char can have.
bool IsAccountLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
}

// Any printing character except the space.
bool IsPasswordLetter(unsigned char letter) {
    return std::isgraph(letter);
}

// Returns null for a good entry. As an account name, "abc" gives "9005" for its length, while "ab
// cd" is long enough and gives "9010" for the space.
const char* EntryError(const std::string& entry, std::size_t shortest, bool (*isAllowed)(unsigned char),
                       const EntryErrors& errors) {
    if (entry.empty()) return errors.empty;
    if (entry.size() < shortest) return errors.tooShort;
    if (entry.size() > kLongestEntry) return errors.tooLong;
    return std::ranges::all_of(entry, isAllowed) ? nullptr : errors.badLetters;
}

const char* PasswordError(const std::string& password) {
    return EntryError(password, kShortestPassword, IsPasswordLetter, kPasswordErrors);
}

// There are no managers here, so any manager's code will do, or none.
const char* Register(PracticeServer& server, const UserRegisteredData& form) {
    if (const char* error = EntryError(form.UserAccount, kShortestAccount, IsAccountLetter, kAccountErrors)) {
        return error;
    }
    if (const char* error = PasswordError(form.Password)) return error;
    if (form.Password != form.CPassword) return kPasswordsDiffer;
    // Bots are not found by name, so a bot's name counts as free.
    if (server.FindAccount(form.UserAccount)) return kAccountTaken;
    // An empty introducer is fine. The new account does not exist yet, so naming oneself counts as
    // unknown.
    if (!form.IntroducerAccount.empty() && !server.FindAccount(form.IntroducerAccount)) return kUnknownIntroducer;
    // The account starts with the default opening balance.
    server.AddAccount(form.UserAccount, form.Password).phoneNumber = form.PhoneNumber;
    return kRegistered;
}

void ChangePassword(Session& session, const GameData& request) {
    constexpr OperationCode kOperation = OperationCode::ModifyPassWord;
    Account& account = *session.account();
    // The old password is checked first, so nothing is said about the new one until the old one
    // matches.
    if (request.userData->memberPW != account.password) {
        return session.SendError(kOperation, ErrorCode::CustomError, "密碼有誤");
    }
    // Only whether there is an error counts here; the status code itself is dropped for one
    // general message.
    if (PasswordError(request.userData->NewPW)) {
        return session.SendError(kOperation, ErrorCode::InvalidParameter, "新密碼格式有誤");
    }
    account.password = request.userData->NewPW;
    GameData reply(kOperation);
    reply.DebugMessage = "修改成功";
    session.Send(std::move(reply));
}

void AnswerHelpDeskLookup(PracticeServer& server, const std::string& command,
                          std::function<bool(const std::string&)> isKnown) {
    // Captures by value, because the server keeps this handler long after the call has returned.
    const auto answer = [command, isKnown](Session& session, const GameData& request) {
        const auto& arguments = request.webInfo->CalculateInfo;
        // A request without arguments counts as not found.
        const bool found = !arguments.empty() && isKnown(arguments.front());
        session.Send(PracticeServer::WebReply(command, {found ? kHelpDeskFound : kHelpDeskNotFound}));
    };
    server.OnWebCommand(command, answer, Access::Anyone);
}

}  // namespace

void InstallRegistration(PracticeServer& server) {
    server.OnMessage<UserRegisteredData>(
        [&server](Session& session, const UserRegisteredData& form) {
            if (form.operationCode != OperationCode::Registered) return;
            // Only the name and the status go back, not the passwords.
            session.Send(UserRegisteredData{.operationCode = OperationCode::Registered,
                                            .Status = Register(server, form),
                                            .UserAccount = form.UserAccount});
        },
        Access::Anyone);
    server.OnLogin(OperationCode::ModifyPassWord, ChangePassword);
    // Any code that is not empty is accepted, whereas the lookup below wants an existing account
    // name.
    AnswerHelpDeskLookup(server, "GetWhatsAppGroupR", [](const std::string& code) { return !code.empty(); });
    AnswerHelpDeskLookup(server, "GetWhatsAppGroupU",
                         [&server](const std::string& name) { return server.FindAccount(name) != nullptr; });
}

}  // namespace gh::server

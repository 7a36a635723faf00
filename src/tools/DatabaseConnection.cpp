/*
 * Builds three entry fields and a button, and posts what the fields hold as a form. A tap parses
 * the score and starts a coroutine, which sends the form, waits for the transfer to end and logs
 * the reply or the error.
 */
#include "tools/DatabaseConnection.h"

#include "base/Strings.h"
#include "core/ui/Look.h"
#include "platform/AppResources.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace gh {
namespace {

constexpr Vec2 kControlSize{100, 40};
constexpr int kLongestEntry = 25;

InputField& AddEntry(Node& form, std::string_view name, float x, InputKind kind) {
    InputField& field = look::AddField(form, name, "", {x, 0}, kControlSize, kind);
    field.GetNode().PinTo({0, 1});
    field.characterLimit = kLongestEntry;
    return field;
}

}  // namespace

DatabaseConnection::DatabaseConnection()
    : strurl(TextSetting("TestUploadAddress", "http://127.0.0.1/TestDataBase.php")) {}

void DatabaseConnection::OnCreate() {
    const Ref<InputField> name = AddEntry(GetNode(), "playName", 0, InputKind::Standard);
    const Ref<InputField> password = AddEntry(GetNode(), "PassWord", 120, InputKind::Password);
    const Ref<InputField> scores = AddEntry(GetNode(), "playScores", 240, InputKind::Standard);
    Button& submit = look::AddPill(GetNode(), "Sumbit", "Sumbit", {40, -100}, kControlSize);
    submit.GetNode().PinTo({0, 1});
    // Copies the Refs, since OnCreate's locals are gone by the time of a tap. A score that doesn't
    // parse sends nothing.
    submit.onClick.Subscribe(*this, [=, this] {
        if (const auto score = ParseInt(scores->GetText())) {
            StartRoutine(UploadData(name->GetText(), password->GetText(), *score));
        }
    });
}

// Takes the strings by value, so that the coroutine owns them across its wait.
Routine DatabaseConnection::UploadData(std::string strName, std::string mPassWord, int scoresValue) {
    // Encoding keeps a typed "&" or "=" from splitting the form: "a&b" goes out as "a%26b".
    const std::string form =
        fmt::format("mUID={}&mPassWord={}&mCash={}", PercentEncode(strName), PercentEncode(mPassWord), scoresValue);
    // Lives in the coroutine's frame, and so lasts until the reply has been read.
    const TemporaryFolder folder;
    const auto reply = folder.Path() / "reply";
    const auto transfer = PostForm(strurl, form, reply);
    co_await Until([&transfer] { return transfer->Poll().done; });

    if (const HttpStatus status = transfer->Poll(); status.Succeeded()) {
        LogInfo("UploadData== {}", ReadFile(reply).value_or(""));
    } else {
        LogWarning("UploadData failed: {}", status.error);
    }
}

}  // namespace gh

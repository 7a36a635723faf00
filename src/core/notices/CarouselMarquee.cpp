#include "base/Strings.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "engine/widgets/Text.h"

namespace gh {
namespace {

constexpr int kWelcomePost = 1;
constexpr int kOneLineAtRandom = 1;

// What the next frame does first. Whichever was asked last is done.
enum class Request { None, ReStart, LanguageChange };

struct Rotation : Shared<Rotation> {
    int SerialNumber = -1;
    bool hasTable = false;
    std::vector<int> TypeSeq;
    std::size_t TypeSeqIndex = 0;
    std::map<int, AnnoPostInfo> AnnoPostInfoes;
    bool IsLogInHall = false;   // the welcome post comes next
    bool IsTypeChange = false;  // the rotation moves on before the next post
    Request request = Request::None;

    // Null when the table has no post of the type that is due.
    const AnnoPostInfo* NextPost() {
        if (IsTypeChange && (++TypeSeqIndex >= TypeSeq.size() || IsLogInHall)) {
            TypeSeqIndex = 0;
            IsLogInHall = false;
        }
        if (!IsLogInHall && TypeSeq.empty()) return nullptr;
        const auto post = AnnoPostInfoes.find(IsLogInHall ? kWelcomePost : TypeSeq[TypeSeqIndex % TypeSeq.size()]);
        return post == AnnoPostInfoes.end() ? nullptr : &post->second;
    }
};

}  // namespace

void CarouselMarqueeManager::MarqueeADD(const std::optional<AnnouncePostTable>& table, int serial) {
    Rotation& rotation = Rotation::Get();
    if (serial == rotation.SerialNumber) return;
    rotation.SerialNumber = serial;
    rotation.hasTable = table.has_value();
    if (!table || !table->TypeSequence) return;

    rotation.TypeSeq.clear();
    for (const std::string& piece : Split(*table->TypeSequence, ',')) {
        const auto type = ParseInt(piece);
        if (!type) {
            LogWarning("The announcement's rotation \"{}\" is not a list of numbers", *table->TypeSequence);
            return;
        }
        rotation.TypeSeq.push_back(*type);
    }
    rotation.AnnoPostInfoes = PostsByType(*table);
}

void CarouselMarqueeManager::ReStart() {
    Rotation::Get().request = Request::ReStart;
}

void CarouselMarqueeManager::OnCreate() {
    Localization().TheEvent.Subscribe(*this, &CarouselMarqueeManager::ChangeLanguage);
}

void CarouselMarqueeManager::OnFrame() {
    Rotation& rotation = Rotation::Get();
    if (rotation.request == Request::ReStart) {
        rotation.request = Request::None;
        rotation.IsLogInHall = true;
        rotation.IsTypeChange = false;
        // The line stops where it is, and stays there if the table has no welcome post.
        status_ = Status::None;
    }
    if (rotation.request == Request::LanguageChange) {
        // Without a table the line waits where it is until one comes.
        if (rotation.hasTable) {
            rotation.request = Request::None;
            lineIndex_ = 0;
            StartCurrentLine();
        }
    } else if (!IsShowing() && rotation.hasTable) {
        StartPost();
    }
    // The line that has slid out stays in the strip until another replaces it.
    const std::string shown = mText->GetText();
    if (rotation.request == Request::None && Slide()) {
        mText->SetText(shown);
        if (!CurrentLines().empty()) {
            if (++lineIndex_ < CurrentLines().size()) {
                StartCurrentLine();
            } else {
                rotation.IsTypeChange = true;
            }
        }
    }
    ShowWhileSignedIn();

    // The strips share one place, and a big win matters more.
    const auto bigWins = MarqueeManager::Instance();
    GetNode().alpha = bigWins && bigWins->IsRunning() && bigWins->IsShowing() ? 0 : 1;
}

void CarouselMarqueeManager::StartPost() {
    const AnnoPostInfo* post = Rotation::Get().NextPost();
    if (!post) return;
    displayDuration_ = post->DisplayDuration;
    lines_.clear();
    for (const AnnPostLang& block : post->LangList) {
        if (post->DisplayMode != kOneLineAtRandom) {
            lines_[block.LangEm] = block.Msg;
        } else if (!block.Msg.empty()) {
            lines_[block.LangEm].push_back(Random::Source().Pick(block.Msg));
        }
    }
    lineIndex_ = 0;
    StartCurrentLine();
}

void CarouselMarqueeManager::ChangeLanguage() {
    Rotation::Get().request = Request::LanguageChange;
}

void CarouselMarqueeManager::StartCurrentLine() {
    // A post with no line in this language or in English runs the line that was there before.
    if (const auto& lines = CurrentLines(); lineIndex_ < lines.size()) mText->SetText(lines[lineIndex_]);
    StartLine(displayDuration_);
}

const std::vector<std::string>& CarouselMarqueeManager::CurrentLines() {
    const auto& own = lines_[Localization().currentLanguage];
    return own.empty() ? lines_[TargetLanguage::English] : own;
}

}  // namespace gh

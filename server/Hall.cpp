// The hall's side of the login server: announcements, marquee news, jackpot winners, support links and the launch
// addresses of outside providers. All of it is sample data, and every address is under example.com.
#include <array>

#include "base/Strings.h"
#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

// How often links are compared with what was last announced, not how often a text is sent.
constexpr double kAnnouncementCheckPeriod = 0.25;
constexpr double kBigWinPeriod = 25;
constexpr double kServiceNoticePeriod = 180;
constexpr int kSampleWinnersPerLevel = 12;
// Counts winners of one level. The samples give 12 per level, so the limit matters once a level
// has gained more than 38 others.
constexpr std::size_t kWinnersPerReply = 50;

constexpr const char* kSampleNames[] = {"lucky_lin", "goldfish88", "mika", "tigerlily",
                                        "bao1990",   "nong_ploy",  "kaito"};
// Each name serves three times in InstallHall: as the command listened for, as the name in the
// reply, and as the end of the sample address.
constexpr const char* kLaunchCommands[] = {"GetPGSlotLobby", "GetJILILobby", "GetFCLobby",       "GetAceWinLobby",
                                           "GetJDBLobby",    "GetQVLobby",   "GetPlayTechLobby", "GetFastSpinLobby",
                                           "GetSpadeLobby",  "GetDCTLobby",  "StartHABAGame"};
constexpr const char* kOpenProviders[] = {"PgGameFg",   "JILIGameFg",     "FCGameFg",    "AceWinGameFg", "JDBGameFg",
                                          "HABAGameFg", "FastSpinGameFg", "SpadeGameFg", "PTSlotFg",     "PTLiveFg",
                                          "DCTEVOFg",   "DCTSPRFg",       "QVSlotFg",    "QVMiniFg"};

// A post's text in each language, in the order of their numbers: English, Simplified and Traditional Chinese,
// Vietnamese, Thai and Burmese.
using Texts = std::array<std::string_view, 6>;

// `head` is "type;seconds;mode"; line feeds part the lines.
std::string Post(std::string_view head, const Texts& texts) {
    std::string post(head);
    // Languages are numbered from 1, so index 0 gives a form feed, "1", a line feed and then the
    // English text. The array has a fixed size of six: a translation left out at the end still
    // compiles, and gives an empty section.
    for (std::size_t language = 0; language < texts.size(); ++language) {
        post += fmt::format("\f{}\n{}", language + 1, texts[language]);
    }
    return post;
}

std::string NoticePost() {
    // Type 2 is used by both the hall's announcement and the one sent during a game, so a change
    // to this text shows in both.
    return Post("2;0;0", {"This is the practice server. All credit is play money, and is gone when the server stops.",
                          "这里是练习服务器。所有点数均为游戏币，服务器停止后即清空。",
                          "這裡是練習伺服器。所有點數均為遊戲幣，伺服器停止後即清空。",
                          "Đây là máy chủ luyện tập. Mọi điểm đều là tiền chơi và sẽ mất khi máy chủ dừng.",
                          "นี่คือเซิร์ฟเวอร์ฝึกเล่น เครดิตทั้งหมดเป็นเงินสำหรับเล่นเท่านั้น และจะหายไปเมื่อเซิร์ฟเวอร์หยุดทำงาน",
                          "ဤသည်မှာ လေ့ကျင့်ရေးဆာဗာ ဖြစ်သည်။ ခရက်ဒစ်အားလုံးသည် ကစားငွေသာ ဖြစ်ပြီး ဆာဗာရပ်သည့်အခါ ပျောက်သွားမည်။"});
}

std::string HallAnnouncement() {
    const std::string posts[] = {
        Post("1;4;0",
             {"Welcome to the Game Hall!\nTap a game to download it and take a seat.",
              "欢迎来到游戏大厅！\n点击游戏即可下载并入座。", "歡迎來到遊戲大廳！\n點擊遊戲即可下載並入座。",
              "Chào mừng đến với Sảnh Trò Chơi!\nChạm vào một trò chơi để tải về và vào chỗ ngồi.",
              "ยินดีต้อนรับสู่ห้องเกม!\nแตะเกมเพื่อดาวน์โหลดและเข้าที่นั่ง", "ဂိမ်းခန်းမမှ ကြိုဆိုပါသည်။\nဂိမ်းတစ်ခုကို နှိပ်၍ ဒေါင်းလုဒ်ဆွဲပြီး ထိုင်ခုံယူပါ။"}),
        NoticePost(),
        Post("3;5;0",
             {"Every bet in every game feeds the four jackpots.\nTap a jackpot to see who won it last.",
              "每个游戏的每次下注都会累积四个彩金。\n点击彩金即可查看最近的得主。",
              "每個遊戲的每次下注都會累積四個彩金。\n點擊彩金即可查看最近的得主。",
              "Mỗi lần cược ở mọi trò chơi đều góp vào bốn jackpot.\nChạm vào một jackpot để xem ai thắng gần nhất.",
              "ทุกการเดิมพันในทุกเกมช่วยเพิ่มแจ็กพอตทั้งสี่\nแตะแจ็กพอตเพื่อดูว่าใครชนะล่าสุด",
              "ဂိမ်းတိုင်း၏ လောင်းကြေးတိုင်းသည် ဂျက်ပေါ့လေးခုကို တိုးစေသည်။\nနောက်ဆုံး အနိုင်ရသူကို ကြည့်ရန် ဂျက်ပေါ့ကို နှိပ်ပါ။"}),
        Post("4;5;1",
             {"The games you played last are under Recent.\nSound and language are in the menu at the top right.",
              "玩过的游戏可在“最近玩过”中找到。\n声音与语言设置在右上角的菜单中。",
              "玩過的遊戲可在「最近玩過」中找到。\n聲音與語言設定在右上角的選單中。",
              "Các trò bạn chơi gần đây nằm trong mục Gần đây.\nÂm thanh và ngôn ngữ ở trong menu góc trên bên phải.",
              "เกมที่คุณเล่นล่าสุดอยู่ในหมวดล่าสุด\nเสียงและภาษาอยู่ในเมนูมุมขวาบน",
              "နောက်ဆုံး ကစားခဲ့သော ဂိမ်းများကို မကြာမီက တွင် တွေ့နိုင်သည်။\nအသံနှင့် ဘာသာစကားကို ညာဘက်အပေါ်ထောင့်ရှိ မီနူးတွင် ရှာပါ။"}),
    };
    // The last field of the header is the rotation: 3 and 4 are the types of the last two posts
    // above, and also their places in the list. Renumbering or reordering the posts means changing
    // it too. #PS# ends the header and #AP# parts the posts.
    return "1;1;3,4#PS#" + Join(posts, "#AP#");
}

// Its rotation names no post, so nothing runs across the reels.
std::string InGameAnnouncement() {
    return "1;1;0#PS#" + NoticePost();
}

// What an account was last told, kept with the account. inGame starts as false, so a player in the
// hall is sent nothing by UpdateAnnouncements until they have entered a game; the first text sent
// then has serial 1.
struct Listener {
    bool inGame = false;
    int serial = 0;
};

// The texts keep their order in Message, and DataList gets exactly one number. Callers that don't
// count their messages leave it at 0.
GameData SystemCommandMessage(SystemCommand command, const std::vector<std::string>& texts, int serial = 0) {
    GameData message;
    message.operationCode = OperationCode::BroadcastSystemCommand;
    SystemCommandData& data = message.systemCommandData.Make();
    data.Command = command;
    for (const std::string& text : texts) data.Message.push_back(text);
    data.DataList.push_back(serial);
    return message;
}

// Notices entering and leaving a game by polling, so no other code has to report it. A game link
// that opens and closes between two checks goes unnoticed, and no text is sent for it.
void UpdateAnnouncements(PracticeServer& server) {
    for (Account& account : server.accounts()) {
        Listener& listener = account.State<Listener>();
        const bool inGame = account.gameLink != nullptr;
        // An account without a login link is passed over before its state is updated. If it went
        // into a game meanwhile, the difference is still there when the link returns, and the text
        // is sent then.
        if (!account.loginLink || listener.inGame == inGame) continue;
        listener.inGame = inGame;
        const std::string text = inGame ? InGameAnnouncement() : server.hall.announcement;
        account.loginLink->Send(SystemCommandMessage(SystemCommand::ChangeNotification, {text}, ++listener.serial));
    }
}

// Being in the hall means having a login link and no game link, so players in a game are left out.
void SendToHall(PracticeServer& server, const GameData& message) {
    for (Account& account : server.accounts()) {
        if (account.loginLink && !account.gameLink) account.loginLink->Send(message);
    }
}

// Samples have a source of chance of their own, so that they never change what a seed deals.
struct Samples {
    Chance chance;
};

// Tells the hall of an invented win. Name and multiple are drawn once, so the Chinese and the
// English line speak of the same win.
void SendSampleBigWin(PracticeServer& server) {
    Chance& chance = server.State<Samples>().chance;
    const char* name = chance.Pick(kSampleNames);
    const int multiple = chance.Range(50, 500);
    GameData message;
    message.operationCode = OperationCode::BroadcastMessage;
    // The text itself is the key and the colour its value. Two lines with the same text would
    // become one entry.
    auto& texts = message.userData.Make().SysTemText;
    texts[fmt::format("恭喜 {} 赢得 {} 倍大奖！", name, multiple)] = SystemTextColor::Gold;
    texts[fmt::format("Congratulations! {} has just won {} times the bet!", name, multiple)] = SystemTextColor::Gold;
    SendToHall(server, message);
}

// Fills the winners list with 12 invented wins for each of the four levels, 48 in all, so that the
// window has something to show from the start.
void AddSampleWinners(PracticeServer& server) {
    struct Level {
        JpAward type;
        int typicalWin;
    };
    constexpr Level kLevels[] = {
        {JpAward::SUPER, 60'000}, {JpAward::MEGA, 7'000}, {JpAward::MAJOR, 900}, {JpAward::MINOR, 60}};
    constexpr int kLongestGap = 9 * 3600;

    Chance& chance = server.State<Samples>().chance;
    std::vector<GameKind> games = EnumValues<GameKind>();
    // Keeps the kinds this server has a dealer for, so that no sample names a game that can't be
    // played here. The list may end up empty, which the loop below checks before it picks.
    std::erase_if(games, [&server](GameKind kind) { return !server.Describe(kind); });
    for (const Level& level : kLevels) {
        // Each level starts again from the present and steps back between a minute and nine hours
        // per winner. Dates therefore fall within a level, which is how SendWinners reads them,
        // but not across the whole list.
        DateTime date = server.clock().Date();
        for (int i = 0; i < kSampleWinnersPerLevel; ++i) {
            date = date.AddSeconds(-chance.Range(60, kLongestGap));
            JPAccountData& winner = server.jackpots.winners.emplace_back();
            winner.JPType = level.type;
            winner.GameNmae = games.empty() ? std::string() : EnumName(chance.Pick(games));
            // Draws whole cents between half and one and a half times the typical win. For MINOR,
            // 60 gives 3000 to 9000, which is 30.00 to 90.00.
            winner.TotalWin = chance.Range(level.typicalWin * 50, level.typicalWin * 150) / 100.0;
            winner.User = std::string(chance.Pick(kSampleNames));
            winner.DateTime = date.Format("yyyy/MM/dd HH:mm:ss");
        }
    }
}

void SendWinners(PracticeServer& server, Session& session, const GameData& request) {
    GameData reply;
    reply.operationCode = OperationCode::GetJPAcoountData;
    for (const JPAccountData& winner : server.jackpots.winners) {
        if (winner.JPType != request.jpgameaccount->JPType) continue;
        // Takes matches from the front, so with the list kept newest first it is the oldest that
        // are left out.
        if (reply.jpgameaccountdata.size() < kWinnersPerReply) reply.jpgameaccountdata.push_back(winner);
    }
    session.Send(reply);
}

// One handler both reads and changes the number. Any Type but EditPhoneNumber leaves it as it is,
// and the reply repeats the request with the stored number filled in.
void AnswerPhoneRequest(Session& session, const PhoneNumberData& request) {
    std::string& number = session.account()->phoneNumber;
    if (request.Type == "EditPhoneNumber") number = request.PhoneNumber;
    PhoneNumberData reply = request;
    reply.Status = "0";
    reply.PhoneNumber = number;
    session.Send(reply);
}

}  // namespace

void InstallHall(PracticeServer& server) {
    server.hall.announcement = HallAnnouncement();
    // Semicolons part the links. The fourth place is left empty, which keeps the last link in the
    // fifth.
    server.hall.serviceLinks =
        "https://example.com/support/telegram;https://example.com/support/whatsapp;https://example.com/support/chat;;"
        "https://example.com/support/line";
    server.hall.switches["QDXAdFg"] = "1,1,0,0,0";
    for (const char* provider : kOpenProviders) server.hall.switches[provider] = "1";
    // Reads the clock and the games the server describes, so both have to be usable when the
    // features are installed.
    AddSampleWinners(server);

    server.OnLogin(OperationCode::GetJPAcoountData,
                   [&server](Session& session, const GameData& request) { SendWinners(server, session, request); });
    server.OnMessage<PhoneNumberData>(AnswerPhoneRequest);
    // Anyone may ask for this, so the support address can be had without signing in.
    server.OnWebCommand(
        "GetAnnouncementCustomer",
        [](Session& session, const GameData&) {
            session.Send(PracticeServer::WebReply("GetAnnouncementCustomer", {"", "https://example.com/support"}));
        },
        PracticeServer::Access::Anyone);
    for (const char* command : kLaunchCommands) {
        // The pointer is captured by value: the loop variable is gone when the handler runs, while
        // the string literal it points to lasts as long as the program.
        server.OnWebCommand(command, [command](Session& session, const GameData&) {
            session.Send(PracticeServer::WebReply(command, {fmt::format("https://example.com/play/{}", command)}));
        });
    }

    server.clock().Every(kAnnouncementCheckPeriod, [&server] { UpdateAnnouncements(server); });
    server.clock().Every(kBigWinPeriod, [&server] { SendSampleBigWin(server); });
    // Both languages travel in one message, with serial 0. It goes to the hall alone, so it
    // doesn't interrupt a game.
    server.clock().Every(kServiceNoticePeriod, [&server] {
        SendToHall(server, SystemCommandMessage(SystemCommand::ServiceNotification,
                                                {"玩久了，记得休息一下。", "Remember to take a break now and then."}));
    });
}

}  // namespace gh::server

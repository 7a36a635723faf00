/*
 * Pins down the protocol by literal values: the exact JSON and cipher bytes, the framing, the code
 * tables, the packers, the payment texts, the bet table and the address list. Renaming, moving or
 * re-defaulting a member of a message spelled out here breaks its expected text. The reading tests
 * start from JSON, which the helpers below encrypt and hand to the real decoder, so they cover
 * decryption as well as parsing. The frame tests work on raw payload bytes and need no cipher. No
 * test relies on another having run; the one that needs files makes its own folder.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/Log.h"
#include "net/protocol/AsyncUserToken.h"
#include "net/protocol/IPCheck.h"
#include "net/protocol/RecordJson.h"
#include "net/protocol/ServerPackers.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Kind = GameData::ClassType;

// Encrypts first because the decoder takes only cipher bytes. The result is empty when the payload
// can't be read, which the tests of malformed input rely on.
std::optional<AnyMessage> Read(std::string_view json) {
    return Message::DeserializeFromStream(Cipher::Reference().Encrypt(json), Cipher::Reference());
}

// The caller passes the members without the outer braces and without a trailing comma. An
// unreadable text makes value() throw, and a message of another class makes std::get throw, so a
// broken envelope fails the test instead of yielding a default GameData.
GameData ReadEnvelope(const std::string& members) {
    return std::get<GameData>(Read(R"({"MsgType":"GameData",)" + members + "}").value());
}

TEST(Wire, AFrameHasTheKnownBytes) {
    // From `openssl enc -aes-128-cbc -nopad` on the text below and nine zero bytes.
    const std::string expected =
        "40000000"
        "b25dedf99e276d0a5d58c50c8b6420df73b122f9cf1a4e7c22c99deb8a7baedd"
        "210f573c3baffb74d1fd5c21bdc03f21bcedb9e4e68aa1561ebe23de435727a0";
    // The JSON is 55 bytes long, so nine zero bytes fill it up to 64, four cipher blocks. The
    // frame then starts with that length as four bytes, lowest first: 64 is 0x40, hence 40000000.
    const HeartBeatData answer = Message::PackHeartBeatData(OperationCode::HeartBeat);
    EXPECT_EQ(Message::ToJson(answer), R"({"MsgType":"HeartBeatData","operationCode":49,"Port":0})");
    const auto frame = MakeFrame(Message::SerializrToStream(answer, Cipher::Reference()).value());
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(frame, "")), expected);
}

// Zero fill is added only to complete a block of 16: 32 bytes stay 32, while 33 grow to 48. A
// padding scheme that adds a block to full input, as PKCS#7 does, would give 48 for the first case
// and break the format.
TEST(Wire, WholeBlocksGetNoFill) {
    EXPECT_EQ(Cipher::Reference().Encrypt(std::string(32, 'x')).size(), 32u);
    EXPECT_EQ(Cipher::Reference().Encrypt(std::string(33, 'x')).size(), 48u);
}

TEST(Wire, MalformedCipherSettingsAreRefused) {
    EXPECT_THROW(Cipher("short", Cipher::kReferenceVector), std::invalid_argument);
    EXPECT_THROW(Cipher(Cipher::kReferenceKey, "a7c3"), std::invalid_argument);
    // This text has 32 characters, so its length can't be the reason for the refusal; the "g",
    // which is no hexadecimal digit, is.
    EXPECT_THROW(Cipher(Cipher::kReferenceKey, std::string(31, '0') + "g"), std::invalid_argument);
}

// Compares the whole text, so it also fixes which members go out as null, as an empty text or as
// zero. The password holds a quote, a backslash, a line feed and a control byte to exercise the
// escapes, while the Chinese name must go out as plain UTF-8.
TEST(Wire, ASignInHasEveryMemberInOrder) {
    EXPECT_EQ(
        Message::ToJson(Message::Pack(OperationCode::Login, "玩家", "a\"b\\\n\x01", "")),
        R"({"MsgType":"GameData","operationCode":3,"errorCode":0,"gameServerCode":0,"GameState":0,)"
        R"("actorUpdataCode":0,"rewardType":0,"DebugMessage":null,"serverData":null,"userData":{)"
        R"("memberUniquelID":0,"entityUID":0,"SessionID":0.0,"RemoteEndPoint":"","IP":null,"memberID":"玩家",)"
        R"("memberPW":"a\"b\\\n\u0001","NewPW":null,"Nickname":null,"Sex":0,"Email":null,"Balnce":0.0,"ratio":0,)"
        R"("WinCredit":0.0,"Usersituation":0,"Energy":0,"Star":0,"LogUid":0,"GameRedEnvelope":0.0,"Profit":0.0,)"
        R"("Pool":0.0,"ExtInfo":null,"SysTemText":null},"gameInfo":null,"mRoomInfo":null,"roomData":null,)"
        R"("gameTimeInfo":null,"roomActionInfo":null,"roomActorQuitData":null,"historyData":null,)"
        R"("versionData":null,"webInfo":null,"jpInfo":null,"dbcacheData":null,"betInfo":null,)"
        R"("jpgameaccountdata":null,"jpgameaccount":null,"useraccountdata":null,"usergameaccountdata":null,)"
        R"("pushJPData":null,"botdatalist":null,"usertransaction":null,"machineGameData":null,"userRankStru":null,)"
        R"("machineRankStru":null,"dayMissionInfo":null,"ISSNID":null,"userLottoTicketData":null,)"
        R"("setLottoTicketNumber":null,"RewardUID":0,"RewardResult":null,"SignInData":null,)"
        R"("systemCommandData":null,"extraData":null,"userStatuses":null,"mFishingGameInit":null,)"
        R"("mAllGameFishPathInfo":null,"mFishCommand":null,"LockGameList":null,"mHypeBigWater":null})");
}

// Each case looks for a fragment only, so members outside it may change without failing here. The
// kinds given to the GameData constructor decide which members start out present: the two rank
// lists show as [] here, but as null in the sign-in above.
TEST(Wire, DefaultsNumbersAndMapsHaveTheirKnownForm) {
    GameData maps(OperationCode::Null, {Kind::RankStru, Kind::GetReward});
    // The keys go in as 9 and then 3 and must come out that way; a map sorted by key would write 3
    // first.
    maps.LockGameList = {{9, 1}, {3, 7}};
    const std::pair<AnyMessage, const char*> cases[] = {
        {maps, R"("userRankStru":[],"machineRankStru":[])"},
        {maps, R"("LockGameList":{"9":1,"3":7})"},
        {Message::Pack(OperationCode::Null, ActorUpdataCode{}, std::vector{100.0, 0.1, -2.5}),
         R"("betInfo":{"Info":[100.0,0.1,-2.5],"LevelInfo":0,"PlayInfo":0.0,"AskRedEnvelope":null)"},
        {GameData(OperationCode::Web, {Kind::webInfo}),
         R"("SurplusRegulate":true,"IsAccount":false,"Bouns":0.0,"Deals":[],"CreateInfo":{"EntityUID":0,)"},
        {VerificationData{}, R"("Nickname":"","Sex":1,"Email":"")"},
        {CommonInfoData{}, R"("Message":"","Data":{}})"},
        {VerMessage::Pack(VerOperationCode::CheckVersion, VerVersionCode::APK, 0, ""),
         R"("SysTemText":null},"versionData":{"type":0,"SameTypeGameVersion":null,"SameTypeGameCount":0}})"},
    };
    for (const auto& [message, expected] : cases) EXPECT_THAT(Message::ToJson(message), HasSubstr(expected));
}

TEST(Wire, ReadingKeepsAbsentApartFromEmptyAndMapsInOrder) {
    // One text gathers the lenient cases: an unknown member is skipped, an operation code without
    // a name keeps its number, a whole number fits a double, and 2.0 fits an int.
    const GameData read =
        ReadEnvelope(R"("unknown":[{}],"operationCode":999,"DebugMessage":"","ISSNID":null,"mRoomInfo":[],)"
                     R"("userData":{"Balnce":5,"Star":2.0,"SysTemText":{"b":1,"a":2,"b":3}},"LockGameList":{"-3":7})");
    EXPECT_EQ(ToInt(read.operationCode), 999);
    EXPECT_TRUE(read.DebugMessage && read.mRoomInfo);
    // Null and missing give the same result: ISSNID is null in the text, while historyData and
    // gameInfo aren't in it. The empty text and the empty list above count as present.
    EXPECT_FALSE(read.ISSNID || read.historyData || read.gameInfo);
    // Reaching into an absent sub-record throws; it doesn't read as a default Prize of 0.
    EXPECT_THROW((void)read.gameInfo->Prize, std::runtime_error);
    EXPECT_EQ(read.userData->Balnce, 5);
    EXPECT_EQ(read.userData->Star, 2);
    // The key "b" comes twice. It keeps its first place but takes its last value, 3, so the order
    // is b, a and not a, b.
    EXPECT_THAT(*read.userData->SysTemText,
                ElementsAre(testing::Pair("b", SystemTextColor::Orange), testing::Pair("a", SystemTextColor::Yellow)));
    EXPECT_EQ(read.LockGameList.at(-3), 7);
}

// Separates two kinds of failure. An unknown message class gives nothing and stays silent, whereas
// a malformed payload gives nothing and logs one line. That line must not repeat the payload,
// which may hold a password; the word "secret" stands in the texts to catch that.
TEST(Wire, UnreadablePayloadsGiveNothingAndKeepTheirContentOutOfTheLog) {
    std::vector<std::string> lines;
    // The sink collects the lines logged while it lives, so it has to be created before the first
    // read.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    for (const char* unknown : {R"({"MsgType":"gamedata"})", R"({"MsgType":""})", R"({"MsgType":7})"}) {
        EXPECT_FALSE(Read(unknown)) << unknown;
    }
    EXPECT_THAT(lines, testing::IsEmpty());

    const std::string envelope = R"({"MsgType":"GameData",)";
    // Besides broken syntax, this covers values that parse but don't fit: 2147483648 is one more
    // than an int holds, and 40000 exceeds the 32767 of the 16-bit roomIndex. A null is refused
    // for a plain number though it is fine for a text or sub-record. The last text nests 100,000
    // lists inside an unknown member, which must end in a refusal and not in an exhausted stack.
    const std::string malformed[] = {
        "",
        "[]",
        R"({"MsgType":null})",
        envelope + R"("userData":{"memberPW":"secret)",
        envelope + R"("RewardUID":"secret"})",
        envelope + R"("RewardUID":null})",
        envelope + R"("RewardUID":1.5})",
        envelope + R"("RewardUID":2147483648})",
        envelope + R"("roomData":{"roomIndex":40000}})",
        envelope + R"("LockGameList":{"secret":1}})",
        envelope + R"("userData":[]})",
        envelope + R"("x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    // The failure message is cut to 80 characters, since the last text is over 200,000 long.
    for (const std::string& text : malformed) EXPECT_FALSE(Read(text)) << text.substr(0, 80);
    // Ten bytes are no whole number of cipher blocks, so this fails before there is any JSON to
    // parse. It accounts for the extra line in the count below: 12 texts and this payload make 13.
    EXPECT_FALSE(Message::DeserializeFromStream(Payload(10), Cipher::Reference()));
    EXPECT_EQ(lines.size(), std::size(malformed) + 1);
    EXPECT_THAT(lines, testing::Each(Not(HasSubstr("secret"))));
}

// Both payloads are well formed and encrypted alike. Only the message class differs, so a refusal
// of the second must come from the class.
TEST(Wire, TheVersionCodecReadsOnlyItsOwnClass) {
    const Cipher cipher = Cipher::Reference();
    EXPECT_TRUE(VerMessage::DeserializeFromStream(*VerMessage::SerializrToStream(VerGameData{}, cipher), cipher));
    EXPECT_FALSE(VerMessage::DeserializeFromStream(*VerMessage::SerializrToStream(GameData(), cipher), cipher));
}

// The payloads of 5, 0 and 300 bytes become frames of 9, 4 and 304 bytes, 317 in all. Splitting at
// every place from 0 to 317 cuts through length fields and payloads and also between frames. The
// empty payload must come out as a frame of its own and not be taken for "nothing yet".
TEST(FrameCutter, CutsTheSameFramesWhereverTheStreamIsSplit) {
    const std::vector<Payload> payloads = {Payload(5, 1), Payload(), Payload(300, 2)};
    Payload stream;
    for (const Payload& payload : payloads) std::ranges::copy(MakeFrame(payload), std::back_inserter(stream));

    for (std::size_t split = 0; split <= stream.size(); ++split) {
        FrameCutter cutter;
        std::vector<Payload> cut;
        for (const auto piece : {std::span(stream).first(split), std::span(stream).subspan(split)}) {
            // Next is drained after each piece, because one piece can complete several frames or
            // none.
            cutter.Append(piece);
            while (const auto payload = cutter.Next()) cut.emplace_back(payload->begin(), payload->end());
        }
        ASSERT_EQ(cut, payloads) << split;
    }
}

// Read lowest byte first, {0, 0, 0, 1} is 16777216, exactly 16 MiB and still allowed, and {1, 0,
// 0, 1} is one byte too many. The other two are -1 and the smallest 32-bit integer. Next gives
// nothing in all four cases, so only IsCorrupt tells a frame still waiting for its payload from a
// broken stream.
TEST(FrameCutter, ALengthBelowZeroOrAbove16MiBIsCorrupt) {
    const std::pair<Payload, bool> headers[] = {
        {{0, 0, 0, 1}, false}, {{1, 0, 0, 1}, true}, {{0xff, 0xff, 0xff, 0xff}, true}, {{0, 0, 0, 0x80}, true}};
    for (const auto& [header, corrupt] : headers) {
        FrameCutter cutter;
        cutter.Append(header);
        EXPECT_FALSE(cutter.Next());
        EXPECT_EQ(cutter.IsCorrupt(), corrupt);
    }
}

TEST(Numbering, MapsBetweenTheThreeNumberingsWithTheirFallbacks) {
    // Kinds 4 and 5 are swapped between the two numberings. Codes 86, 91, 112 and -1 all end at
    // kind 2, which is also the proper kind of code 2, so a caller can't tell a fallback from that
    // game.
    for (const auto& [code, kind] : {std::pair{2, 2}, {4, 5}, {5, 4}, {86, 2}, {91, 2}, {111, 97}, {112, 2}, {-1, 2}}) {
        EXPECT_EQ(ToInt(GameServerCodeTransGameKind(static_cast<GameServerCode>(code))), kind) << code;
    }
    // Here the fallback is 6, as codes 0 and 109 show; the next table falls back to 0.
    for (const auto& [code, type] : {std::pair{2, 1}, {40, 42}, {41, 40}, {84, 87}, {89, 86}, {0, 6}, {109, 6}}) {
        EXPECT_EQ(ToInt(ServerTypeOf(static_cast<GameServerCode>(code))), type) << code;
    }
    for (const auto& [type, kind] : {std::pair{1, 2}, {36, 39}, {41, 45}, {55, 53}, {87, 88}, {3, 0}, {84, 0}}) {
        EXPECT_EQ(ToInt(GameKindOf(static_cast<ServerType>(type))), kind) << type;
    }
}

TEST(Packers, AReconnectNamesTheGameOnlyFromItsLobbyOnAndSwapsFourAndFive) {
    // The first number is the place, the second the game. From place 2 on the game is sent, with 4
    // and 5 exchanged; at place 1 it goes out as 0 even though the caller named game 38.
    for (const auto& [place, game, sent] : {std::tuple{3, 4, 5}, {2, 5, 4}, {3, 38, 38}, {1, 38, 0}}) {
        EXPECT_EQ(Message::Pack(OperationCode::ReConnect, "a", "b", place, game, "").userData->ratio, sent);
    }
}

TEST(Packers, TheOperationChoosesWhereAValueGoes) {
    using Op = OperationCode;
    // The same argument lands in different members depending on the operation and on the overload.
    // A heartbeat puts 7 in Port and leaves the player number at 0. GetSelfSignInData drops the 7
    // when called with a reward type but keeps it when called with an error code.
    EXPECT_EQ(Message::Pack(Op::HeartBeat, 7).serverData->Port, 7);
    EXPECT_EQ(Message::Pack(Op::HeartBeat, 7).userData->memberUniquelID, 0);
    EXPECT_EQ(Message::Pack(Op::GetReward, RewardType::Week, 7, 1).userData->memberUniquelID, 7);
    EXPECT_EQ(Message::Pack(Op::GetSelfSignInData, RewardType::Week, 7, 1).userData->memberUniquelID, 0);
    EXPECT_EQ(Message::Pack(Op::GetSelfSignInData, ErrorCode::Ok, 7, "days").userData->memberUniquelID, 7);
    // This overload returns an optional, and an operation it has no message for gives an empty
    // one.
    EXPECT_FALSE(Message::Pack(Op::Logout, 7, "a", "b").has_value());

    const DataRow row{{"a", "1"}};
    EXPECT_EQ(*Message::Pack(Op::PullJPBonus, row).dbcacheData->JPBonusAccountData, row);
    // Login has no place for a row, so the result equals a message built without it. Comparing the
    // JSON checks every member at once.
    EXPECT_EQ(Message::ToJson(Message::Pack(Op::Login, row)), Message::ToJson(GameData(Op::Login, {Kind::DBinfo})));
    EXPECT_EQ(Message::Pack(Op::UpdateProbabilitytabl, 4, row, "").roomData->MachineUID, 4);
}

TEST(Packers, AHistoryPageGoesOutAsTheServerHandedIt) {
    const auto sent = [](const SearchUserGameAccountInfo& page) {
        const GameData reply = Message::Pack(OperationCode::GetUserAccountData, ErrorCode::Ok, 7, page);
        EXPECT_EQ(reply.userData->memberUniquelID, 7);
        return Message::ToJson(reply);
    };
    // An empty page sends null for both members: the list without items goes out as null and not
    // as [].
    EXPECT_THAT(sent({}), HasSubstr(R"("useraccountdata":null,"usergameaccountdata":null,)"));
    const SearchUserGameAccountInfo page{.mUserAccountData = UserAccountData{.CurrentPage = 2},
                                         .mUserGameAccountDataList = {UserGameAccountData{.TotalBet = 3.5}}};
    EXPECT_THAT(sent(page), testing::AllOf(HasSubstr(R"("CurrentPage":2,)"), HasSubstr(R"("TotalBet":3.5,)")));
}

TEST(Packers, DatesCountFromTheirYears) {
    // Half seconds go to the even neighbour: 30.5 becomes 30, but 31.5 becomes 32. Rounding halves
    // up would give 31 for the first, and cutting them off would give 31 for the second.
    EXPECT_EQ(Message::GetSessionID({2000, 1, 1, 0, 0, 30, 500}), 30);
    EXPECT_EQ(Message::GetSessionID({2000, 1, 1, 0, 0, 31, 500}), 32);
    // Days count from the start of 2020 and are cut towards zero. Noon on 31 December 2019 is half
    // a day before that and gives 0, where rounding down would give -1; 3 January at 23:00 is
    // almost three days after it and gives 2.
    EXPECT_EQ(Message::GetSearchDays({2019, 12, 31, 12}), 0);
    EXPECT_EQ(Message::GetSearchDays({2019, 12, 31}), -1);
    EXPECT_EQ(Message::GetSearchDays({2020, 1, 3, 23}), 2);
}

TEST(PaymentTexts, AReplyIsCutAtEveryCommaAndKeepsItsFirstThreeItems) {
    const std::pair<const char*, const char*> cases[] = {
        {"Status:1,Ret_Msg:ok,Call_Back_Url:https://p/?a=1", "1|ok|https://p/?a=1"},
        // The value's comma cuts it, and the real address is ignored.
        {"Status:100099,Ret_Msg:Sorry, try later,Call_Back_Url:https://p/", "100099|Sorry| try later"},
        {"Status:1,Ret_Msg:ok,Call_Back_Url:https://p/?a=1,2", "1|ok|https://p/?a=1"},
        {"Status:,Ret_Msg:,Call_Back_Url:", "||"},
        {"1,ok,page", "1|ok|page"},
        {"Status:1,Ret_Msg:two items", "||"},
        // A label goes wherever it stands in its own item, and only there.
        {" Status:1,Ret_Msg:no Ret_Msg:card,Call_Back_Url:Status:", " 1|no card|Status:"},
    };
    // The three items are joined with "|" so that one comparison shows which item a piece of text
    // ended up in. With fewer than three items, all three members stay empty.
    for (const auto& [text, expected] : cases) {
        const VnpayDepositRequest read = Message::GetVnpayDepositRequest(text);
        EXPECT_EQ(read.Status + "|" + read.Ret_Msg + "|" + read.Call_Back_Url, expected) << text;
    }
    // A round trip through packer and reader. The comma in "a,b" splits the message, so "b" takes
    // the third place and "T1" falls behind the three items that are read.
    const VnpayInfo payout =
        Message::PackVnpayPayoutRequest(OperationCode::VnpayPayoutRequest, 1, "10004", "a,b", "T1");
    const VnpayPayoutRequest refused = Message::GetVnpayPayoutRequest(payout.Msg);
    EXPECT_EQ(*refused.Ret_Msg, "a");
    EXPECT_EQ(*refused.Transaction_ID, "b");
    EXPECT_EQ(*Message::GetVnpayTransactionPre("UserUID:7,StartDate:a,EndDate:b,c").endDate, "b");
    // A UserUID that isn't a number leaves the end date empty too, although the text has one.
    EXPECT_EQ(*Message::GetVnpayTransactionPre("UserUID:x,StartDate:a,EndDate:b").endDate, "");
}

TEST(PaymentTexts, TheDepositAndWithdrawalLogsHaveTheirOwnMembers) {
    // The writer is used directly, without the codec, so the text has no MsgType in front. Texts
    // that were never set must go out as "" and not as null.
    wire::JsonWriter deposit;
    deposit.Write(VnpayDepositLog{});
    EXPECT_EQ(deposit.text,
              R"({"ID":0,"UserUID":0,"UserID":"","TransactionID":"","ClientTransactionID":"","Amount":0.0,)"
              R"("Credit":0.0,"Status":"","StatusValue":0,"IP_Address":"","SearchIndex":0,"TimeIndex":0,)"
              R"("Buildtime":""})");
    wire::JsonWriter payout;
    payout.Write(VnpayPayoutLog{});
    EXPECT_THAT(payout.text, HasSubstr(R"("ClientTransactionID":"","Bank_Code":"","Bank_Account_Name":"",)"
                                       R"("Bank_Account_Number":"","Amount":0.0,)"));
}

TEST(UserInfoModel, KeepsOnlyTheBetCountsThatGamesUse) {
    // 15 and 50 are the sizes seen here: 12 and 51 both fall back to 15.
    for (const auto& [asked, made] : {std::pair{12, 15u}, {50, 50u}, {51, 15u}}) {
        EXPECT_EQ(UserInfoModel(asked).Betinfo.size(), made);
    }
    UserInfoModel table(15);
    // Index 11 still counts as the main game and index 12 doesn't, so the main total is 2 while
    // the full total is 2 + 5 = 7.
    table.Betinfo[11] = 2;
    table.Betinfo[12] = 5;
    EXPECT_EQ(table.CountMainGameTotalBet(), 2);
    EXPECT_EQ(table.CountTotalBet(), 7);
}

TEST(WhiteList, ReadsTheMainListAndTheCountries) {
    // The process number in the name keeps test runs that go on at the same time out of each
    // other's files.
    const std::filesystem::path folder = testing::TempDir() + "gamehall-white-list-" + std::to_string(getpid());
    std::filesystem::create_directories(folder / "WhiteList");
    // No list has been written yet, and the address is let in. Once a list exists that doesn't
    // name it, the same address is refused below.
    EXPECT_TRUE(IPCheckEnt(folder).CheckIPWhiteList("127.0.0.1"));

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the list is read.
    std::ofstream(folder / "WhiteList.txt") << "ON;10.0.0.1,10.0.1.0;broken;11.0.0.0,11.0.0.9\r\nignored";
    std::ofstream(folder / "WhiteList/far.txt") << "200.1.1.1,200.1.1.1";
    const IPCheckEnt list(folder);
    for (const char* allowed : {"10.0.0.1", "10.0.1.0", "200.1.1.1", "::1"}) {
        EXPECT_TRUE(list.CheckIPWhiteList(allowed)) << allowed;
    }
    for (const char* refused : {"10.0.1.1", "11.0.0.1", "127.0.0.1", "10..0.5", "10.0.0.256"}) {
        EXPECT_FALSE(list.CheckIPWhiteList(refused)) << refused;
    }

    std::ofstream(folder / "WhiteList.txt") << "ON;10.0.0.1,10.0.1.0;;11.0.0.0,11.0.0.9";
    const IPCheckEnt gapped(folder);
    EXPECT_TRUE(gapped.CheckIPWhiteList("10.0.0.1"));
    EXPECT_FALSE(gapped.CheckIPWhiteList("11.0.0.1")) << "an empty item ends the list";

    // Opening the file again replaces its content. With "OFF" an address outside all ranges gets
    // in.
    std::ofstream(folder / "WhiteList.txt") << "OFF";
    EXPECT_TRUE(IPCheckEnt(folder).CheckIPWhiteList("8.8.8.8"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gh

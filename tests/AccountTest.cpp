// Signing in, registering, recovering a password and the first sign-in, through the real screens.
#include "account/AccountInfoInitSetting.h"
#include "account/AccountInformation.h"
#include "account/BankAccount.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/link/ClientConnect.h"
#include "core/link/MyPlayerData_Enum.h"
#include "engine/Scenes.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "platform/AppResources.h"
#include "platform/Links.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using server::Failure;
using testing::ElementsAre;
using testing::IsEmpty;

class Account : public ClientTest {
protected:
    // The half second gives the server's reply time to arrive and be handled before the caller
    // checks anything.
    void Send(const std::string& button) {
        Tap(button);
        Wait(0.5);
    }

    void TrySignIn(const std::string& account, const std::string& password) {
        Fill("AccountInput", account);
        Fill("PasswordInput", password);
        Send("SignInButton");
    }

    // And lets the tip run out.
    void ExpectTip(ErrorMessage tip) {
        // Exactly one tip may be showing, and the loading tip must be gone. Waiting for the tip to
        // close matters as well: a leftover one would make the next call see two.
        EXPECT_THAT(Sys().ShowingTips(), ElementsAre(tip));
        EXPECT_FALSE(Sys().IsLoadTipShown());
        WaitUntil("the tip to close", [] { return Sys().ShowingTips().empty(); });
    }

    void ChooseFirstPassword(const std::string& password, const std::string& again) {
        Fill("FirstPassword", password);
        Fill("FirstPasswordAgain", again);
        Send("FirstPasswordConfirm");
    }
};

TEST_F(Account, EachRefusedSignInShowsItsTipAndCanBeRetried) {
    Server().AddAccount("frozen", "secret").blocked = true;
    TrySignIn("player01", "wrong");
    ExpectTip(ErrorMessage::PasswordError);
    TrySignIn("frozen", "secret");
    ExpectTip(ErrorMessage::BlockPlayer);

    // An unknown reason brings up no tip, but the loading tip must still go away, or the player
    // could not try again.
    Server().Fail(OperationCode::Login, {.text = "a reason this app does not know"});
    TrySignIn("player01", "player01");
    EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
    EXPECT_FALSE(Sys().IsLoadTipShown());

    // The second field is not a number, so the sign-in fails on the hall's settings although
    // account and password are right. The exchange keeps the good settings, which must be put back
    // before SignIn can succeed.
    const std::string settings = std::exchange(Server().hall.displaySettings, "100;x");
    TrySignIn("player01", "player01");
    ExpectTip(ErrorMessage::ServerBusy);
    EXPECT_FALSE(MainUser().LoginStatus);

    Server().hall.displaySettings = settings;
    SignIn();
    EXPECT_EQ(MainUser().CurCredit(), Server().account().balance);
}

TEST_F(Account, RegistrationShowsRefusalsAndThenSignsIn) {
    // Closing the plane leaves the form as it was typed, for the next opening on the first page.
    Tap("RegisterButton");
    Tap("RegisterByForm");
    Fill("RegisterAccount", "player0");
    Fill("RegisterReferral", "V+");
    Tap("RegisterPlaneCloseButton");
    Tap("RegisterButton");
    Tap("RegisterByForm");
    EXPECT_EQ(TextOf("RegisterAccount"), "player0");
    EXPECT_EQ(TextOf("RegisterReferral"), "V+");

    // This account already exists, so the refusal concerns the account, even with a referral that
    // is only the prefix.
    Fill("RegisterAccount", "player01");
    Fill("RegisterPassword", "secret7");
    Fill("RegisterPasswordAgain", "secret7");
    Fill("RegisterReferral", "V+");
    Send("RegisterSend");
    ExpectTip(ErrorMessage::AccountAlreadyUsed);

    // The passwords are not typed again here or in the last attempt: a refusal and a closed plane
    // both leave them in the form.
    Fill("RegisterAccount", "newcomer");
    Fill("RegisterReferral", "V+nobody");
    Send("RegisterSend");
    ExpectTip(ErrorMessage::PlayerReferError);

    // A reply that comes while the plane is closed is shown when it opens again.
    Tap("RegisterPlaneCloseButton");
    // Written straight into the connection's field in place of a server reply. It must stay there
    // unshown while the plane is closed; opening the plane then turns it into the same tip as the
    // unknown referrer above.
    ClientConnect::Instance()->RegisterErrorCode = "9012";
    Wait(0.5);
    EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
    Tap("RegisterButton");
    Wait(0.1);
    ExpectTip(ErrorMessage::PlayerReferError);

    Tap("RegisterByForm");
    // The referrer after the prefix now names an existing account, which is all that changes from
    // the refused attempt.
    Fill("RegisterReferral", "V+player01");
    Send("RegisterSend");
    WaitUntil("the sign-in", [] { return MainUser().LoginStatus; });
    EXPECT_EQ(MainUser().PlayerID, "newcomer");
}

TEST_F(Account, WhatsAppLookupsOpenAChatOnlyWhenANumberIsFound) {
    Tap("ForgotPasswordButton");
    EXPECT_FALSE(WaitFor("ForgotAccount").Get<InputField>().IsFocused()) << "the plane opens as it is";
    Fill("ForgotAccount", "nobody");
    Send("ForgotSend");
    ExpectTip(ErrorMessage::AccountError);
    Fill("ForgotAccount", "player01");
    Send("ForgotSend");

    // Overrides the group lookup with a number holding characters that have a meaning in a URL.
    // The part after the underscore must arrive encoded, + as %2B, & as %26 and = as %3D, so that
    // it stays inside the phone parameter. Nobody is signed in on this screen, hence access for
    // Anyone.
    Server().OnWebCommand(
        "GetWhatsAppGroupR",
        [](server::Session& session, const GameData&) {
            session.Send(server::PracticeServer::WebReply("GetWhatsAppGroupR", {"10002_+1&text=evil"}));
        },
        server::PracticeServer::Access::Anyone);
    Tap("RegisterButton");
    Tap("RegisterByWhatsApp");
    Send("WhatsAppSend");
    // Exactly two links, in order: the lookup for the unknown account opened none.
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://api.whatsapp.com/send?phone=15555550100&text=!cpw",
                                           "https://api.whatsapp.com/send?phone=%2B1%26text%3Devil&text=!join"));
    EXPECT_EQ(Sight::Find("RegisterPlane"), nullptr);
}

TEST_F(Account, TheInitialPasswordMustBeChangedAndAValidChoiceClosesThePlaneAsItIsSent) {
    const std::string initial = TextSetting("InitPwd");
    // Signing in with the password that equals the InitPwd setting is what brings up the first
    // sign-in plane.
    Server().account().password = initial;
    TrySignIn("player01", initial);

    Tap("FirstBankButton");
    Fill("FirstBankName", "Ann");
    Send("FirstBankConfirm");
    // A name without a number is not saved at all, not even in part.
    EXPECT_EQ(SavedBankAccount().name, "");
    Fill("FirstBankNumber", "0042");
    Send("FirstBankConfirm");
    // No bank was picked from the list, so the first one counts as chosen.
    EXPECT_EQ(SavedBankAccount().bank, BankList().front());
    EXPECT_EQ(SavedBankAccount().number, "0042");

    // Neither choice may reach the server. The first is typed alike twice but has seven
    // characters, where the accepted ones in these tests have six; the second has six but differs
    // in its repetition. A refused choice also empties the field.
    ChooseFirstPassword("seven77", "seven77");
    ChooseFirstPassword("sixsix", "sixsax");
    EXPECT_EQ(TextOf("FirstPassword"), "");
    EXPECT_THAT(Server().Requests(OperationCode::ModifyPassWord), IsEmpty());

    // The plane does not wait for the server: a refusal leaves the initial password, to be changed at the next sign-in.
    Server().Fail(OperationCode::ModifyPassWord, {.kind = Failure::ErrorReply});
    ChooseFirstPassword("refuse", "refuse");
    EXPECT_EQ(Sight::Find("AccountInfoInitSettingPlane"), nullptr);
    EXPECT_EQ(Server().Requests(OperationCode::ModifyPassWord).size(), 1U);
    // The stored password changes only when the server accepts, so after the error it is still the
    // initial one, and the pending new password has been cleared.
    EXPECT_EQ(Players().PassWord, initial);
    EXPECT_EQ(Players().ChahgePassWord, "");

    // Differs from the number set on the player further down, so the field's text tells which of
    // the two was written.
    Server().account().phoneNumber = "5550100";
    SignIn();
    for (const char* button : {"ToolButton", "AccountButton"}) Send(button);
    // Counts the phone number requests in the server's log; messages of other types give a null
    // pointer and are skipped.
    const auto phoneRequests = [this] {
        return std::ranges::count_if(Server().requests(), [](const AnyMessage& request) {
            const auto* phone = std::get_if<PhoneNumberData>(&request);
            return phone && phone->Type == "GetPhoneNumber";
        });
    };
    // Taken after the account page has opened, so that only requests caused by the bank tab would
    // raise the count.
    const auto asked = phoneRequests();
    Send("BankTab");
    EXPECT_EQ(TextOf("AccountBank"), BankList().front());
    EXPECT_EQ(TextOf("AccountBankNumber"), "0042");
    // The bank page only shows what was saved: it neither asks for the phone number nor writes it.
    EXPECT_EQ(phoneRequests(), asked);
    EXPECT_EQ(TextOf("AccountPhone"), "");

    // Its phone routine writes the number once the flag says it came, and lowers the flag.
    auto& form = *Scenes::Find<AccountInformation>(true);
    auto& flag = MyPlayerData_Enum::Get().PhoneNumber;
    // The flag has to be lowered before the routine starts. The number is already set on the
    // player, so an empty field after 0.2 seconds shows that the routine waits for the flag and
    // not for the number.
    flag = MyPlayerDataEnum::None;
    MainUser().PhoneNumber = "5550123";
    form.StartRoutine(form.waitRecivePhoneData());
    Wait(0.2);
    EXPECT_EQ(TextOf("AccountPhone"), "");
    flag = MyPlayerDataEnum::GetData;
    Wait(0.1);
    EXPECT_EQ(TextOf("AccountPhone"), "5550123");
    EXPECT_EQ(flag, MyPlayerDataEnum::None);
    // Saved bank details belong to the current PlayerID; under another one nothing is found.
    MainUser().PlayerID = "another";
    EXPECT_EQ(SavedBankAccount().number, "");
}

// The initial password's plane, the adverts and the deposit page open in one frame. They lie in that order, front to
// back: only the plane can be answered at first, and each page closed uncovers the next.
TEST_F(Account, AfterTheFirstSignInThePasswordComesFirstThenTheAdvertsThenTheDepositPage) {
    const std::string initial = TextSetting("InitPwd");
    Server().account().password = initial;
    TrySignIn("player01", initial);
    // Lists, in a fixed order, which of the three closing buttons a tap would reach now. A covered
    // page is still found by Find but not by FindTappable.
    const auto reachable = [] {
        std::vector<std::string> names;
        for (const char* name : {"FirstPasswordConfirm", "AdvertCloseButton", "StoredValueCloseButton"}) {
            if (Sight::FindTappable(name) != nullptr) names.emplace_back(name);
        }
        return names;
    };
    // Both later pages must already exist; otherwise the list below would be short because they
    // are absent, not because they are covered.
    ASSERT_NE(Sight::Find("AdvertCloseButton"), nullptr);
    ASSERT_NE(Sight::Find("StoredValueCloseButton"), nullptr);
    EXPECT_THAT(reachable(), ElementsAre("FirstPasswordConfirm"));
    ChooseFirstPassword("sixsix", "sixsix");
    // There may be several adverts, so they are closed until none can be tapped; only then is the
    // deposit page uncovered.
    EXPECT_THAT(reachable(), ElementsAre("AdvertCloseButton"));
    while (Sight::FindTappable("AdvertCloseButton") != nullptr) Send("AdvertCloseButton");
    EXPECT_THAT(reachable(), ElementsAre("StoredValueCloseButton"));
}

TEST_F(Account, TheFirstSignInPlaneOffersAnEmptyBankPageAndKeepsAnAcceptedPassword) {
    const std::string initial = TextSetting("InitPwd");
    Server().account().password = initial;
    WaitFor("SignInButton");
    // Bank details are stored per player, so the ID has to be set by hand before saving, as nobody
    // has signed in yet.
    MainUser().PlayerID = "player01";
    // Saved with the last bank, so that a page filled from the record would differ from an empty
    // one, which shows the first bank.
    SaveBankAccount({BankList().back(), "Ann", "0042"});
    TrySignIn("player01", initial);
    // Opened again, as at a later sign-in in the same hall, the plane still lists each bank once.
    Scenes::Find<AccountInfoInitSetting>(true)->Init();
    EXPECT_EQ(Scenes::FindNode("FirstBank", true)->Get<Dropdown>().Options(), BankList());

    Tap("FirstBankButton");
    EXPECT_EQ(TextOf("FirstBankName"), "");
    EXPECT_EQ(TextOf("FirstBankNumber"), "");
    EXPECT_EQ(TextOf("FirstBank"), BankList().front());
    Tap("FirstBankBack");

    ChooseFirstPassword("sixsix", "sixsix");
    EXPECT_EQ(Sight::Find("AccountInfoInitSettingPlane"), nullptr);
    // With the server accepting, both its account and the client's stored password take the new
    // value, unlike after a refusal, where the client keeps the initial one.
    EXPECT_EQ(Server().account().password, "sixsix");
    EXPECT_EQ(Players().PassWord, "sixsix");
}

}  // namespace
}  // namespace gh

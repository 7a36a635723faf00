/*
 * Builds the sign-in plane from back to front: background, sparkles and side pictures, logo, form,
 * then the corner buttons. The form leads to QvHall::SignIn, while the panels that the buttons
 * open are hung on the dialogs node. Widgets needed later are handed to the form, the logo
 * controller and the UI manager, so the hall must hold those three before BuildSignInPlane runs.
 * The language panel comes in from outside and is shared with the main plane.
 */
#include "account/Forms.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHall.h"
#include "hall/QvHallLogoCtrl.h"
#include "hall/scene/HallScene.h"
#include "hall/scene/Pieces.h"
#include "platform/AppResources.h"
#include "platform/Links.h"

namespace gh {
namespace {

using look::Tone;

constexpr Vec2 kFieldSize{400, 58};
constexpr Vec2 kCornerButtonSize{210, 56};

void AddDecoration(Node& plane) {
    const ParticleStyle sparkles{.sprite = "Spark",
                                 .rate = 9,
                                 .loops = true,
                                 .life = {2, 4},
                                 .speed = {8, 30},
                                 .direction = {70, 110},
                                 .area = {1300, 720},
                                 .size = {12, 34},
                                 .color = look::kGoldLight,
                                 .additive = true};
    AddNode(plane, "Sparkles").Add<Particles>(sparkles);
    for (const int side : {-1, 1}) {
        Image& group =
            AddImage(plane, "Decoration", side < 0 ? "Hall_SignInLeft" : "Hall_SignInRight", {side * 465, -40});
        // The left picture's clip lasts 4.5 and the right one's 5.5, so the two do not bob in
        // step.
        group.GetNode().Add<Animator>(Clip("Float", 5 + side * 0.5).Looping().Bob({0, 9}));
    }
}

void BuildForm(Node& plane, Node& dialogs, QvHall& hall) {
    Image& panel = look::AddPanel(plane, "SignInForm", {0, -96}, {500, 430});
    SignInForm& form = *hall.form;
    form.account = look::AddField(panel, "AccountInput", Tr("hall.account"), {0, 146}, kFieldSize);
    form.password =
        look::AddField(panel, "PasswordInput", Tr("hall.password"), {0, 74}, kFieldSize, InputKind::Password);
    form.rememberToggle = look::AddCheckBox(panel, "RememberToggle", Tr("hall.remember"), {-70, 10}, {256, 40});
    // In every language the hall writes "remember me" at regular weight.
    form.rememberToggle->label->style.font = Font::Regular;
    look::AddPill(panel, "SignInButton", Tr("hall.signIn"), {0, -64}, {400, 70})
        .onClick.Subscribe(hall, &QvHall::SignIn);
    // Submitting the account moves on to the password, and submitting the password signs in just
    // as the button does.
    form.account->onSubmit.Subscribe(form, [&form] { form.password->Focus(); });
    form.password->onSubmit.Subscribe(hall, &QvHall::SignIn);

    RegisterPanel& registration = AddRegisterPanel(dialogs);
    registration.SuccessRegistered.Subscribe(hall, &QvHall::SuccessRegistered);
    ForgotPasswordPanel& recovery = AddForgotPasswordPanel(dialogs);

    LinearLayout& help = AddRow(panel, "AccountHelp", {0, -152}, 12);
    hall.AccountHelpButtons = help.GetNode();
    Button& registerButton = look::AddPill(help, "RegisterButton", Tr("hall.register"), {}, {170, 50}, Tone::Blue);
    // The referral code is asked for at the tap, so the panel opens with the one that holds then.
    // The captures refer to the panel and the hall themselves, not to locals of this function, so
    // they stay good after it returns while those objects live.
    OnTap(registerButton, hall, [&] { registration.Open(hall.ReferralCode()); });
    // Read once, as the scene is built: a later change of the switch does not reach the button.
    ApplyBuildSwitch(registerButton.GetNode(), Localization().BuildRegister);
    Button& forgot = look::AddPill(help, "ForgotPasswordButton", Tr("hall.forgot"), {}, {218, 50}, Tone::Dark);
    OnTap(forgot, hall, [&] { recovery.Open(); });
}

Node& BuildQRCodePlane(Node& dialogs, QvHall& hall) {
    constexpr Vec2 kLinkMargin{50, 30};
    constexpr float kWidestLink = 480;
    const look::Dialog dialog = AddHallDialog(dialogs, "QRCode", Tr("hall.getApp"), {600, 500});
    hall.logoCtrl->QRCodeImage = AddImage(dialog.panel, "Code", "", {0, 66}, {232, 232});

    const auto lines = SplitNonEmpty(TextResource("QRCode/QRCodeLink").value_or(""), "\r\n");
    // A missing resource, or one without any text, gives an empty link. Otherwise the first line
    // with text is the link and the rest is ignored.
    const std::string link = lines.empty() ? "" : lines.front();
    Image& base = look::AddWell(dialog.panel, "QRCodeBase", {0, -98}, {});
    Text& text = AddText(base, "QRCodeLink", link, {}, {kWidestLink, 30}, look::kBody);
    text.style.wrap = false;
    // The well is made without a size and fitted once the text can be measured, which must come
    // after wrapping is turned off. A link 300 wide gets a well 350 wide; one wider than 480 is
    // held at 480 + 50 = 530.
    base.GetNode().size = Vec2(std::min(text.PreferredWidth(), kWidestLink), text.PreferredHeight()) + kLinkMargin;
    // The link is captured by copy, since the local string is gone by the time of a tap.
    OnTap(look::AddPill(dialog.panel, "CopyLinkButton", Tr("hall.copy"), {0, -184}), hall,
          [link] { Clipboard::SetText(link); });
    return *dialog.root;
}

void BuildExitQuestion(Node& dialogs, GameHall_UIManager& screen) {
    const look::Dialog dialog = AddHallDialog(dialogs, "ExitQuestion", Tr("hall.exit"), {600, 300});
    // The plane's exit button and the stay button both reach the dialog through this field, so it
    // must be set before either is tapped.
    screen.ExitGamePlane = dialog.root;
    look::AddLabel(dialog.panel, "Question", Tr("hall.exitQuestion"), {0, 20}, {520, 80}, look::kBody.Sized(27));
    look::AddPill(dialog.panel, "StayButton", Tr("hall.stay"), {-125, -80}).onClick.Subscribe(screen, [&screen] {
        screen.SwitchPanel(*screen.ExitGamePlane);
    });
    look::AddPill(dialog.panel, "QuitButton", Tr("hall.exit"), {125, -80}, {220, 62}, Tone::Red)
        .onClick.Subscribe(screen, &GameHall_UIManager::ExitGame);
}

}  // namespace

void BuildSignInPlane(Node& plane, Node& dialogs, Node& languagePanel, QvHall& hall) {
    GameHall_UIManager& screen = *hall.gameHall_UIManager;
    QvHallLogoCtrl& art = *hall.logoCtrl;
    art.SignInBG = AddBackdrop(plane, "SignInBG", "");
    AddDecoration(plane);
    art.signInLogo = AddImage(AddNode(plane, "LogoPlace", {0, 94}), "SignInLogo", "", {0, 150}, {620, 210});
    art.SignLobbyLogoAnim = AddLogoShine(*art.signInLogo);
    BuildForm(plane, dialogs, hall);
    BuildExitQuestion(dialogs, screen);

    Button& language =
        AddPictureButton(plane, "SignInLanguageButton", "Hall_Language", "", {-558, 336}, kCornerButtonSize);
    screen.signInLanguage = language.label;
    language.onClick.Subscribe(screen, [&] { screen.SwitchPanel(languagePanel); });

    // Subscribed directly rather than through OnTap, which would play the click sound on top of
    // the cancel sound.
    look::AddIconButton(plane, "ExitAppButton", "Icon_Exit", {632, 336}, 62).onClick.Subscribe(screen, [&screen] {
        screen.ExitGamePlane->SetActive(true);
        HallAudio().PlaySound(Sound::ButtonCancle);
    });

    // The link is looked up at the tap, so support details that arrive after the scene is built
    // are used.
    OnTap(AddPictureButton(plane, "SignInSupportButton", "Hall_Support", Tr("hall.service"), {558, -320},
                           kCornerButtonSize),
          hall, [] { OpenLink(Players().CustomServiceInfo.SignInPlaneCustomerLink); });

    Node& qrCode = BuildQRCodePlane(dialogs, hall);
    Button& getApp =
        AddPictureButton(plane, "QRCodeButton", "Hall_Phone", Tr("hall.getApp"), {-558, -320}, kCornerButtonSize);
    getApp.onClick.Subscribe(screen, [&] { screen.SwitchPanel(qrCode); });
    ApplyBuildSwitch(getApp.GetNode(), Localization().BuildQRCode);
}

}  // namespace gh

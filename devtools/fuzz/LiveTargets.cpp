// The targets that speak to a running client. It lives on from input to input, since starting one takes far longer
// than feeding it; a new one takes over when it has lost its seat, and every so often.
#include "account/LoginReply.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "devtools/drive/Driver.h"
#include "devtools/fuzz/Targets.h"
#include "devtools/fuzz/Wiretap.h"
#include "server/PracticeServer.h"

namespace gh {
namespace {

constexpr int kInputsPerClient = 400;
constexpr int kFramesPerInput = 4;

class FramesTarget : public FuzzTarget {
public:
    explicit FramesTarget(std::string game) : game_(std::move(game)) {}

    // What the server says while every scenario is played and the history is read.
    // A scenario may end in the hall (a balance over the limit does): the next is played in a new seat.
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        const auto keepHeard = [&] {
            for (const std::string& message : wiretap_->Heard()) {
                if (Wants(message)) seeds.push_back(message);
            }
        };
        const auto seated = [&] {
            if (Sight::Game() != nullptr) return;
            keepHeard();
            Seat();
        };
        Seat();
        const auto scenarios = driver_->Server().Describe(Sys().mGameKind)->scenarios;  // outlives the seat
        for (const auto& scenario : scenarios) {
            seated();
            try {
                driver_->Deal(scenario);
                driver_->Play();
            } catch (const StepFailed&) {
                if (Sight::Game() != nullptr) throw;
            }
        }
        seated();
        OpenHistory();
        keepHeard();
        driver_.reset();
        return seeds;
    }

    void Feed(std::string_view input) override {
        if (!driver_ || ++fed_ > kInputsPerClient || Sight::Game() == nullptr || Sys().IsConnectionTipShown()) Seat();
        Deliver(input);
        for (int frame = 0; frame < kFramesPerInput; ++frame) driver_->Frame();
    }

    std::string Mutate(std::string input, Chance& chance, const TextMutator& mutateText) const override {
        constexpr int kRawOdds = 200;  // rare, since a broken stream costs the link
        if (!chance.OneIn(kRawOdds)) return MutateJson(std::move(input), false, chance, mutateText);
        mutateText(input);
        return input;
    }

protected:
    virtual bool Wants(std::string_view) const { return true; }

    virtual void Deliver(std::string_view input) {
        // Keeps the game asking for rounds, so that it takes the messages for their results.
        if (const auto tap = driver_->Game().NextStakeTap(); tap && driver_->Game().IsAtRest()) {
            driver_->Server().Fail(OperationCode::SendBetInfo, {server::Failure::Silence});
            driver_->TryTap(tap);
        }
        input.starts_with('{') ? wiretap_->SendJson(input, true) : wiretap_->SendBytes(input, true);
    }

    void OpenHistory() {
        if (Sight::FindTappable("HistoryButton") == nullptr) driver_->Tap("MenuButton");
        driver_->Tap("HistoryButton");
        driver_->Wait(1);
    }

    void Seat() {
        driver_.reset();
        driver_ = std::make_unique<Driver>(StageOptions{
            .dataFolder = downloads_.Path(),
            .intercept = [this](auto inner) { return wiretap_ = std::make_shared<Wiretap>(std::move(inner)); },
        });
        driver_->SignIn();
        driver_->Enter(game_);
        fed_ = 0;
    }

    std::string game_;
    TemporaryFolder downloads_;
    std::unique_ptr<Driver> driver_;
    std::shared_ptr<Wiretap> wiretap_;
    int fed_ = 0;
};

class TextsTarget : public FramesTarget {
public:
    using FramesTarget::FramesTarget;

    std::string Mutate(std::string input, Chance& chance, const TextMutator& mutateText) const override {
        return MutateJson(std::move(input), true, chance, mutateText);
    }

private:
    static std::optional<AnyMessage> Read(std::string_view json) {
        return Message::DeserializeFromStream(Cipher::Reference().Encrypt(json), Cipher::Reference());
    }

    static const GameData* Envelope(const std::optional<AnyMessage>& message, OperationCode operation) {
        const GameData* envelope = message ? std::get_if<GameData>(&*message) : nullptr;
        return envelope != nullptr && envelope->operationCode == operation ? envelope : nullptr;
    }

    bool Wants(std::string_view json) const override {
        const auto message = Read(json);
        return Envelope(message, OperationCode::Login) || Envelope(message, kHistoryOperation) ||
               (message && std::holds_alternative<GunActionInfo>(*message));
    }

    void Deliver(std::string_view input) override {
        const auto message = Read(input);
        if (const GameData* signIn = Envelope(message, OperationCode::Login)) {
            ReadSignIn(*signIn);
        } else if (Envelope(message, kHistoryOperation)) {
            ShowHistory(input);
        } else {
            wiretap_->SendJson(input, true);
        }
    }

    // A seated client no longer listens for it.
    static void ReadSignIn(const GameData& reply) {
        const int place = MainUser().InGameServer;
        Guarded("sign-in", [&] { StoreLoginReply(reply); });
        MainUser().InGameServer = place;
    }

    void ShowHistory(std::string_view reply) {
        driver_->TryTap("HistoryDetailCloseButton");
        if (Sight::Find("HistoryCloseButton") == nullptr) OpenHistory();
        driver_->Server().Fail(kHistoryOperation, {server::Failure::Silence});
        driver_->TryTap("HistorySearchButton");
        wiretap_->SendJson(reply, true);
        for (int frame = 0; frame < kFramesPerInput; ++frame) driver_->Frame();
        driver_->TryTap("HistoryRow*");
    }

    static constexpr OperationCode kHistoryOperation = OperationCode::GetUserAccountData;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeFramesTarget(std::string game) {
    return std::make_unique<FramesTarget>(std::move(game));
}

std::unique_ptr<FuzzTarget> MakeTextsTarget(std::string game) {
    return std::make_unique<TextsTarget>(std::move(game));
}

}  // namespace gh

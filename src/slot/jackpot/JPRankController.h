// The result of a jackpot: its name and amount, which runs down as it is counted into the credit. It also keeps the
// four jackpots and the credit on the jackpot page up to date.
#pragma once

#include <array>

#include "engine/Build.h"
#include "slot/jackpot/Prizes.h"

namespace gh {

class FireWorkBox;

class JPRankController : public Component {
public:
    // Adds the jackpots and the credit; AddResult comes after the pick games, which it covers.
    static JPRankController& AddTo(Node& page);
    void AddResult(Node& page);

    bool IsEnd = false;     // the amount has been counted
    bool 強制跳離 = false;  // forced exit: the player has had enough

    // Lights the awarded jackpot among the four.
    void PlayJPFX(JP prize);
    // Shows "JackpotCloseButton", which calls ExitJpShow.
    void OfferExit();
    Ref<Node> ExitButton() const { return exit_; }
    // Shows MainUser().JPWinCredit, and five seconds later starts counting it in.
    void JPAwardCrossMoney();
    void ExitJpShow();
    // Hides the page, and tells the server that the show is over.
    void JP關閉();

    void OnEnable() override;
    void OnFrame() override;

private:
    void SetJPKindImage();
    // The result's opening, and its turning light after it.
    void StepOpening();
    void JPUpData() const;
    void CrossJPWin();
    // Ends the count at once.
    void 應急離開包();

    std::array<Ref<Text>, 4> jackpots_;  // Super first
    Ref<Text> credit_;
    Ref<Node> highlight_;
    Ref<Node> result_;
    Ref<Node> exit_;
    Ref<Image> name_;
    Ref<Text> amount_;
    Ref<Node> rays_;
    Ref<Node> front_;
    Ref<Node> coins_;
    Ref<FireWorkBox> fireWorks_;

    bool counting_ = false;
    bool vibrationSkip_ = false;
    bool opening_ = false;
    float smooth_ = 0;
    double shownTime_ = 0;
    double countTime_ = 0;
};

}  // namespace gh

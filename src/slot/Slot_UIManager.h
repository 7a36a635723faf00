// The information bar of a bet plane: it shows the credit, and prepares the texts of bet, win and jackpots.
#pragma once

#include "core/UIManager.h"
#include "lobby/tool/JackpotFigures.h"

namespace gh {

class Slot_UIManager : public UIManager {
public:
    // NumberText[0] is the credit.
    bool seeCredit = false;  // write the credit out even above the display limit
    std::vector<Ref<Text>> BetUnit;

    // Fills TStorageString: credit, line value, bet unit, total bet, win, then the four jackpots.
    void MoneyUnitChange() override;
    void MuteControlButton() override;
    void ExitHome() override {}
    void OnStart() override;
    void OnFrame() override;

    // Sparkles when the bet has come to qualify for another share of the jackpots; the sparkles go out once the first
    // of them has burnt out.
    void JPEffect();
    // The credit text read back as money.
    double ShownCredit() const;

private:
    std::string CurCreditRange() const;

    std::string betUnitString_;
    JackpotWatch share_;
};

}  // namespace gh

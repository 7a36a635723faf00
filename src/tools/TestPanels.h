// The testers' panels. Each call creates its panel, for the rest of the run, if `active` and there is none yet.
#pragma once

namespace gh {

// These three set the chances of slot/TestDraws.h.
void ExtraBetTestEnable(bool active);
void BuyIndepFreeTestEnable(bool active);
void MixTestObjInstantiate(bool active);
// One check box that arms the buy feature by hand.
void BuyIndepGameeTestEnable(bool active);

}  // namespace gh

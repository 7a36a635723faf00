// What a spin of the open game costs.
#pragma once

namespace gh {

struct LineAndResult {
    double lineValue = 0;
    double totalBet = 0;
};

// The number of bet units that `lineCount` lines, or that level, stand for.
double CalculateLineValue(int lineCount);
double CalculateTotalBet(int lineCount, double betUnitValue);

// Without arguments: at the player's line count and bet unit. Changes nothing.
LineAndResult SetLineAndResult();
LineAndResult SetLineAndResult(int lineCount, int betIndex);

// Strips floating-point noise by keeping 15 significant digits, so that 0.1 + 0.2 equals 0.3.
double CorrectionPrecision(double number);

}  // namespace gh

// Turn a 5x3 result into plain lists for a developer to read.
#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/Component.h"

namespace gh {

class ResultConverter : public Component {
public:
    std::vector<int> tempArray, artTempArray;

    // From the rows that were made by hand.
    void ToTempArray() { tempArray = DesignedCells(); }
    void ToArtArray() { artTempArray = DesignedCells(); }
    // From cells 1 to 15 of the round store. A missing cell throws, and the list keeps those before it.
    void ToTempArray_Real() { ReadCells(tempArray); }
    void ToArtArray_Real() { ReadCells(artTempArray); }
    virtual void CalReal() {}

protected:
    virtual std::vector<int> DesignedCells() const { return {}; }

private:
    static void ReadCells(std::vector<int>& list);
};

using QuiverCub_ResultEditor = ResultConverter;
using AnchorOdysseyPlus_ResultEditor = ResultConverter;
using LotusLad_ResultEditor = ResultConverter;

// VastAzure's symbols: shark, turtle, seahorse, starfish, tropical fish, the cards, killer whale and shell.
GH_ENUM(ISN_slotName, none, 鯊魚, 海龜, 海馬, 海星, 熱帶魚, A, K, Nine, Ten, J, Q, 殺人鯨, 貝殼);

struct LineEditor {
    std::vector<ISN_slotName> slotName;
};

class VastAzure_ResultEditor : public ResultConverter {
public:
    std::vector<LineEditor> lineEditor;

    void CalReal() override;

private:
    std::vector<int> DesignedCells() const override;
};

}  // namespace gh

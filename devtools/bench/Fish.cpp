#include "devtools/bench/Figures.h"

namespace gh::bench {

void MeasureFish(Figures&) {}

}  // namespace gh::bench

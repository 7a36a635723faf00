#include "hall/HallPages.h"

#include "hall/QvHall.h"

namespace gh {

void AddHallPages(Node& /*layer*/, QvHall& /*hall*/) {}

}  // namespace gh

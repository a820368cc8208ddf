#include "battle/Stat.h"

#include <algorithm>

#include "battle/Barscript.h"

namespace tessaroon {

void Gauge::set(float current, float maximum) {
    maxVal = maximum;
    currentVal = std::max(std::min(current, maximum), 0.0F);
    if (!bar) return;
    bar->MaxValue = maxVal;
    bar->Value(currentVal);
}

}  // namespace tessaroon

#include "core/Labels.h"

#include <utility>

#include "core/IAP.h"
#include "ui/Text.h"

namespace tessaroon {

void showCaption(Text& line, std::string words) {
    line.text = std::move(words);
    line.object().setActive(true);
}

void showStock(Text& label, std::string_view item) {
    label.text = std::to_string(IAP::GetDataInt(item));
}

void showBalance(Text& label, std::string_view fund) {
    label.text = std::to_string(IAP::Currency(fund));
}

}  // namespace tessaroon

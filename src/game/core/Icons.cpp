/*
 * Builds sprite names out of species, element and wallet ids, without checking that a picture of
 * that name exists.
 */
#include "core/Icons.h"

#include "stores/WalletStore.h"

namespace tessaroon {

Sprite speciesIcon(const std::string& species) {
    return species.empty() ? Sprite{} : Sprite{"model:" + species};
}

Sprite elementIcon(ZirvanType element) {
    return {"element" +
            std::string(element == ZirvanType::None ? "Default" : elementName(element))};
}

// Diamonds are the one id whose picture goes by another name.
Sprite walletIcon(std::string_view id) {
    return {std::string(id == WalletStore::diamonds ? "diamond" : id)};
}

}  // namespace tessaroon

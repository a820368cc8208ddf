/*
 * Reads and changes the wallet in the services. Funds go through fundOf, which checks the name,
 * while item counters are reached directly by their id. Buy looks an item up in the catalogue
 * first and leaves the payment to the wallet.
 */
#include "core/IAP.h"

#include <fmt/core.h>

#include "Services.h"
#include "core/Catalogue.h"
#include "core/Platform.h"
#include "scene/Object.h"

namespace tessaroon {

namespace {

/// The wallet's name for a currency; empty, with an error in the log, if it has no such fund.
std::optional<std::string_view> fundOf(std::string_view currency) {
    Log& log = Context::current().log;
    if (currency == "Gold") {
        log.info("caught gold");
        return WalletStore::gold;
    }
    if (currency == "Diamonds") {
        log.info("caught Diamonds");
        return WalletStore::diamonds;
    }
    // The result can be the caller's own view, so it is valid only as long as the caller's string.
    if (WalletStore::isCurrency(currency)) return currency;
    log.error(fmt::format("the wallet has no currency \"{}\"", currency));
    return std::nullopt;
}

}  // namespace

void IAP::Add(std::string_view currency, int amount) {
    if (const auto fund = fundOf(currency)) services().wallet.add(*fund, amount);
}

int IAP::Currency(std::string_view currency) {
    const auto fund = fundOf(currency);
    return fund ? services().wallet.amount(*fund) : 0;
}

int IAP::GetDataInt(std::string_view item) {
    return services().wallet.amount(item);
}

void IAP::AddPlayerData(std::string_view item, int amountToSubtractOrAdd) {
    // A counter at 3 that changes by -5 is stored as -2.
    SetPlayerData(item, JSON(GetDataInt(item), amountToSubtractOrAdd));
}

void IAP::SetPlayerData(std::string_view item, int amountToSet) {
    services().wallet.set(item, amountToSet);
}

void IAP::Buy(std::string_view item) {
    if (const CatalogueItem* sold = findItem(item)) {
        // "freepotion" has a limit of 1: it can be had at a counter of 0, and at 1 the call
        // returns without a log entry.
        if (sold->limit && GetDataInt(item) >= *sold->limit) return;
        services().wallet.buy(item, sold->price);
    } else {
        Context::current().log.error(fmt::format("the catalogue has no item \"{}\"", item));
    }
}

int IAP::JSON(int amount, int x) {
    return WalletStore::sum(amount, x);
}

void IAP::onWake() {
    object().keepAcrossScenes();
}

}  // namespace tessaroon

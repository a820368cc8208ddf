/*
 * Checks the limits of a wallet's amounts on a bare Store, without files.
 */
#include <gmock/gmock.h>

#include <climits>

#include "stores/Store.h"
#include "stores/WalletStore.h"

namespace tessaroon {
namespace {

TEST(Wallet, FundsStopAtZeroCountersDoNotAndPurchasesNeedTheGold) {
    Store store;
    WalletStore wallet(store);
    // 21 is refused and 20 accepted, so the wallet starts with exactly 20 gold.
    wallet.buy("superball", 21);
    wallet.buy("repel", 20);
    wallet.add("potion", -1);
    wallet.add("diamonds", -50);
    EXPECT_EQ(wallet.amount("superball"), 0);
    EXPECT_EQ(wallet.amount("repel"), 1);
    EXPECT_EQ(wallet.amount("potion"), -1);
    EXPECT_EQ(wallet.amount("diamonds"), 0);
    EXPECT_EQ(WalletStore(store).amount("gold"), 0) << "the starting gold is given once";

    // One repel is already held, so the plain sum would overflow.
    wallet.add("repel", INT_MAX);
    EXPECT_EQ(wallet.amount("repel"), INT_MAX);
}

}  // namespace
}  // namespace tessaroon

/*
 * Pays one prize per calendar day and keeps the progress as two entries of the store: the day last
 * claimed and its date. Whether a claim is open depends on the date alone, and the step on the
 * ladder on both.
 */
#include "rewards/DailyRewards.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "stores/Store.h"
#include "stores/WalletStore.h"

namespace tessaroon {

namespace {

constexpr std::string_view lastDayKey = "DailyRewardDay";
constexpr std::string_view lastDateKey = "DailyRewardDate";
constexpr int days = DailyRewards::ladder.size();

}  // namespace

int deviceDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset makes the day change at local midnight instead of midnight UTC.
    const std::chrono::seconds sinceEpoch(now + local.tm_gmtoff);
    return static_cast<int>(std::chrono::floor<std::chrono::days>(sinceEpoch).count());
}

DailyRewards::DailyRewards(Store& progress, WalletStore& payee, Calendar calendar)
    : store(progress), wallet(payee), today(std::move(calendar)) {}

bool DailyRewards::canClaim() const {
    return !store.has(lastDateKey) || today() > store.getInt(lastDateKey);
}

int DailyRewards::day() const {
    const int last = std::clamp(store.getInt(lastDayKey), 0, days);
    // With a claim open, 0 gives day 1, 3 gives 4 and 7 gives 1 again.
    return canClaim() ? last % days + 1 : std::max(last, 1);
}

bool DailyRewards::claim() {
    if (!canClaim()) return false;
    // Taken before the date is stored: from then on, day answers the last claim instead of the
    // next.
    const int claimed = day();
    const Prize& prize = ladder.at(claimed - 1);
    wallet.add(prize.id, prize.amount);
    store.set(lastDayKey, claimed);
    store.set(lastDateKey, today());
    if (onClaim) onClaim(claimed);
    return true;
}

}  // namespace tessaroon

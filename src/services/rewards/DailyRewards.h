#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace tessaroon {

class Store;
class WalletStore;

/// Answers today's date, as days since 1970.
using Calendar = std::function<int()>;

/// Today's date where the device is.
int deviceDate();

/// A ladder of seven prizes, climbed by one claim each calendar day. A missed day loses nothing,
/// and after the seventh the ladder starts again.
class DailyRewards {
public:
    struct Prize {
        std::string_view id;  ///< A fund or an item of the wallet.
        int amount;
    };

    static constexpr std::array<Prize, 7> ladder{{{"gold", 10},
                                                  {"capsora", 2},
                                                  {"gold", 25},
                                                  {"potion", 3},
                                                  {"diamonds", 2},
                                                  {"gold", 50},
                                                  {"diamonds", 10}}};

    /// Called after each claim, with its day from 1 to 7.
    std::function<void(int day)> onClaim;

    DailyRewards(Store& progress, WalletStore& payee, Calendar calendar);

    /// False until a date later than the last claim's, so turning the clock back gains nothing.
    bool canClaim() const;
    /// The day, from 1 to 7, that can be claimed now or else was claimed last.
    int day() const;
    /// Pays that day's prize. False if there is none to claim.
    bool claim();

private:
    Store& store;
    WalletStore& wallet;
    Calendar today;
};

}  // namespace tessaroon

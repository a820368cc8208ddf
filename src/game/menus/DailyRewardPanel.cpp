/*
 * Draws a card for each day of the reward ladder from the shared service, on enabling and again
 * after a claim, so no progress is kept here. While enabled, it passes the service's claim notice
 * on to its own `onClaim`.
 */
#include "menus/DailyRewardPanel.h"

#include "Services.h"
#include "core/Icons.h"
#include "core/Platform.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

void DailyRewardPanel::describe(Schema<DailyRewardPanel>& schema) {
    schema.field("days", &DailyRewardPanel::days, required);
    schema.field("claimButton", &DailyRewardPanel::claimButton, required);
    schema.field("status", &DailyRewardPanel::status, required);
    schema.field("onClaim", &DailyRewardPanel::onClaim);
    schema.method("Claim", &DailyRewardPanel::Claim);
}

void DailyRewardPanel::onEnable() {
    // Captures `this`, so `onDisable` must clear it; a later claim would otherwise still call this
    // panel.
    services().dailyRewards.onClaim = [this](int day) { onClaim(day); };
    show();
}

void DailyRewardPanel::onDisable() {
    services().dailyRewards.onClaim = nullptr;
}

void DailyRewardPanel::Claim() {
    services().dailyRewards.claim();
    show();
}

void DailyRewardPanel::show() {
    const DailyRewards& rewards = services().dailyRewards;
    const bool due = rewards.canClaim();
    // Days count from 1 and cards from 0: day 3 is card 2.
    const auto today = static_cast<std::size_t>(rewards.day() - 1);
    for (std::size_t day = 0; day < DailyRewards::ladder.size(); ++day) {
        const auto [id, amount] = DailyRewards::ladder.at(day);
        const Object& card = *days->child(day);
        card.child("Icon")->get<Image>()->sprite = walletIcon(id);
        card.child("Amount")->get<Text>()->text = "+" + std::to_string(amount);
        card.child("Due")->setActive(due && day == today);
        // On day 3, cards 0 and 1 are claimed; card 2 joins them once nothing is due.
        card.child("Claimed")->setActive(day < today || (day == today && !due));
    }
    claimButton->interactable = due;
    status->text =
        due ? "Today's gift is waiting for you!" : "Come back tomorrow for the next gift.";
}

}  // namespace tessaroon

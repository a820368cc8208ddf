/*
 * Awards a leader's badge as a timed routine: the announcement comes and goes, then the badge
 * appears in the interface and is stored.
 */
#include "animation/Animator.h"
#include "battle/BadgePopUp.h"
#include "battle/Leaders.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "scene/Scene.h"
#include "ui/Image.h"

namespace tessaroon {

Routine Player_Story::SpecialPerson(Trainer::Leader TL) {
    co_await 1s;
    const LeaderProfile* profile = profileOf(TL);
    // A leader without a profile or a badge ends the routine with nothing shown.
    if (!profile || !profile->badge) co_return;
    const GymBadge& badge = *profile->badge;

    const Handle<Object> popUp =
        spawnBadgePopUp(M->BadgeWinnerPref, M->canvas->object(), badge.element, *ui.*badge.sprite);
    co_await 5s;
    popUp->get<Animator>()->play("BadgeDelete");
    co_await 1s;
    popUp->destroy();
    badge.show(*ui).object().getAbove<Animator>()->play("BigScale1");
    badge.store();

    // Compared by address, so a copy of the rock badge would not count.
    if (&badge != &rockBadge()) co_return;
    co_await 1s;
    ui->ratePanel->setActive(true);
}

}  // namespace tessaroon

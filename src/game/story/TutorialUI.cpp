/*
 * Runs the tutorial's screen after a battle: a won one leads through four reward screens, a lost
 * one to an advert or a fresh start. The rewards form a loop in which showing a screen schedules
 * its tap prompt, a tap asks for the next, and the tap after the last hands control back to the
 * tutorial's farewell. The revive is steered by two flags shared with the tutorial, which clears
 * one when the advert has closed and sets the other when there is none.
 */
#include "story/TutorialUI.h"

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "core/Ads.h"
#include "core/Loader.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "story/Starters.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {

namespace {

// The picture is a member pointer because the sprites belong to the component and are filled in
// per scene, while this table is a constant.
struct Prize {
    Sprite TutorialUI::*picture;
    Translated text;
};

/// The screens after the first, which shows the starter.
constexpr Prize prizes[] = {
    {&TutorialUI::coins, {.en = "+20 Gold", .es = "+20 Oro", .pt = "+20 Ouro", .ko = "+20 골드"}},
    {&TutorialUI::gem,
     {.en = "+1 Gem", .es = "+1 Diamante", .pt = "+1 Diamante", .ko = "+1 다이아몬드"}},
    {&TutorialUI::adv,
     {.en = "Adventure unlocked!",
      .es = "Aventura desbloqueado!",
      .pt = "Aventura destrancada!",
      .ko = "모험 잠금 해제!"}},
};
// Screens count from 1 and the starter takes the first, so screen 2 shows prizes[0].
constexpr int firstPrizeScreen = 2;
// One for the starter and three prizes make 4; a further entry in the table lengthens the sequence
// by itself.
constexpr int rewardScreens = 1 + std::ssize(prizes);

constexpr Translated tapToContinue{.en = "Tap anywhere to continue..",
                                   .es = "Toque en cualquier lugar para continuar..",
                                   .pt = "Toque em qualquer lugar para continuar..",
                                   .ko = "계속 하려면 아무 곳 이나 누릅니다."};
constexpr Color failureColor{1, 0, 0, 1};

}  // namespace

void TutorialUI::describe(Schema<TutorialUI>& schema) {
    schema.field("joystick", &TutorialUI::joystick, required);
    schema.field("rewardPanel", &TutorialUI::rewardPanel, required);
    schema.field("redeemPanel", &TutorialUI::redeemPanel, required);
    schema.field("f", &TutorialUI::f);
    schema.field("w", &TutorialUI::w);
    schema.field("g", &TutorialUI::g);
    schema.field("s2", &TutorialUI::s2);
    schema.field("b2", &TutorialUI::b2);
    schema.field("c2", &TutorialUI::c2);
    schema.field("coins", &TutorialUI::coins);
    schema.field("gem", &TutorialUI::gem);
    schema.field("adv", &TutorialUI::adv);
    schema.field("cc", &TutorialUI::cc, required);
    schema.field("yes", &TutorialUI::yes, required);
    schema.field("rotSpeedTxt", &TutorialUI::rotSpeedTxt, required);
    schema.field("sensitivity", &TutorialUI::sensitivity, required);
    schema.field("blk", &TutorialUI::blk, required);
    schema.field("rewarded", &TutorialUI::rewarded);
    schema.field("trying", &TutorialUI::trying);
    schema.field("cantWatch", &TutorialUI::cantWatch);
    // callLater finds R by the name registered below, so the two must match.
    schema.method("Reward", &TutorialUI::Reward);
    schema.method("R", &TutorialUI::R);
    schema.method("Next", &TutorialUI::Next);
    schema.method("TryAd", &TutorialUI::TryAd);
    schema.method("Lose", &TutorialUI::Lose);
    schema.method("OnSensChange", &TutorialUI::OnSensChange);
    schema.method("Txt", &TutorialUI::Txt);
}

void TutorialUI::onStart() {
    t = scene().find<Tutorial>();
    rc = scene().find<RotateCamera>();
    // The slider takes over the camera's present speed before the label is written.
    sensitivity->value = rc->RotationSpeed;
    OnSensChange();
}

void TutorialUI::Reward() {
    // Once the last screen has been counted, further calls change nothing.
    if (rewarded == rewardScreens) return;
    ++rewarded;
    rewardPanel->setActive(true);
    // The prompt is looked up on the first screen and kept for the later ones.
    if (!nextTxt) Txt();
    nextTxt->object().setActive(false);

    const Object& card = *rewardPanel->child("RPanel");
    Image& rwIMG = *card.child("IMG")->get<Image>();
    if (rewarded >= firstPrizeScreen) {
        // On screen 3 the index is 3 - 2 = 1, which is the gem.
        const Prize& prize = prizes[rewarded - firstPrizeScreen];
        rwIMG.sprite = this->*prize.picture;
        card.getBelow<Text>()->text = prize.text.text();
    } else if (const Starter* starter = findStarter(t->currentZirvan)) {
        rwIMG.sprite = this->*starter->portrait;
    }
    card.get<Animator>()->play("RewardPanel");
    // The prompt stays hidden for 3 s, until R fades it in.
    callLater("R", 3s);
}

void TutorialUI::Txt() {
    nextTxt = rewardPanel->child("NextText")->get<Text>();
    nextTxt->text = tapToContinue.text();
}

void TutorialUI::R() {
    rewardPanel->get<Button>()->interactable = true;
    nextTxt->object().setActive(true);
    // Made transparent first, so that the fade in has something to do on every screen.
    nextTxt->setAlpha(0);
    nextTxt->fadeTo(1, 1s);
}

void TutorialUI::Next() {
    // The counter already stands at 4 while the last screen is showing, so this tap closes the
    // panel.
    if (rewarded == rewardScreens) {
        rewardPanel->setActive(false);
        start(t->ActualFinish());
    } else {
        Reward();
        rewardPanel->get<AudioSource>()->play();
    }
}

void TutorialUI::TryAd() {
    // Asked first, because trying may still be set from the request that failed.
    if (cantWatch) {
        yes->text = "Failed to watch video";
        yes->color = failureColor;
    } else if (!trying) {
        // Set before the request, so further taps do nothing until Continue clears it.
        trying = true;
        Ads::Revive();
    }
}

void TutorialUI::Lose() {
    // Covers the screen at once, without a fade, before the advert and the reload.
    blk->setAlpha(1);
    Ads::Interstitial();
    Loader::Load("Tutorial");
}

void TutorialUI::OnSensChange() {
    // The wording comes from the camera and not from the slider, so rc must have been found first.
    rotSpeedTxt->text = rc->speedText();
}

}  // namespace tessaroon

/*
 * Gives other components one place to reach a scene's display elements, and fills in the guide
 * line and the market's figures. describe ties the handles to names, with some marked required and
 * the others free to be absent. The market screen is refreshed at the start and whenever
 * UpdateMarketScreen is called, and party switches are passed on to the player.
 */
#include "core/UIHolder.h"

#include "core/Labels.h"
#include "core/Player_Story.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

void UIHolder::describe(Schema<UIHolder>& schema) {
    // The fields marked required can be used without a test, as say, hush and UpdateMarketScreen
    // do with their labels. The other handles need a test unless the scene is known to have them.
    schema.field("blk", &UIHolder::blk, required);
    schema.field("Badge", &UIHolder::Badge);
    schema.field("GuiderText", &UIHolder::GuiderText, required);
    schema.field("goldText", &UIHolder::goldText, required);
    schema.field("DiamondsTxt", &UIHolder::DiamondsTxt, required);
    schema.field("PotionTxt", &UIHolder::PotionTxt);
    schema.field("SuperPotionTxt", &UIHolder::SuperPotionTxt);
    schema.field("ExtremePotionTxt", &UIHolder::ExtremePotionTxt);
    schema.field("MaxPotionTxt", &UIHolder::MaxPotionTxt);
    schema.field("VandraBallTxt", &UIHolder::VandraBallTxt);
    schema.field("GreatVandraBallTxt", &UIHolder::GreatVandraBallTxt);
    schema.field("SuperVandraBallTxt", &UIHolder::SuperVandraBallTxt);
    schema.field("ExtremeVandraBallTxt", &UIHolder::ExtremeVandraBallTxt);
    schema.field("regScreen", &UIHolder::regScreen, required);
    schema.field("pauseScreen", &UIHolder::pauseScreen);
    schema.field("computerScreen", &UIHolder::computerScreen);
    schema.field("marketScreen", &UIHolder::marketScreen);
    schema.field("TopSlide", &UIHolder::TopSlide);
    schema.field("BottomSlide", &UIHolder::BottomSlide);
    schema.field("Arrow", &UIHolder::Arrow);
    schema.field("evoPanel", &UIHolder::evoPanel);
    schema.field("debrisPanel", &UIHolder::debrisPanel);
    schema.field("ratePanel", &UIHolder::ratePanel);
    schema.field("runButton", &UIHolder::runButton);
    schema.field("slotButton", &UIHolder::slotButton);
    schema.field("evolveBttn", &UIHolder::evolveBttn);
    schema.field("VandraBallBttn", &UIHolder::VandraBallBttn);
    schema.field("GreatVandraBttn", &UIHolder::GreatVandraBttn);
    schema.field("SuperBttn", &UIHolder::SuperBttn);
    schema.field("ExtremeBttn", &UIHolder::ExtremeBttn);
    schema.field("PotionBttn", &UIHolder::PotionBttn);
    schema.field("SuperPotion", &UIHolder::SuperPotion);
    schema.field("extremPotion", &UIHolder::extremPotion);
    schema.field("Maxpotion", &UIHolder::Maxpotion);
    schema.field("Tamsk", &UIHolder::Tamsk);
    schema.field("Nerelle", &UIHolder::Nerelle);
    schema.field("Dovrac", &UIHolder::Dovrac);
    schema.field("Lunwe", &UIHolder::Lunwe);
    schema.field("ElectricBadge", &UIHolder::ElectricBadge);
    schema.field("GrassBadge", &UIHolder::GrassBadge);
    schema.field("RockBadge", &UIHolder::RockBadge);
    schema.field("WaterBadge", &UIHolder::WaterBadge);
    schema.method("UpdateMarketScreen", &UIHolder::UpdateMarketScreen);
    schema.method("SwitchZirvan", &UIHolder::SwitchZirvan);
}

void UIHolder::say(const std::string& line) {
    // The label is dereferenced directly, which relies on GuiderText being required.
    showCaption(*GuiderText, line);
}

void UIHolder::say(const std::string& speaker, const std::string& line) {
    // Joins the two into one line, so "Guide" and "Hello" become "Guide : Hello", and leaves the
    // display to the other overload.
    say(speaker + " : " + line);
}

void UIHolder::hush() {
    GuiderText->object().setActive(false);
}

void UIHolder::UpdateMarketScreen() {
    // The item labels are optional, so a scene may show a part of the stock or none of it. An
    // absent label is skipped and the rest are still refreshed.
    const auto show = [](const Handle<Text>& label, std::string_view item) {
        if (label) showStock(*label, item);
    };
    // The strings are the items' stock names and differ from the labels' names, so renaming a
    // field must leave its string alone.
    show(VandraBallTxt, "capsora");
    show(GreatVandraBallTxt, "greatball");
    show(SuperVandraBallTxt, "superball");
    show(ExtremeVandraBallTxt, "extremeball");
    show(PotionTxt, "potion");
    show(SuperPotionTxt, "superpotion");
    show(ExtremePotionTxt, "extremepotion");
    show(MaxPotionTxt, "maxpotion");
    showBalance(*goldText, "gold");
    showBalance(*DiamondsTxt, "diamonds");
}

void UIHolder::SwitchZirvan(const std::string& s) {
    // Brikvale is left out before the player is looked up, so a switch there does nothing.
    // Elsewhere the result of the lookup is dereferenced at once, so the scene must have a
    // Player_Story.
    if (scene().name() != "Brikvale") scene().find<Player_Story>()->SwitchZirvan(s);
}

}  // namespace tessaroon

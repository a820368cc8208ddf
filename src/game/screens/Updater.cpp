/*
 * Adds balls and repels to the goods ShopPanel already sells, by overriding its virtual methods.
 * products() ties each item's key and price to one of this screen's buttons, Check() shows the
 * repel stock after the base has done its own refresh, and Switch() flips between the two page
 * objects. A repel's key must be spelled the same in products() and in Check().
 */
#include "screens/Updater.h"

#include "core/Labels.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace tessaroon {

void Updater::describe(Schema<Updater>& schema) {
    describeShop(schema);
    schema.field("capsoraBttn", &Updater::capsoraBttn, required);
    schema.field("greatballBttn", &Updater::greatballBttn, required);
    schema.field("superballBttn", &Updater::superballBttn, required);
    schema.field("extremeballBttn", &Updater::extremeballBttn, required);
    schema.field("repelBttn", &Updater::repelBttn, required);
    schema.field("SRepelBttn", &Updater::SRepelBttn, required);
    schema.field("QRepelBttn", &Updater::QRepelBttn, required);
    schema.field("repelTxt", &Updater::repelTxt, required);
    schema.field("SrepelTxt", &Updater::SrepelTxt, required);
    schema.field("QRepelText", &Updater::QRepelText, required);
    schema.field("One", &Updater::One, required);
    schema.field("Two", &Updater::Two, required);
    schema.method("Switch", &Updater::Switch);
}

std::vector<ShopPanel::Product> Updater::products() const {
    std::vector<Product> all{
        {"Capsora", "capsora", 5, capsoraBttn},
        {"Great Ball", "greatball", 10, greatballBttn},
        {"Super Ball", "superball", 200, superballBttn},
        {"Extreme Ball", "extremeball", 200, extremeballBttn},
        {"Repel", "repel", 10, repelBttn},
        {"SRepel", "srepel", 10, SRepelBttn},
        {"QRepel", "qrepel", 100, QRepelBttn},
    };
    // The qualified call reaches the base's list; a plain products() would call this override
    // again without end. The base's goods come after the seven above.
    for (const Product& potion : ShopPanel::products()) all.push_back(potion);
    return all;
}

void Updater::Check() {
    ShopPanel::Check();
    showStock(*repelTxt, "repel");
    showStock(*SrepelTxt, "srepel");
    showStock(*QRepelText, "qrepel");
}

// Any other number leaves the pages as they are, so a bad argument can't hide both. Switch(2)
// hides One and shows Two.
void Updater::Switch(int page) {
    if (page != 1 && page != 2) return;
    One->setActive(page == 1);
    Two->setActive(page == 2);
}

}  // namespace tessaroon

#pragma once

#include <vector>

#include "scene/Component.h"

namespace tessaroon {

class Image;
class Text;
struct AdvertReward;

/// Shows the pages of the built-in advert network over whatever scene is loaded, and holds the
/// game while one is up.
class AdvertScreen : public Component {
public:
    Handle<Object> splash, offer, card, receipt;
    Handle<Text> countdown;
    Handle<Image> ring;       ///< Fills as the countdown runs.
    Handle<Object> finished;  ///< Takes the number's place at its end.
    Handle<Text> hint;        ///< What the card is waiting for.
    std::vector<Handle<Image>> prizeIcons;
    std::vector<Handle<Text>> prizeAmounts;

    static void describe(Schema<AdvertScreen>& schema);

private:
    void onWake() override;
    void onStart() override { refresh(); }
    void onFrame() override;
    void onDisable() override { hold(false); }

    void refresh();
    void showPrize(const AdvertReward& reward);
    void hold(bool on);

    bool holding = false;
};

}  // namespace tessaroon

#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Text;

/// Stores the index of the system language, and words the menu's labels by it. A menu sets only
/// the labels that it has.
class MenuLanguage : public Component {
public:
    Handle<Text> GoldText1, Multiplayer, Continue, NewGame, Battle, Peace, Title, InternetTxt,
        ChooseMap, DailyReward, askRating;

    static void describe(Schema<MenuLanguage>& schema);

    void UpdateLanguage();

private:
    void onStart() override;
};

}  // namespace tessaroon

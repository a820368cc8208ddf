#pragma once

#include <string>

#include "animation/Animator.h"
#include "scene/Assets.h"
#include "scene/Schema.h"

namespace tessaroon {

class AudioSource;

/// What any menu offers, with or without a player: ways into other scenes, rewarded adverts and
/// store pages. Its object carries the source of the menu's music.
class MenuScreen : public Component {
public:
    bool noInternet = false;  ///< Lets `Open` show its notice.
    Handle<Object> LoadingScreen;
    SoundClip cash;  ///< For a claimed daily reward.
    Handle<Animator> InternetAnim;

    static void describe(Schema<MenuScreen>& schema) { describeScreen(schema); }

    /// Goes to the scene behind the loading screen.
    void LoadScene(const std::string& scene) const;
    /// Shows the no-internet notice, if that applies.
    void Open() const;
    void OnClaimPrizeDailyRewards(int day) const;
    void Quit() const;

    void Gold() const;
    void Diamond() const;

    // The store pages of this game and of two others.
    void Rate() const;
    void GRX() const;
    void FLS() const;

protected:
    template <class Screen>
    static void describeScreen(Schema<Screen>& schema) {
        schema.field("noInternet", &MenuScreen::noInternet);
        schema.field("LoadingScreen", &MenuScreen::LoadingScreen, required);
        schema.field("cash", &MenuScreen::cash);
        schema.field("InternetAnim", &MenuScreen::InternetAnim, required);
        schema.method("LoadScene", &MenuScreen::LoadScene);
        schema.method("Open", &MenuScreen::Open);
        schema.method("OnClaimPrizeDailyRewards", &MenuScreen::OnClaimPrizeDailyRewards);
        schema.method("Quit", &MenuScreen::Quit);
        schema.method("Gold", &MenuScreen::Gold);
        schema.method("Diamond", &MenuScreen::Diamond);
        schema.method("Rate", &MenuScreen::Rate);
        schema.method("GRX", &MenuScreen::GRX);
        schema.method("FLS", &MenuScreen::FLS);
    }

    Handle<AudioSource> a;  ///< Plays the music.

private:
    void onLoad() override;
};

}  // namespace tessaroon

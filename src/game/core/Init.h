#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

class Image;

/// The boot. It asks once for advert consent, then sends a returning player to the main menu and a
/// new one, who must be online, to wherever the remote switch says.
class Init : public Component {
public:
    Handle<Object> FailedInternet;  ///< The no-internet panel.
    Handle<Object> namePanel;       ///< Its first text is the label in front of the input.
    Handle<Object> gdpr;            ///< The consent panel.
    Handle<Image> bar;
    int VursionDef = 0;  ///< The switch until the remote settings have answered.

    static void describe(Schema<Init>& schema);

    /// The remote switch: 0 sends a new player to the sandbox, anything else to the tutorial.
    static int Vursion();

    void SaveName(const std::string& s);
    /// The consent panel's answer: 1 is yes.
    void Gdpr_(int i);
    /// Quits the game.
    void Q();

private:
    enum Update { Awaited, FromServer, Failed };

    void onWake() override;
    void onStart() override;

    Routine boot();
    Routine askForConsent();
    static std::string GetHtmlFromUri(const std::string& resource);
    void RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged,
                                       int serverResponse);
    /// Follows the remote switch.
    Routine L();
    Routine SuccessLoad();
    Routine SuccessLoadTut();
    Routine loadAudioThen(std::string sceneName);
    void showProgress(float share);

    bool hasName = false;
    int updatedServer = Awaited;  ///< An `Update`.
    float loadProgress = 0;       ///< In whole percent.
};

}  // namespace tessaroon

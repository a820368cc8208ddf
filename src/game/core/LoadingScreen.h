#pragma once

#include <string>
#include <vector>

#include "scene/Component.h"

namespace tessaroon {

class Image;
class Text;

/// Fades to black and loads a scene behind a panel that shows the progress. It lies inactive in a
/// scene until someone activates it and sets `sceneName`.
class LoadingScreen : public Component {
public:
    std::string sceneName;  ///< Read when the fade is over. An unknown one leads to the main menu.
    Handle<Text> txt;       ///< The percentage.
    Handle<Image> circleBar;
    Handle<Image> blk;
    std::vector<Handle<Object>> destroyables;  ///< Destroyed before the load starts.
    Handle<Object> cam;                        ///< Stands in for a camera among the destroyed.
    Handle<Object> LoadPanel;                  ///< Its child "load" carries an image.
    bool blkIsInThisPanel = false;

    static void describe(Schema<LoadingScreen>& schema);

    /// Activates the screen for that scene.
    void open(std::string target);

    void validate(Faults& faults) const override;

private:
    void onWake() override;
    void onStart() override;

    Routine fade();
    Routine load();
    void showProgress(float share);
    Handle<Image> loadImage() const;

    float loadProgress = 0;  ///< In whole percent.
};

}  // namespace tessaroon

#pragma once

#include "base/Color.h"
#include "scene/Component.h"

namespace tessaroon {

class Image;

/// A bar whose fill glides toward the value it is given.
class Barscript : public Component {
public:
    float fillAmount = 1;  ///< Where the shown fill is heading.
    float lerpSpeed = 0;
    Handle<Image> content;
    Color fullColor;
    Color lowColor;
    bool lerpColors = false;  ///< Tints the bar from `lowColor` to `fullColor` by its fill.
    float MaxValue = 0;

    static void describe(Schema<Barscript>& schema);

    /// Aims at that share of `MaxValue`; a bar without a maximum is empty.
    void Value(float value) { fillAmount = MaxValue > 0 ? value / MaxValue : 0; }

private:
    void onWake() override;
    void onFrame() override;
};

}  // namespace tessaroon

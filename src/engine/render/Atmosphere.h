#pragma once

#include <optional>

#include "render/Mood.h"
#include "scene/Component.h"

namespace tessaroon {

/// The sky, light and air of a scene, or of a box within it. A camera takes the smallest one that
/// it stands in and, among equals, the one enabled last.
class Atmosphere : public Component {
public:
    float blend = 0;  ///< From 0 for its mood to 1 for its storm.
    bool fog = false;
    std::optional<Color> fogColor;  ///< Without one, fog has the colour of the horizon.
    float fogDensity = 0.02F;
    std::optional<Vec3> size;  ///< Of the box, in its object's space.
    Vec3 center{0};

    static void describe(Schema<Atmosphere>& schema);

    /// With the storm blended in and the fog added.
    Mood now() const;
    /// In place of the one that its content gives.
    void setMood(const Mood& given) { mood = given; }

    bool covers(Vec3 place) const;
    /// Infinite without a box.
    float volume() const;

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;

    Node moodSource;
    Node stormSource;
    Mood mood;
    std::optional<Mood> storm;
};

}  // namespace tessaroon

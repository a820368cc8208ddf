#pragma once

#include <vector>

#include "base/Node.h"

namespace tessaroon {

class Content;

/// Up to four numbers that change over the length of a clip.
class Curve {
public:
    /// A constant, a map from times to values, or a wave (see docs/animation.md).
    static Curve read(const Node& node, float length, Content& content);

    Vec4 at(float time) const;

private:
    enum class Ease { Smooth, Linear, Step, In, Out, Back };

    struct Key {
        float time;
        Vec4 value;
    };

    float eased(float share) const;

    std::vector<Key> keys;  ///< In order of time; never empty.
    Ease ease = Ease::Smooth;
    Vec4 swing{0};        ///< The height of a sine wave laid over the keys.
    float frequency = 0;  ///< Of that wave, in cycles a second.
    float phase = 0;      ///< In cycles.
};

}  // namespace tessaroon

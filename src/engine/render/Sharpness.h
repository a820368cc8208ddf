#pragma once

#include <vector>

namespace tessaroon {

/// Chooses the scale of the picture, a share of its most pixels in width and in height, from how
/// long frames take, so that they keep to a frame rate: coarser as soon as frames run long, finer
/// again once they have kept to the rate for a while. A finer step that proves too slow is tried
/// again only after twice as long a wait.
class Sharpness {
public:
    /// The scale may lie anywhere in these; it starts at `most`.
    struct Bounds {
        float least = 1;
        float most = 1;
    };

    explicit Sharpness(double framesASecond = 60);

    /// Takes the seconds since the frame before and returns the scale to draw the next one at.
    float follow(double seconds, Bounds bounds);

private:
    void judge(double typical, const Bounds& bounds);

    double budget;
    float scale = 0;  // None yet.
    std::vector<double> window;
    double windowSpan = 0;
    double calm = 0;
    double patience;
    float beforeTrying = 0;  // While a finer scale is tried, the one that kept to the rate.
};

}  // namespace tessaroon

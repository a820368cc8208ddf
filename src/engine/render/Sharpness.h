#pragma once

namespace tessaroon {

/// Chooses the scale of the picture, a share of its most pixels in width and in height, from how
/// long frames take, so that they keep to a frame rate: coarser as soon as more than one frame in
/// thirty misses it, finer again once none has for a while. Each change of scale costs the page a
/// stall of its own, so a finer scale that proves too slow is tried again only after twice as long
/// a wait.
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
    void judge(const Bounds& bounds);
    void change(float to);

    double budget;
    double mostMissedFrames;  // in a judged second
    float scale = 0;          // None yet.
    // The frames since the last judgement: how many, how many missed the rate, how long they took.
    int frames = 0;
    int missed = 0;
    double span = 0;
    int unjudged = 0;  // Frames still to pass over after a change of scale.
    double calm = 0;
    double patience;
    double triedPatience = 0;  // The patience before the finer scale last tried.
    float beforeTrying = 0;    // While a finer scale is tried, the one that kept to the rate.
    bool raisedLast = false;   // The scale is a finer one that was tried and kept to the rate.
};

}  // namespace tessaroon

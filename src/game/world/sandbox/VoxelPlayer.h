#pragma once

#include <array>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Painted;
class VoxelUI;

/// Throws balls in the sandbox. Only the great ball can be thrown, and it never runs out.
class VoxelPlayer : public Component {
public:
    enum class T { Capsora, Greatball, Superball, Extremeball };
    friend constexpr auto namesOf(T /*tag*/) {
        return std::array{"Capsora", "Greatball", "Superball", "Extremeball"};
    }

    Handle<Object> Arm;  ///< Balls leave from its child "Capsora", against that child's up.
    Prefab Ball;
    Material CapsoraMat;
    Material GreatBall;
    Material SuperBall;
    Material ExtremeBall;
    Handle<Painted> BallMat;  ///< The ball in the hand.
    float CurrentBall = 1;    ///< The chosen ball, from 1 (basic) to 4 (extreme).
    int force = 12000;
    T BallType = T::Capsora;  ///< The ball whose odds count, whichever is thrown.
    Handle<VoxelUI> vui;

    static void describe(Schema<VoxelPlayer>& schema);

    void ChangeBall(int i);
    void ThrowBall();
    void UpdateCurrency() const {}

private:
    void onStart() override;
};

}  // namespace tessaroon

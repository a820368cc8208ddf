#pragma once

#include "scene/Component.h"

namespace tessaroon {

// Components that a scene may hold. They have no behaviour and nothing reads them.

class Move : public Component {};
class Moves : public Component {};
class AudioBattle : public Component {};

}  // namespace tessaroon

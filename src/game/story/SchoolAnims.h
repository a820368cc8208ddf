#pragma once

#include <string_view>
#include <vector>

#include "scene/Component.h"

namespace tessaroon {

class Animator;

/// Everyone in the classroom, the professor first. Six of the others, drawn by lot, slouch.
class SchoolAnims : public Component {
public:
    std::vector<Handle<Animator>> anims;      ///< All on and under the object.
    std::vector<Handle<Animator>> randAnims;  ///< Those drawn.

    void Add(const Handle<Animator>& a) { randAnims.push_back(a); }
    void remove(const Handle<Animator>& a);
    bool drawn(const Handle<Animator>& a) const;
    void triggerAll(std::string_view trigger) const;

private:
    void onWake() override;
};

}  // namespace tessaroon

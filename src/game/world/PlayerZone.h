#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// A trigger volume that answers only to the object tagged "Player".
class PlayerZone : public Component {
protected:
    virtual void onPlayerEnter(Object& /*player*/) {}
    virtual void onPlayerStay(Object& /*player*/) {}
    virtual void onPlayerExit(Object& /*player*/) {}

private:
    void onTriggerEnter(Object& other) final;
    void onTriggerStay(Object& other) final;
    void onTriggerExit(Object& other) final;
};

}  // namespace tessaroon

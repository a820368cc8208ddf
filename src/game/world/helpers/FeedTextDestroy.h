#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Fades its text out in the last of `seconds`. The object stays.
class FeedTextDestroy : public Component {
public:
    float seconds = 0;

    static void describe(Schema<FeedTextDestroy>& schema);

private:
    void onStart() override;
    Routine expire();
};

}  // namespace tessaroon

#pragma once

#include "scene/Component.h"

namespace tessaroon {

class UIHolder;

/// Marks a place where a video could be offered. It offers none, but can say that there is none.
class AdPromptTrigger : public Component {
public:
    static void describe(Schema<AdPromptTrigger>& schema);

    void RequestAd() const {}
    Routine FailRequest();

private:
    void onStart() override;

    Handle<UIHolder> ui;
};

}  // namespace tessaroon

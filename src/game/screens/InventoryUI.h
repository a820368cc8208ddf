#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Button;

/// The main menu's shop. An item is known by the name of its button, which holds "IMG", "title",
/// "curr" and "price"; the pop-up repeats those, and describes the item in "bio".
class InventoryUI : public Component {
public:
    Handle<Object> PopUp;
    SoundClip paid;  ///< Played by the source on this object.

    static void describe(Schema<InventoryUI>& schema);

    /// Shows the pop-up for that button's item.
    void ChangeItem(const Handle<Button>& b);
    /// Buys one of the item shown, or says that the gold is short.
    void BBuy();

private:
    void onStart() override;
    void animate(std::string_view state) const;

    std::string curIAP;  ///< The wallet's id of the item shown.
};

}  // namespace tessaroon

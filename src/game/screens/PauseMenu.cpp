/*
 * Makes Quit callable by name; the hold on the clock is a counter that enabling raises and
 * disabling lowers.
 */
#include "screens/PauseMenu.h"

#include "scene/Schema.h"

namespace tessaroon {

void PauseMenu::describe(Schema<PauseMenu>& schema) {
    schema.method("Quit", &PauseMenu::Quit);
}

}  // namespace tessaroon

#include "battle/BattleUpdater.h"

#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace tessaroon {

void BattleUpdater::describe(Schema<BattleUpdater>& schema) {
    describeShop(schema);
    schema.field("currency", &BattleUpdater::currency);
}

}  // namespace tessaroon

/*
 * Declares an effect that carries a platform pointer and the flag to write to the platform's data
 * on Apply.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
// A forward declaration is enough, since only a pointer is used here.
class EmergePlatform;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Records whether the emerging platform has risen.
class GameEffectEmergePlatformEmerge : public GameEffectItem<Entities::EmergePlatform*> {
public:
    GameEffectEmergePlatformEmerge(Entities::EmergePlatform* item, bool emerge)
        : GameEffectItem(item), emerge(emerge) {}

    void Apply() override;

protected:
    // True records the platform as risen, false as not risen.
    bool emerge;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects

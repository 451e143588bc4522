#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballStatic;
}

namespace Cindral::Dungeon::Actions {

// The static fireball's death: it dies, then its cells are freed without a grid rescan. Its
// presence sound fades out over 1 s, its death sound plays and its selection marker is hidden.
class ActionNodeVexilOrrivaxFireballStaticKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilOrrivaxFireballStaticKilled(Entities::NodeVexilOrrivaxFireballStatic* node);

    static constexpr const char* DEATH_SFX =
        "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Death";

    bool SetWalkable() override { return false; }
    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::NodeVexilOrrivaxFireballStatic* node;
};

} // namespace Cindral::Dungeon::Actions

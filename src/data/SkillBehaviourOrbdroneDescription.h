#pragma once

#include "data/SkillBehaviourDescription.h"

namespace Cindral::Dungeon::Data {

// The description of the drone's skill: it lists what the owner's drone can do, from the
// owner's drone-tagged skills. The lines taken from those skills are their own objects, not
// copies; the rest are made here.
class SkillBehaviourOrbdroneDescription : public SkillBehaviourDescription {
public:
    SkillBehaviourOrbdroneDescription();
    ~SkillBehaviourOrbdroneDescription() override;

protected:
    // Rebuilds the lines: the owner's extract skill's lines (else the default extract line with
    // COGNITION "1"), the scan line, then the lines of its damage, repair, commander-buff and
    // troop-buff skills, in that order.
    void InitializeKind() override;
    // Rebuilds them once every skill of the owner is loaded.
    void DidLoadKind() override;
};

} // namespace Cindral::Dungeon::Data

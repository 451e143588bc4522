#pragma once

#include "data/ISkillBehaviour.h"
#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Data {

// One behaviour of a skill asset, held in one of the asset's slots (its tags, its kinds of use,
// its cooldown...) or in its extras; a run-time skill holds copies and is asked for one by kind.
// Display skills share one copy per asset, so the copy keeps its skill weakly: once the skill
// it was last bound to is gone it answers none.
class SkillBehaviour : public Brasswick::Engine::Serializable, public ISkillBehaviour {
public:
    ISkill* GetSkill() const override;
    // Initialize and Load both bind the skill, then set up the kind.
    void Initialize(ISkill& skill) override;
    void Load(ISkill& skill) override;
    void DidLoad() override { DidLoadKind(); }

protected:
    // The kind's own set-up once bound; nothing by default.
    virtual void InitializeKind() {}
    // The kind's own work once the owner's skills are all loaded; nothing by default.
    virtual void DidLoadKind() {}

private:
    std::weak_ptr<ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Data

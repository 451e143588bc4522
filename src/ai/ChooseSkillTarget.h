#pragma once

#include "ai/ChooseTarget.h"
#include "data/SkillBehaviourTag.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::AI {

// A filter that reads one of the unit's skills, found by tag at every start. Without that
// skill it fails and leaves the list as it is.
class ChooseSkillTarget : public ChooseTarget {
public:
    ChooseSkillTarget();
    ~ChooseSkillTarget() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    Data::SkillBehaviourTag::TAG skillTag{};
    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::AI

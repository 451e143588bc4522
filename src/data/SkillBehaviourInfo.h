#pragma once

#include "data/SkillBehaviour.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class ISkillInfo;

// The use checks of a skill, as a template: every run-time skill takes its own copy of `info`
// and binds it to itself, so checks are never shared.
class SkillBehaviourInfo : public SkillBehaviour {
public:
    std::shared_ptr<ISkillInfo> info;

    SkillBehaviourInfo();
    ~SkillBehaviourInfo() override;

    // "info", a check kind.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data

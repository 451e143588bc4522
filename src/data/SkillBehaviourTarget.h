#pragma once

#include "data/SkillBehaviour.h"
#include "framework/Utils/ValueRange.h"
#include "grid/DamageConstant.h"
#include "grid/ITargetResearcher.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class SkillBehaviourTargetInfo;

// The targeting rules of a skill; the first is its default. Here: each rule as authored, its
// relations, line-of-sight level, reach and values, built into a SkillBehaviourTargetInfo
// whenever the behaviour is read; the rule's constraints, area kinds and hit behaviours come
// with the skill work.
class SkillBehaviourTarget : public SkillBehaviour {
public:
    struct Value {
        Brasswick::Utils::ValueRangeInt value;
        Grids::DamageConstant::DAMAGE_TYPE type = Grids::DamageConstant::DAMAGE_TYPE::NONE;
        void Serialize(Brasswick::Engine::Archive& archive);
    };
    struct Rule {
        std::vector<Grids::ITargetResearcher::RELATION_TYPE> targetRelations;
        Grids::ITargetResearcher::ENVIRONMENT fovLevel = Grids::ITargetResearcher::ENVIRONMENT::NONE;
        // Reach of the rule's circle, from 0.
        float range = 0.0f;
        std::vector<Value> values;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    SkillBehaviourTarget();
    ~SkillBehaviourTarget() override;

    std::vector<Rule> rules;

    // The rule at index 0, or null without one.
    std::shared_ptr<SkillBehaviourTargetInfo> GetDefaultInfo() const;
    // The rule at `index`, or null for an index outside the rules.
    std::shared_ptr<SkillBehaviourTargetInfo> GetInfo(int index) const;
    const std::vector<std::shared_ptr<SkillBehaviourTargetInfo>>& GetInfos() const { return infos; }
    // Builds the rules' researchers again from `rules`.
    void Build();

    // "rules", then the researchers are built.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::vector<std::shared_ptr<SkillBehaviourTargetInfo>> infos;
};

} // namespace Cindral::Dungeon::Data

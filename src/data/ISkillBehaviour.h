#pragma once

namespace Cindral::Dungeon::Data {

class ISkill;

// What a behaviour of a skill offers the run-time skill that holds it.
class ISkillBehaviour {
public:
    virtual ~ISkillBehaviour() = default;
    // The run-time skill last bound, or none (on the asset itself, or once that skill is gone).
    virtual ISkill* GetSkill() const = 0;
    // Binds a new run-time skill.
    virtual void Initialize(ISkill& skill) = 0;
    // Binds a run-time skill restored from a save.
    virtual void Load(ISkill& skill) = 0;
    // Runs once every skill of the owner has been loaded.
    virtual void DidLoad() = 0;
};

// The extra behaviours a skill lists in its `customs`; it adds nothing.
class ISkillBehaviourCustom {
public:
    virtual ~ISkillBehaviourCustom() = default;
};

} // namespace Cindral::Dungeon::Data

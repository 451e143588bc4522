#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}
namespace Cindral::Dungeon::Entities {
class IEntity;
class NodeControllableData;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Enemy::Tasks {

// What every boss's taunt does, each boss's class saying only who may use it and where its lines
// are: paid first; for its own boss, the camera on it, then, while lines are left, its name over
// it, its next line in the story dialog (with the line's own voice when the definition gives
// one), the record's line index one further, and the name hidden once everything has played.
class TaskSkillBossTauntExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // The lines of a boss as its definition and saved record hold them.
    struct TauntLines {
        // The definition was there.
        bool found = false;
        std::string unitName;
        // The picture shown beside the line of a boss without a speaking character.
        std::string avatar;
        std::shared_ptr<Cindral::UI::Character> character;
        std::vector<std::string> sentences;
        // Parallel to the sentences, possibly shorter; empty entries have no voice.
        std::vector<std::string> events;
        // The record's index of the next line; null without the record.
        int* index = nullptr;
    };

    TaskSkillBossTauntExecute() = default;
    TaskSkillBossTauntExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    // The owner is exactly the boss class this taunt is for.
    virtual bool IsOwnBoss(const Entities::INodeSkillable* owner) const = 0;
    virtual TauntLines ReadLines(Entities::INodeSkillable* owner) const = 0;

    static Entities::IEntity* EntityOf(const Entities::INodeSkillable* owner);
    static Entities::NodeControllableData* RecordOf(const Entities::INodeSkillable* owner);

    // The lines of an entity of class E (its own copy of the definition) and a record of class R.
    template <class E, class R>
    static TauntLines LinesOf(const Entities::INodeSkillable* owner)
    {
        TauntLines lines;
        if (auto* record = dynamic_cast<R*>(RecordOf(owner))) lines.index = &record->tauntIndex;
        const auto* entity = dynamic_cast<const E*>(EntityOf(owner));
        const auto& definition = entity ? entity->baseData : nullptr;
        if (!definition) return lines;
        lines.found = true;
        lines.unitName = definition->unitName;
        lines.avatar = definition->sprAvatar;
        lines.character = definition->tauntCharacter;
        lines.sentences = definition->tauntSentences;
        if constexpr (requires { definition->tauntSentencesEvent; }) lines.events = definition->tauntSentencesEvent;
        return lines;
    }
};

} // namespace Cindral::Dungeon::Enemy::Tasks

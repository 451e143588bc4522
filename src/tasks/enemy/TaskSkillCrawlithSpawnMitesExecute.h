#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The construct lays a swarm of the mission's swarm-trap deployment on a walkable cell beside
// it: it turns away from the cell, lays, and four members crawl out of it into the swarm's slots
// one lane each; the swarm joins the turn order. It pays once the swarm stands. Without a
// walkable cell around it, a deployment, or one that is a swarm, it ends unpaid.
class TaskSkillCrawlithSpawnMitesExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr int MEMBERS = 4;
    static constexpr float TURN_DEGREES_PER_SECOND = 360.0f;
    static constexpr float LOOK_DEGREES_PER_SECOND = 180.0f;
    static constexpr float SETTLE_ROTATION_DURATION = 0.2f;
    static constexpr float JOIN_WAIT = 1.0f;
    static constexpr const char* SPAWN_POINT = "POINT_SPAWN_MITE";
    static constexpr const char* EXIT_SOUND = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_Sortie_testDebug";
    static constexpr const char* AWAKE_END_TRIGGER = "Awake_End";

    TaskSkillCrawlithSpawnMitesExecute() = default;
    TaskSkillCrawlithSpawnMitesExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // Where the members come out of the caster: its model's point "POINT_SPAWN_MITE", else (with
    // an error naming the unit and its template) the model's own node, else the caster's object.
    static Brasswick::Engine::Transform* SpawnPoint(Entities::INode& caster);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks

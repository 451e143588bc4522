/*
 * Supplies the moving kind of fireball to the shared summon: markers from the boss's scene list,
 * counts and source entity from its record. Its two hooks bracket the placement. BeforePlaced
 * stops the trails, then OnSpawned enters the unit in the turn order, clears the trails and starts
 * them again, so the jump to the cell draws no streak.
 */
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballMoveableExecute.h"

#include "blackbox/StepGameObjectTrailRendererClear.h"
#include "blackbox/StepGameObjectTrailRendererEmit.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// Keeps the order and length of the scene list; entries are passed on unchecked because Execute
// tests each marker for null.
std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> TaskSkillOrrivaxSpawnFireballMoveableExecute::Spawns(
    const Entities::NodeVexilOrrivax& boss) const
{
    std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> markers;
    for (const auto& marker : boss.fireballMoveableSpawns) markers.push_back(marker.Get());
    return markers;
}

// Compared with Max before the cast: a count equal to the maximum already ends the use.
int TaskSkillOrrivaxSpawnFireballMoveableExecute::LiveCount() const
{
    return Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable();
}

int TaskSkillOrrivaxSpawnFireballMoveableExecute::ToSpawn(const Entities::NodeVexilOrrivax& boss) const
{
    return boss.OrrivaxRecord().nbFireballMoveableToSpawn;
}

int TaskSkillOrrivaxSpawnFireballMoveableExecute::Max(const Entities::NodeVexilOrrivax& boss) const
{
    return boss.OrrivaxRecord().nbFireballMoveableMax;
}

std::shared_ptr<Entities::IEntity> TaskSkillOrrivaxSpawnFireballMoveableExecute::SourceEntity(const Entities::NodeVexilOrrivax& boss) const
{
    return boss.OrrivaxRecord().fireballMoveableEntity;
}

bool TaskSkillOrrivaxSpawnFireballMoveableExecute::IsKind(const Entities::IEntity* copy) const
{
    return dynamic_cast<const Entities::VexilOrrivaxFireballMoveable*>(copy) != nullptr;
}

void TaskSkillOrrivaxSpawnFireballMoveableExecute::BeforePlaced(Entities::INode& fireball)
{
    Entities::Node* node = fireball.Get();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    if (object) AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTrailRendererEmit>(object, false));
}

// A fireball that is not controllable, or a missing turn manager, skips only the turn order; the
// trails are still restored.
void TaskSkillOrrivaxSpawnFireballMoveableExecute::OnSpawned(Entities::INode& fireball)
{
    if (auto* unit = dynamic_cast<Entities::INodeControllable*>(&fireball)) {
        if (Battle::TurnManager* turns = Battle::BattleManager::turnManager) {
            AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAdd>(turns, unit));
        }
    }
    Entities::Node* node = fireball.Get();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    if (!object) return;
    // Clearing has to come before emitting, otherwise points left from before the placement could
    // show once the trail is running again.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTrailRendererClear>(object));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTrailRendererEmit>(object, true));
}

} // namespace Cindral::Dungeon::Enemy::Tasks

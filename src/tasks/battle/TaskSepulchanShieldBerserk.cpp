/*
 * Compares the guard's current health with its maximum and adds or removes the berserk buff to
 * match, with at most one buff task per run. The buff found on the unit is the only record of its
 * rage, so a run that finds the wanted state already in place does nothing. Execute yields the
 * buff task first and calls Show only afterwards, so the camera and effect steps are appended
 * behind the change they illustrate.
 */
#include "tasks/battle/TaskSepulchanShieldBerserk.h"

#include "data/BuffContainer.h"
#include "data/BuffSepulchanBerserk.h"
#include "entities/EntityConfig.h"
#include "entities/EntityLife.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

// The three fields are one guard seen through its different bases. The conversions need the
// complete class, which the header only declares.
TaskSepulchanShieldBerserk::TaskSepulchanShieldBerserk(Entities::NodeVexilSepulchanShield* guard)
    : sepulchan(guard), nodeBuffable(guard), node(guard)
{
}

void TaskSepulchanShieldBerserk::Show(bool rage)
{
    using Abilities::Tasks::AbilitySteps;
    using Lib = Brasswick::Libraries::VFXLibrary;
    AppendStep(AbilitySteps::Wait(WAIT_BEFORE));
    AppendStep(AbilitySteps::CameraCentre(node->GetCenterPosition(), CAMERA_TOLERANCE));
    AppendStep(AbilitySteps::EffectAtCentre(rage ? &Lib::sepulchanRageStart : &Lib::genericDebuffAdded, node));
    AppendStep(AbilitySteps::Wait(WAIT_AFTER));
}

Brasswick::Engine::Routine TaskSepulchanShieldBerserk::Execute()
{
    // The null test must come first: node is null whenever sepulchan is.
    if (!sepulchan || Config::SearchAllConstraints::Dead(node)) co_return;
    const Entities::EntityLife* life = sepulchan->GetLife();
    if (!life) co_return;
    using TYPE = Entities::EntityLife::TYPE;
    const int max = life->GetMax(TYPE::HEALTH);
    if (max <= 0) co_return;
    // The casts keep the fraction: 49 of 100 gives 0.49 and adds the buff, 50 gives exactly 0.5
    // and matches neither branch, 51 gives 0.51 and removes it.
    const float ratio = static_cast<float>(life->Get(TYPE::HEALTH)) / static_cast<float>(max);
    Data::BuffContainer* buffs = nodeBuffable->FindBuffs();
    // A unit with no buff container counts as calm, like one whose container lacks the buff.
    const std::shared_ptr<Data::Buff> berserk = buffs ? std::shared_ptr<Data::Buff>(buffs->Get<Data::BuffSepulchanBerserk>()) : nullptr;

    if (ratio < 0.5f && !berserk) {
        const Entities::EntityConfig* config = Entities::EntityConfig::Current();
        std::shared_ptr<Data::Buff> rage = config ? config->buffUpdateSepulchanSpearBerserk : nullptr;
        // Leaving here also skips Show, so no rage effect plays without its buff.
        if (!rage) {
            Brasswick::Engine::Log::Warning("[TaskSepulchanShieldBerserk] EntityConfig.buffUpdateSepulchanSpearBerserk is not set; " +
                                            Name(sepulchan) + " stays calm");
            co_return;
        }
        std::shared_ptr<Blackbox::Tasks::ITask> add = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(nodeBuffable, std::move(rage));
        co_yield Task::Execute(std::move(add));
        Show(true);
    } else if (ratio > 0.5f && berserk) {
        std::shared_ptr<Blackbox::Tasks::ITask> remove =
            std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(nodeBuffable, berserk, berserk->instanceNumber);
        co_yield Task::Execute(std::move(remove));
        Show(false);
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks

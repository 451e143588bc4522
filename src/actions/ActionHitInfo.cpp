/*
 * Queues the texts for a hit that was missed or dodged and does nothing for other results.
 * ManageSteps puts a notice over the target, then draws random numbers to decide on a remark.
 * After a miss the remark comes from another commander or from the source, after a dodge from the
 * source alone. AppendMissLine is the shared way to the source's remark.
 */
#include "actions/ActionHitInfo.h"

#include "actions/HitFeedback.h"
#include "blackbox/StepWait.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Random.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {

// Shared by the notices and both kinds of remark, so a change here alters them all.
constexpr float NOTICE_DURATION = 3.0f;
constexpr float MISS_LINE_DELAY = 1.0f;

} // namespace

ActionHitInfo::ActionHitInfo(std::shared_ptr<const Grids::IHitInfo> hitInfo,
                             std::shared_ptr<Grids::TargetDestroyableInfo> targetDestroyableInfo, LAYER layer)
    : ActionItem(std::move(hitInfo)), targetDestroyableInfo(std::move(targetDestroyableInfo)), layer(layer)
{
}

void ActionHitInfo::ManageSteps()
{
    using HIT_TYPE = Grids::DamageConstant::HIT_TYPE;
    if (!item) return;
    const HIT_TYPE type = item->GetHitType();
    if (type != HIT_TYPE::MISS && type != HIT_TYPE::DODGE) return;
    Entities::INodeDestroyable* target = targetDestroyableInfo ? targetDestroyableInfo->GetTarget() : nullptr;
    // Captures by reference, which holds because it is called only while this method runs. Without
    // a target it reports the term and queues nothing, but the code after it still goes on to the
    // remarks.
    const auto notice = [&](const char* term) {
        if (!target) {
            HitFeedback::Missing("ActionHitInfo", std::string("target for \"") + term + "\"");
            return;
        }
        // The notice is the one step given the layer; the remarks are appended without it.
        AppendStep(HitFeedback::Text(target, NOTICE_DURATION, Boot::I2LocalizationManager::TranslateAndFormat(term),
                                     HitFeedback::WHITE),
                   layer);
    };
    Entities::INodeSkillable* source = targetDestroyableInfo ? targetDestroyableInfo->Source() : nullptr;

    if (type == HIT_TYPE::MISS) {
        notice("HUD/ActionMiss");
        // A draw of 1 looks for another commander, and any other value turns to the source. When
        // the search finds nobody to speak, the source is not asked instead.
        if (Brasswick::Engine::Random::Range(0, 2) == 1) {
            // Another commander of the player's side may regret the wasted shot, at most one.
            Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
            // Without a player's side the list is empty, and the loop below queues nothing.
            const auto units = side ? Config::SearchINodeControllableFactory::GetAllActiveAlive(side->GetPlayer())
                                    : Config::SearchINodeControllableFactory::Units{};
            for (Entities::INodeControllable* unit : units) {
                auto* node = dynamic_cast<Entities::INode*>(unit);
                // Both sides are compared as INode pointers, since they are reached through
                // different interfaces. This keeps the shooter from being taken for another
                // commander.
                if (!HitFeedback::IsCommander(node) || node == dynamic_cast<Entities::INode*>(source)) continue;
                // A draw of 0 passes this commander over and tries the next. With two commanders
                // and draws of 0 and 2 the second one speaks; if all draw 0, nobody does.
                if (Brasswick::Engine::Random::Range(0, 3) == 0) continue;
                AppendStep(HitFeedback::Spoken(node, NOTICE_DURATION,
                                               HitFeedback::PickLine({"Battle_Dialog/Forgewright_CPLow_Fail_1",
                                                                      "Battle_Dialog/Forgewright_CPLow_Fail_2"})));
                break;
            }
        } else {
            AppendMissLine();
        }
    }
    if (type == HIT_TYPE::DODGE) {
        notice("HUD/ActionDodge");
        if (Brasswick::Engine::Random::Range(0, 2) == 0) AppendMissLine();
    }
}

void ActionHitInfo::AppendMissLine()
{
    auto* source = dynamic_cast<Entities::INode*>(targetDestroyableInfo ? targetDestroyableInfo->Source() : nullptr);
    if (!HitFeedback::IsCommander(source)) return;
    // Queued after the commander check, so that no bare pause is left when there is no line to
    // speak.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(MISS_LINE_DELAY));
    AppendStep(HitFeedback::Spoken(source, NOTICE_DURATION, HitFeedback::PickLine({"Battle_Dialog/Forgewright_MissTarget_1"})));
}

} // namespace Cindral::Dungeon::Actions

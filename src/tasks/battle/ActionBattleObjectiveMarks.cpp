/*
 * Builds the steps that put marks on the battlefield and take them down again, in three pairs:
 * highlights, labels and outlines. The half that puts marks up queues steps and records what it
 * made in the objective's marks; the half that removes them reads that record, clears it, and adds
 * the targets passed in by the caller. That shared record is the link between two separate action
 * objects, so both must be built on the same objective. Removal does not repeat a target that is
 * both noted and passed in.
 */
#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include "actions/ActionIAreaTriggerActive.h"
#include "actions/ActionIAreaTriggerDeactive.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "entities/IAreaTrigger.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridNode.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleMarks.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDINodeTextInfoHide.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"
#include "timelines/StepVFXPlay.h"
#include "ui/HUDLibrary.h"
#include "ui/mission/UIManager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace {

constexpr Brasswick::Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The label key of a target: the same one the objective titles use.
const void* LabelKey(Entities::INode* target) { return dynamic_cast<const void*>(target); }

std::string TextInfoTemplate()
{
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    return library ? library->PrefabHUDTextInfo() : std::string();
}

Brasswick::Engine::Camera* MainCamera() { return BattleManager::engine3D ? BattleManager::engine3D->MainCamera() : nullptr; }

template <class T>
bool Contains(const std::vector<T>& values, const T& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// marks is not owned: the kill and scan actions keep the objective alive with their own
// shared_ptr. A null objective leaves marks null, and every member function below then returns at
// once.
ActionBattleObjectiveMarks::ActionBattleObjectiveMarks(Hub::ObjectiveBattle* objective)
    : marks(objective ? &objective->Marks() : nullptr)
{
}

void ActionBattleObjectiveMarks::Highlight(const std::vector<Entities::INode*>& targets)
{
    if (!marks) return;
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    // Without a library the path is empty, yet the step is still built and the target still noted.
    const std::string path = library ? library->highlightDestroyObjective : std::string();
    for (Entities::INode* target : targets) {
        Entities::Node* node = target ? target->Get() : nullptr;
        if (!node) continue;
        auto step = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, target->GetCenterPosition());
        // The scale is uniform: a size of 2 gives (2, 2, 2).
        step->SetScale(glm::vec3(1.0f) * static_cast<float>(target->GetSize()));
        // Taken before std::move(step) below hands the step over. A missing effect is noted as
        // null, so removal still hides the target's text.
        Effects::VFX* vfx = step->GetVfx();
        Brasswick::Engine::GameObject* object = vfx ? vfx->GetGameObject() : nullptr;
        node->vfxDestroyObjective = object;
        marks->highlights.push_back({node, object});
        AppendStep(std::move(step), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
}

void ActionBattleObjectiveMarks::Unhighlight(const std::vector<Entities::INode*>& standing)
{
    if (!marks) return;
    std::vector<Entities::Node*> hidden;
    for (const Hub::ObjectiveBattleMarks::Highlight& mark : marks->highlights) {
        Entities::Node* node = mark.target.Get();
        // One node noted twice gets a single hide step, while each of its effects is still
        // destroyed.
        if (node && !Contains(hidden, node)) {
            hidden.push_back(node);
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoHide>(node), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        }
        Brasswick::Engine::GameObject* vfx = mark.vfx.Get();
        if (!vfx) continue;
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(vfx), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        // The node may hold a newer effect than this mark. If it was highlighted with A and then
        // B, destroying A leaves the reference to B, and B's own mark resets it.
        if (node && node->vfxDestroyObjective == vfx) node->vfxDestroyObjective.Reset();
    }
    marks->highlights.clear();
    // A standing target never highlighted still has its text hidden.
    for (Entities::INode* target : standing) {
        Entities::Node* node = target ? target->Get() : nullptr;
        if (!node || Contains(hidden, node)) continue;
        hidden.push_back(node);
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoHide>(target), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
}

void ActionBattleObjectiveMarks::Label(const std::vector<Entities::INode*>& targets, const std::string& text)
{
    if (!marks) return;
    for (Entities::INode* target : targets) {
        if (!target) continue;
        auto label = std::make_shared<Timelines::StepHUDTextInfoAdd>(TextInfoTemplate(), UI::UIManager::containerHudBattle.Get(),
                                                                     target->GetCenterPosition(), MainCamera(),
                                                                     LabelKey(target), std::string(), text);
        label->SetColor(WHITE);
        // The key, not the target pointer, is noted, so Unlabel can remove the label without
        // touching a target that may be gone.
        marks->labels.push_back(LabelKey(target));
        AppendStep(std::move(label), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
}

void ActionBattleObjectiveMarks::Unlabel(const std::vector<Entities::INode*>& standing)
{
    if (!marks) return;
    // A moved-from vector has no guaranteed content, hence the explicit clear after the move.
    std::vector<const void*> keys = std::move(marks->labels);
    marks->labels.clear();
    for (Entities::INode* target : standing) {
        // With A and B noted and B and C standing, the keys end as A, B, C.
        if (target && !Contains(keys, LabelKey(target))) keys.push_back(LabelKey(target));
    }
    for (const void* key : keys) {
        AppendStep(std::make_shared<Timelines::StepHUDTextInfoRemove>(UI::UIManager::containerHudBattle.Get(), key),
                   LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
}

void ActionBattleObjectiveMarks::Outline(const std::vector<Entities::IAreaTrigger*>& triggers, const std::string& text)
{
    if (!marks) return;
    for (Entities::IAreaTrigger* trigger : triggers) {
        if (!trigger) continue;
        // The zone's own outline steps, blocked cells included, drawn whatever the zone's own
        // display says; its state is left alone.
        Dungeon::Actions::ActionIAreaTriggerActive outline(trigger);
        outline.SetShowUnwalkable(true).SetForceShow(true);
        outline.ManageSteps();

        std::vector<glm::vec3> points;
        for (Grids::GridNode* cell : trigger->GetGridNodes()) {
            if (cell) points.push_back(cell->Position());
        }
        const glm::vec3 centre = Brasswick::Utils::IEnumerableVector3Extensions::FindCentroid(points);
        auto label = std::make_shared<Timelines::StepHUDTextInfoAdd>(TextInfoTemplate(), UI::UIManager::containerHudBattle.Get(),
                                                                     centre, MainCamera(), trigger, text, std::string());
        label->SetColor(WHITE);
        // The scene object is noted beside the pointer so that Unoutline can tell whether the zone
        // still exists before using it.
        marks->outlines.push_back({trigger, trigger->GetSceneObject()});
        AppendStep(std::move(label), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
}

void ActionBattleObjectiveMarks::Unoutline(const std::vector<Entities::IAreaTrigger*>& triggers)
{
    if (!marks) return;
    // Each zone once: the noted ones first, then the given ones not noted. A noted zone whose
    // object is gone keeps only its label removal.
    std::vector<std::pair<const void*, Entities::IAreaTrigger*>> zones;
    // Compares addresses only, so it also works for a zone that no longer exists.
    const auto noted = [&zones](const void* key) {
        return std::any_of(zones.begin(), zones.end(), [key](const auto& zone) { return zone.first == key; });
    };
    for (const Hub::ObjectiveBattleMarks::Outline& mark : marks->outlines) {
        // A zone that is gone is stored as a null zone with its key, which also keeps the loop
        // below from adding it again.
        if (!noted(mark.trigger)) zones.emplace_back(mark.trigger, mark.object.Get() ? mark.trigger : nullptr);
    }
    marks->outlines.clear();
    for (Entities::IAreaTrigger* trigger : triggers) {
        if (trigger && !noted(trigger)) zones.emplace_back(trigger, trigger);
    }
    for (const auto& [key, zone] : zones) {
        if (zone) {
            Dungeon::Actions::ActionIAreaTriggerDeactive hide(zone);
            hide.ManageSteps();
        }
        // Runs for null zones too; the key matches because the label was added with the same
        // trigger pointer.
        AppendStep(std::make_shared<Timelines::StepHUDTextInfoRemove>(UI::UIManager::containerHudBattle.Get(), key),
                   LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
}

} // namespace Cindral::Dungeon::Battle::Actions

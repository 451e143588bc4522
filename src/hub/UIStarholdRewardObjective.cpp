/*
 * Builds the row by instantiating templates under two child containers that are looked up by path
 * when Setup runs. Setup does the objective line first and the rewards second, and a failure in
 * the first half does not stop the second. Rewards come from two sources, the story data of the
 * current save and the objective's own list, and IsPromisedKind keeps a reward from being taken
 * from both. AddItem turns a reward into an item on screen. Nothing here removes earlier children,
 * so a second Setup on the same row adds to what is already there.
 */
#include "hub/UIStarholdRewardObjective.h"

#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/Objective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/UIStarholdRewardItem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// Gives null without a running application or for an empty path, so callers handle an unset
// template and a failed one in the same way.
GameObject* Build(const std::string& path, GameObject* parent)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    return app && !path.empty() ? app->Scenes().Instantiate(path, parent) : nullptr;
}

// A null reward matches no cast and gives false, so the caller has to test for empty entries
// itself.
bool IsPromisedKind(const MissionReward* reward)
{
    return dynamic_cast<const MissionRewardBlueprint*>(reward) || dynamic_cast<const MissionRewardShipSkill*>(reward)
           || dynamic_cast<const MissionRewardTroop*>(reward);
}

} // namespace

GameObject* UIStarholdRewardObjective::ObjectiveContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), objectiveContainer);
}

GameObject* UIStarholdRewardObjective::RewardContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), rewardContainer);
}

void UIStarholdRewardObjective::Warn(const char* field, const std::string& what) const
{
    const auto* scene = GetGameObject()->GetScene();
    Brasswick::Engine::Log::Warning("[UIStarholdRewardObjective] scene '" + (scene ? scene->Name() : std::string())
                                    + "', object '" + GetGameObject()->Name() + "', field '" + field + "': " + what);
}

void UIStarholdRewardObjective::Setup(const std::shared_ptr<Mission>& mission,
                                      const std::shared_ptr<MissionObjective>& objective)
{
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the end of Setup.
    const auto& dungeonObjective = objective ? objective->GetObjective() : nullptr;
    if (GameObject* container = ObjectiveContainer()) {
        GameObject* row = Build(objectiveTogglePrefab, container);
        // A row built without an objective is kept as its template made it; the warning is for a
        // missing row.
        if (!row) {
            Warn("objectiveTogglePrefab", "no objective toggle; the objective line is left out");
        } else if (dungeonObjective) {
            if (auto* label = row->GetComponentInChildren<Brasswick::Engine::Label>(true)) {
                label->SetText(dungeonObjective->GetName());
            }
            if (auto* toggle = row->GetComponentInChildren<Brasswick::Engine::Toggle>(true)) {
                // Set without notifying, so filling the row does not run the toggle's change
                // handlers. A state other than SUCCESS leaves it unticked.
                toggle->SetIsOnWithoutNotify(dungeonObjective->GetState() == Dungeon::Exploration::Objective::STATE::SUCCESS);
            }
        }
    } else {
        Warn("objectiveContainer", "names no container; the objective line is left out");
    }

    GameObject* items = RewardContainer();
    if (!items) return Warn("rewardContainer", "names no container; the rewards are left out");
    Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    // Without a save, a story or a mission this block is passed over, and the objective's own
    // rewards below are still added.
    if (const Saves::SaveDataStarholdStory* story = hub ? hub->story.get() : nullptr; story && mission) {
        for (const auto& item : story->GetPendingMissionRewardBlueprints(mission)) {
            AddItem(*items, std::make_shared<MissionRewardBlueprint>(item));
        }
        for (const auto& item : story->GetPendingMissionRewardShipSkills(mission)) {
            AddItem(*items, std::make_shared<MissionRewardShipSkill>(item));
        }
        for (const auto& item : story->GetPendingMissionRewardTroopBlueprints(mission)) {
            AddItem(*items, std::make_shared<MissionRewardTroop>(item));
        }
    }
    // Tested this late because the promised rewards above depend on the mission and not on the
    // objective.
    if (!objective) return;
    for (const auto& reward : objective->rewards) {
        // A content list may hold empty entries: they show nothing.
        if (!reward || IsPromisedKind(reward.get())) continue;
        // Promised kinds were skipped because the story's lists supply them. An objective list of
        // a blueprint reward, an empty entry and one other reward adds one item here.
        AddItem(*items, reward);
    }
}

void UIStarholdRewardObjective::AddItem(GameObject& container, std::shared_ptr<MissionReward> reward)
{
    GameObject* made = Build(rewardItemPrefab, &container);
    auto* item = made ? made->GetComponent<UIStarholdRewardItem>() : nullptr;
    if (!item) {
        Warn("rewardItemPrefab", "gives no UIStarholdRewardItem; the reward is left out");
        // The instance already hangs under the container, so without this a template lacking the
        // component would leave a stray object among the items.
        if (made) GameObject::Destroy(made);
        return;
    }
    item->Setup(std::move(reward));
}

void UIStarholdRewardObjective::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    objectiveTogglePrefab = fields.GetString("objectiveTogglePrefab", objectiveTogglePrefab);
    objectiveContainer = fields.GetString("objectiveContainer", objectiveContainer);
    rewardItemPrefab = fields.GetString("rewardItemPrefab", rewardItemPrefab);
    rewardContainer = fields.GetString("rewardContainer", rewardContainer);
    // An empty path passes here and is reported by Setup when the part is needed; a path that is
    // set has to name a template at load.
    if (!objectiveTogglePrefab.empty()) fields.RequireTemplate("objectiveTogglePrefab", objectiveTogglePrefab);
    if (!rewardItemPrefab.empty()) fields.RequireTemplate("rewardItemPrefab", rewardItemPrefab);
}

void UIStarholdRewardObjective::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "objectiveContainer", objectiveContainer);
    ChildPath::CheckObject(fields, *GetGameObject(), "rewardContainer", rewardContainer);
}

} // namespace Cindral::Hub

/*
 * Builds a mission's title and objective row under its own object. Handing it a mission stores the
 * pointer and calls Setup, which first empties the container and then creates a row from the
 * template. Setup can therefore be called again without piling up rows. A row that cannot be made
 * is logged and left out, and the title is still written.
 */
#include "hub/UIStarholdRewardGoalPanel.h"

#include "hub/Mission.h"
#include "hub/UIStarholdRewardObjective.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

Brasswick::Engine::Label* UIStarholdRewardGoalPanel::MissionTitle() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), missionTitle);
}

GameObject* UIStarholdRewardGoalPanel::ObjectivesContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), objectivesContainer);
}

// The type is written Hub::Mission because inside this class plain Mission names the methods.
void UIStarholdRewardGoalPanel::Mission(std::shared_ptr<Hub::Mission> value)
{
    mission = std::move(value);
    Setup();
}

void UIStarholdRewardGoalPanel::Setup()
{
    GameObject* container = ObjectivesContainer();
    if (container) {
        // Goes from the last child to the first, so removing one does not shift those still to
        // visit. The unsigned index stays one above the child it reads: three children are read as
        // 2, 1, 0, and the loop ends at 0 without wrapping.
        for (std::size_t index = container->ChildCount(); index > 0; --index) {
            if (GameObject* child = container->GetChild(index - 1)) GameObject::Destroy(child);
        }
    }
    // A null mission still clears the old rows, but the title keeps its last text.
    if (!mission) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    GameObject* row = app && container && !objectiveRowPrefab.empty()
                          ? app->Scenes().Instantiate(objectiveRowPrefab, container)
                          : nullptr;
    // One test covers every failure: no application, container or template path, a failed
    // instantiation, or a row without the component. All of them end in the warning below.
    if (auto* objective = row ? row->GetComponent<UIStarholdRewardObjective>() : nullptr) {
        objective->Setup(mission, mission->primaryObjective);
    } else {
        const auto* scene = GetGameObject()->GetScene();
        Brasswick::Engine::Log::Warning("[UIStarholdRewardGoalPanel] scene '" + (scene ? scene->Name() : std::string())
                                        + "', object '" + GetGameObject()->Name()
                                        + "', field 'objectiveRowPrefab': no objective row; the goals are left out");
        // A row that was created but lacks the component would stay in the container as a stray
        // object.
        if (row) GameObject::Destroy(row);
    }
    if (auto* title = MissionTitle()) title->SetText(Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName));
}

void UIStarholdRewardGoalPanel::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    missionTitle = fields.GetString("missionTitle", missionTitle);
    objectiveRowPrefab = fields.GetString("objectiveRowPrefab", objectiveRowPrefab);
    objectivesContainer = fields.GetString("objectivesContainer", objectivesContainer);
    // An empty template path is accepted at load; Setup then warns and builds no row.
    if (!objectiveRowPrefab.empty()) fields.RequireTemplate("objectiveRowPrefab", objectiveRowPrefab);
}

void UIStarholdRewardGoalPanel::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "missionTitle", missionTitle, "Label");
    ChildPath::CheckObject(fields, *GetGameObject(), "objectivesContainer", objectivesContainer);
}

} // namespace Cindral::Hub

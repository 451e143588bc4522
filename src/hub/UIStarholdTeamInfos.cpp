/*
 * Binds one stand to a commander of the saved squad and shows that commander's name above it. Init
 * picks the commander by index and calls CreateUI, which builds the label from the team window's
 * template the first time and afterwards only changes its text. The two child paths are merely
 * resolved on request.
 */
#include "hub/UIStarholdTeamInfos.h"

#include "hub/ForgewrightData.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/hud/HUDEntityName.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Dungeon::UI::HUDEntityName;

void UIStarholdTeamInfos::Init(int index)
{
    const Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    // With three commanders, indexes 0 to 2 are accepted; -1, 3 or a missing team bind null. The
    // size is cast to int so that a negative index is not compared as unsigned.
    const bool inSquad = team && index >= 0 && index < static_cast<int>(team->forgewrightsData.size());
    forgewrightData = inSquad ? team->forgewrightsData[static_cast<std::size_t>(index)] : nullptr;
    CreateUI();
}

void UIStarholdTeamInfos::CreateUI()
{
    if (!forgewrightData) return;
    // The label is kept between calls, so binding another commander renames it instead of stacking
    // a second one.
    if (!hudName) {
        const UIStarholdWindowTeam* window = UIStarhold::GetWindow<UIStarholdWindowTeam>();
        Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
        // A missing window gives an empty path, which ends in the same warning as a template
        // without the component.
        const std::string path = window ? window->prefabHudName : std::string();
        GameObject* made = app && !path.empty() ? app->Scenes().Instantiate(path, GetGameObject()) : nullptr;
        HUDEntityName* label = made ? made->GetComponent<HUDEntityName>() : nullptr;
        if (!label) {
            Brasswick::Engine::Log::Warning("[UIStarholdTeamInfos] '" + GetGameObject()->Name() +
                                            "': the team screen's prefabHudName '" + path + "' gives no HUDEntityName");
            // Removes the useless copy, so repeated calls do not pile up objects. `hudName` stays
            // unset, and the next call tries again.
            if (made) GameObject::Destroy(made);
            return;
        }
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        const glm::vec3 above(0.0f, kNameHeight, 0.0f);
        // A rect transform is placed relative to its anchors, a plain transform relative to its
        // parent.
        if (auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>()) {
            rect->SetAnchoredPosition3D(above);
        } else {
            made->GetTransform().SetLocalPosition(above);
        }
        // Stored only once the label is complete and placed.
        hudName = label;
    }
    hudName->SetName(forgewrightData->firstname + " " + forgewrightData->lastname);
}

GameObject* UIStarholdTeamInfos::HudLife() const { return ChildPath::FindObject(*GetGameObject(), hudLifePath); }

GameObject* UIStarholdTeamInfos::HealButton() const { return ChildPath::FindObject(*GetGameObject(), healButtonPath); }

void UIStarholdTeamInfos::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    hudLifePath = fields.GetString("hudLife", hudLifePath);
    healButtonPath = fields.GetString("healButton", healButtonPath);
}

void UIStarholdTeamInfos::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "hudLife", hudLifePath);
    ChildPath::CheckObject(fields, *GetGameObject(), "healButton", healButtonPath);
}

} // namespace Cindral::Hub

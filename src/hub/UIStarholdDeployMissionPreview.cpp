/*
 * Fills a deployment panel with the summary of one mission. LoadFields takes in the child paths
 * and the item template, CheckFieldPaths checks the paths against the panel's children, and
 * Populate then writes the mission into the widgets. Each accessor resolves its path again on
 * every call, so no widget pointer is kept between calls. Populate skips a label or image that is
 * not found and still fills the rest. The objectives text and the enemy items come from
 * UIStarholdMissionDetail.
 */
#include "hub/UIStarholdDeployMissionPreview.h"

#include "entities/CindralLibrary.h"
#include "entities/SectorConfig.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/UIStarholdMissionDetail.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/battle/BattleManager.h"
#include "ui/contexts/GameContextStarholdMissionDeployment.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using DIFFICULTY = Dungeon::Battle::BattleManager::DIFFICULTY;

// Difficulty colours: yellow for exactly 0, green below it and red above it. All three are opaque.
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

// The accessors can return null when the path leads to no matching child, so test the result
// before use.
Image* UIStarholdDeployMissionPreview::ImgSector() const { return ChildPath::Find<Image>(*GetGameObject(), imgSector); }
Label* UIStarholdDeployMissionPreview::Title() const { return ChildPath::Find<Label>(*GetGameObject(), title); }
Label* UIStarholdDeployMissionPreview::Objective() const { return ChildPath::Find<Label>(*GetGameObject(), objective); }
Label* UIStarholdDeployMissionPreview::Difficulty() const
{
    return ChildPath::Find<Label>(*GetGameObject(), difficulty);
}
Brasswick::Engine::GameObject* UIStarholdDeployMissionPreview::ContainerVexil() const
{
    return ChildPath::FindObject(*GetGameObject(), containerVexil);
}

// The switch has no default: a value that matches no enumerator falls through to the end and comes
// back as its decimal digits, so the label still shows something.
std::string UIStarholdDeployMissionPreview::DifficultyName(int value)
{
    switch (static_cast<DIFFICULTY>(value)) {
    case DIFFICULTY::VERY_EASY: return "VERY_EASY";
    case DIFFICULTY::EASY: return "EASY";
    case DIFFICULTY::MEDIUM: return "MEDIUM";
    case DIFFICULTY::HARD: return "HARD";
    case DIFFICULTY::VERY_HARD: return "VERY_HARD";
    case DIFFICULTY::IMPOSSIBLE: return "IMPOSSIBLE";
    }
    return std::to_string(value);
}

// Without a mission this returns before touching any widget, so the panel keeps what it showed
// before.
void UIStarholdDeployMissionPreview::Populate(const MissionData& data)
{
    if (!data.mission) {
        Brasswick::Engine::Log::Warning("[UIStarholdDeployMissionPreview] '" + GetGameObject()->Name() +
                                        "': no mission to show");
        return;
    }
    const Mission& mission = *data.mission;
    if (Label* label = Title()) label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(mission.missionName));
    if (Label* label = Objective()) {
        // The label is blanked before ObjectivesText runs, so the previous mission's objectives
        // are already gone while the new text is built.
        label->SetText("");
        label->SetText(UIStarholdMissionDetail::ObjectivesText(data));
    }
    if (Label* label = Difficulty()) {
        const int value = mission.GetDifficulty();
        label->SetText("[ " + DifficultyName(value) + " ]");
        // Only the sign matters for the colour: -2 gives green, 0 yellow and 1 red, whatever name
        // stands between the brackets.
        label->SetColor(value == 0 ? kYellow : value < 0 ? kGreen : kRed);
    }
    if (Image* image = ImgSector()) {
        const auto* library = Dungeon::Entities::CindralLibrary::Instance();
        // A missing library and an unknown tileset both end as a null config, so one branch below
        // handles the two cases.
        const auto config = library ? library->GetSectorConfig(mission.tileset) : nullptr;
        if (config) {
            // An earlier mission without a configuration may have hidden this object, so it must
            // be switched on again.
            image->GetGameObject()->SetActive(true);
            image->SetSpriteByName(config->sectorIllustration);
            // Must follow the sprite change, because the native size is taken from the sprite
            // being shown.
            image->SetNativeSize();
        } else {
            // Without a configuration there is no illustration to show: the rest still fills.
            Brasswick::Engine::Log::Warning("[UIStarholdDeployMissionPreview] '" + GetGameObject()->Name() +
                                            "': the mission's sector has no configuration; no illustration shown");
            image->GetGameObject()->SetActive(false);
        }
    }
    // Reached with or without an illustration, since the branch above does not return.
    UIStarholdMissionDetail::FillVexilItems(ContainerVexil(), prefabVexil, data,
                                            Contexts::GameContextStarholdMissionDeployment::Instance(), true,
                                            "UIStarholdDeployMissionPreview] '" + GetGameObject()->Name());
}

void UIStarholdDeployMissionPreview::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base panel reads its own fields first. Below, each member passes its current value as
    // the fallback, so a field that is not given leaves the member as it was.
    UIPanel::LoadFields(fields);
    imgSector = fields.GetString("imgSector", imgSector);
    title = fields.GetString("title", title);
    objective = fields.GetString("objective", objective);
    difficulty = fields.GetString("difficulty", difficulty);
    containerVexil = fields.GetString("containerVexil", containerVexil);
    prefabVexil = fields.GetString("prefabVexil", prefabVexil);
    // An empty template name is allowed and asks for nothing; a name that is given must be
    // available as a template.
    if (!prefabVexil.empty()) fields.RequireTemplate("prefabVexil", prefabVexil);
}

// Uses the same field names as LoadFields, so a renamed field has to change in both. prefabVexil
// is absent here because it names a template and not a child.
void UIStarholdDeployMissionPreview::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgSector", imgSector, "Image");
    ChildPath::Check<Label>(fields, owner, "title", title, "Label");
    ChildPath::Check<Label>(fields, owner, "objective", objective, "Label");
    ChildPath::Check<Label>(fields, owner, "difficulty", difficulty, "Label");
    ChildPath::CheckObject(fields, owner, "containerVexil", containerVexil);
}

} // namespace Cindral::Hub

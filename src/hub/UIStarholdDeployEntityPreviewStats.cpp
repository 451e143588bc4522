/*
 * Rebuilds a small block of stat rows from a unit's record each time Populate runs. Old rows are
 * destroyed first, the block is set growing from zero height, and each value read from the
 * record's attributes then goes into a new copy of the row template. No row is kept in a field, so
 * the next call finds the old ones only as children of the container.
 */
#include "hub/UIStarholdDeployEntityPreviewStats.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "hub/EntityData.h"
#include "hub/UIStarholdDeployAttribute.h"
#include "hub/UIStarholdDeployWidgets.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using TYPE = UIStarholdDeployAttribute::TYPE;

GameObject* UIStarholdDeployEntityPreviewStats::Container() const
{
    return ChildPath::FindObject(*GetGameObject(), containerPath);
}

void UIStarholdDeployEntityPreviewStats::Populate(std::shared_ptr<EntityData> data)
{
    GameObject* container = Container();
    UIStarholdDeployWidgets::DestroyChildren(container);
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
    // Ends a grow still running from an earlier call. This has to come before Scale, since killing
    // by target afterwards would take the new tween too.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    Brasswick::Engine::Tweens::Scale(transform, 1.0f, kGrowDuration);
    // The previous record's rows are already gone here, so a null record or one without attributes
    // leaves the block empty while it still grows open.
    if (!data || !data->attributes.HasAttribute() || !container) return;

    namespace D = Dungeon::Data;
    struct Row {
        const char* term;
        float value;
        TYPE type;
    };
    const Row rows[] = {
        {"UI/CharacDamageShort", data->attributes.GetValue<D::AttributeDamage>(), TYPE::NONE},
        {"UI/CharacCriticalShort", data->attributes.GetValue<D::AttributeCritical>(), TYPE::PERCENT},
        {"UI/CharacMovementShort", data->attributes.GetValue<D::AttributeMovementRangeMax>(), TYPE::NONE},
    };
    for (const Row& row : rows) {
        GameObject* made = UIStarholdDeployWidgets::Make(prefabAttribute, container, "UIStarholdDeployEntityPreviewStats",
                                                         "prefabAttribute");
        auto* attribute = made ? made->GetComponent<UIStarholdDeployAttribute>() : nullptr;
        // The rows share one template, so the first that can't be made or lacks the component ends
        // the filling.
        if (!attribute) return;
        attribute->SetAttribute(Boot::I2LocalizationManager::TranslateAndFormat(row.term),
                                UIStarholdDeployAttribute::NumberText(row.value), row.type);
    }
}

void UIStarholdDeployEntityPreviewStats::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerPath = fields.GetString("container", containerPath);
    prefabAttribute = fields.GetString("prefabAttribute", prefabAttribute);
}

void UIStarholdDeployEntityPreviewStats::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", containerPath);
}

} // namespace Cindral::Hub

/*
 * Writes one attribute of a unit into a pair of labels, a short upper-case name and a formatted
 * value. The type loaded from the scene decides which attribute is read, so the same component
 * serves damage, critical and movement. The record is read once and not kept, so a later change to
 * it shows only after another Populate.
 */
#include "hub/UIStarholdEntityAttribute.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "hub/EntityData.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <string>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UIStarholdEntityAttribute::Populate(const std::shared_ptr<EntityData>& record)
{
    // Without a record the labels keep whatever they showed before.
    if (!record) return;
    namespace D = Dungeon::Data;
    const char* term = nullptr;
    std::string value;
    switch (type) {
    case ATTRIBUTE::DAMAGE:
        term = "UI/CharacDamageShort";
        // The cast drops any fraction instead of rounding, here and in the other cases: 7.9 is
        // shown as +7.
        value = "+" + std::to_string(static_cast<int>(record->attributes.GetValue<D::AttributeDamage>()));
        break;
    case ATTRIBUTE::CRITICAL:
        term = "UI/CharacCriticalShort";
        // The number is shown as it is stored, with no scaling: a value of 15 reads 15%.
        value = std::to_string(static_cast<int>(record->attributes.GetValue<D::AttributeCritical>())) + "%";
        break;
    case ATTRIBUTE::MOVEMENT:
        term = "UI/CharacMovementShort";
        value = std::to_string(static_cast<int>(record->attributes.GetValue<D::AttributeMovementRangeMax>()));
        break;
    // Leaves before either label is touched, so an unhandled type cannot pair a new name with an
    // old value. It also means the term is set whenever the code below is reached.
    default:
        return;
    }
    // The two labels are independent: if one is not found, the other is still written.
    if (Label* name = TxtName()) {
        name->SetText(Brasswick::Engine::LocalizationManager::ToUpper(Boot::I2LocalizationManager::TranslateAndFormat(term)));
    }
    if (Label* shown = TxtValue()) shown->SetText(value);
}

Label* UIStarholdEntityAttribute::TxtName() const { return ChildPath::Find<Label>(*GetGameObject(), txtName); }
Label* UIStarholdEntityAttribute::TxtValue() const { return ChildPath::Find<Label>(*GetGameObject(), txtValue); }

void UIStarholdEntityAttribute::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The number from the scene is cast without a range check; one that matches no case ends in
    // the default branch of Populate.
    type = static_cast<ATTRIBUTE>(fields.GetInt("type", static_cast<int>(type)));
    txtName = fields.GetString("txtName", txtName);
    txtValue = fields.GetString("txtValue", txtValue);
}

void UIStarholdEntityAttribute::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtName", txtName, "Label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtValue", txtValue, "Label");
}

} // namespace Cindral::Hub

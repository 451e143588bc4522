/*
 * Writes a free slot's number into the label found at the path LoadFields read.
 */
#include "ui/UIWindowLoadGameItemEmpty.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/UISaveRows.h"

namespace Cindral::Dungeon::UI {

void UIWindowLoadGameItemEmpty::Initialize(int index)
{
    // Without such a label nothing is written; index 9 shows "10".
    if (auto* label = UISaveRows::Part<Brasswick::Engine::Label>(*GetGameObject(), indexPath)) {
        label->SetText(std::to_string(index + 1));
    }
}

void UIWindowLoadGameItemEmpty::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    indexPath = fields.GetString("index", indexPath);
}

} // namespace Cindral::Dungeon::UI

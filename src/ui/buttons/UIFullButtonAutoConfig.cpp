/*
 * Dresses the full button on its own object at Start, from the config read in LoadFields; without
 * either, nothing changes.
 */
#include "ui/buttons/UIFullButtonAutoConfig.h"

#include "platform/scene/FieldReader.h"
#include "ui/buttons/UIFullButton.h"
#include "ui/buttons/UIFullButtonConfig.h"

namespace Cindral::Dungeon::UI {

void UIFullButtonAutoConfig::Start()
{
    UIFullButton* found = button.OnOwnObject(*this, "UIFullButtonAutoConfig", "full button");
    if (found && config) found->Setup(*config);
}

void UIFullButtonAutoConfig::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // An absent field keeps the config already set.
    if (fields.Has("config")) config = fields.GetAsset<UIFullButtonConfig>("config");
}

} // namespace Cindral::Dungeon::UI

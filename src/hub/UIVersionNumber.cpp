/*
 * On waking, finds a label, first by the loaded path and then on the object itself, and fills it
 * with the translated version text.
 */
#include "hub/UIVersionNumber.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "saves/GameConfig.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UIVersionNumber::Awake()
{
    // A label assigned beforehand wins; the path has to be loaded before Awake to count.
    if (!txtVersion) txtVersion = ChildPath::Find<Label>(*GetGameObject(), versionPath);
    if (!txtVersion) txtVersion = GetGameObject()->GetComponent<Label>();
    // With no label found, nothing is translated or written.
    if (!txtVersion) return;
    txtVersion->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kTerm, {Boot::GameConfig::VERSION}));
}

void UIVersionNumber::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    versionPath = fields.GetString("txtVersion", versionPath);
}

void UIVersionNumber::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtVersion", versionPath, "Label");
}

} // namespace Cindral::Hub

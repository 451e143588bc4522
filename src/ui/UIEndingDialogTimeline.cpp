/*
 * Turns the enabling of a timeline object into a call on a UIEndingDialog: OnEnable finds the
 * panel by its path and calls Begin or End according to the loaded behaviour. Fields must be
 * loaded before that, since an empty path finds nothing.
 */
#include "ui/UIEndingDialogTimeline.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/UIEndingDialog.h"

namespace Cindral::Dungeon::UI {

UIEndingDialog* UIEndingDialogTimeline::FindDialog() const
{
    Brasswick::Engine::Scene* scene = GetGameObject()->GetScene();
    if (!scene || dialogPath.empty()) return nullptr;
    // Roots are tried in order and the first match carrying a UIEndingDialog wins; a match without
    // one doesn't stop the search.
    for (Brasswick::Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (Brasswick::Engine::GameObject* found = Brasswick::Engine::UIObjectPath::Find(*root, dialogPath)) {
            if (auto* panel = found->GetComponent<UIEndingDialog>()) return panel;
        }
    }
    return nullptr;
}

void UIEndingDialogTimeline::OnEnable()
{
    // The panel is kept after the first success, while a failed search is repeated the next time
    // the object is enabled.
    if (!dialog) dialog = FindDialog();
    if (!dialog) return;
    switch (behaviour) {
    case BEHAVIOUR::START: dialog->Begin(); break;
    case BEHAVIOUR::END: dialog->End(); break;
    }
}

void UIEndingDialogTimeline::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    dialogPath = fields.GetString("dialog", dialogPath);
    // The current behaviour serves as the default, so an absent field leaves it unchanged.
    const std::string kind = fields.GetString("behaviour", behaviour == BEHAVIOUR::END ? "END" : "START");
    if (kind == "START") {
        behaviour = BEHAVIOUR::START;
    } else if (kind == "END") {
        behaviour = BEHAVIOUR::END;
    } else {
        fields.Fail("behaviour", "\"" + kind + "\" is neither START nor END");
    }
}

void UIEndingDialogTimeline::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    if (!FindDialog()) fields.Fail("dialog", "no UIEndingDialog at '" + dialogPath + "' in the scene");
}

} // namespace Cindral::Dungeon::UI

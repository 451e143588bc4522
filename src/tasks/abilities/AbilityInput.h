#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/input/InputManager.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <exception>

namespace Cindral::Dungeon::Abilities::Tasks {

// The interpreters of the skill-control context the abilities listen to; null without an
// input manager or a configuration holding that context.
class AbilityInput {
public:
    template <class T>
    static T* SkillInterpreter()
    {
        if (!Brasswick::Input::InputManager::IsInitialized()) return nullptr;
        try {
            return Brasswick::Input::InputManager::Get<UI::InputContextControlSkill, T>();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Adds, or takes off, the listeners of an aim that picks a unit: a click on a unit goes to
    // its OnSelected, the validate button to its Validate.
    template <class Aim>
    static void ListenToPick(Aim* aim, bool add)
    {
        auto* units = SkillInterpreter<UI::InputInterpreterINodeControllable>();
        auto* buttons = SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
        const Brasswick::Delegates::Delegate<Entities::INodeControllable*> selected{aim, &Aim::OnSelected};
        const Brasswick::Delegates::Delegate<> validate{aim, &Aim::Validate};
        if (add) {
            if (buttons) buttons->OnValidate.Add(validate);
            if (units) units->OnSelected.Add(selected);
        } else {
            if (buttons) buttons->OnValidate.Remove(validate);
            if (units) units->OnSelected.Remove(selected);
        }
    }
};

} // namespace Cindral::Dungeon::Abilities::Tasks

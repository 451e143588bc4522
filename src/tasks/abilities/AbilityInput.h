#pragma once

#include "framework/input/InputManager.h"
#include "ui/input/InputContextControlSkill.h"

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
};

} // namespace Cindral::Dungeon::Abilities::Tasks

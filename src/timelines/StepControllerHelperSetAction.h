#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "ui/input/ControllerHelper.h"

#include <cstdint>
#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {

// Fills one slot (1 to 8) of the controller-button legend with a text and a button glyph when
// it starts; any other index changes nothing. Done at once either way.
class StepControllerHelperSetAction : public Step {
public:
    StepControllerHelperSetAction(UI::ControllerHelper* controllerHelper, std::int32_t indexAction, std::string text,
                                  UI::ControllerHelper::GLOBAL_ACTION action);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<UI::ControllerHelper> controllerHelper;
    std::int32_t indexAction;
    std::string text;
    UI::ControllerHelper::GLOBAL_ACTION action;
};

} // namespace Cindral::Dungeon::Blackbox::Steps

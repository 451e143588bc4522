#pragma once

#include "platform/scene/Component.h"
#include "ui/localization/I2LocalizationConfig.h"

#include <array>
#include <string>

namespace Cindral::Dungeon::UI {

// The on-screen controller-button legend: eight action slots, each a text and the glyph of a
// controller button. Here the slots' contents and the set-up the input-device manager asks of
// it when it becomes the current legend (its object is shown); drawing them comes with the
// screens that fill them.
class ControllerHelper : public Brasswick::Engine::Component {
public:
    using GLOBAL_ACTION = Boot::I2LocalizationConfig::GLOBAL_ACTION;
    static constexpr int SLOT_COUNT = 8;

    struct Action {
        std::string text;
        GLOBAL_ACTION action = GLOBAL_ACTION::NONE;
    };

    virtual void Setup();
    int SetupCount() const { return setups; }

    ControllerHelper& SetAction1(std::string text, GLOBAL_ACTION action) { return SetAction(1, std::move(text), action); }
    ControllerHelper& SetAction2(std::string text, GLOBAL_ACTION action) { return SetAction(2, std::move(text), action); }
    ControllerHelper& SetAction3(std::string text, GLOBAL_ACTION action) { return SetAction(3, std::move(text), action); }
    ControllerHelper& SetAction4(std::string text, GLOBAL_ACTION action) { return SetAction(4, std::move(text), action); }
    ControllerHelper& SetAction5(std::string text, GLOBAL_ACTION action) { return SetAction(5, std::move(text), action); }
    ControllerHelper& SetAction6(std::string text, GLOBAL_ACTION action) { return SetAction(6, std::move(text), action); }
    ControllerHelper& SetAction7(std::string text, GLOBAL_ACTION action) { return SetAction(7, std::move(text), action); }
    ControllerHelper& SetAction8(std::string text, GLOBAL_ACTION action) { return SetAction(8, std::move(text), action); }
    // Slot 1 to 8.
    const Action& GetAction(int slot) const { return actions.at(static_cast<std::size_t>(slot - 1)); }

private:
    ControllerHelper& SetAction(int slot, std::string text, GLOBAL_ACTION action);

    int setups = 0;
    std::array<Action, SLOT_COUNT> actions{};
};

} // namespace Cindral::Dungeon::UI

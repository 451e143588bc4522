#pragma once

#include "platform/localization/ILocalizationParamsManager.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cindral::Boot {

class I2LocGlobalParam;

// Gives the localisation the game's global text parameters: six colours, two rule numbers and
// the glyphs of the controls. Lives in the configuration scene, which stays loaded.
class I2LocalizationConfig : public Brasswick::Engine::Component, public Brasswick::Engine::ILocalizationParamsManager {
public:
    // Controller prompts store these to name an action's glyph; members 1 to 23 are also the
    // names of their parameters.
    enum class GLOBAL_ACTION {
        NONE = 0,
        G_LEFT_STICK = 1,
        G_LEFT_STICK_BUTTON = 2,
        G_RIGHT_STICK = 3,
        G_RIGHT_STICK_BUTTON = 4,
        G_ACTION_BOTTOM_ROW_1 = 5,
        G_ACTION_BOTTOM_ROW_2 = 6,
        G_ACTION_TOP_ROW_1 = 7,
        G_ACTION_TOP_ROW_2 = 8,
        G_LEFT_SHOULDER_1 = 9,
        G_LEFT_SHOULDER_2 = 10,
        G_RIGHT_SHOULDER_1 = 11,
        G_RIGHT_SHOULDER_2 = 12,
        G_CENTER_1 = 13,
        G_CENTER_2 = 14,
        G_HOME = 15,
        G_SUBMIT = 16,
        G_CANCEL = 17,
        G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1 = 18,
        G_DPAD_UP = 19,
        G_DPAD_DOWN = 20,
        G_DPAD_LEFT = 21,
        G_DPAD_RIGHT = 22,
        G_DPAD = 23,
    };
    // Parameters by name, in the order they were added.
    using GlobalParams = std::vector<std::pair<std::string, std::shared_ptr<const I2LocGlobalParam>>>;

    // Null until a configuration has started; each start replaces it whole.
    static std::optional<GlobalParams> globalParams;

    static std::string_view GlobalActionName(GLOBAL_ACTION action);
    // The glyph's text now; before any start, the member's name.
    static std::string GetGlobalActionTranslation(GLOBAL_ACTION action);

    std::optional<std::string> GetParameterValue(std::string_view name) override;

protected:
    void Start() override;
    // The localisation must not ask a destroyed source.
    void OnDestroy() override;
};

} // namespace Cindral::Boot

/*
 * Builds the table of named text parameters and answers lookups in it. Start fills the table,
 * registers this component with the localisation and has the texts localised again. After that, a
 * name in a text reaches GetParameterValue, while controller prompts go from a GLOBAL_ACTION to
 * its name and then to the same table. Glyph texts are worked out at each lookup, so they follow
 * the device, while colours and numbers are fixed when Start runs.
 */
#include "ui/localization/I2LocalizationConfig.h"

#include "localization/I2LocGlobalParamFixedValue.h"
#include "ui/localization/I2LocGlobalParamActionLeftStick.h"
#include "ui/localization/I2LocGlobalParamActionLeftStickButton.h"
#include "ui/localization/I2LocGlobalParamActionRightStick.h"
#include "ui/localization/I2LocGlobalParamActionRightStickButton.h"
#include "ui/localization/I2LocGlobalParamActionBottomRow1.h"
#include "ui/localization/I2LocGlobalParamActionBottomRow2.h"
#include "ui/localization/I2LocGlobalParamActionTopRow1.h"
#include "ui/localization/I2LocGlobalParamActionTopRow2.h"
#include "ui/localization/I2LocGlobalParamActionLeftShoulder1.h"
#include "ui/localization/I2LocGlobalParamActionLeftShoulder2.h"
#include "ui/localization/I2LocGlobalParamActionRightShoulder1.h"
#include "ui/localization/I2LocGlobalParamActionRightShoulder2.h"
#include "ui/localization/I2LocGlobalParamActionCenter1.h"
#include "ui/localization/I2LocGlobalParamActionCenter2.h"
#include "ui/localization/I2LocGlobalParamActionHome.h"
#include "ui/localization/I2LocGlobalParamActionSubmit.h"
#include "ui/localization/I2LocGlobalParamActionCancel.h"
#include "ui/localization/I2LocGlobalParamActionLeftAndRightShoulder1.h"
#include "ui/localization/I2LocGlobalParamActionDPad.h"
#include "ui/localization/I2LocGlobalParamActionDPadUp.h"
#include "ui/localization/I2LocGlobalParamActionDPadDown.h"
#include "ui/localization/I2LocGlobalParamActionDPadLeft.h"
#include "ui/localization/I2LocGlobalParamActionDPadRight.h"
#include "ui/localization/I2LocGlobalParamActionSkipSequence.h"
#include "ui/localization/I2LocGlobalParamActionSkipIntroduction.h"
#include "ui/localization/I2LocGlobalParamActionHoldSkipIntroduction.h"
#include "entities/ColorConstant.h"
#include "framework/Utils/ColorExtensions.h"
#include "platform/localization/LocalizationManager.h"

#include <array>

namespace Cindral::Boot {

using Brasswick::Engine::LocalizationManager;

// Shared by all instances and not cleared by OnDestroy, so GetGlobalActionTranslation keeps
// working after the component is gone.
std::optional<I2LocalizationConfig::GlobalParams> I2LocalizationConfig::globalParams;

namespace {

// Appends without checking for duplicates. Find stops at the first match, so a second entry with
// the same name would never be reached.
template <class Param, class... Args>
void Add(I2LocalizationConfig::GlobalParams& params, std::string name, Args&&... args)
{
    params.emplace_back(std::move(name), std::make_shared<const Param>(std::forward<Args>(args)...));
}

// The colour becomes hex text here, so a later change to the colour does not show until Start runs
// again.
void AddColor(I2LocalizationConfig::GlobalParams& params, std::string name, const Brasswick::Engine::Color& color)
{
    Add<I2LocGlobalParamFixedValue>(params, std::move(name), Brasswick::Utils::ColorExtensions::ToHexRGBA(color));
}

// A linear search for the exact, case-sensitive name; null when it is absent or no table exists
// yet. The table owns the result, so the pointer must not be kept across a Start, which replaces
// the table.
const I2LocGlobalParam* Find(std::string_view name)
{
    if (!I2LocalizationConfig::globalParams) return nullptr;
    for (const auto& [key, param] : *I2LocalizationConfig::globalParams) {
        if (key == name) return param.get();
    }
    return nullptr;
}

// Indexed by the value of GLOBAL_ACTION, so the order must match the enum: index 9 is
// G_LEFT_SHOULDER_1 and index 23 is G_DPAD. Each name must also match the one given to Add in
// Start, or its lookup finds nothing.
constexpr std::array<std::string_view, 24> kActionNames{
    "NONE",
    "G_LEFT_STICK",
    "G_LEFT_STICK_BUTTON",
    "G_RIGHT_STICK",
    "G_RIGHT_STICK_BUTTON",
    "G_ACTION_BOTTOM_ROW_1",
    "G_ACTION_BOTTOM_ROW_2",
    "G_ACTION_TOP_ROW_1",
    "G_ACTION_TOP_ROW_2",
    "G_LEFT_SHOULDER_1",
    "G_LEFT_SHOULDER_2",
    "G_RIGHT_SHOULDER_1",
    "G_RIGHT_SHOULDER_2",
    "G_CENTER_1",
    "G_CENTER_2",
    "G_HOME",
    "G_SUBMIT",
    "G_CANCEL",
    "G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1",
    "G_DPAD_UP",
    "G_DPAD_DOWN",
    "G_DPAD_LEFT",
    "G_DPAD_RIGHT",
    "G_DPAD",
};

} // namespace

std::string_view I2LocalizationConfig::GlobalActionName(GLOBAL_ACTION action)
{
    const auto index = static_cast<std::size_t>(action);
    // A negative value turns into a huge index, so this one comparison rejects both ends: -1 and
    // 24 both give an empty name.
    return index < kActionNames.size() ? kActionNames[index] : std::string_view();
}

std::string I2LocalizationConfig::GetGlobalActionTranslation(GLOBAL_ACTION action)
{
    if (!globalParams) {
        return std::string(GlobalActionName(action));
    }
    // NONE has a name but no parameter, so it gives an empty string here, though before the first
    // Start it gives "NONE".
    const I2LocGlobalParam* param = Find(GlobalActionName(action));
    return param ? param->GetValue() : std::string();
}

// No value means the name is not in the table. A known glyph without a keyboard key still returns
// a value, an empty string, so the two cases stay distinct.
std::optional<std::string> I2LocalizationConfig::GetParameterValue(std::string_view name)
{
    const I2LocGlobalParam* param = Find(name);
    return param ? std::optional<std::string>(param->GetValue()) : std::nullopt;
}

void I2LocalizationConfig::Start()
{
    using Dungeon::Entities::ColorConstant;
    // Filled as a local and moved into place at the end, so an earlier table stays in use until
    // the new one is complete.
    GlobalParams params;
    AddColor(params, "G_COLOR_PHYSICAL", ColorConstant::armorPhysical);
    AddColor(params, "G_COLOR_ENERGETIC", ColorConstant::armorEnergeticText);
    AddColor(params, "G_COLOR_HEALTH", ColorConstant::health);
    AddColor(params, "G_COLOR_COGNITION", ColorConstant::cognitionUIColor);
    AddColor(params, "G_COLOR_WHITE", Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    AddColor(params, "G_COLOR_GREEN", ColorConstant::freeActionUse);
    // Both numbers are plain text written here, not read from the rules they describe.
    Add<I2LocGlobalParamFixedValue>(params, "G_DEFENSIVE_MATRIX_DODGE", "100");
    Add<I2LocGlobalParamFixedValue>(params, "G_MIN_CANTICLE_NEEDED", "1");
    Add<I2LocGlobalParamActionLeftStick>(params, "G_LEFT_STICK");
    Add<I2LocGlobalParamActionLeftStickButton>(params, "G_LEFT_STICK_BUTTON");
    Add<I2LocGlobalParamActionRightStick>(params, "G_RIGHT_STICK");
    Add<I2LocGlobalParamActionRightStickButton>(params, "G_RIGHT_STICK_BUTTON");
    Add<I2LocGlobalParamActionBottomRow1>(params, "G_ACTION_BOTTOM_ROW_1");
    Add<I2LocGlobalParamActionBottomRow2>(params, "G_ACTION_BOTTOM_ROW_2");
    Add<I2LocGlobalParamActionTopRow1>(params, "G_ACTION_TOP_ROW_1");
    Add<I2LocGlobalParamActionTopRow2>(params, "G_ACTION_TOP_ROW_2");
    Add<I2LocGlobalParamActionLeftShoulder1>(params, "G_LEFT_SHOULDER_1");
    Add<I2LocGlobalParamActionLeftShoulder2>(params, "G_LEFT_SHOULDER_2");
    Add<I2LocGlobalParamActionRightShoulder1>(params, "G_RIGHT_SHOULDER_1");
    Add<I2LocGlobalParamActionRightShoulder2>(params, "G_RIGHT_SHOULDER_2");
    Add<I2LocGlobalParamActionCenter1>(params, "G_CENTER_1");
    Add<I2LocGlobalParamActionCenter2>(params, "G_CENTER_2");
    Add<I2LocGlobalParamActionHome>(params, "G_HOME");
    Add<I2LocGlobalParamActionSubmit>(params, "G_SUBMIT");
    Add<I2LocGlobalParamActionCancel>(params, "G_CANCEL");
    Add<I2LocGlobalParamActionLeftAndRightShoulder1>(params, "G_LEFT_SHOULDER_1_AND_RIGHT_SHOULDER_1");
    Add<I2LocGlobalParamActionDPad>(params, "G_DPAD");
    Add<I2LocGlobalParamActionDPadUp>(params, "G_DPAD_UP");
    Add<I2LocGlobalParamActionDPadDown>(params, "G_DPAD_DOWN");
    Add<I2LocGlobalParamActionDPadLeft>(params, "G_DPAD_LEFT");
    Add<I2LocGlobalParamActionDPadRight>(params, "G_DPAD_RIGHT");
    // The three skip parameters have no GLOBAL_ACTION member, so texts reach them by name and
    // GetGlobalActionTranslation cannot.
    Add<I2LocGlobalParamActionSkipSequence>(params, "G_SKIP_SEQUENCE");
    Add<I2LocGlobalParamActionSkipIntroduction>(params, "G_SKIP_INTRODUCTION");
    Add<I2LocGlobalParamActionHoldSkipIntroduction>(params, "G_HOLD_SKIP_INTRODUCTION");
    // Must come before the registration and LocalizeAll below, since the texts localised there
    // look their parameters up in this table.
    globalParams = std::move(params);

    LocalizationManager::AddParamsManager(this);
    // Texts shown before now get their parameters.
    LocalizationManager::LocalizeAll(true);
}

// Undoes the registration made in Start and leaves the table itself alone.
void I2LocalizationConfig::OnDestroy()
{
    LocalizationManager::RemoveParamsManager(this);
}

} // namespace Cindral::Boot

/*
 * Turns the entries of a context's definition into behaviour objects. Build looks up each entry's
 * class name in a registry of factories, and the chosen factory reads just the fields its
 * behaviour needs, translating names into enum values through the tables below. A factory that
 * can't resolve a required name logs the reason through the EntrySite it is given and returns
 * null, and Build then leaves that entry out. The registry is the one piece of shared state,
 * filled on first use and constant afterwards, so a new behaviour class needs a line there before
 * a definition can name it.
 */
#include "ui/contexts/GameContextBehaviourRegistry.h"

#include "platform/core/Log.h"
#include "platform/core/NamedRegistry.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/contexts/GameContextBehaviourCameraDisableMoveGamepad.h"
#include "ui/contexts/GameContextBehaviourCameraShowGamepadCursor.h"
#include "ui/contexts/GameContextBehaviourControllerHelperOpen.h"
#include "ui/contexts/GameContextBehaviourEventPickFirstOption.h"
#include "ui/contexts/GameContextBehaviourFmodSetTempMasterVolume.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateMusicVolume.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateSfxVolume.h"
#include "ui/contexts/GameContextBehaviourGoToStarholdCohort.h"
#include "ui/contexts/GameContextBehaviourGoToStarholdMission.h"
#include "ui/contexts/GameContextBehaviourGoToStarholdTech.h"
#include "ui/contexts/GameContextBehaviourOpenCanticleDisable.h"
#include "ui/contexts/GameContextBehaviourSelectFirstSelectable.h"
#include "ui/contexts/GameContextBehaviourSelectableSave.h"
#include "ui/localization/I2LocalizationConfig.h"

#include <functional>
#include <optional>
#include <utility>

namespace Cindral::Contexts {

using Dungeon::UI::ControllerManager;
using MAPPING = ControllerManager::CONTROLLER_MAPPING;
using GLOBAL_ACTION = Boot::I2LocalizationConfig::GLOBAL_ACTION;
using CURSOR = Dungeon::UI::HUDGamepadCursor::STATE;
using Behaviour = GameContextBehaviourRegistry::Behaviour;

namespace {

// Where an entry's errors point: the definition's file and the entry's place in its list.
struct EntrySite {
    std::string file;
    std::string field;

    // Joins file, field and subField into one path. With field "behaviours[2]" and subField
    // "actions[0].slot" the message starts with the file, then "behaviours[2].actions[0].slot". An
    // empty subField also drops the dot, so the path ends at the entry itself.
    void Error(std::string_view subField, std::string_view message) const
    {
        Brasswick::Engine::Log::Error(file + ": " + field + (subField.empty() ? "" : ".") + std::string(subField) + ": " +
                                      std::string(message));
    }
};

// Scans the table in order and compares text by content, so the match is exact and case-sensitive.
// An empty result means the name is unknown, which keeps it apart from a real enumerator such as
// NONE. The array is taken by reference so that its length is deduced and the tables need no end
// marker.
template <class E, std::size_t N>
std::optional<E> ByName(const std::pair<const char*, E> (&table)[N], std::string_view name)
{
    for (const auto& [text, value] : table) {
        if (name == text) return value;
    }
    return std::nullopt;
}

// The spellings a definition may use for a button or stick. "NONE" is an ordinary entry and
// resolves to a value, while an empty string matches nothing here and is reported as unknown.
const std::pair<const char*, MAPPING> kMappings[] = {
    {"NONE", MAPPING::NONE},
    {"LEFT_STICK_HORIZONTAL", MAPPING::LEFT_STICK_HORIZONTAL},
    {"LEFT_STICK_VERTICAL", MAPPING::LEFT_STICK_VERTICAL},
    {"ACTION_BOTTOM_ROW_1", MAPPING::ACTION_BOTTOM_ROW_1},
    {"ACTION_BOTTOM_ROW_2", MAPPING::ACTION_BOTTOM_ROW_2},
    {"ACTION_TOP_ROW_1", MAPPING::ACTION_TOP_ROW_1},
    {"ACTION_TOP_ROW_2", MAPPING::ACTION_TOP_ROW_2},
    {"LEFT_SHOULDER_1", MAPPING::LEFT_SHOULDER_1},
    {"RIGHT_SHOULDER_1", MAPPING::RIGHT_SHOULDER_1},
    {"LEFT_SHOULDER_2", MAPPING::LEFT_SHOULDER_2},
    {"RIGHT_SHOULDER_2", MAPPING::RIGHT_SHOULDER_2},
    {"RIGHT_STICK_VERTICAL", MAPPING::RIGHT_STICK_VERTICAL},
    {"RIGHT_STICK_HORIZONTAL", MAPPING::RIGHT_STICK_HORIZONTAL},
    {"CENTER_1", MAPPING::CENTER_1},
    {"CENTER_2", MAPPING::CENTER_2},
    {"LEFT_STICK_BUTTON", MAPPING::LEFT_STICK_BUTTON},
    {"RIGHT_STICK_BUTTON", MAPPING::RIGHT_STICK_BUTTON},
    {"DPAD_UP", MAPPING::DPAD_UP},
    {"DPAD_DOWN", MAPPING::DPAD_DOWN},
    {"DPAD_LEFT", MAPPING::DPAD_LEFT},
    {"DPAD_RIGHT", MAPPING::DPAD_RIGHT},
};
const std::pair<const char*, CURSOR> kCursorStates[] = {
    {"NONE", CURSOR::NONE}, {"MOVE", CURSOR::MOVE}, {"ATTACK", CURSOR::ATTACK}};
using SKIN = GameContextBehaviourControllerHelperOpen::SKIN;
const std::pair<const char*, SKIN> kSkins[] = {{"SKIN_1", SKIN::SKIN_1}, {"SKIN_2", SKIN::SKIN_2}};
using ACTION_ID = GameContextBehaviourControllerHelperOpen::ACTION_ID;
const std::pair<const char*, ACTION_ID> kSlots[] = {
    {"ACTION_1", ACTION_ID::ACTION_1}, {"ACTION_2", ACTION_ID::ACTION_2}, {"ACTION_3", ACTION_ID::ACTION_3},
    {"ACTION_4", ACTION_ID::ACTION_4}, {"ACTION_5", ACTION_ID::ACTION_5}, {"ACTION_6", ACTION_ID::ACTION_6},
    {"ACTION_7", ACTION_ID::ACTION_7}, {"ACTION_8", ACTION_ID::ACTION_8}};

// Finds a glyph by asking the localisation config for the name of each value in turn, so no second
// table of names has to be kept in step. The loop relies on the enumerators running from 0 with
// G_DPAD as the last one wanted: a value added after G_DPAD would not be found until the bound
// moves.
std::optional<GLOBAL_ACTION> GlyphByName(std::string_view name)
{
    for (int value = 0; value <= static_cast<int>(GLOBAL_ACTION::G_DPAD); ++value) {
        const auto glyph = static_cast<GLOBAL_ACTION>(value);
        if (Boot::I2LocalizationConfig::GlobalActionName(glyph) == name) return glyph;
    }
    return std::nullopt;
}

using Factory = std::function<std::shared_ptr<Behaviour>(const ContextBehaviourEntry&, const EntrySite&)>;

// Builds the button legend. The skin is checked first because without it there is no legend at
// all, whereas a bad action costs only that action: with three actions and an unknown glyph in the
// second, the legend still gets the first and third. A legend whose actions all fail, or that
// lists none, is still returned.
std::shared_ptr<Behaviour> MakeLegend(const ContextBehaviourEntry& entry, const EntrySite& site)
{
    const std::optional<SKIN> skin = ByName(kSkins, entry.skin);
    if (!skin) {
        site.Error("skin", "unknown skin '" + entry.skin + "'");
        return nullptr;
    }
    auto legend = std::make_shared<GameContextBehaviourControllerHelperOpen>(entry.frameToWait);
    legend->SetSkin(*skin);
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
        const ContextLegendEntry& action = entry.actions[i];
        // The index counts positions in the definition's list, skipped actions included, so the
        // message points at the right element.
        const std::string where = "actions[" + std::to_string(i) + "]";
        const std::optional<ACTION_ID> slot = ByName(kSlots, action.slot);
        if (!slot) {
            site.Error(where + ".slot", "unknown slot '" + action.slot + "'");
            continue;
        }
        const std::optional<GLOBAL_ACTION> glyph = GlyphByName(action.glyph);
        if (!glyph) {
            site.Error(where + ".glyph", "unknown glyph '" + action.glyph + "'");
            continue;
        }
        // A term without a text shows the term itself, as everywhere the localisation is asked.
        std::string text = action.term.empty()
                               ? std::string()
                               : Brasswick::Engine::LocalizationManager::GetTranslation(action.term).value_or(action.term);
        legend->SetAction(*slot, std::move(text), *glyph);
    }
    return legend;
}

// Factory for behaviours that take no settings. It reads nothing from the entry, so it can't fail
// and whatever other fields the entry carries are ignored without a message.
template <class T>
Factory Plain()
{
    return [](const ContextBehaviourEntry&, const EntrySite&) -> std::shared_ptr<Behaviour> {
        return std::make_shared<T>();
    };
}

// Factory for behaviours built from one controller mapping. The name is resolved before anything
// is constructed, so an unknown one yields null and no half-configured object.
template <class T>
Factory WithMapping()
{
    return [](const ContextBehaviourEntry& entry, const EntrySite& site) -> std::shared_ptr<Behaviour> {
        const std::optional<MAPPING> mapping = ByName(kMappings, entry.mapping);
        if (!mapping) {
            site.Error("mapping", "unknown mapping '" + entry.mapping + "'");
            return nullptr;
        }
        return std::make_shared<T>(*mapping);
    };
}

// Factory for behaviours built from the entry's number. The value is handed on as it stands, with
// no name to resolve and so no error path.
template <class T>
Factory WithValue()
{
    return [](const ContextBehaviourEntry& entry, const EntrySite&) -> std::shared_ptr<Behaviour> {
        return std::make_shared<T>(entry.value);
    };
}

// Holds the registry in a function-local static: it is filled by the lambda on the first call, and
// later calls return the same object. The strings are what definitions write as an entry's class,
// so renaming one here breaks the definitions that use it.
const Brasswick::Engine::NamedRegistry<Factory>& Factories()
{
    static const Brasswick::Engine::NamedRegistry<Factory> factories = [] {
        Brasswick::Engine::NamedRegistry<Factory> made("GameContextBehaviourRegistry");
        made.Add("GameContextBehaviourControllerHelperOpen", &MakeLegend);
        made.Add("GameContextBehaviourSelectableSave",
                 [](const ContextBehaviourEntry& entry, const EntrySite&) -> std::shared_ptr<Behaviour> {
                     return std::make_shared<GameContextBehaviourSelectableSave>(entry.frameToWait);
                 });
        made.Add("GameContextBehaviourSelectFirstSelectable", Plain<GameContextBehaviourSelectFirstSelectable>());
        made.Add("GameContextBehaviourEventPickFirstOption", Plain<GameContextBehaviourEventPickFirstOption>());
        made.Add("GameContextBehaviourCameraDisableMoveGamepad", Plain<GameContextBehaviourCameraDisableMoveGamepad>());
        made.Add("GameContextBehaviourCameraShowGamepadCursor",
                 [](const ContextBehaviourEntry& entry, const EntrySite& site) -> std::shared_ptr<Behaviour> {
                     // The state is given by name, so "MOVE" becomes CURSOR::MOVE; an unknown name
                     // drops the behaviour instead of falling back to NONE.
                     const std::optional<CURSOR> state = ByName(kCursorStates, entry.state);
                     if (!state) {
                         site.Error("state", "unknown cursor state '" + entry.state + "'");
                         return nullptr;
                     }
                     return std::make_shared<GameContextBehaviourCameraShowGamepadCursor>(*state);
                 });
        made.Add("GameContextBehaviourFmodSetTempMasterVolume", WithValue<GameContextBehaviourFmodSetTempMasterVolume>());
        made.Add("GameContextBehaviourFmodUpdateMusicVolume", WithValue<GameContextBehaviourFmodUpdateMusicVolume>());
        made.Add("GameContextBehaviourFmodUpdateSfxVolume", WithValue<GameContextBehaviourFmodUpdateSfxVolume>());
        made.Add("GameContextBehaviourGoToStarholdCohort", WithMapping<GameContextBehaviourGoToStarholdCohort>());
        made.Add("GameContextBehaviourGoToStarholdMission", WithMapping<GameContextBehaviourGoToStarholdMission>());
        made.Add("GameContextBehaviourGoToStarholdTech", WithMapping<GameContextBehaviourGoToStarholdTech>());
        made.Add("GameContextBehaviourOpenCanticleDisable",
                 [](const ContextBehaviourEntry& entry, const EntrySite&) -> std::shared_ptr<Behaviour> {
                     return std::make_shared<GameContextBehaviourOpenCanticleDisable>(entry.disabling);
                 });
        return made;
    }();
    return factories;
}

} // namespace

std::string GameContextBehaviourRegistry::DefinitionFile(std::string_view contextClass)
{
    return "definitions/ui/contexts/" + std::string(contextClass) + ".json";
}

// Keeps the order of the definition's list among the entries that succeed. Of three entries with a
// bad second one, the result holds the first and third at indexes 0 and 1, while an error in the
// third is still reported as "behaviours[2]". An empty list gives an empty result.
GameContextBehaviourRegistry::Built GameContextBehaviourRegistry::Build(std::string_view contextClass,
                                                                        const std::vector<ContextBehaviourEntry>& entries)
{
    Built built;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ContextBehaviourEntry& entry = entries[i];
        const EntrySite site{DefinitionFile(contextClass), "behaviours[" + std::to_string(i) + "]"};
        const Factory* factory = Factories().Find(entry.behaviourClass);
        if (!factory) {
            site.Error("class", "unknown behaviour class '" + entry.behaviourClass + "'");
            continue;
        }
        // Null means the factory has already logged why, so nothing more is reported. Both lists
        // grow together only here, which keeps behaviours[i] and classes[i] about the same entry.
        if (std::shared_ptr<Behaviour> behaviour = (*factory)(entry, site)) {
            built.behaviours.push_back(std::move(behaviour));
            built.classes.push_back(entry.behaviourClass);
        }
    }
    return built;
}

std::vector<std::string> GameContextBehaviourRegistry::ClassNames() { return Factories().Names(); }

} // namespace Cindral::Contexts

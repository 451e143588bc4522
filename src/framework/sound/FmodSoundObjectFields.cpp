/*
 * Turns JSON into sound objects: inline objects are parsed here, while strings and nulls go to the
 * reader's asset lookup. ReadList sends each entry through Read, so lists and single fields accept
 * the same forms. The checks count on Fail throwing, since the code after them uses the value as
 * if it had passed.
 */
#include "framework/sound/FmodSoundObjectFields.h"

#include "framework/sound/FmodSingleSoundData.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/content/ContentAsset.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Brasswick::Sound {

namespace {

std::shared_ptr<IFmodSoundObject> ReadInline(const Engine::FieldReader& fields, const nlohmann::json& value,
                                             std::string_view name)
{
    auto data = std::make_shared<FmodSingleSoundData>();
    // Both keys are optional: an empty object gives an empty path and a delay of 0. A misspelt key
    // fails instead of being skipped.
    for (const auto& [key, item] : value.items()) {
        if (key == "eventName") {
            if (!item.is_string()) fields.Fail(name, "eventName must be an event path text");
            data->eventName = item.get<std::string>();
        } else if (key == "delay") {
            if (!item.is_number()) fields.Fail(name, "delay must be a number of seconds");
            const double delay = item.get<double>();
            // Checked as a double before the cast, because a value too large for a float has no
            // defined result: 1e39 is finite here but above the float limit of about 3.4e38.
            // Negative delays pass.
            if (!std::isfinite(delay) || std::abs(delay) > std::numeric_limits<float>::max()) {
                fields.Fail(name, "delay out of range");
            }
            data->delay = static_cast<float>(delay);
        } else {
            fields.Fail(name, "unknown sound field '" + key + "'");
        }
    }
    return data;
}

} // namespace

std::shared_ptr<IFmodSoundObject> FmodSoundObjectFields::Read(const Engine::FieldReader& fields,
                                                              const nlohmann::json& value, std::string_view name)
{
    if (value.is_object()) return ReadInline(fields, value, name);
    if (!value.is_null() && !value.is_string()) {
        fields.Fail(name, "expected a sound: an asset GUID, an {\"eventName\", \"delay\"} object or null");
    }
    return fields.ResolveAsset<IFmodSoundObject>(value, name);
}

std::vector<std::shared_ptr<IFmodSoundObject>> FmodSoundObjectFields::ReadList(const Engine::FieldReader& fields,
                                                                               std::string_view name)
{
    std::vector<std::shared_ptr<IFmodSoundObject>> sounds;
    // Asked first, since at() throws its own error for a missing key.
    if (!fields.Has(name)) return sounds;
    const nlohmann::json& list = fields.Json().at(std::string(name));
    if (list.is_null()) return sounds;
    if (!list.is_array()) fields.Fail(name, "expected a list of sounds");
    // A bad entry is reported under the list's name, without its index.
    for (const auto& entry : list) sounds.push_back(Read(fields, entry, name));
    return sounds;
}

} // namespace Brasswick::Sound

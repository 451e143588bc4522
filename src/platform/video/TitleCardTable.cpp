#include "platform/video/TitleCardTable.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentFile.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Brasswick::Engine {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxClips = 256;
constexpr std::size_t kMaxText = 256;

[[noreturn]] void Fail(const std::string& field, const std::string& problem)
{
    throw ContentError("title cards 'video/clips.json', " + field + ": " + problem);
}

std::string Text(const Json& card, const char* key, const std::string& at)
{
    const auto it = card.find(key);
    if (it == card.end()) {
        return {};
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty()
        || it->get_ref<const std::string&>().size() > kMaxText) {
        Fail(at + key, "must be a text of 1 to 256 characters");
    }
    return it->get<std::string>();
}

TitleCard ReadCard(const std::string& clip, const Json& card, const std::filesystem::path& contentRoot)
{
    const std::string at = "clips." + clip + ".";
    if (clip.empty() || clip.size() > 128) {
        Fail("clips", "a clip name must have 1 to 128 characters");
    }
    if (!card.is_object()) {
        Fail(at, "must be an object");
    }
    TitleCard result;
    result.clip = clip;
    result.term = Text(card, "term", at);
    result.image = Text(card, "image", at);
    if (result.term.empty() == result.image.empty()) {
        Fail(at, "needs a term or an image, not both");
    }
    if (!result.image.empty() && !FileSystem::ResolveInside(contentRoot, result.image)) {
        Fail(at + "image", "must be a path inside the content folder");
    }
    if (const auto it = card.find("color"); it != card.end()) {
        if (!it->is_array() || it->size() != 4) {
            Fail(at + "color", "must be [r, g, b, a]");
        }
        float channels[4];
        for (int i = 0; i < 4; ++i) {
            if (!(*it)[i].is_number()) Fail(at + "color", "must be [r, g, b, a]");
            channels[i] = (*it)[i].get<float>();
            if (!(channels[i] >= 0.0f && channels[i] <= 1.0f)) Fail(at + "color", "channels are 0 to 1");
        }
        result.color = {channels[0], channels[1], channels[2], channels[3]};
    }
    const auto duration = card.find("duration");
    if (duration == card.end() || !duration->is_number()) {
        Fail(at + "duration", "must be a number of seconds");
    }
    result.duration = duration->get<float>();
    if (!std::isfinite(result.duration) || result.duration < 0.0f || result.duration > 600.0f) {
        Fail(at + "duration", "must be between 0 and 600 seconds");
    }
    return result;
}

} // namespace

TitleCardTable TitleCardTable::Load(const std::filesystem::path& contentRoot)
{
    TitleCardTable table;
    Json json;
    try {
        const auto file = ContentFile::Resolve(contentRoot / "video", "clips", false);
        json = Json::parse(ContentFile::Read(file));
        if (!json.is_object() || !json.contains("clips") || !json["clips"].is_object()) {
            Fail("clips", "must be an object of clip names to cards");
        }
        if (json["clips"].size() > kMaxClips) {
            Fail("clips", "more than 256 clips");
        }
    } catch (const Json::parse_error& error) {
        Log::Error(std::string("title cards 'video/clips.json': not valid JSON: ") + error.what());
        return table;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return table;
    }
    for (const auto& [clip, card] : json["clips"].items()) {
        try {
            table.cards.emplace(clip, ReadCard(clip, card, contentRoot));
        } catch (const ContentError& error) {
            Log::Error(std::string(error.what()) + "; the clip is left out");
        }
    }
    return table;
}

const TitleCard* TitleCardTable::Find(std::string_view clip) const
{
    const auto it = cards.find(clip);
    return it == cards.end() ? nullptr : &it->second;
}

} // namespace Brasswick::Engine

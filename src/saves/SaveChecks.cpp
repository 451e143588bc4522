/*
 * Archive field checks that stop values the game could not have written from getting past loading.
 * The checking methods hand the field to the archive first and look at the value afterwards, and
 * only when reading, so a write passes through unchecked. A bad value ends the read through
 * archive.Fail with a message naming the field, except in the two lenient paths, ZeroIfNegative
 * and WarnReset, which log a warning and let the read go on. The Show overloads build the value's
 * text for those messages.
 */
#include "saves/SaveChecks.h"

#include "platform/render/Bounds.h"
#include "platform/scene/ContentFile.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <charconv>
#include <cmath>

namespace Cindral::Saves {

namespace {

bool IsFinite(const glm::vec2& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y);
}

bool IsFinite(const glm::vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Declared noreturn, so it relies on archive.Fail not coming back; the callers have no return
// after it. An infinite x in a field "pos" gives "pos: (inf, 1) is not a finite position".
template <class V>
[[noreturn]] void FailNotFinite(Brasswick::Engine::Archive& archive, std::string_view name, const V& value)
{
    std::string message(name);
    message += ": ";
    message += SaveChecks::Show(value);
    message += " is not a finite position";
    archive.Fail(message);
}

} // namespace

void SaveChecks::Finite(Brasswick::Engine::Archive& archive, std::string_view name, glm::vec2& value)
{
    archive.Field(name, value);
    if (archive.IsReading() && !IsFinite(value)) FailNotFinite(archive, name, value);
}

void SaveChecks::Finite(Brasswick::Engine::Archive& archive, std::string_view name, glm::vec3& value)
{
    archive.Field(name, value);
    if (archive.IsReading() && !IsFinite(value)) FailNotFinite(archive, name, value);
}

void SaveChecks::Finite(Brasswick::Engine::Archive& archive, std::string_view name, std::vector<glm::vec2>& values)
{
    archive.Field(name, values);
    if (!archive.IsReading()) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The index goes into the name, as in "points[2]", so the message points at the bad
        // element and not just at the list.
        if (!IsFinite(values[i])) FailNotFinite(archive, std::string(name) + '[' + std::to_string(i) + ']', values[i]);
    }
}

// Checks the halves first so that the message names the one at fault. Centre 3e38 with extents
// 3e38 passes both, but their sum of 6e38 is above the float limit of about 3.4e38 and turns
// infinite; the corner check catches that and reports it under the extents.
void SaveChecks::Finite(Brasswick::Engine::Archive& archive, std::string_view name, Brasswick::Engine::Bounds& value)
{
    archive.Field(name, value);
    if (!archive.IsReading()) return;
    const std::string field(name);
    if (!IsFinite(value.center)) FailNotFinite(archive, field + ".center", value.center);
    if (!IsFinite(value.extents)) FailNotFinite(archive, field + ".extents", value.extents);
    // Finite halves can still add up past the float range.
    if (!IsFinite(value.Min()) || !IsFinite(value.Max())) FailNotFinite(archive, field + ".extents", value.extents);
}

void SaveChecks::NotNegative(Brasswick::Engine::Archive& archive, std::string_view name, int& value)
{
    archive.Field(name, value);
    if (!archive.IsReading() || value >= 0) return;
    std::string message(name);
    message += ": ";
    message += std::to_string(value);
    message += " is below 0";
    archive.Fail(message);
}

void SaveChecks::ZeroIfNegative(Brasswick::Engine::Archive& archive, std::string_view record, std::string_view name,
                                int& value)
{
    archive.Field(name, value);
    if (!archive.IsReading() || value >= 0) return;
    // Warn before the reset, or the message would show 0 and not the number read, such as -3.
    archive.Warn(std::string(record) + " " + std::string(name) + " " + std::to_string(value) + " is below 0; read as 0");
    value = 0;
}

// The warning half of EnumOr, which sets the fallback itself. The number comes as long long so
// that one too wide for the enum is still shown in full.
void SaveChecks::WarnReset(Brasswick::Engine::Archive& archive, std::string_view record, std::string_view name,
                           long long value, long long fallback)
{
    archive.Warn(std::string(record) + " " + std::string(name) + " " + std::to_string(value) + " is no known value; read as " +
                 std::to_string(fallback));
}

// Walks the path one segment at a time: "a/b" checks "a", drops it with its slash, then checks "b"
// and finds no further slash. Without a slash, substr(0, npos) takes the whole rest. The count is
// tested before the return, so a path of exactly kMaxPathSegments segments passes and one more is
// refused.
bool SaveChecks::IsContentPath(std::string_view path)
{
    if (path.empty()) return true;
    std::size_t segments = 0;
    while (true) {
        const std::size_t slash = path.find('/');
        if (!Brasswick::Engine::ContentFile::IsPlainName(path.substr(0, slash))) return false;
        if (++segments > Brasswick::Engine::ContentFile::kMaxPathSegments) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

void SaveChecks::ContentPath(Brasswick::Engine::Archive& archive, std::string_view name, std::string& value)
{
    archive.Field(name, value);
    if (!archive.IsReading() || IsContentPath(value)) return;
    std::string message(name);
    message += ": ";
    message += Show(value);
    message += " is not a template path inside the content folder";
    archive.Fail(message);
}

// to_chars writes the shortest text that reads back as the same float and ignores the locale; it
// adds no terminating zero, hence the end pointer.
std::string SaveChecks::Show(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string SaveChecks::Show(const glm::vec2& value)
{
    return '(' + Show(value.x) + ", " + Show(value.y) + ')';
}

std::string SaveChecks::Show(const glm::vec3& value)
{
    return '(' + Show(value.x) + ", " + Show(value.y) + ", " + Show(value.z) + ')';
}

std::string SaveChecks::Show(std::string_view text)
{
    // Text from a file: bounded, and no control characters or quotes in the message.
    constexpr std::size_t maxShown = 64;
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
        // Unsigned, because a plain char may be signed: bytes from 0x80 up would then be negative,
        // fall below 0x20 and show as '?'.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c < 0x20 || c == 0x7F || c == '\'' || c == '\\') ? '?' : static_cast<char>(c);
    }
    if (text.size() > maxShown) out += "...";
    return out + '\'';
}

void SaveChecks::FailUnknown(Brasswick::Engine::Archive& archive, std::string_view name, long long value)
{
    std::string message = "unknown value of ";
    message += name;
    message += ": ";
    message += std::to_string(value);
    archive.Fail(message);
}

void SaveChecks::FailMissing(Brasswick::Engine::Archive& archive, std::string_view name)
{
    std::string message(name);
    message += ": missing (null, or an asset the game does not have)";
    archive.Fail(message);
}

void SaveChecks::FailNullItem(Brasswick::Engine::Archive& archive, std::string_view name, std::size_t index)
{
    std::string message(name);
    message += '[';
    message += std::to_string(index);
    message += "]: null (no object, or an asset the game does not have)";
    archive.Fail(message);
}

} // namespace Cindral::Saves

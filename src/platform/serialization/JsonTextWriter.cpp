/*
 * Writes JSON text directly, with the members of each object sorted by name and repeated names
 * reduced to the last one. Array text goes straight to the current buffer, but an object's members
 * gather in a buffer for its nesting level, with one entry per member marking its name and text.
 * When the object closes, its members are copied in order into the buffer one level down, so
 * deeply nested text is copied once per enclosing object. Callers announce each value with Member
 * or Element and end it with CloseTo; Finish hands over the text and resets the writer.
 */
#include "platform/serialization/JsonTextWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Brasswick::Engine {

namespace {

// Takes an unsigned char because bytes of 0x80 and above would be negative in a signed char and
// count as control characters.
bool NeedsEscape(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// Length of the well-formed UTF-8 sequence at the start of `text` (Unicode table 3-7, the
// sequences nlohmann accepts), or 0 when it is not one.
std::size_t Utf8Sequence(std::string_view text)
{
    // Reads the first byte unchecked, so `text` must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Bounds for the second byte only. The special cases below shut out overlong forms (E0, F0),
    // surrogates (ED) and values above U+10FFFF (F4): E2 82 AC gives 3, while ED A0 80, which
    // would be U+D800, gives 0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

} // namespace

JsonTextWriter::JsonTextWriter() : buffers(1) {}

void JsonTextWriter::BeginObject()
{
    ++openObjects;
    // Buffers stay in place after an object closes, so the next object at the same level reuses
    // one; hence the clear.
    if (buffers.size() <= openObjects) buffers.emplace_back();
    buffers[openObjects].clear();
    // All open objects share `entries`; this marks where the new object's own begin.
    containers.push_back({true, 0, entries.size()});
}

void JsonTextWriter::BeginArray()
{
    Out() += '[';
    containers.push_back({false, 0, 0});
}

void JsonTextWriter::Member(std::string_view name)
{
    std::string& out = Out();
    ++containers.back().count;
    bool plain = true;
    for (const char c : name) plain = plain && !NeedsEscape(static_cast<unsigned char>(c));
    Entry entry{};
    if (plain) {
        entry.textAt = out.size();
        // Skips the opening quote. For "hp" in an empty buffer, the text "hp": starts at 0 and the
        // name at 1 with size 2.
        entry.nameAt = out.size() + 1;
    } else {
        // The escaped name does not sort like the name: keep the name itself ahead of the text.
        entry.nameAt = out.size();
        out.append(name);
        entry.textAt = out.size();
    }
    entry.nameSize = name.size();
    Escaped(out, name);
    out += ':';
    entries.push_back(entry);
}

void JsonTextWriter::Element()
{
    Container& array = containers.back();
    // Array commas can be written at once; those between members wait for CloseObject, which
    // settles their order.
    if (array.count++ != 0) Out() += ',';
}

// Closes containers until `open` are left. Each member needs this call after its value, even a
// plain number, before the next Member or the close of its object, because its textEnd is set
// nowhere else.
void JsonTextWriter::CloseTo(std::size_t open)
{
    while (containers.size() > open) {
        if (containers.back().object) {
            CloseObject();
        } else {
            containers.pop_back();
            Out() += ']';
        }
    }
    // The member holding what was just written ends here.
    if (!containers.empty() && containers.back().object && entries.size() > containers.back().firstEntry) {
        entries.back().textEnd = Out().size();
    }
}

void JsonTextWriter::CloseObject()
{
    const std::size_t first = containers.back().firstEntry;
    containers.pop_back();
    const std::string& members = buffers[openObjects];
    --openObjects;
    // After the decrement this is the enclosing level's buffer, so reading `members` while
    // appending never touches the same string.
    std::string& out = Out();
    const auto name = [&](const Entry& entry) { return std::string_view(members).substr(entry.nameAt, entry.nameSize); };
    const auto text = [&](const Entry& entry) {
        return std::string_view(members).substr(entry.textAt, entry.textEnd - entry.textAt);
    };
    const std::size_t count = entries.size() - first;
    bool sorted = true;
    // The strict comparison makes equal neighbours count as unsorted, so repeated names take the
    // branch that drops them.
    for (std::size_t i = first + 1; i < entries.size() && sorted; ++i) sorted = name(entries[i - 1]) < name(entries[i]);

    out += '{';
    if (sorted) {
        for (std::size_t i = first; i < entries.size(); ++i) {
            if (i != first) out += ',';
            out.append(text(entries[i]));
        }
    } else {
        order.resize(count);
        for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(first + i);
        // Has to be stable: for b, a, b the order becomes 1, 0, 2, so the later b stays last among
        // its equals and is the one written.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return name(entries[a]) < name(entries[b]); });
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            // A name given twice keeps the value given last, as a map assignment would.
            if (i + 1 < count && name(entries[order[i]]) == name(entries[order[i + 1]])) continue;
            // The index cannot decide the comma, since the first entries may have been skipped:
            // for a, a only index 1 is written.
            if (any) out += ',';
            out.append(text(entries[order[i]]));
            any = true;
        }
    }
    out += '}';
    // Leaves the member that holds this object as the last entry again, ready for CloseTo to set
    // its end.
    entries.resize(first);
}

void JsonTextWriter::Null()
{
    Out().append("null");
}

void JsonTextWriter::Bool(bool value)
{
    Out().append(value ? "true" : "false");
}

void JsonTextWriter::Integer(std::int64_t value)
{
    // Enough for the longest value, -9223372036854775808, at 20 characters, so the conversion
    // cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Out().append(digits, static_cast<std::size_t>(end - digits));
}

void JsonTextWriter::Unsigned(std::uint64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Out().append(digits, static_cast<std::size_t>(end - digits));
}

void JsonTextWriter::Double(double value)
{
    char digits[64];
    // Needs a finite value; NaN and infinities have to be written another way. Whole numbers keep
    // a fraction, 1.0 giving "1.0", so they read back as floats.
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    Out().append(digits, static_cast<std::size_t>(end - digits));
}

void JsonTextWriter::String(std::string_view text)
{
    Escaped(Out(), text);
}

void JsonTextWriter::Escaped(std::string& out, std::string_view text)
{
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size()) {
            const auto c = static_cast<unsigned char>(text[run]);
            if (c >= 0x80 || NeedsEscape(c)) break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Sequence(text.substr(i));
            if (length == 0) {
                // Not UTF-8: the library's own writer reports it, word for word.
                (void)nlohmann::json(std::string(text)).dump();
                // Reached only if the library accepts a text that Utf8Sequence refused.
                throw std::logic_error("text that is not UTF-8 passed as UTF-8");
            }
            out.append(text.data() + i, length);
            i += length;
            continue;
        }
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(code, sizeof code);
        }
        }
        ++i;
    }
    out += '"';
}

std::string JsonTextWriter::Finish()
{
    CloseTo(0);
    std::string document = std::move(buffers[0]);
    // Nothing was written at all; an empty text would not be valid JSON.
    if (document.empty()) document = "null";
    buffers.assign(1, std::string());
    openObjects = 0;
    entries.clear();
    return document;
}

} // namespace Brasswick::Engine

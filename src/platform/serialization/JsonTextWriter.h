#pragma once

// Internal to the serializer: writes a JSON document straight to text, in the exact form
// nlohmann::json::dump() gives the same tree (compact, object members sorted by name, a name
// given twice keeping its last value), without building the tree first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class JsonTextWriter {
public:
    JsonTextWriter();

    // Opens a container at the current place; it closes when the member or element that holds
    // it ends (CloseTo), or at Finish.
    void BeginObject();
    void BeginArray();
    // Starts a member of the innermost open object / an element of the innermost open array.
    void Member(std::string_view name);
    void Element();
    // The number of containers open now; CloseTo(n) closes those opened since, then ends the
    // member being written when the innermost container left is an object.
    std::size_t OpenContainers() const { return containers.size(); }
    void CloseTo(std::size_t open);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // A finite number, written as nlohmann writes a double.
    void Double(double value);
    // Throws nlohmann's own error for text that is not valid UTF-8.
    void String(std::string_view text);

    // The document; the writer is left empty.
    std::string Finish();

private:
    struct Container {
        bool object;
        std::uint32_t count;
        std::size_t firstEntry;  // objects: their first entry in `entries`
    };
    // One member of an open object, by position in the object's buffer: the name it sorts by
    // and its text ("name":value).
    struct Entry {
        std::size_t nameAt;
        std::size_t nameSize;
        std::size_t textAt;
        std::size_t textEnd;
    };

    std::string& Out() { return buffers[openObjects]; }
    void Escaped(std::string& out, std::string_view text);
    void CloseObject();

    // buffers[0] is the document; buffers[n] holds the members of the open object n levels
    // deep, which are sorted into the level below when it closes. Kept for reuse by depth.
    std::vector<std::string> buffers;
    std::size_t openObjects = 0;
    std::vector<Container> containers;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> order;
};

} // namespace Brasswick::Engine

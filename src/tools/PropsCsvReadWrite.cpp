/*
 * Collects rows of text and writes them as a comma-separated file. AddRow cleans its fields on the
 * way in, while Format joins what it is given unchanged, so code that calls SaveRows with its own
 * rows must keep separators out of them.
 */
#include "tools/PropsCsvReadWrite.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "tools/ToolFileName.h"

namespace Cindral::Tools {

std::string PropsCsvReadWrite::CleanField(const std::string& text, bool& changed)
{
    std::string out = text;
    changed = false;
    for (char& c : out) {
        if (c == ',' || c == '\n' || c == '\r') {
            // Each character is replaced one for one, so the length stays the same and "\r\n"
            // becomes two blanks.
            c = ' ';
            changed = true;
        }
    }
    return out;
}

void PropsCsvReadWrite::AddRow(const std::string& name, const std::string& category)
{
    bool nameChanged = false;
    bool categoryChanged = false;
    std::vector<std::string> row{CleanField(category, categoryChanged), CleanField(name, nameChanged), ""};
    if (nameChanged || categoryChanged) {
        Brasswick::Engine::Log::Warning("Prop list: the template '" + name +
                                        "' has a ',' or a line end in its fields; written as blanks");
    }
    rowData.push_back(std::move(row));
}

void PropsCsvReadWrite::Init()
{
    rowData.push_back({"Name", "Biome", "State"});
}

// The rows {"a", "b"} and {"c"} give "a,b\nc\n\n". An empty list gives a single line end.
std::string PropsCsvReadWrite::Format(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += ',';
            text += row[i];
        }
        text += '\n';
    }
    text += '\n';
    return text;
}

bool PropsCsvReadWrite::SaveRows(const std::vector<std::vector<std::string>>& rows, const std::string& fileName)
{
    const auto data = Brasswick::Engine::Paths::DataDir();
    // Without a data folder nothing is formatted or written, and the caller learns of it from the
    // false result.
    if (!data) {
        Brasswick::Engine::Log::Error("Writing " + fileName + ": no data folder: " + data.error);
        return false;
    }
    return ToolFileName::Write(data.path, fileName, Format(rows));
}

bool PropsCsvReadWrite::Save() const
{
    return SaveRows(rowData, kFileName);
}

} // namespace Cindral::Tools

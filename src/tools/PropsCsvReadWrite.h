#pragma once

#include <string>
#include <vector>

namespace Cindral::Tools {

// The prop viewer's shot list: rows of fields written to "Saved_data.csv" in the data folder,
// fields joined by "," without quoting, a line end after every row and one empty line at the
// end. A field cannot hold "," or a line end: those become blanks, with a warning.
class PropsCsvReadWrite {
public:
    static constexpr const char* kFileName = "Saved_data.csv";

    std::vector<std::vector<std::string>> rowData;

    // Appends (category, name, "") - the empty state column is for the reviewer.
    void AddRow(const std::string& name, const std::string& category);
    // The header row; the viewer's export leaves it out.
    void Init();
    // Replaces the file; false, with an error naming the path, when it cannot be written.
    bool Save() const;

    // The file's text for `rows`.
    static std::string Format(const std::vector<std::vector<std::string>>& rows);
    // `text` with every "," and line end turned into a blank; `changed` tells whether any was.
    static std::string CleanField(const std::string& text, bool& changed);
    // Writes `rows` to `fileName` in the data folder.
    static bool SaveRows(const std::vector<std::vector<std::string>>& rows, const std::string& fileName);
};

} // namespace Cindral::Tools

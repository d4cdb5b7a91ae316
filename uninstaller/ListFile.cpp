/*
 * Turns the text of the list file into its header and list entries. ReadFields cuts the text into
 * lines and LineFields cuts each line into fields, both adding to one vector until the wanted
 * count is reached. ParseListFile accepts the result only when it is complete, then splits it
 * between the two arrays.
 */
#include "uninstaller/ListFile.h"

#include <algorithm>

namespace sweepit {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The fields of one line, appended until `count` are there.
void LineFields(std::string_view line, int count, std::vector<std::string>& fields) {
    std::size_t pos = 0;
    while (static_cast<int>(fields.size()) < count) {
        const std::size_t start = line.find_first_not_of(" \t", pos);
        std::size_t comma = 0;
        if (start != std::string_view::npos && line[start] == '"') {
            // A find without a hit returns npos, which min turns into the line's length, so an
            // unclosed quote takes the rest of the line.
            const std::size_t close = std::min(line.find('"', start + 1), line.size());
            fields.emplace_back(line.substr(start + 1, close - start - 1));
            comma = std::min(line.find(',', close), line.size());
        } else {
            comma = std::min(line.find(',', pos), line.size());
            fields.emplace_back(TrimBlanks(line.substr(pos, comma - pos)));
        }
        if (comma >= line.size())
            return;
        // A comma at the very end still opens one more field: "a," gives "a" and an empty one.
        pos = comma + 1;
    }
}

}  // namespace

std::vector<std::string> ReadFields(std::string_view text, int count) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < text.size() && static_cast<int>(fields.size()) < count) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        LineFields(line, count, fields);
        pos = end + 1;
    }
    return fields;
}

std::string ListFilePath(std::string_view programDirectory) {
    std::string path(programDirectory);
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path + "Unins.dat";
}

std::optional<ListFile> ParseListFile(std::string_view text) {
    const std::vector<std::string> fields = ReadFields(text, kHeaderFields + kListFields);
    if (static_cast<int>(fields.size()) < kHeaderFields + kListFields)
        return std::nullopt;
    ListFile list;
    std::copy_n(fields.begin(), kHeaderFields, list.header.begin());
    // The list entries start at index 1, so the first list field becomes ListLines[1]. ReadFields
    // returns no more than the count asked for, which bounds this copy.
    std::copy(fields.begin() + kHeaderFields, fields.end(), list.ListLines.begin() + 1);
    return list;
}

}  // namespace sweepit

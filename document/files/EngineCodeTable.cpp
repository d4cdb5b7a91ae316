/*
 * Reads a text table of engine codes into memory and answers lookups by code. Load gathers the
 * file in pieces and hands the text to Parse, which cuts it into lines and gives each to ParseRow.
 * A row is either appended to the entries or recorded as an error with its line number, so one bad
 * row does not stop the rest. Both lists are emptied at the start of each Load or Parse.
 */
#include "document/files/EngineCodeTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/binary_file.h"

namespace {

// A real table is a few kilobytes; anything this large is the wrong file.
constexpr std::size_t kMaxFileSize = 1024 * 1024;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Of the lower-case letters only "o" and "r" pass, and nothing is converted to upper case.
bool IsCodeCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == 'o' ||
           c == 'r';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The fields are views into row, so they are valid only as long as its text. Runs of blanks count
// as one separator.
std::vector<std::string_view> SplitFields(std::string_view row) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < row.size()) {
        while (pos < row.size() && IsBlank(row[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < row.size() && !IsBlank(row[pos]))
            ++pos;
        if (pos > start)
            fields.push_back(row.substr(start, pos - start));
    }
    return fields;
}

// A number written with decimal digits only, in lowest..highest.
bool ReadSmallNumber(std::string_view field, int lowest, int highest, int& value) {
    // Two digits cover the largest value in use, 10, and rule out overflow. "07" is read as 7,
    // while "007" is refused.
    if (field.empty() || field.size() > 2)
        return false;
    value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value >= lowest && value <= highest;
}

}  // namespace

bool EngineCodeTable::Load(const std::string& path) {
    m_aEntry.clear();
    m_aError.clear();
    platform::BinaryFile file;
    if (!file.Open(path, platform::BinaryFile::Access::Read)) {
        m_aError.push_back({0, EngineCodeError::Reason::Unreadable, {}});
        return false;
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    do {
        // Reading continues at the length gathered so far, and a piece shorter than the buffer
        // ends the loop. A file of exactly 4096 bytes takes a second read that yields nothing.
        if (!file.ReadAt(text.size(), buffer, sizeof buffer, got)) {
            m_aError.push_back({0, EngineCodeError::Reason::Unreadable, {}});
            return false;
        }
        text.append(buffer, got);
        if (text.size() > kMaxFileSize) {
            m_aError.push_back({0, EngineCodeError::Reason::TooLarge, {}});
            return false;
        }
    } while (got == sizeof buffer);
    // Rejected rows do not make Load fail; callers find them in Errors().
    Parse(text);
    return true;
}

void EngineCodeTable::Parse(std::string_view text) {
    m_aEntry.clear();
    m_aError.clear();
    if (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    int line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // The last line may lack a newline. It needs its own case because npos + 1 wraps to 0,
        // which would remove nothing and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (row.ends_with('\r'))
            row.remove_suffix(1);
        ParseRow(++line, row);
    }
}

void EngineCodeTable::ParseRow(int line, std::string_view row) {
    const std::string_view content = row.substr(0, row.find('#'));
    const std::vector<std::string_view> fields = SplitFields(content);
    if (fields.empty())
        return;

    const auto reject = [&](EngineCodeError::Reason reason) {
        m_aError.push_back({line, reason, std::string(row)});
    };
    if (fields.size() != 3)
        return reject(EngineCodeError::Reason::FieldCount);
    const std::string_view code = fields[0];
    if (code.size() < 4 || code.size() > 8)
        return reject(EngineCodeError::Reason::CodeLength);
    if (!std::all_of(code.begin(), code.end(), IsCodeCharacter)) {
        return reject(EngineCodeError::Reason::CodeCharacter);
    }
    EngineCodeEntry entry{std::string(code), 0, 0};
    if (!ReadSmallNumber(fields[1], 0, 10, entry.m_nUnitModel)) {
        return reject(EngineCodeError::Reason::Model);
    }
    if (!ReadSmallNumber(fields[2], 0, 1, entry.m_nVariant)) {
        return reject(EngineCodeError::Reason::Variant);
    }
    // Checked last, so a row refused for another reason does not reserve its code.
    if (Find(code) != nullptr)
        return reject(EngineCodeError::Reason::Duplicate);
    m_aEntry.push_back(std::move(entry));
}

// The pointer refers into m_aEntry and is invalid after the next Load or Parse.
const EngineCodeEntry* EngineCodeTable::Find(std::string_view code) const {
    for (const EngineCodeEntry& entry : m_aEntry) {
        if (entry.m_strCode == code)
            return &entry;
    }
    return nullptr;
}

std::vector<std::string> EngineCodeTable::CodeTexts() const {
    std::vector<std::string> codes;
    codes.reserve(m_aEntry.size());
    for (const EngineCodeEntry& entry : m_aEntry)
        codes.push_back(entry.m_strCode);
    return codes;
}

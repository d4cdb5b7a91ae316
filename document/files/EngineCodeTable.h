#pragma once

#include <string>
#include <string_view>
#include <vector>

// One row of the engine-code table: a code a unit reports and the unit model
// (0-10) and variant (0-1) it stands for.
struct EngineCodeEntry {
    std::string m_strCode;
    int m_nUnitModel = 0;
    int m_nVariant = 0;
};

// A row of an engine-code file that was not taken, or a file that could not
// be read (line 0).
struct EngineCodeError {
    enum class Reason {
        Unreadable,     // the file cannot be opened or read
        TooLarge,       // the file is far larger than any table
        FieldCount,     // not three fields
        CodeLength,     // the code is shorter than 4 or longer than 8 characters
        CodeCharacter,  // a character outside A-Z, 0-9, "-", "_", "o", "r"
        Model,          // not a number 0-10
        Variant,        // not 0 or 1
        Duplicate,      // the code is already in an earlier row
    };
    int m_nLine = 0;  // 1 for the first line of the file
    Reason m_eReason = Reason::Unreadable;
    std::string m_strRow;  // the line as written, comment included
};

// The engine-code table, read from a text file of rows "CODE MODEL VARIANT"
// ("#" starts a comment, blank lines are ignored). Rows that break the rules
// are skipped and listed in Errors().
class EngineCodeTable {
public:
    // Replaces the table with the rows of the file at path. False when the
    // file cannot be read; the table is then empty.
    bool Load(const std::string& path);
    // Replaces the table with the rows of a file's text.
    void Parse(std::string_view text);

    // The first row whose code equals code byte for byte, nullptr when none.
    const EngineCodeEntry* Find(std::string_view code) const;
    // The codes in row order, as the engine-code lists show them.
    std::vector<std::string> CodeTexts() const;

    const std::vector<EngineCodeEntry>& Entries() const { return m_aEntry; }
    const std::vector<EngineCodeError>& Errors() const { return m_aError; }

private:
    void ParseRow(int line, std::string_view row);

    std::vector<EngineCodeEntry> m_aEntry;
    std::vector<EngineCodeError> m_aError;
};

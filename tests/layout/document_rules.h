// Checks that the document's code lives in document/: a method of CQVCOMDoc
// defined in another program folder is code the document owns but cannot
// link without that folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout {

struct StrayMethod {
    std::string file;  // relative to the root, with '/' separators
    int line = 0;      // 1-based
    std::string text;  // the line as written
};

// Reads every .h and .cpp file of the program folders other than document/
// and returns the lines that define a CQVCOMDoc method: a line that starts
// a declaration (no indent, no comment) and names "CQVCOMDoc::" followed by
// a method name and its parameter list. Member pointers (&CQVCOMDoc::Name,
// CQVCOMDoc::*) and qualified calls inside functions are not definitions.
std::vector<StrayMethod> FindDocumentMethodsOutside(const std::filesystem::path& root);

}  // namespace layout

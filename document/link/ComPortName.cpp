// The port name record of the option file.

#include <string>

#include "document/QVCOMDoc.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"

void CQVCOMDoc::WriteComPortName() {
    // A longer device path does not fit the record; the file keeps its old name.
    if (m_strPortName.size() >= optfile::kPortNameSize)
        return;
    const auto field = optfile::EncodeTextField(m_strPortName, optfile::kPortNameSize);
    if (!field)
        return;
    OptionFileAccess file(*this, platform::BinaryFile::Access::Write);
    file.Write(optfile::kPortNameOffset, *field);
}

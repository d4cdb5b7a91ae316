#pragma once

#include "platform/command.h"

class CQVCOMDoc;

// A command of the document whose work lives in a folder above it (the
// monitor's and the scales' settings dialogs). That folder writes the rows,
// the application installs them (AppState::m_documentCommands), and the
// document routes to them after its own commands: it never calls up.
using DocumentCommand = platform::CommandEntry<CQVCOMDoc, void (*)(CQVCOMDoc& doc, int id),
                                               void (*)(CQVCOMDoc& doc, platform::CommandUi& ui)>;

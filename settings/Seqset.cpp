#include "settings/Seqset.h"

#include "app/ViewOpenFlag.h"

Cseqset::Cseqset() {
    SetViewOpenFlag(&CQVCOMApp::m_bSeqsetOpen, 1);
}

Cseqset::~Cseqset() {
    SetViewOpenFlag(&CQVCOMApp::m_bSeqsetOpen, 0);
}

void Cseqset::OnDraw(platform::Canvas&) {}

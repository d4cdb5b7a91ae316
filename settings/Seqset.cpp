/*
 * Hands over its open flag at construction and paints nothing.
 */
#include "settings/Seqset.h"

Cseqset::Cseqset() : ViewOpenFlag(&AppState::m_bSeqsetOpen, SetFrom::Construction) {}

void Cseqset::OnDraw(platform::Canvas&) {}

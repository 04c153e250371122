/*
 * Builds the three VDO pages over the application for one sheet run and hands their results back
 * when the sheet closes.
 */
#include "shell/VdoInfoSession.h"

#include "shell/Tavix2App.h"

CVdoInfoSession::CVdoInfoSession(CTavix2App& app, std::string* plateSel)
    : m_app(app), m_pPlateSel(plateSel), m_labels(app), m_extra(app)
{
    if (plateSel)
        m_select = std::make_unique<CPageVdoSelect>(*plateSel);
}

bool CVdoInfoSession::Finish()
{
    // m_select exists whenever m_pPlateSel is non-null, so this dereference is covered.
    if (m_pPlateSel)
        *m_pPlateSel = m_select->Mask();
    if (!m_labels.IsChanged() && !m_extra.IsChanged())
        return true;
    return m_app.SaveVdoFile();
}

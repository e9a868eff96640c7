/*
 * Keeps the print page styles in a list searched by name with case ignored. The constructor adds
 * the default grid style. Styles are only added or replaced, never removed, so
 * GridPrintMgmtGrille() keeps finding it.
 */
#include "PageStyle.h"

TPrintStyleManager::TPrintStyleManager(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("GridPrintMgmt"));
    TPageStyle grid;
    grid.name = QStringLiteral("GridPrintMgmtGrille");
    m_styles << grid;
}

TPageStyle* TPrintStyleManager::style(const QString& name)
{
    for (TPageStyle& s : m_styles)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

QStringList TPrintStyleManager::styleNames() const
{
    QStringList out;
    for (const TPageStyle& s : m_styles)
        out << s.name;
    return out;
}

void TPrintStyleManager::setStyle(const TPageStyle& style)
{
    // The match ignores case, and the stored name takes the spelling of the new style.
    if (TPageStyle* s = this->style(style.name))
        *s = style;
    else
        m_styles << style;
}

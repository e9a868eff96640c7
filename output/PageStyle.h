#pragma once

#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>

// A page style of printed grids: paper, orientation and margins, and what the page header and
// footer hold (the list's title and the print date above, "page n / m" below).
struct TPageStyle
{
    QString name;
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter};
    bool titleInHeader = true;
    bool dateInHeader = true;
    bool pageNumbers = true;
    // The orientation follows the list: landscape when its columns are wider than a portrait
    // page. Choosing one in page setup holds it for the rest of the session.
    bool fitOrientation = true;
    qreal fontPoints = 8.5; // the rows' text; the title is larger
};

// The page-style manager of printed grids (objectName "GridPrintMgmt"). It holds the style
// every print link uses, "GridPrintMgmtGrille"; page setup in the preview changes that style for
// the rest of the session.
class TPrintStyleManager : public QObject
{
    Q_OBJECT
public:
    explicit TPrintStyleManager(QObject* parent = nullptr);

    // The style of that name (case ignored); nullptr when there is none.
    TPageStyle* style(const QString& name);
    TPageStyle& GridPrintMgmtGrille() { return *style(QStringLiteral("GridPrintMgmtGrille")); }
    QStringList styleNames() const;
    // Adds a style or replaces the one of the same name.
    void setStyle(const TPageStyle& style);

private:
    QList<TPageStyle> m_styles;
};

#pragma once

#include "PageStyle.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class Grid;
class QPainter;
class QRectF;

// The main window's component printer (objectName "Imprimer"): named print links, each bound
// to a grid and printing it as shown, all on the page style GridPrintMgmtGrille of its style
// manager GridPrintMgmt. Pages register their own links ("ImprimerGrille" + the list's name).
class TComponentPrinter : public QObject
{
    Q_OBJECT
public:
    // The one printer, made on first use; it lives as long as the application object.
    static TComponentPrinter* instance();

    // Adds a link or rebinds the one of that name (case ignored). `title` heads every page;
    // empty: the list's name taken from the link's name.
    void addLink(const QString& name, Grid* grid, const QString& title = QString());
    // The title of the link's pages, asked for each time the pages are built: the page that
    // shows the list tells in the active language what it shows ("Seminars from 2 Mar 2026
    // to 30 Jun 2026"). An empty answer falls back on the link's fixed title.
    void setLinkTitle(const QString& name, std::function<QString()> title);
    // A picture printed on a page of its own after the link's list (the chart shown beside
    // the grid), drawn within the area it is given; none: the list alone.
    void setLinkPicture(const QString& name, std::function<void(QPainter&, const QRectF&)> paint);
    void removeLink(const QString& name);
    bool hasLink(const QString& name) const; // case ignored
    QStringList linkNames() const;
    Grid* linkGrid(const QString& name) const;
    QString linkTitle(const QString& name) const;
    // The link last previewed or printed.
    QString currentLink() const { return m_current; }

    TPrintStyleManager* styleManager() { return m_styles; }
    TPageStyle& pageStyle() { return m_styles->GridPrintMgmtGrille(); }

    // ImprimerLien: builds the pages of the named link from its grid's current content and
    // shows them in the modal preview, from which the user prints (to a printer or a PDF file)
    // and sets up the page. False when no link has that name or the user stopped the reading.
    bool preview(const QString& name);
    // The named link printed straight to a PDF file (a temporary name renamed at the end).
    bool printToPdf(const QString& name, const QString& path, QString* error = nullptr);

private:
    explicit TComponentPrinter(QObject* parent);
    struct Link
    {
        QString name;
        QPointer<Grid> grid;
        QString title;
        std::function<QString()> titleOf;
        std::function<void(QPainter&, const QRectF&)> picture;
    };
    int indexOf(const QString& name) const;
    // Fetches every row of the link's grid; false when there is nothing to print.
    bool prepare(const QString& name, Link* link);

    QList<Link> m_links;
    TPrintStyleManager* m_styles;
    QString m_current;
};

// Shows the print preview of the named link; a name that matches no link does nothing.
void ImprimerLien(const QString& name);
// Saves a grid's content to a file chosen in the save dialog SaveDlg (Excel 4.0 worksheet by
// default, also Excel workbook and CSV); cancelling writes nothing.
void ExporterListe(Grid* grid);

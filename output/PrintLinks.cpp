/*
 * Keeps a list of named print links, each tying a name to a grid, with an optional fixed title, a
 * title callback and a picture printed after the list, and turns one link into printed pages.
 * Every lookup goes through indexOf, which ignores case, so adding an existing name replaces that
 * entry. preview and printToPdf both start with prepare, which copies the link, settles its title
 * through linkTitle and reads every grid row. A GridPrinter then lays out the pages on the page
 * style from the style manager. preview writes the page setup chosen in its dialog back into that
 * style, so later prints reuse it.
 */
#include "PrintLinks.h"

#include "AtomicFile.h"
#include "Dialogs.h"
#include "Grid.h"
#include "GridContent.h"
#include "GridPrinter.h"
#include "OutputTexts.h"

#include <QCoreApplication>
#include <QPrinter>
#include <cerrno>

namespace {
const QString kPrefix = QStringLiteral("ImprimerGrille");
}

// The QPointer turns null if the application object deletes the printer, and the next call then
// builds a new one.
TComponentPrinter* TComponentPrinter::instance()
{
    static QPointer<TComponentPrinter> printer;
    if (!printer) printer = new TComponentPrinter(QCoreApplication::instance());
    return printer;
}

TComponentPrinter::TComponentPrinter(QObject* parent)
    : QObject(parent), m_styles(new TPrintStyleManager(this))
{
    setObjectName(QStringLiteral("Imprimer"));
}

// A linear search where the first case-insensitive match wins, so "Abc" and "ABC" name the same
// link; -1 when none matches.
int TComponentPrinter::indexOf(const QString& name) const
{
    for (int i = 0; i < m_links.size(); ++i)
        if (m_links[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TComponentPrinter::addLink(const QString& name, Grid* grid, const QString& title)
{
    // a link bound anew forgets the title its former page gave it
    const Link link{name, grid, title, nullptr, nullptr};
    // Rebinding keeps the entry at its place in the list, so linkNames keeps the order in which
    // names were first added.
    const int i = indexOf(name);
    if (i >= 0)
        m_links[i] = link;
    else
        m_links << link;
}

void TComponentPrinter::setLinkTitle(const QString& name, std::function<QString()> title)
{
    // A name with no link is ignored, so the title callback must be set after addLink, and a later
    // addLink of that name drops it.
    const int i = indexOf(name);
    if (i >= 0) m_links[i].titleOf = std::move(title);
}

void TComponentPrinter::setLinkPicture(const QString& name,
                                       std::function<void(QPainter&, const QRectF&)> paint)
{
    // As with titles, a picture set before its link exists is lost.
    const int i = indexOf(name);
    if (i >= 0) m_links[i].picture = std::move(paint);
}

void TComponentPrinter::removeLink(const QString& name)
{
    const int i = indexOf(name);
    if (i >= 0) m_links.removeAt(i);
}

bool TComponentPrinter::hasLink(const QString& name) const
{
    return indexOf(name) >= 0;
}

QStringList TComponentPrinter::linkNames() const
{
    QStringList out;
    for (const Link& l : m_links)
        out << l.name;
    return out;
}

Grid* TComponentPrinter::linkGrid(const QString& name) const
{
    const int i = indexOf(name);
    // The link holds its grid through a QPointer, so a link whose grid was destroyed yields
    // nullptr instead of a dangling pointer.
    return i >= 0 ? m_links[i].grid.data() : nullptr;
}

QString TComponentPrinter::linkTitle(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0) return QString();
    const Link& l = m_links[i];
    if (l.titleOf && l.grid) { // the page that answers lives as long as its grid
        const QString t = l.titleOf();
        if (!t.isEmpty()) return t;
    }
    if (!l.title.isEmpty()) return l.title;
    // The last fallback is the link's name with kPrefix removed, case ignored: kPrefix followed by
    // "Seminars" gives "Seminars", while a name without the prefix comes back whole.
    return l.name.startsWith(kPrefix, Qt::CaseInsensitive) ? l.name.mid(kPrefix.size()) : l.name;
}

bool TComponentPrinter::prepare(const QString& name, Link* link)
{
    const int i = indexOf(name);
    // A link whose grid is gone counts as missing.
    if (i < 0 || !m_links[i].grid) return false;
    *link = m_links[i];
    link->title = linkTitle(name);
    // The name is recorded before the rows are read, so currentLink names the attempt even when
    // reading fails.
    m_current = link->name;
    try {
        return GridContent::fetchAll(link->grid, outtext::readingRows());
    } catch (const fb::Error& e) {
        Dialogs::error(e.text());
        return false;
    }
}

bool TComponentPrinter::preview(const QString& name)
{
    Link link;
    if (!prepare(name, &link)) return false;
    const GridContent content(link.grid);
    TPageStyle& style = pageStyle();
    GridPrinter pages(content, style, link.title);
    if (link.picture) pages.setLastPage(link.picture);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(style.layout);
    if (style.fitOrientation) printer.setPageOrientation(pages.fittingOrientation(&printer));
    // This is the orientation offered to the preview, kept to tell whether the user changed it
    // there.
    const QPageLayout::Orientation offered = printer.pageLayout().orientation();
    printer.setDocName(link.title);
    Dialogs::handler().printPreview(&printer, [&pages](QPrinter* p) { pages.print(p); });
    // page setup made in the preview holds for the next prints; an orientation chosen there
    // is kept rather than fitted to each list
    if (printer.pageLayout().orientation() != offered) style.fitOrientation = false;
    // The style's own orientation is saved first, so while fitting stays on, the orientation
    // fitted to this list does not replace it.
    const QPageLayout::Orientation kept = style.layout.orientation();
    style.layout = printer.pageLayout();
    if (style.fitOrientation) style.layout.setOrientation(kept);
    return true;
}

bool TComponentPrinter::printToPdf(const QString& name, const QString& path, QString* error)
{
    Link link;
    if (!prepare(name, &link)) {
        // An empty message with false means the link was missing or reading stopped; the other
        // failures below carry a message.
        if (error) *error = QString();
        return false;
    }
    // Pages go to a temporary path, and only commit moves them to `path`, so an early return never
    // reaches commit.
    AtomicFile file(path);
    if (!file.create()) {
        if (error) *error = file.errorString();
        return false;
    }
    const GridContent content(link.grid);
    GridPrinter pages(content, pageStyle(), link.title);
    if (link.picture) pages.setLastPage(link.picture);
    {
        // The printer lives only in this block, so it is destroyed before commit is called.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file.tempPath());
        printer.setPageLayout(pageStyle().layout);
        if (pageStyle().fitOrientation)
            printer.setPageOrientation(pages.fittingOrientation(&printer));
        printer.setDocName(link.title);
        if (!pages.print(&printer)) {
            // A failed render is reported with the system text for an I/O error.
            if (error) *error = outtext::printFailed(AtomicFile::systemText(EIO));
            return false;
        }
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void ImprimerLien(const QString& name)
{
    // The result is dropped: a missing link or a stopped read shows nothing.
    TComponentPrinter::instance()->preview(name);
}

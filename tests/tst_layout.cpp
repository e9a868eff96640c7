// Every page and tab of the program at 1280x800, in English and in French, with the demo
// centre's lists shown: nothing cut, nothing to scroll for, no database names, no text of the
// other language, charts that say what they show.
#include "Grid.h"
#include "LayoutCheck.h"
#include "PageTour.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"
#include "tst_shell_fixture.h"

#include <QFile>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// What may stay as it is, and why. Matched on the kind, a part of the widget's path and a part
// of the text.
struct Allowed
{
    const char* kind;
    const char* where;
    const char* text;
    const char* why;
};
const Allowed kAllowed[] = {
    {"cell-cut", "", "[free text]",
     "remarks, reports and descriptions are long by nature: a list shows their start, the "
     "record all of it"},
    {"cell-cut", "", "[gives way]",
     "a name or title narrowed so that a list with more to show than its room keeps every "
     "column in view: its start shows, the tip and the record show it whole"},
    {"raw-name", "Materiel", "ISBN", "the book number's own name, the same in both languages"},
};

bool allowed(const layoutcheck::Problem& p)
{
    for (const Allowed& a : kAllowed)
        if (p.kind == QLatin1String(a.kind) && p.where.contains(QLatin1String(a.where)) &&
            p.text.contains(QLatin1String(a.text)))
            return true;
    return false;
}

// English sources and French translations of the program's own texts.
QList<QPair<QString, QString>> translations()
{
    QList<QPair<QString, QString>> pairs;
    QFile f(QStringLiteral(VQ_TS_FILE));
    if (!f.open(QIODevice::ReadOnly)) return pairs;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            pairs.append({source, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    return pairs;
}

// The texts that belong to the other language only.
QSet<QString> foreignTexts(bool french)
{
    QSet<QString> mine, theirs;
    for (const auto& [en, fr] : translations()) {
        if (fr.isEmpty()) continue;
        QString e = en, f = fr;
        e.remove(QLatin1Char('&'));
        f.remove(QLatin1Char('&'));
        // a word both languages share (a "Contact" left as it is somewhere) is never foreign
        (french ? mine : theirs) << f.trimmed();
        (french ? theirs : mine) << e.trimmed();
    }
    return theirs - mine;
}

QSet<QString> rawNames(const TMainDemoEng* w, const TqzDM* dm)
{
    QSet<QString> names;
    QList<Dataset*> sets = dm->datasets();
    for (const Grid* g : w->findChildren<Grid*>())
        if (g->dataset()) sets << g->dataset();
    for (const Dataset* ds : sets)
        for (const Field& f : ds->fields())
            names << f.name;
    return names;
}

// The splitter between the seminar list and the seminar's tabs.
QSplitter* seminarSplit(TMainDemoEng* w)
{
    QWidget* part = w->findChild<Grid*>(QStringLiteral("GrilleListeSeminaires"));
    while (part && !qobject_cast<QSplitter*>(part->parentWidget()))
        part = part->parentWidget();
    return part ? qobject_cast<QSplitter*>(part->parentWidget()) : nullptr;
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT
private slots:
    void everyPageReadsWellOnALaptopScreen_data()
    {
        QTest::addColumn<bool>("french");
        QTest::addRow("English") << false;
        QTest::addRow("French") << true;
    }
    void everyPageReadsWellOnALaptopScreen()
    {
        QFETCH(bool, french);
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        (french ? w->optFrancais : w->optEnglish)->trigger();
        w->resize(1280, 800);
        QApplication::processEvents();

        layoutcheck::Options options;
        options.foreign = foreignTexts(french);
        QStringList found;
        QList<layoutcheck::Problem> seen;
        for (const pagetour::Stop& stop : pagetour::stops(w)) {
            pagetour::go(w, stop);
            if (w->width() > 1280 || w->height() > 800)
                found << stop.name + QStringLiteral(" | window | %1x%2 to hold the page")
                                         .arg(w->width())
                                         .arg(w->height());
            pagetour::pressShow(w->PgControlMain->currentWidget());
            pagetour::go(w, stop); // a list shown may have turned a tab
            options.rawNames = rawNames(w, app.dm());
            for (const layoutcheck::Problem& p : layoutcheck::check(w, options)) {
                if (allowed(p) || seen.contains(p)) continue;
                seen << p;
                found << stop.name + QLatin1String(" | ") + p.line();
            }
        }
        if (!found.isEmpty())
            QFAIL(qPrintable(QString::number(found.size()) + QLatin1String(" problems:\n") +
                             found.join(QLatin1Char('\n'))));
    }

    // The window comes back at the size and with the splitters the user left; a first run
    // fits the screen.
    void windowComesBackAsTheUserLeftIt()
    {
        ShellInstall inst;
        EventLog events;
        QList<int> sizes;
        QSize left;
        {
            Velmarin app;
            QVERIFY(app.start(inst.bin));
            TMainDemoNetAng* w = app.mainWindow();
            // a laptop's screen at most, less where the screen is smaller (down to what the
            // window needs)
            const QRect screen = w->screen()->availableGeometry();
            QVERIFY(w->width() <= qMax(qMin(1280, screen.width()), w->minimumSizeHint().width()));
            QVERIFY(w->height() <= qMax(qMin(800, screen.height()), w->minimumSizeHint().height()));
            w->AcSeminaires->trigger();
            w->resize(1200, 780);
            QSplitter* splitter = seminarSplit(w);
            QVERIFY(splitter);
            splitter->setSizes({300, 700});
            QApplication::processEvents();
            sizes = splitter->sizes();
            left = w->size();
            events.answers = {true};
            QVERIFY(w->close());
        }
        Velmarin again;
        QVERIFY(again.start(inst.bin));
        TMainDemoNetAng* w = again.mainWindow();
        QApplication::processEvents();
        QCOMPARE(w->size(), left);
        w->AcSeminaires->trigger();
        QApplication::processEvents();
        const QList<int> now = seminarSplit(w)->sizes();
        QCOMPARE(now.size(), sizes.size());
        // as near as the parts' least sizes allow (the page's own start gives the list 3/5)
        QVERIFY2(
            qAbs(now[0] - sizes[0]) <= 50,
            qPrintable(QString::number(now[0]) + QLatin1Char('/') + QString::number(sizes[0])));
    }
};

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"

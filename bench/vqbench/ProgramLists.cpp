/*
 * Builds the program's data module and every module on hidden, named panels, as the main window
 * would, so that the lists the pages declare can be turned into benchmark queries. The constructor
 * connects and installs the modules. queries() then walks each panel's PageLists, gives each list
 * one query for its initial period and one for a year when it has a date column, and probes a
 * Dataset to capture the resulting text and parameters. The setUp functions it returns point into
 * these pages, so they are valid only while the ProgramLists exists.
 */
#include "ProgramLists.h"

#include "AdministrationModule.h"
#include "ContactsModule.h"
#include "CorrespondanceModule.h"
#include "ExpensesModule.h"
#include "Grid.h"
#include "ListSetUp.h"
#include "ModuleHost.h"
#include "PageLists.h"
#include "RessourcesModule.h"
#include "SeminairesModule.h"
#include "StaffModule.h"
#include "StatistiquesModule.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"
#include "fb/Error.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

namespace bench {

// Members are constructed in declaration order and destroyed in reverse, so this order is the
// order the modules come into being.
struct ProgramLists::Modules
{
    // in the main window's order: a module offering a place comes before those filling it
    SeminairesModule seminaires;
    ExpensesModule depenses;
    ContactsModule contacts;
    AdministrationModule administration;
    RessourcesModule ressources;
    StaffModule staff;
    CorrespondanceModule correspondance;
    StatistiquesModule statistiques;
};

namespace {

// The names the figures have carried since before the lists were read from their pages, so
// that they compare across versions: (grid, period) -> name.
struct Earlier
{
    // objectName of the grid the list fills.
    const char* grid;
    // True for the query over the year period, false for the page's initial period.
    bool year;
    const char* name;
    const char* param = nullptr; // for a grid showing several lists: the one naming it
};
// Searched in order, and the first match wins. For a GrilleParticipant list whose parameters
// include NomEntreprise but not NomParticipant, the first entry fails on its parameter and the
// second gives "by-company".
const Earlier kEarlier[] = {
    {"GrilleParticipant", false, "by-name", "NomParticipant"},
    {"GrilleParticipant", false, "by-company", "NomEntreprise"},
    {"GrilleTousAppels", false, "calls"},
    {"GrilleListeClasse", false, "class-list"},
    {"GrilleListeSeminaires", true, "sem-period"},
    {"GrilleDepenses", false, "expenses"},
    {"GrilleDepenses", true, "expenses-year"},
    {"GrilleFeuilleTemps", false, "time-sheets"},
    {"GrilleFeuilleTemps", true, "time-sheets-year"},
    {"GrilleFreqParCours", false, "sem-distinct*"},
    {"GrilleFreqParCours", true, "sem-distinct-year*"},
    {"GrilleCAParMois", false, "ca-month*"},
    {"GrilleCAParEntreprise", true, "ca-company-year"},
    {"GrilleFreqParParticipant", true, "freq-participant-year"},
    {"GrilleOccupationSalles", true, "occupation-year"},
};

// Returns an empty string when no entry matches the grid, the period and, where the entry names
// one, a parameter present in `params`.
QString earlierName(const QString& grid, bool year, const QStringList& params)
{
    for (const Earlier& e : kEarlier)
        if (grid == QLatin1String(e.grid) && year == e.year &&
            (!e.param || params.contains(QLatin1String(e.param))))
            return QString::fromLatin1(e.name);
    return QString();
}

// A criterion the page leaves unchosen: nothing, an empty text, or no seminar (-1).
bool unchosen(const QVariant& v)
{
    // For example, a null QVariant, "" or the int -1 are unchosen, while 0 or "A" are chosen. A -1
    // held as a long long or a double does not count.
    return v.isNull() || (v.userType() == QMetaType::QString && v.toString().isEmpty()) ||
           (v.userType() == QMetaType::Int && v.toInt() == -1);
}

} // namespace

ProgramLists::ProgramLists(const QString& path)
    : m_programDir(std::make_unique<QTemporaryDir>()),
      m_dm(std::make_unique<TqzDM>(m_programDir->path())), m_modules(std::make_unique<Modules>())
{
    // A failed connection throws before any panel or module is set up.
    if (!m_dm->ConnecterBD(path)) throw fb::Error(QStringLiteral("cannot connect to ") + path);
    ModuleHost host(PageContext{m_dm.get(), nullptr, {}});
    for (const char* name :
         {panneaux::Seminaires, panneaux::Formateurs, panneaux::Depenses, panneaux::Contacts,
          panneaux::Support, panneaux::Parametres, panneaux::Ressources, panneaux::Personnel,
          panneaux::Occupation, panneaux::Frequentation, panneaux::RapportsFinanciers}) {
        // Each panel is named after its panneaux constant and kept in m_panels, so the pages the
        // modules build on it live as long as this object.
        auto panel = std::make_unique<QWidget>();
        panel->setObjectName(QString::fromLatin1(name));
        host.addPanel(name, panel.get());
        m_panels.push_back(std::move(panel));
    }
    Module* const modules[] = {&m_modules->seminaires,     &m_modules->depenses,
                               &m_modules->contacts,       &m_modules->administration,
                               &m_modules->ressources,     &m_modules->staff,
                               &m_modules->correspondance, &m_modules->statistiques};
    // Modules are installed in the order of the array, which matches the order of the Modules
    // members.
    for (Module* m : modules)
        m->install(host);
}

ProgramLists::~ProgramLists()
{
    m_panels.clear(); // the pages, before the modules and the data module they point to
}

QList<Query> ProgramLists::queries(const QDate& yearFrom, const QDate& yearTo,
                                   const QMap<QString, QVariant>& samples) const
{
    QList<Query> all;
    QSet<QString> keys;
    for (const auto& panel : m_panels)
        for (PageLists* lists : panel->findChildren<PageLists*>()) {
            QWidget* page = qobject_cast<QWidget*>(lists->parent());
            for (int i = 0; i < lists->count(); ++i) {
                const DeclaredList& l = lists->at(i);
                // A list without a named grid gets its page's name plus its index, such as
                // "Page#2", or "list#2" when the PageLists has no widget parent.
                QString grid = l.grid ? l.grid->objectName() : QString();
                if (grid.isEmpty())
                    grid = (page ? page->objectName() : QStringLiteral("list")) + QLatin1Char('#') +
                           QString::number(i);
                const QString title =
                    l.title ? QCoreApplication::translate(l.titleContext, l.title) : grid;
                // the period the page opens with, as its pickers stand
                Periode initial;
                if (l.from) initial.debut = l.from->date();
                if (l.to) initial.fin = l.to->date();
                // Every list gets its initial period. Only lists with a date column also get the
                // period from yearFrom to yearTo.
                QList<QPair<bool, Periode>> periods{{false, initial}};
                if (!l.dateColumn.isEmpty()) periods.append({true, Periode{yearFrom, yearTo}});
                for (const auto& pair : periods) {
                    const bool year = pair.first;
                    const Periode periode = pair.second;
                    // A period whose start falls after its end, by enOrdre, produces no query.
                    if (!periode.enOrdre()) continue;
                    Query q;
                    // The dataset's own text is copied now and used only when the list declares no
                    // select of its own.
                    const QStringList ownSql = l.dataset ? l.dataset->sql() : QStringList();
                    // Captures the declared list by reference, so the function depends on the page
                    // that holds it. Samples replace only parameters the set-up leaves unchosen; a
                    // chosen value stays.
                    q.setUp = [&l, periode, ownSql, samples](Dataset* ds) {
                        if (l.select.isEmpty()) ds->setSql(ownSql);
                        setUpList(ds, l, periode);
                        for (const QString& name : ds->paramNames())
                            if (unchosen(ds->param(name)) && samples.contains(name))
                                ds->setParam(name, samples.value(name));
                    };
                    // the text and values as set up, for the paths that take them as they are
                    Dataset probe(m_dm->qzDatabase());
                    q.setUp(&probe);
                    q.sql = probe.sqlText();
                    if (q.sql.trimmed().isEmpty()) continue;
                    const QStringList params = probe.paramNames();
                    for (const QString& name : params)
                        q.params.insert(name, probe.param(name));
                    QString key = earlierName(grid, year, params);
                    if (key.isEmpty()) key = grid + (year ? QStringLiteral("-year") : QString());
                    // Duplicates get a numbered suffix built from the grid, not from the earlier
                    // name. For example, a second "expenses" becomes "GrilleDepenses-2", then
                    // "GrilleDepenses-3".
                    for (int n = 2; keys.contains(key); ++n)
                        key = grid + (year ? QStringLiteral("-year") : QString()) +
                              QLatin1Char('-') + QString::number(n);
                    keys.insert(key);
                    q.key = key;
                    q.title = title + (year ? QStringLiteral(", one year") : QString());
                    all << q;
                }
            }
        }
    return all;
}

} // namespace bench

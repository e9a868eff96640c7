/*
 * Lists, across every seminar, the registrations of one participant's full name or of one company.
 * The criterion box chooses one of two lists declared in declarerListes over VueSeminaires.
 * Changing the criterion reloads the name box's type-ahead with the queries from nomsParticipants
 * or nomsEntreprises, which depend on which name indexes the database has. Closing the name box
 * with a choice shows the matching list, and that list binds the box's current text as its
 * parameter. An event filter clears the criterion when the user enters it, and retranslateUi
 * rebuilds the criterion entries while keeping the chosen position.
 */
#include "RechercheParticipants.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"
#include "TypeAhead.h"
#include "dataset/Dataset.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {
// Looks the index name up in Firebird's system table RDB$INDICES. A disconnected database or any
// database error counts as "no index", so callers fall back to the next, simpler query form.
bool indexExiste(TqzDM* dm, const QString& nom)
{
    if (!dm->qzDatabase()->isConnected()) return false;
    try {
        Dataset q(dm->qzDatabase());
        q.setSql(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :Nom"));
        q.setParam(QStringLiteral("Nom"), nom);
        q.setDirectOpen(true);
        q.open();
        // Read before closing, because the emptiness refers to the open result.
        const bool existe = !q.isEmpty();
        q.close();
        return existe;
    } catch (const fb::Error&) {
        return false;
    }
}

// Watches the criterion box for the user entering it (not for the window coming back to
// the front, which must not wipe the criterion).
class EntreeCritere : public QObject
{
public:
    EntreeCritere(RechercheParticipants* page, QObject* parent) : QObject(parent), m_page(page) {}
    // Only focus the user gives (Tab, Shift+Tab, click, shortcut or other) clears the criterion.
    // Window activation and popup reasons are left out, so closing a drop-down or returning to the
    // window keeps the text.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
                r == Qt::MouseFocusReason || r == Qt::ShortcutFocusReason ||
                r == Qt::OtherFocusReason)
                m_page->cboCritereParticipantsEnter();
        }
        // The event always goes on to normal handling; the filter only observes it and never
        // consumes it.
        return QObject::eventFilter(o, e);
    }

private:
    // Not owned. The filter is a child of the page, so it is destroyed with the page and the
    // pointer cannot outlive it.
    RechercheParticipants* m_page;
};
} // namespace

RechercheParticipants::RechercheParticipants(TqzDM* dm, QWidget* parent)
    : RechercheParticipants(PageContext::standard(dm), parent)
{
}

RechercheParticipants::RechercheParticipants(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    page::PageBuilder ui(this, "TabParticipants", 4);
    page::Panel bar = ui.row();
    bar.label(QT_TR_NOOP("Search by"));
    m_critere = bar.add<PickBox>("cboCritereParticipants");
    m_critere->setMinimumContentsLength(22);
    bar.label(QT_TR_NOOP("Name"));
    m_valeur = bar.add<LookupBox>("cboParticipants", 1);
    m_valeur->setMinimumContentsLength(30);
    bar.stretch();
    // each result is a list of its own, made at each search
    m_grille = ui.grid("GrilleParticipant", nullptr, "NoSeminaire",
                       {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                        {"NomCours", QT_TR_NOOP("Course")},
                        {"TitreCours", QT_TR_NOOP("Title")},
                        {"DateDebut", QT_TR_NOOP("Start")},
                        {"NomEntreprise", QT_TR_NOOP("Company")},
                        {"NomCompletParticipant", QT_TR_NOOP("Participant")},
                        {"Telephone", QT_TR_NOOP("Telephone")},
                        {"PosteTel", QT_TR_NOOP("Ext.")},
                        {"EmailParticipant", QT_TR_NOOP("E-mail")}});
    // Must run after the grid and the name box exist, because the declared lists keep m_grille and
    // read m_valeur.
    declarerListes();

    // The filter is installed on the combo and on its line edit, because focus in an editable
    // combo can arrive at either one.
    auto* filtre = new EntreeCritere(this, this);
    m_critere->installEventFilter(filtre);
    if (m_critere->lineEdit()) m_critere->lineEdit()->installEventFilter(filtre);
    // Fires on every keystroke in the criterion, so the change handler runs on partial texts too.
    connect(m_critere, &QComboBox::editTextChanged, this,
            &RechercheParticipants::cboCritereParticipantsChange);
    connect(m_valeur, &LookupBox::closeUp, this, &RechercheParticipants::cboParticipantsCloseUp);
    m_typeAhead = new TypeAhead(m_valeur, dm->qzDatabase());
    // A failed load shows only the generic error message; nothing retries it.
    connect(m_typeAhead, &TypeAhead::loaded, this, [](const QString& error) {
        if (!error.isEmpty()) Dialogs::message(cat::strException); // the box stays empty
    });
    // Fills the criterion entries last, with signals blocked, so building the page does not load
    // the type-ahead or move the focus.
    retranslateUi();
}

// The two lists share the grid, the select and the key column; they differ only in the WHERE
// condition and the parameter name.
void RechercheParticipants::declarerListes()
{
    // the registrations of the name chosen: a participant's full name, or a company's
    const auto parNom = [this](const QString& condition, const QString& parametre) {
        DeclaredList l;
        l.grid = m_grille;
        l.select = QStringLiteral("SELECT * FROM \"VueSeminaires\"");
        l.condition = condition;
        l.keyField = QStringLiteral("NoSeminaire");
        // The box's text is read when the list is queried, not when it is declared, so each show
        // searches the name chosen at that moment. `parametre` is captured by value because the
        // lambda outlives this call.
        l.prepare = [this, parametre](Dataset* ds) {
            ds->setParam(parametre, m_valeur->currentText());
        };
        // The address of the list as m_lists stores it; the page keeps it in m_parParticipant or
        // m_parEntreprise to pass to show().
        return &m_lists->add(std::move(l));
    };
    m_parParticipant = parNom(QStringLiteral("\"NomCompletParticipant\" = :NomParticipant"),
                              QStringLiteral("NomParticipant"));
    m_parEntreprise = parNom(QStringLiteral("\"NomEntreprise\" = :NomEntreprise"),
                             QStringLiteral("NomEntreprise"));
}

// The position is taken before the entries are replaced, because Critere matches by text and the
// texts change with the language. A position of -1 is restored as an empty edit text. The blocker
// keeps the change handler from reloading the type-ahead.
void RechercheParticipants::retranslateUi()
{
    // the criterion chosen stays chosen in the other language
    const int critere = Critere();
    {
        const QSignalBlocker b(m_critere);
        m_critere->setItems({tr("Participant's full name"), tr("Company name")});
        m_critere->setCurrentIndex(critere);
        if (critere < 0) m_critere->setEditText(QString());
    }
    // With no criterion (-1), the name box keeps whatever tooltip it had.
    if (critere == 0)
        m_valeur->setToolTip(cat::strSelectParticipant);
    else if (critere == 1)
        m_valeur->setToolTip(cat::strSelectParticipantEntreprise);
}

// Qt sends LanguageChange when a translator is installed; the base handler still runs afterwards.
void RechercheParticipants::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

int RechercheParticipants::Critere() const
{
    // The comparison ignores letter case, so a typed "company NAME" gives 1. The first matching
    // entry wins.
    const QString t = m_critere->currentText();
    for (int i = 0; i < m_critere->count(); ++i)
        if (m_critere->itemText(i).compare(t, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void RechercheParticipants::cboCritereParticipantsEnter()
{
    // The cleared text raises editTextChanged. Critere then gives -1, so the change handler
    // empties the type-ahead.
    m_critere->setEditText(QString());
}

void RechercheParticipants::cboCritereParticipantsChange()
{
    const int critere = Critere();
    // Partial texts such as "Compa" land here on each keystroke. Only a full criterion text loads
    // names.
    if (critere < 0) {
        // no list, no key column, no shown column: a search does nothing
        m_typeAhead->clear();
        // the focus stays while the user is still typing a criterion
        return;
    }
    m_valeur->setToolTip(critere == 0 ? cat::strSelectParticipant
                                      : cat::strSelectParticipantEntreprise);
    // Loading moves the focus to the name box so the user can type a name right away.
    m_typeAhead->load(critere == 0 ? nomsParticipants() : nomsEntreprises(), 500);
    m_valeur->setFocus();
}

// The whole list as the view gives it; while it is read, what the user types is looked up
// through an index of the names: the one with each spelling apart (made by the start-up
// update), else the case- and accent-insensitive one, else none (a database made before both
// gets the whole list only). See PrefixSearch.
TypeAhead::Queries RechercheParticipants::nomsParticipants() const
{
    // `whole` is always set. `rows` and `after` are set only when one of the two indexes exists,
    // and `member` only when `rows` is set. The UNICODE index is tried before UNICODE_CI_AI.
    // `rows` starts at :Apres itself (>=) and `after` starts strictly past it (>). Each ORDER BY
    // repeats the WHERE's COLLATE expression so that it matches the named index. These queries
    // read tblParticipants, which can hold names absent from VueSeminaires; `member` tests a name
    // against the view, the same source `whole` lists.
    TypeAhead::Queries q;
    q.whole = QStringLiteral(
        "SELECT DISTINCT \"NomCompletParticipant\" AS MonChamp FROM \"VueSeminaires\"");
    if (indexExiste(dm, QStringLiteral("IX_TBLPARTICIPANTS_NOMCOMPLETU"))) {
        q.rows = QStringLiteral("SELECT a.\"NomCompletParticipant\" FROM \"tblParticipants\" a "
                                "WHERE (a.\"NomCompletParticipant\" COLLATE UNICODE) >= :Apres "
                                "ORDER BY (a.\"NomCompletParticipant\" COLLATE UNICODE)");
        q.after = QStringLiteral("SELECT a.\"NomCompletParticipant\" FROM \"tblParticipants\" a "
                                 "WHERE (a.\"NomCompletParticipant\" COLLATE UNICODE) > :Apres "
                                 "ORDER BY (a.\"NomCompletParticipant\" COLLATE UNICODE)");
    } else if (indexExiste(dm, QStringLiteral("IX_TBLPARTICIPANTS_NOMCOMPLETCI"))) {
        q.rows =
            QStringLiteral("SELECT a.\"NomCompletParticipant\" FROM \"tblParticipants\" a WHERE "
                           "(a.\"NomCompletParticipant\" COLLATE UNICODE_CI_AI) >= :Apres ORDER BY "
                           "(a.\"NomCompletParticipant\" COLLATE UNICODE_CI_AI)");
        q.after =
            QStringLiteral("SELECT a.\"NomCompletParticipant\" FROM \"tblParticipants\" a WHERE "
                           "(a.\"NomCompletParticipant\" COLLATE UNICODE_CI_AI) > :Apres ORDER BY "
                           "(a.\"NomCompletParticipant\" COLLATE UNICODE_CI_AI)");
    }
    if (!q.rows.isEmpty())
        q.member = QStringLiteral("SELECT FIRST 1 1 FROM \"VueSeminaires\" "
                                  "WHERE \"NomCompletParticipant\" = :Nom");
    return q;
}

TypeAhead::Queries RechercheParticipants::nomsEntreprises() const
{
    // Same structure as nomsParticipants, over tblEntreprise and its indexes.
    TypeAhead::Queries q;
    q.whole = QStringLiteral("SELECT DISTINCT \"NomEntreprise\" MonChamp FROM \"VueSeminaires\"");
    if (indexExiste(dm, QStringLiteral("IX_TBLENTREPRISE_NOMU"))) {
        q.rows = QStringLiteral(
            "SELECT a.\"NomEntreprise\" FROM \"tblEntreprise\" a WHERE (a.\"NomEntreprise\" "
            "COLLATE UNICODE) >= :Apres ORDER BY (a.\"NomEntreprise\" COLLATE UNICODE)");
        q.after = QStringLiteral(
            "SELECT a.\"NomEntreprise\" FROM \"tblEntreprise\" a WHERE (a.\"NomEntreprise\" "
            "COLLATE UNICODE) > :Apres ORDER BY (a.\"NomEntreprise\" COLLATE UNICODE)");
    } else if (indexExiste(dm, QStringLiteral("IX_TBLENTREPRISE_NOMCI"))) {
        q.rows = QStringLiteral("SELECT a.\"NomEntreprise\" FROM \"tblEntreprise\" a WHERE "
                                "(a.\"NomEntreprise\" COLLATE UNICODE_CI_AI) >= :Apres ORDER BY "
                                "(a.\"NomEntreprise\" COLLATE UNICODE_CI_AI)");
        q.after = QStringLiteral(
            "SELECT a.\"NomEntreprise\" FROM \"tblEntreprise\" a WHERE (a.\"NomEntreprise\" "
            "COLLATE UNICODE_CI_AI) > :Apres ORDER BY (a.\"NomEntreprise\" COLLATE UNICODE_CI_AI)");
    }
    if (!q.rows.isEmpty())
        q.member = QStringLiteral(
            "SELECT FIRST 1 1 FROM \"VueSeminaires\" WHERE \"NomEntreprise\" = :Nom");
    return q;
}

void RechercheParticipants::cboParticipantsCloseUp(bool withChoice)
{
    // Closing without a choice (Escape or clicking away) does nothing, and an unknown criterion
    // shows nothing. Criterion 0 shows the participant list and 1 the company list.
    if (!withChoice) return;
    const int critere = Critere();
    if (critere < 0) return;
    m_lists->show(critere == 0 ? *m_parParticipant : *m_parEntreprise);
}

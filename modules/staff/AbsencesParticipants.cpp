/*
 * Shows the dates of the current seminar in a grid of the page's own, the absences recorded on the
 * date picked, and a participant lookup fed by the seminar's class list. The three lists are
 * declared in PageLists, and the data module's absences dataset is rewired as a detail of the
 * dates. Reading is lazy: a change of seminar only marks the page stale. The lists are read again
 * when the page is shown, or at once if it is already visible.
 */
#include "AbsencesParticipants.h"

#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "SaveEdits.h"
#include "SeminaireCourant.h"
#include "TqzDM.h"

AbsencesParticipants::AbsencesParticipants(TqzDM* dm, const SeminaireCourant* seminaire,
                                           QWidget* parent)
    : AbsencesParticipants(PageContext::standard(dm), seminaire, parent)
{
}

AbsencesParticipants::AbsencesParticipants(const PageContext& context,
                                           const SeminaireCourant* seminaire, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_seminaire(seminaire), m_lists(new PageLists(context, this))
{
    // Must run first: the grids below store into m_dates and m_absences, which it creates. The
    // class list's adopt callback refers to m_nom, which is set further down, before any list is
    // shown.
    declarerListes();
    DataSource* absences = dm->source(dm->AbsencesParticipantsDS);

    page::PageBuilder ui(this, "TabAbsencesParticipants", 4);
    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel colDates = split.column();
    colDates.label(QT_TR_NOOP("Seminar dates"));
    m_dates->grid =
        colDates.grid("GrilleAbsParticipants", new DataSource(m_dates->dataset, this), "NoDetail",
                      {{"NoDetail", QT_TR_NOOP("Date No.")},
                       {"NoSeminaire", QT_TR_NOOP("Seminar")},
                       {"DateSeminaire", QT_TR_NOOP("Date")},
                       {"Duree", QT_TR_NOOP("Hours")},
                       {"Periode", QT_TR_NOOP("Period")}});
    page::Panel colAbs = split.column(1);
    colAbs.label(QT_TR_NOOP("Absences on that date"));
    page::Form form = colAbs.form();
    m_nom = form.add<LookupBox>(QT_TR_NOOP("Participant"), "NomCompletAbsParticipant");
    m_nom->setMinimumContentsLength(30);
    m_nom->setDataField(absences, QStringLiteral("NomParticipant"));
    auto* periode = form.add<LookupBox>(QT_TR_NOOP("Period"), "PeriodeAbsParticipant");
    periode->setListSource(dm->source(dm->PeriodeDS), QStringLiteral("Periode"));
    periode->setDataField(absences, QStringLiteral("Periode"));
    m_absences->grid = colAbs.grid("GrilleListeAbsParticipants", absences, "NoAbsence",
                                   {{"NoAbsence", QT_TR_NOOP("No.")},
                                    {"NoDetail", QT_TR_NOOP("Date No.")},
                                    {"NomParticipant", QT_TR_NOOP("Participant")},
                                    {"Periode", QT_TR_NOOP("Period")}});
    colAbs.navigator("NavAbsParticipants", absences);

    // Without a seminar module no connection is made and m_no stays -1.
    if (seminaire)
        connect(seminaire, &SeminaireCourant::changed, this, [this] {
            m_aJour = false;
            if (isVisible()) AfficherSeminaire();
        });
}

void AbsencesParticipants::declarerListes()
{
    // the seminar's dates: a list of this page's own, the absences follow its current row
    auto* dates = new Dataset(dm->qzDatabase(), this);
    dates->setObjectName(QStringLiteral("AbsDatesSeminaireDS"));
    dates->setSql(
        QStringList{QStringLiteral("SELECT \"NoDetail\", \"NoSeminaire\", \"DateSeminaire\", "
                                   "\"Duree\", \"Periode\" FROM \"VueSeminairesDatesSalles\""),
                    QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")});
    // Reads m_no when each list is prepared, not when declared, so both lists take the number
    // AfficherSeminaire has just set.
    const auto seminaire = [this](Dataset* ds) {
        ds->setParam(QStringLiteral("NoSeminaire"), m_no);
    };
    DeclaredList l;
    l.dataset = dates;
    l.prepare = seminaire;
    m_dates = &m_lists->add(std::move(l));

    // the absences of the date picked; a new absence takes that date's number
    Dataset* abs = dm->AbsencesParticipantsDS;
    abs->close();
    abs->setSql(QStringList{QStringLiteral("SELECT * FROM \"tblAbsencesParticipants\""),
                            QStringLiteral("WHERE \"NoDetail\" = :NoDetail")});
    // The data module's dataset is reconfigured here for this page: its query now asks for one
    // date's absences, the date coming from the dates list as master.
    abs->setMaster(dates);
    DeclaredList a;
    a.dataset = abs;
    m_absences = &m_lists->add(std::move(a));

    // the class list of the seminar: its participants, once each
    DeclaredList p;
    p.select = QStringLiteral("SELECT DISTINCT \"NomCompletParticipant\" FROM \"VueSeminaires\"");
    p.condition = QStringLiteral("\"NoSeminaire\" = :NoSeminaire");
    p.prepare = seminaire;
    p.adopt = [this](DataSource* src) {
        m_nom->setListSource(src, QStringLiteral("NomCompletParticipant"));
    };
    m_participants = &m_lists->add(std::move(p));
}

void AbsencesParticipants::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_aJour) AfficherSeminaire();
}

void AbsencesParticipants::AfficherSeminaire()
{
    // A failed save leaves m_aJour as it was, so a stale page is read again at the next show or
    // change.
    if (!saveEdits(dm->AbsencesParticipantsDS)) return; // the absence stays, with the reason
    m_no = m_seminaire ? m_seminaire->numero() : -1;
    // Each step runs only if the one before succeeded, and m_aJour is true only when all three
    // did. The absences are opened only when not already active; when active they follow the dates
    // as their detail.
    m_aJour = m_lists->show(*m_dates) &&
              // with the date now current
              (m_absences->dataset->isActive() || m_lists->show(*m_absences)) &&
              m_lists->show(*m_participants);
}

#include "AbsencesParticipants.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "SaveEdits.h"
#include "SeminaireCourant.h"
#include "TqzDM.h"

#include <QEvent>
#include <QTabWidget>

AbsencesParticipants::AbsencesParticipants(TqzDM* dm, const SeminaireCourant* seminaire,
                                           QWidget* parent)
    : QWidget(parent), dm(dm), m_seminaire(seminaire)
{
    // the seminar's dates: a list of this page's own, the absences follow its current row
    m_dates = new Dataset(dm->qzDatabase(), this);
    m_dates->setObjectName(QStringLiteral("AbsDatesSeminaireDS"));
    m_srcDates = new DataSource(m_dates, this);
    m_dates->setSql(
        QStringList{QStringLiteral("SELECT \"NoDetail\", \"NoSeminaire\", \"DateSeminaire\", "
                                   "\"Duree\", \"Periode\" FROM \"VueSeminairesDatesSalles\""),
                    QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")});
    DataSource* absences = dm->dataSource(QStringLiteral("dsAbsencesParticipantsDS"));

    page::PageBuilder ui(this, "TabAbsencesParticipants", 4);
    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel colDates = split.column();
    colDates.label(QT_TR_NOOP("Seminar dates"));
    m_grilleDates = colDates.grid("GrilleAbsParticipants", m_srcDates, "NoDetail",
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
    m_periode = form.add<LookupBox>(QT_TR_NOOP("Period"), "PeriodeAbsParticipant");
    m_periode->setListSource(dm->dataSource(QStringLiteral("dsPeriodeDS")),
                             QStringLiteral("Periode"));
    m_periode->setDataField(absences, QStringLiteral("Periode"));
    m_grilleAbsences = colAbs.grid("GrilleListeAbsParticipants", absences, "NoAbsence",
                                   {{"NoAbsence", QT_TR_NOOP("No.")},
                                    {"NoDetail", QT_TR_NOOP("Date No.")},
                                    {"NomParticipant", QT_TR_NOOP("Participant")},
                                    {"Periode", QT_TR_NOOP("Period")}});
    colAbs.navigator("NavAbsParticipants", absences);

    // the absences of the date picked; a new absence takes that date's number
    Dataset* abs = dm->AbsencesParticipantsDS;
    abs->close();
    abs->setSql(QStringList{QStringLiteral("SELECT * FROM \"tblAbsencesParticipants\""),
                            QStringLiteral("WHERE \"NoDetail\" = :NoDetail")});
    abs->setMaster(m_dates);

    connect(seminaire, &SeminaireCourant::changed, this, [this] {
        m_aJour = false;
        if (isVisible()) AfficherSeminaire();
    });
}

void AbsencesParticipants::retranslateUi()
{
    if (auto* tabs =
            parentWidget() ? qobject_cast<QTabWidget*>(parentWidget()->parentWidget()) : nullptr)
        tabs->setTabText(tabs->indexOf(this), tr("Participants' absences"));
}

void AbsencesParticipants::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

void AbsencesParticipants::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_aJour) AfficherSeminaire();
}

void AbsencesParticipants::AfficherSeminaire()
{
    Dataset* abs = dm->AbsencesParticipantsDS;
    if (!saveEdits(abs)) return; // the absence being edited stays, with the reason shown
    const int no = m_seminaire->numero();
    try {
        m_dates->close();
        m_dates->setParam(QStringLiteral("NoSeminaire"), no);
        m_dates->open();
        if (!abs->isActive()) abs->open(); // with the date now current
        // the class list of the seminar: its participants, once each
        dm->NouvelleRequete();
        dm->RemplacerSQL(dm->MaRequete,
                         QStringLiteral("SELECT DISTINCT \"NomCompletParticipant\" FROM "
                                        "\"VueSeminaires\""),
                         QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire"));
        dm->MaRequete->setParam(QStringLiteral("NoSeminaire"), no);
        dm->MaRequete->open();
        m_nom->setListSource(dm->MaSource, QStringLiteral("NomCompletParticipant"));
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return;
    }
    m_aJour = true;
}

#include "StatutSeminaires.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "PageBuilder.h"
#include "TqzDM.h"

#include <QEvent>
#include <QPushButton>
#include <QTabWidget>

StatutSeminaires::StatutSeminaires(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    page::PageBuilder ui(this, "TabStatutSeminaires", 4);
    page::Panel bar = ui.row();
    bar.label(QT_TR_NOOP("Course title"), "lblTitreCours");
    m_titre = bar.add<LookupBox>("cboTitreCours", 1);
    m_titre->setMinimumContentsLength(30);
    m_btnAfficher = bar.button("btnAfficherStatutSeminaires", QT_TR_NOOP("Show"));
    bar.stretch();
    page::Panel split = ui.split(Qt::Vertical);
    m_statut = split.grid("GrilleStatutSeminaire",
                          dm->dataSource(QStringLiteral("dsSemDatesSallesDS")), "NoSeminaire",
                          {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                           {"DateDebut", QT_TR_NOOP("Start")},
                           {"NomCours", QT_TR_NOOP("Course")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"Formateur", QT_TR_NOOP("Instructor")},
                           {"Salle", QT_TR_NOOP("Room")},
                           {"LangueCours", QT_TR_NOOP("Language")},
                           {"HreDebut", QT_TR_NOOP("Start time")},
                           {"HreFin", QT_TR_NOOP("End time")},
                           {"StatutCours", QT_TR_NOOP("Status")}});
    m_statut->setColumnCheckBox(QStringLiteral("StatutCours"));
    // the participants of the seminar picked, from a scratch query each time
    m_participants = split.grid("GrilleListeParticipants", nullptr, nullptr,
                                {{"NoParticipant", QT_TR_NOOP("Participant No.")},
                                 {"NoEntreprise", QT_TR_NOOP("Company No.")},
                                 {"NomCompletParticipant", QT_TR_NOOP("Participant")},
                                 {"NomEntreprise", QT_TR_NOOP("Company")},
                                 {"Profession", QT_TR_NOOP("Occupation")},
                                 {"Telephone", QT_TR_NOOP("Telephone")},
                                 {"PosteTel", QT_TR_NOOP("Ext.")}});
    ui.texts().add(QT_TR_NOOP("Upcoming seminars as of"), [this](const QString& t) {
        m_hint = t;
        majHint();
    });

    connect(m_titre, &LookupBox::entered, this, &StatutSeminaires::cboTitreCoursEnter);
    connect(m_titre, &LookupBox::closeUp, this, &StatutSeminaires::cboTitreCoursCloseUp);
    connect(m_btnAfficher, &QPushButton::clicked, this,
            &StatutSeminaires::btnAfficherStatutSeminairesClick);
    connect(m_statut, &Grid::currentRowChanged, this,
            &StatutSeminaires::GrilleStatutSeminaireChangeNode);
}

void StatutSeminaires::retranslateUi()
{
    // the tab that holds this page in the instructors' page control
    if (auto* tabs =
            parentWidget() ? qobject_cast<QTabWidget*>(parentWidget()->parentWidget()) : nullptr)
        tabs->setTabText(tabs->indexOf(this), tr("Upcoming seminars"));
}

void StatutSeminaires::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

void StatutSeminaires::majHint()
{
    // the grid's own text, then today's date: rebuilt each time so the date shows once
    m_statut->setToolTip(m_hint + QLatin1Char(' ') + DateEdit::format(QDate::currentDate()));
}

int StatutSeminaires::NoSeminaireStatut() const
{
    Dataset* ds = dm->SemDatesSallesDS;
    if (!ds->isActive() || ds->currentRow() < 0) return -1;
    const QVariant v = ds->value(QStringLiteral("NoSeminaire"));
    return v.isNull() ? -1 : v.toInt();
}

void StatutSeminaires::AfficherParticipantsSeminaire(int n, Grid* grid)
{
    dm->NouvelleRequete();
    Dataset* q = dm->MaRequete;
    dm->RemplacerSQL(q, QStringLiteral("SELECT * FROM \"VueSeminaires\""),
                     QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire"));
    q->setParam(QStringLiteral("NoSeminaire"), n);
    q->open();
    grid->setDataSource(dm->MaSource);
    grid->setKeyField(QStringLiteral("NoSeminaire"));
}

void StatutSeminaires::cboTitreCoursEnter()
{
    try {
        dm->NouvelleRequete();
        dm->RemplacerSQL(
            dm->MaRequete,
            QStringLiteral("SELECT DISTINCT \"TitreCours\" MonChamp FROM \"tblSeminaires\""),
            QStringLiteral("WHERE \"DateDebut\" >= 'Today'"));
        dm->MaRequete->open();
        m_titre->setListSource(dm->MaSource, QStringLiteral("MonChamp"));
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void StatutSeminaires::cboTitreCoursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    majHint();
    try {
        dm->RemplacerSQL(dm->SemDatesSallesDS,
                         QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
                         QStringLiteral("WHERE \"TitreCours\" = :TitreCours"));
        dm->SemDatesSallesDS->setParam(QStringLiteral("TitreCours"), m_titre->currentText());
        dm->SemDatesSallesDS->open();
        AfficherParticipantsSeminaire(NoSeminaireStatut(), m_participants);
    } catch (const fb::Error&) {
        // silent: the list stays closed
        dm->SemDatesSallesDS->close();
    }
}

void StatutSeminaires::btnAfficherStatutSeminairesClick()
{
    majHint();
    try {
        dm->RemplacerSQL(dm->SemDatesSallesDS,
                         QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
                         QStringLiteral("WHERE \"DateDebut\" >= 'Today'"));
        dm->SemDatesSallesDS->open();
        AfficherParticipantsSeminaire(NoSeminaireStatut(), m_participants);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void StatutSeminaires::GrilleStatutSeminaireChangeNode()
{
    if (!dm->SemDatesSallesDS->isActive()) return;
    try {
        AfficherParticipantsSeminaire(NoSeminaireStatut(), m_participants);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

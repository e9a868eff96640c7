#include "StatutSeminaires.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "TqzDM.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

StatutSeminaires::StatutSeminaires(QWidget* parent) : QWidget(parent), dm(qzDM())
{
    setObjectName(QStringLiteral("TabStatutSeminaires"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    auto* lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lblTitreCours"));
    m_titre = new LookupBox(this);
    m_titre->setObjectName(QStringLiteral("cboTitreCours"));
    m_titre->setMinimumContentsLength(30);
    m_btnAfficher = new QPushButton(this);
    m_btnAfficher->setObjectName(QStringLiteral("btnAfficherStatutSeminaires"));
    bar->addWidget(lbl);
    bar->addWidget(m_titre, 1);
    bar->addWidget(m_btnAfficher);
    bar->addStretch(1);
    lay->addLayout(bar);
    auto* split = new QSplitter(Qt::Vertical, this);
    m_statut = new Grid(split);
    m_statut->setObjectName(QStringLiteral("GrilleStatutSeminaire"));
    m_statut->setReadOnly(true);
    m_statut->setKeyField(QStringLiteral("NoSeminaire"));
    m_statut->setDataSource(dm->dataSource(QStringLiteral("dsSemDatesSallesDS")));
    m_participants = new Grid(split);
    m_participants->setObjectName(QStringLiteral("GrilleListeParticipants"));
    m_participants->setReadOnly(true);
    lay->addWidget(split, 1);

    connect(m_titre, &LookupBox::entered, this, &StatutSeminaires::cboTitreCoursEnter);
    connect(m_titre, &LookupBox::closeUp, this, &StatutSeminaires::cboTitreCoursCloseUp);
    connect(m_btnAfficher, &QPushButton::clicked, this,
            &StatutSeminaires::btnAfficherStatutSeminairesClick);
    connect(m_statut, &Grid::currentRowChanged, this,
            &StatutSeminaires::GrilleStatutSeminaireChangeNode);
    retranslateUi();
}

void StatutSeminaires::retranslateUi()
{
    findChild<QLabel*>(QStringLiteral("lblTitreCours"))->setText(tr("Course title"));
    m_btnAfficher->setText(tr("Show"));
    // the tab that holds this page in the instructors' page control
    if (auto* tabs = parentWidget() ? qobject_cast<QTabWidget*>(parentWidget()->parentWidget()) : nullptr)
        tabs->setTabText(tabs->indexOf(this), tr("Upcoming seminars"));
    m_hint = tr("Upcoming seminars as of");
    majHint();
    m_statut->setColumns({QStringLiteral("NoSeminaire"), QStringLiteral("DateDebut"),
                          QStringLiteral("NomCours"), QStringLiteral("TitreCours"),
                          QStringLiteral("Formateur"), QStringLiteral("Salle"),
                          QStringLiteral("LangueCours"), QStringLiteral("HreDebut"),
                          QStringLiteral("HreFin"), QStringLiteral("StatutCours")});
    m_statut->setColumnCheckBox(QStringLiteral("StatutCours"));
    m_participants->setColumns({QStringLiteral("NoParticipant"), QStringLiteral("NoEntreprise"),
                                QStringLiteral("NomCompletParticipant"),
                                QStringLiteral("NomEntreprise"), QStringLiteral("Profession"),
                                QStringLiteral("Telephone"), QStringLiteral("PosteTel")});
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
        dm->RemplacerSQL(dm->MaRequete,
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
        dm->RemplacerSQL(dm->SemDatesSallesDS, QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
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
        dm->RemplacerSQL(dm->SemDatesSallesDS, QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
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

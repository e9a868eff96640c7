#include "SeminaireDates.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "SeminaireRecord.h"
#include "TqzDM.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

SeminaireDates::SeminaireDates(SeminaireRecord* record, QWidget* parent)
    : QWidget(parent), dm(qzDM()), m_record(record)
{
    setObjectName(QStringLiteral("TabDates"));
    DataSource* src = dm->dataSource(QStringLiteral("dsDetailSeminaireDS"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    m_grille = new Grid(this);
    m_grille->setObjectName(QStringLiteral("GrilleDatesSeminaire"));
    m_grille->setDataSource(src);
    m_grille->setKeyField(QStringLiteral("NoDetail"));
    m_grille->setColumns({QStringLiteral("NoDetail"), QStringLiteral("NoSeminaire"),
                          QStringLiteral("Lieu"), QStringLiteral("DateSeminaire"),
                          QStringLiteral("Formateur"), QStringLiteral("Salle")});
    lay->addWidget(m_grille, 1);

    auto* form = new QFormLayout;
    m_date = new DbDateEdit(this);
    m_date->setObjectName(QStringLiteral("cboDateSeminaire"));
    m_date->bind(src, QStringLiteral("DateSeminaire"));
    m_salle = new LookupBox(this);
    m_salle->setObjectName(QStringLiteral("cboSalle"));
    m_salle->setListSource(dm->dataSource(QStringLiteral("dsSalleDS")), QStringLiteral("NomSalle"));
    m_salle->setDataField(src, QStringLiteral("Salle"));
    m_formateur = new LookupBox(this);
    m_formateur->setObjectName(QStringLiteral("cboFormateur"));
    m_formateur->setListSource(dm->dataSource(QStringLiteral("dsFormateurDS")), QStringLiteral("NomComplet"));
    m_formateur->setDataField(src, QStringLiteral("Formateur"));
    m_debut = new DbTimeEdit(this);
    m_debut->setObjectName(QStringLiteral("spHreDebut"));
    m_debut->bind(src, QStringLiteral("HreDebut"));
    m_fin = new DbTimeEdit(this);
    m_fin->setObjectName(QStringLiteral("spHreFin"));
    m_fin->bind(src, QStringLiteral("HreFin"));
    m_duree = new DbNumberEdit(this);
    m_duree->setObjectName(QStringLiteral("spDureeEnHre"));
    m_duree->bind(src, QStringLiteral("DureeEnHre"));
    m_periode = new LookupBox(this);
    m_periode->setObjectName(QStringLiteral("cboPeriode"));
    m_periode->setListSource(dm->dataSource(QStringLiteral("dsPeriodeDS")), QStringLiteral("Periode"));
    m_periode->setDataField(src, QStringLiteral("Periode"));
    for (QWidget* w : {static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_salle),
                       static_cast<QWidget*>(m_formateur), static_cast<QWidget*>(m_debut),
                       static_cast<QWidget*>(m_fin), static_cast<QWidget*>(m_duree),
                       static_cast<QWidget*>(m_periode)})
        form->addRow(new QLabel(this), w);
    lay->addLayout(form);
    m_nav = new Navigator(this);
    m_nav->setObjectName(QStringLiteral("NavDateSeminaire"));
    m_nav->setDataSource(src);
    lay->addWidget(m_nav);

    connect(m_formateur, &LookupBox::entered, this, &SeminaireDates::cboFormateurEnter);
    connect(m_formateur, &LookupBox::closeUp, this, &SeminaireDates::cboFormateurCloseUp);
    connect(m_date, &DateEdit::dateEdited, this, &SeminaireDates::cboDateSeminaireDateChange);
    connect(m_grille, &Grid::clicked, this, &SeminaireDates::GrilleDatesSeminaireClick);
    connect(m_salle, &LookupBox::closeUp, this, &SeminaireDates::cboSalleCloseUp);
    retranslateUi();
}

void SeminaireDates::retranslateUi()
{
    auto* form = findChild<QFormLayout*>();
    static const char* const captions[] = {QT_TR_NOOP("Date"),  QT_TR_NOOP("Room"),
                                           QT_TR_NOOP("Instructor"), QT_TR_NOOP("Start time"),
                                           QT_TR_NOOP("End time"), QT_TR_NOOP("Hours"),
                                           QT_TR_NOOP("Period")};
    for (int i = 0; form && i < form->rowCount() && i < 7; ++i)
        if (auto* l = qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget()))
            l->setText(tr(captions[i]));
    m_grille->setColumnTitle(QStringLiteral("NoDetail"), tr("No."));
    m_grille->setColumnTitle(QStringLiteral("NoSeminaire"), tr("Seminar"));
    m_grille->setColumnTitle(QStringLiteral("Lieu"), tr("Place"));
    m_grille->setColumnTitle(QStringLiteral("DateSeminaire"), tr("Date"));
    m_grille->setColumnTitle(QStringLiteral("Formateur"), tr("Instructor"));
    m_grille->setColumnTitle(QStringLiteral("Salle"), tr("Room"));
}

void SeminaireDates::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

bool SeminaireDates::dayMissing(const QString& day)
{
    return day.trimmed().isEmpty() || day == QLatin1String("00-00-0000");
}

void SeminaireDates::cboFormateurEnter()
{
    const QString nomCours = m_record->texteRangee(QStringLiteral("insSeminairesNomCours"));
    try {
        dm->RemplacerSQL(dm->FormateurDS, QStringLiteral("Select distinct \"NomComplet\" from \"VuePersonnel\""),
                         QStringLiteral("where \"Competence\" = :NomCours"));
        dm->FormateurDS->setParam(QStringLiteral("NomCours"), nomCours);
        dm->FormateurDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminaireDates::cboFormateurCloseUp(bool withChoice)
{
    try {
        dm->RemplacerSQL(dm->FormateurDS, QStringLiteral("Select distinct \"NomComplet\" from \"VuePersonnel\""));
        dm->FormateurDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
    // an instructor chosen after the day is checked against that day
    if (!withChoice) return;
    const QString day = jourDeLaRangee();
    if (!dayMissing(day)) VerifierConflitHoraire(valeurDeLaRangee(QStringLiteral("Formateur")), day, noSeminaire());
}

QString SeminaireDates::valeurDeLaRangee(const QString& column) const
{
    // the row's value: the box shows nothing when its narrowed list lacks the stored name
    Dataset* ds = dm->DetailSeminaireDS;
    if (!ds->isActive() || ds->currentRow() < 0) return QString();
    return ds->value(column).toString();
}

QString SeminaireDates::jourDeLaRangee() const
{
    Dataset* ds = dm->DetailSeminaireDS;
    if (!ds->isActive() || ds->currentRow() < 0) return QString();
    return DateEdit::format(ds->value(QStringLiteral("DateSeminaire")).toDate());
}

int SeminaireDates::noSeminaire() const
{
    Dataset* ds = dm->DetailSeminaireDS;
    if (ds->isActive() && ds->currentRow() >= 0) {
        const QVariant v = ds->value(QStringLiteral("NoSeminaire"));
        if (!v.isNull()) return v.toInt();
    }
    return m_record->numeroSeminaire();
}

void SeminaireDates::cboDateSeminaireDateChange()
{
    const QString day = DateEdit::format(m_date->date());
    if (dayMissing(day)) return;
    // a new day is checked for the row's instructor and for its room
    const QString formateur = valeurDeLaRangee(QStringLiteral("Formateur"));
    const QString salle = valeurDeLaRangee(QStringLiteral("Salle"));
    if (!formateur.isEmpty()) VerifierConflitHoraire(formateur, day, noSeminaire());
    if (!salle.isEmpty()) VerifierConflitSalle(salle, day, noSeminaire());
}

void SeminaireDates::GrilleDatesSeminaireClick()
{
    const QString day = jourDeLaRangee();
    if (dayMissing(day)) return;
    VerifierConflitHoraire(valeurDeLaRangee(QStringLiteral("Formateur")), day, noSeminaire());
}

void SeminaireDates::cboSalleCloseUp()
{
    const QString day = DateEdit::format(m_date->date());
    if (dayMissing(day)) {
        Dialogs::message(cat::strPromptDate);
        return;
    }
    VerifierConflitSalle(valeurDeLaRangee(QStringLiteral("Salle")), day, noSeminaire());
}

void SeminaireDates::VerifierConflitHoraire(const QString& formateur, const QString& day,
                                            int noSeminaire)
{
    verifier(QStringLiteral("Formateur"), formateur, day, noSeminaire, cat::strConflitHoraire);
}

void SeminaireDates::VerifierConflitSalle(const QString& salle, const QString& day, int noSeminaire)
{
    verifier(QStringLiteral("Salle"), salle, day, noSeminaire, cat::strConflitSalle);
}

void SeminaireDates::verifier(const QString& column, const QString& value, const QString& day,
                              int no, const QString& message)
{
    // a seminar never saved has no number to exclude its own days with: nothing to check
    if (no < 0) return;
    const QDate date = DateEdit::parse(day);
    if (!date.isValid()) return;
    try {
        dm->NouvelleRequete();
        Dataset* q = dm->MaRequete;
        // SQL identifiers only: `column` is one of our own column names, its value a parameter
        dm->RemplacerSQL(q, QStringLiteral("Select Count(*) As Conflit From \"VueSeminairesDatesSalles\""),
                         QStringLiteral("Where \"%1\" = :%1 And \"DateSeminaire\" = :DateSeminaire "
                                        "And \"NoSeminaire\" <> :NoSeminaire")
                             .arg(column));
        q->setParam(column, value);
        q->setParam(QStringLiteral("DateSeminaire"), date);
        q->setParam(QStringLiteral("NoSeminaire"), no);
        q->open();
        if (q->value(QStringLiteral("Conflit")).toInt() > 0)
            Dialogs::message(cat::format(message, {value, day}));
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

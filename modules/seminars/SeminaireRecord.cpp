#include "SeminaireRecord.h"

#include "SuppressionsInscriptions.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "RecordInspector.h"
#include "TqzDM.h"
#include "dataset/DatasetModel.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
struct RowDef
{
    const char* name;
    const char* field;
    InspectorRow::Kind kind;
    bool button;
};
// the inspector's rows, in the order shown
const RowDef kRows[] = {
    {"insSeminaireslkpCodeCours", "lkCodeCours", InspectorRow::Lookup, true},
    {"insSeminairesNomCours", "NomCours", InspectorRow::Text, false},
    {"insSeminairesTitreCours", "TitreCours", InspectorRow::Text, false},
    {"insSeminairesNiveauCours", "NiveauCours", InspectorRow::Text, false},
    {"insSeminairesDateDebut", "DateDebut", InspectorRow::Date, false},
    {"insSeminairesDateFin", "DateFin", InspectorRow::Date, false},
    {"insSeminairesDureeEnHres", "DureeEnHres", InspectorRow::Text, false},
    {"insSeminairesDureeEnJours", "DureeEnJours", InspectorRow::Text, false},
    {"insSeminairesHresParJour", "HresParJour", InspectorRow::Text, false},
    {"insSeminaireslkpTypeSession", "lkTypeSession", InspectorRow::Lookup, false},
    {"insSeminairesCoutHoraire", "CoutHoraire", InspectorRow::Currency, false},
    {"insSeminairesCoutJour", "CoutJour", InspectorRow::Currency, false},
    {"insSeminairesTypeMateriel", "TypeMateriel", InspectorRow::Text, false},
    {"insSeminairesTitreMateriel", "TitreMateriel", InspectorRow::Text, false},
    {"insSeminaireslkConseiller", "lkConseiller", InspectorRow::Lookup, false},
    {"insSeminairesLangueCours", "LangueCours", InspectorRow::Text, false},
    {"insSeminairesStatutCours", "StatutCours", InspectorRow::CheckBox, false},
};
} // namespace

SeminaireRecord::SeminaireRecord(QWidget* parent) : QWidget(parent), dm(qzDM())
{
    setObjectName(QStringLiteral("TabGeneral"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    DataSource* src = dm->dataSource(QStringLiteral("dsSeminairesDS"));

    auto* head = new QFormLayout;
    m_no = new DbEdit(this);
    m_no->setObjectName(QStringLiteral("dbNoSeminaire"));
    m_no->setReadOnly(true);
    m_no->bind(src, QStringLiteral("NoSeminaire"));
    m_no->setMaximumWidth(120);
    head->addRow(new QLabel(this), m_no);
    lay->addLayout(head);

    m_pgInfoNotes = new QTabWidget(this);
    m_pgInfoNotes->setObjectName(QStringLiteral("PgInfoNotes"));
    auto* tabInfo = new QWidget;
    tabInfo->setObjectName(QStringLiteral("TabInfoCours"));
    auto* li = new QVBoxLayout(tabInfo);
    li->setContentsMargins(0, 0, 0, 0);
    m_ins = new RecordInspector(tabInfo);
    m_ins->setObjectName(QStringLiteral("insSeminaires"));
    m_ins->setDataSource(src);
    for (const RowDef& r : kRows)
        m_ins->addRow(QString::fromLatin1(r.name), QString::fromLatin1(r.field), QString(), r.kind,
                      r.button);
    li->addWidget(m_ins);
    auto* tabNotes = new QWidget;
    tabNotes->setObjectName(QStringLiteral("TabNotesFormateurTech"));
    auto* ln = new QVBoxLayout(tabNotes);
    m_notesFormateur = new DbMemo(tabNotes);
    m_notesFormateur->setObjectName(QStringLiteral("NotesFormateur"));
    m_notesFormateur->bind(src, QStringLiteral("NotesAuFormateur"));
    m_notesTech = new DbMemo(tabNotes);
    m_notesTech->setObjectName(QStringLiteral("NotesTechnicien"));
    m_notesTech->bind(src, QStringLiteral("NotesAuTech"));
    ln->addWidget(new QLabel(tabNotes));
    ln->addWidget(m_notesFormateur);
    ln->addWidget(new QLabel(tabNotes));
    ln->addWidget(m_notesTech);
    m_pgInfoNotes->addTab(tabInfo, QString());
    m_pgInfoNotes->addTab(tabNotes, QString());
    lay->addWidget(m_pgInfoNotes, 1);

    m_nav = new Navigator(this);
    m_nav->setObjectName(QStringLiteral("NavSeminaire"));
    m_nav->setDataSource(src);
    m_nav->deleteQuestionFor = &SuppressionsInscriptions::questionSeminaire;
    lay->addWidget(m_nav);

    connect(m_ins, &RecordInspector::editButtonClicked, this, [this](const QString& row) {
        if (row == QLatin1String("insSeminaireslkpCodeCours")) insSeminaireslkpCodeCoursEditButtonClick();
    });
    connect(m_ins, &RecordInspector::closeUp, this, [this](const QString& row, bool chosen) {
        if (row == QLatin1String("insSeminaireslkpCodeCours")) insSeminaireslkpCodeCoursCloseUp(chosen);
    });
    retranslateUi();
}

void SeminaireRecord::retranslateUi()
{
    static const char* const captions[] = {
        QT_TR_NOOP("Course code"), QT_TR_NOOP("Course name"), QT_TR_NOOP("Title"),
        QT_TR_NOOP("Level"), QT_TR_NOOP("Start"), QT_TR_NOOP("End"), QT_TR_NOOP("Hours"),
        QT_TR_NOOP("Days"), QT_TR_NOOP("Hours/day"), QT_TR_NOOP("Session type"),
        QT_TR_NOOP("Hourly cost"), QT_TR_NOOP("Daily cost"), QT_TR_NOOP("Material type"),
        QT_TR_NOOP("Material"), QT_TR_NOOP("Adviser"), QT_TR_NOOP("Language"),
        QT_TR_NOOP("Status")};
    for (int i = 0; i < int(std::size(kRows)); ++i)
        if (InspectorRow* r = m_ins->row(QString::fromLatin1(kRows[i].name)))
            r->setCaption(tr(captions[i]));
    m_pgInfoNotes->setTabText(0, tr("Course"));
    m_pgInfoNotes->setTabText(1, tr("Notes"));
    auto* form = static_cast<QFormLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout());
    if (auto* l = qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget()))
        l->setText(tr("Seminar No."));
    const QList<QLabel*> labels = findChild<QWidget*>(QStringLiteral("TabNotesFormateurTech"))
                                      ->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (labels.size() == 2) {
        labels[0]->setText(tr("Notes for the instructor"));
        labels[1]->setText(tr("Notes for the technician"));
    }
}

void SeminaireRecord::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

int SeminaireRecord::numeroSeminaire() const
{
    bool ok = false;
    const int n = QLocale().toInt(m_no->text().trimmed(), &ok);
    if (ok) return n;
    const int m = m_no->text().trimmed().toInt(&ok);
    return ok ? m : -1;
}

QString SeminaireRecord::texteRangee(const QString& rowName) const
{
    InspectorRow* r = m_ins->row(rowName);
    return r ? r->text() : QString();
}

void SeminaireRecord::insSeminaireslkpCodeCoursEditButtonClick()
{
    try {
        dm->RefreshCombo(dm->CodeCoursDS);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminaireRecord::insSeminaireslkpCodeCoursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* sem = dm->SeminairesDS;
    Dataset* cours = dm->CodeCoursDS;
    const QString code = m_ins->row(QStringLiteral("insSeminaireslkpCodeCours"))->text();
    if (!sem->isActive()) return;
    // the chosen course becomes the current row of the course list
    if (!cours->locate(QStringLiteral("CodeCours"), code)) return;
    try {
        if (!sem->isEditing()) dm->EditerSource(dm->dataSource(QStringLiteral("dsSeminairesDS")));
        if (!sem->isEditing()) sem->edit();
        static const char* const copies[][2] = {
            {"NomCours", "NomCours"},         {"TitreCours", "TitreCours"},
            {"Niveau", "NiveauCours"},        {"DureeEnHres", "DureeEnHres"},
            {"DureeEnJours", "DureeEnJours"}, {"Langue", "LangueCours"},
            {"CoutHoraire", "CoutHoraire"},   {"CoutJour", "CoutJour"},
        };
        for (const auto& c : copies) {
            const Field* from = cours->field(QString::fromLatin1(c[0]));
            const Field* to = sem->field(QString::fromLatin1(c[1]));
            if (!from || !to || !to->writable) continue; // a column that cannot be modified
            // as if typed: the shown text of the catalogue value, a null as empty text
            const QVariant v = cours->value(QString::fromLatin1(c[0]));
            sem->setValue(QString::fromLatin1(c[1]), DatasetModel::displayText(*from, v));
        }
    } catch (const fb::Error& e) {
        Dialogs::message(e.text());
        return;
    }
    try {
        dm->NouvelleRequete();
        Dataset* q = dm->MaRequete;
        dm->RemplacerSQL(q, QStringLiteral("Select * From \"VueMaterielCours\""),
                         QStringLiteral("where \"CodeCours\" = :CodeCours"));
        q->setParam(QStringLiteral("CodeCours"), code);
        q->open();
        if (q->isEmpty()) {
            Dialogs::message(cat::strMaterielNonAttribue);
            sem->setValue(QStringLiteral("TypeMateriel"), QString());
            sem->setValue(QStringLiteral("TitreMateriel"), QString());
        } else {
            sem->setValue(QStringLiteral("TypeMateriel"), q->value(QStringLiteral("TypeMateriel")).toString());
            sem->setValue(QStringLiteral("TitreMateriel"), q->value(QStringLiteral("Designation")).toString());
        }
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

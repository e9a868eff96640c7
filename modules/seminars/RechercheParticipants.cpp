#include "RechercheParticipants.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "TqzDM.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Watches the criterion box for the user entering it (not for the window coming back to
// the front, which must not wipe the criterion).
class EntreeCritere : public QObject
{
public:
    EntreeCritere(RechercheParticipants* page, QObject* parent) : QObject(parent), m_page(page) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
                r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)
                m_page->cboCritereParticipantsEnter();
        }
        return QObject::eventFilter(o, e);
    }

private:
    RechercheParticipants* m_page;
};
} // namespace

RechercheParticipants::RechercheParticipants(QWidget* parent) : QWidget(parent), dm(qzDM())
{
    setObjectName(QStringLiteral("TabParticipants"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    m_lblCritere = new QLabel(this);
    m_critere = new PickBox(this);
    m_critere->setObjectName(QStringLiteral("cboCritereParticipants"));
    m_critere->setMinimumContentsLength(22);
    m_lblValeur = new QLabel(this);
    m_valeur = new LookupBox(this);
    m_valeur->setObjectName(QStringLiteral("cboParticipants"));
    m_valeur->setMinimumContentsLength(30);
    bar->addWidget(m_lblCritere);
    bar->addWidget(m_critere);
    bar->addWidget(m_lblValeur);
    bar->addWidget(m_valeur, 1);
    bar->addStretch(1);
    lay->addLayout(bar);
    m_grille = new Grid(this);
    m_grille->setObjectName(QStringLiteral("GrilleParticipant"));
    m_grille->setReadOnly(true);
    m_grille->setKeyField(QStringLiteral("NoSeminaire"));
    m_grille->setColumns({QStringLiteral("NoSeminaire"), QStringLiteral("NomCours"),
                          QStringLiteral("TitreCours"), QStringLiteral("DateDebut"),
                          QStringLiteral("NomEntreprise"), QStringLiteral("NomCompletParticipant"),
                          QStringLiteral("Telephone"), QStringLiteral("PosteTel"),
                          QStringLiteral("EmailParticipant")});
    lay->addWidget(m_grille, 1);

    auto* filtre = new EntreeCritere(this, this);
    m_critere->installEventFilter(filtre);
    if (m_critere->lineEdit()) m_critere->lineEdit()->installEventFilter(filtre);
    connect(m_critere, &QComboBox::editTextChanged, this, &RechercheParticipants::cboCritereParticipantsChange);
    connect(m_valeur, &LookupBox::closeUp, this, &RechercheParticipants::cboParticipantsCloseUp);
    retranslateUi();
}

void RechercheParticipants::retranslateUi()
{
    // the tab that holds this page in the instructors' page control
    if (auto* tabs = parentWidget() ? qobject_cast<QTabWidget*>(parentWidget()->parentWidget()) : nullptr)
        tabs->setTabText(tabs->indexOf(this), tr("Participants"));
    m_lblCritere->setText(tr("Search by"));
    m_lblValeur->setText(tr("Name"));
    // the criterion chosen stays chosen in the other language
    const int critere = Critere();
    {
        const QSignalBlocker b(m_critere);
        m_critere->setItems({tr("Participant's full name"), tr("Company name")});
        m_critere->setCurrentIndex(critere);
        if (critere < 0) m_critere->setEditText(QString());
    }
    if (critere == 0) m_valeur->setToolTip(cat::strSelectParticipant);
    else if (critere == 1) m_valeur->setToolTip(cat::strSelectParticipantEntreprise);
    m_grille->setColumnTitle(QStringLiteral("NoSeminaire"), tr("Seminar"));
    m_grille->setColumnTitle(QStringLiteral("NomCours"), tr("Course"));
    m_grille->setColumnTitle(QStringLiteral("TitreCours"), tr("Title"));
    m_grille->setColumnTitle(QStringLiteral("DateDebut"), tr("Start"));
    m_grille->setColumnTitle(QStringLiteral("NomEntreprise"), tr("Company"));
    m_grille->setColumnTitle(QStringLiteral("NomCompletParticipant"), tr("Participant"));
    m_grille->setColumnTitle(QStringLiteral("Telephone"), tr("Telephone"));
    m_grille->setColumnTitle(QStringLiteral("PosteTel"), tr("Ext."));
    m_grille->setColumnTitle(QStringLiteral("EmailParticipant"), tr("E-mail"));
}

void RechercheParticipants::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

int RechercheParticipants::Critere() const
{
    const QString t = m_critere->currentText();
    for (int i = 0; i < m_critere->count(); ++i)
        if (m_critere->itemText(i).compare(t, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void RechercheParticipants::cboCritereParticipantsEnter()
{
    m_critere->setEditText(QString());
}

void RechercheParticipants::cboCritereParticipantsChange()
{
    const int critere = Critere();
    if (critere < 0) {
        // no list, no key column, no shown column: a search does nothing
        m_valeur->setItems({});
        // the focus stays while the user is still typing a criterion
        return;
    }
    const QString select =
        critere == 0 ? QStringLiteral("SELECT DISTINCT \"NomCompletParticipant\" AS MonChamp FROM \"VueSeminaires\"")
                     : QStringLiteral("SELECT DISTINCT \"NomEntreprise\" MonChamp FROM \"VueSeminaires\"");
    m_valeur->setToolTip(critere == 0 ? cat::strSelectParticipant : cat::strSelectParticipantEntreprise);
    try {
        dm->NouvelleRequete();
        dm->RemplacerSQL(dm->MaRequete, select);
        dm->MaRequete->open();
        m_valeur->setListSource(dm->MaSource, QStringLiteral("MonChamp"));
        m_valeur->setCurrentIndex(-1);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException); // the box keeps the list it had
    }
    m_valeur->setFocus();
}

void RechercheParticipants::cboParticipantsCloseUp(bool withChoice)
{
    if (!withChoice) return;
    const int critere = Critere();
    if (critere < 0) return;
    const QString valeur = m_valeur->currentText();
    try {
        dm->NouvelleRequete();
        Dataset* q = dm->MaRequete;
        if (critere == 0) {
            dm->RemplacerSQL(q, QStringLiteral("SELECT * FROM \"VueSeminaires\""),
                             QStringLiteral("WHERE \"NomCompletParticipant\" = :NomParticipant"));
            q->setParam(QStringLiteral("NomParticipant"), valeur);
        } else {
            dm->RemplacerSQL(q, QStringLiteral("SELECT * FROM \"VueSeminaires\""),
                             QStringLiteral("WHERE \"NomEntreprise\" = :NomEntreprise"));
            q->setParam(QStringLiteral("NomEntreprise"), valeur);
        }
        q->open();
        m_grille->setKeyField(QStringLiteral("NoSeminaire"));
        m_grille->setDataSource(dm->MaSource);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException); // the grid keeps what it showed
    }
}

/*
 * Lays out one tool button per entry of the defs table and sends every click through trigger(),
 * which is also callable directly. The navigator follows a DataSource and, through bindDataset,
 * whichever Dataset that source currently supplies, rebinding when the source reports a new one.
 * updateButtons recomputes every button's enabled state from the bound dataset; it runs at
 * construction, on each bind, on the dataset's state, row and append signals, and after each
 * action. trigger checks the dataset, asks beforeAction, runs the dataset call and turns a thrown
 * fb::Error into a shown refusal instead of a broken state.
 */
#include "Navigator.h"

#include "Dialogs.h"
#include "Refusals.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {
// One button's description: its enum slot, objectName, glyph shown as its text, and untranslated
// tooltip.
struct Def
{
    Navigator::Button b;
    const char* name;
    const char* glyph;
    const char* tip;
};
// Order here is the left-to-right order of the buttons; each Button value appears exactly once, so
// every m_buttons slot gets filled. The tips sit under the "Navigator" context, so tr() in
// applyTips finds them.
const Def defs[] = {
    {Navigator::First, "nbFirst", "\u21e4", QT_TRANSLATE_NOOP("Navigator", "First record")},
    {Navigator::Prior, "nbPrior", "\u25c0", QT_TRANSLATE_NOOP("Navigator", "Previous record")},
    {Navigator::Next, "nbNext", "\u25b6", QT_TRANSLATE_NOOP("Navigator", "Next record")},
    {Navigator::Last, "nbLast", "\u21e5", QT_TRANSLATE_NOOP("Navigator", "Last record")},
    {Navigator::Insert, "nbInsert", "+", QT_TRANSLATE_NOOP("Navigator", "Insert record")},
    {Navigator::Delete, "nbDelete", "\u2212", QT_TRANSLATE_NOOP("Navigator", "Delete record")},
    {Navigator::Edit, "nbEdit", "\u270e", QT_TRANSLATE_NOOP("Navigator", "Edit record")},
    {Navigator::Post, "nbPost", "\u2714", QT_TRANSLATE_NOOP("Navigator", "Post edit")},
    {Navigator::Cancel, "nbCancel", "\u2716", QT_TRANSLATE_NOOP("Navigator", "Cancel edit")},
    {Navigator::Refresh, "nbRefresh", "\u21bb", QT_TRANSLATE_NOOP("Navigator", "Refresh data")},
};
} // namespace

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    for (const Def& d : defs) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setText(QString::fromUtf8(d.glyph));
        b->setAutoRaise(true);
        b->setMinimumWidth(26);
        lay->addWidget(b);
        // m_buttons is indexed by the enum, which lets updateButtons and trigger reach a button by
        // its role.
        m_buttons[d.b] = b;
        // The lambda copies the enum value, so each button triggers its own action.
        connect(b, &QToolButton::clicked, this, [this, which = d.b] { trigger(which); });
    }
    // Keeps the buttons packed at the left when the navigator is wider than they need.
    lay->addStretch(1);
    applyTips();
    // With no source bound yet, m_bound is null and every button starts disabled.
    updateButtons();
}

void Navigator::applyTips()
{
    // Runs once at construction and again on each language change, re-reading every tip in the
    // active language.
    for (const Def& d : defs)
        m_buttons[d.b]->setToolTip(tr(d.tip));
}

void Navigator::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) applyTips();
    QWidget::changeEvent(e);
}

QString Navigator::deleteQuestion()
{
    return tr("Delete record?");
}

void Navigator::setButtonVisible(Button b, bool visible)
{
    m_buttons[b]->setVisible(visible);
}

void Navigator::setDataSource(DataSource* src)
{
    // Drops the datasetChanged link to the previous source; m_source is a QPointer, so a destroyed
    // source reads as null and is skipped.
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    m_source = src;
    if (src) connect(src, &DataSource::datasetChanged, this, &Navigator::bindDataset);
    // Binds at once to the dataset the new source holds now, or unbinds when the source is null.
    bindDataset(src ? src->dataset() : nullptr);
}

void Navigator::bindDataset(Dataset* ds)
{
    // Only the connections kept in m_conns are cut, so links other code made to this widget
    // survive a rebind.
    for (const auto& c : std::as_const(m_conns))
        disconnect(c);
    m_conns.clear();
    m_bound = ds;
    if (ds) {
        m_conns << connect(ds, &Dataset::stateChanged, this, &Navigator::updateButtons);
        m_conns << connect(ds, &Dataset::currentRowChanged, this, &Navigator::updateButtons);
        m_conns << connect(ds, &Dataset::rowsAppended, this, &Navigator::updateButtons);
    }
    updateButtons();
}

void Navigator::updateButtons()
{
    Dataset* ds = m_bound;
    const bool active = ds && ds->isActive();
    const bool editing = active && ds->isEditing();
    const bool writable = active && !ds->isReadOnly();
    const bool hasRow = active && ds->currentRow() >= 0;
    // moving and refreshing save the edit first (a refused save keeps the user on it)
    m_buttons[First]->setEnabled(active && !ds->bof());
    m_buttons[Prior]->setEnabled(active && !ds->bof());
    // On the last row while editing, eof() is true but editing is true, so Next and Last stay
    // enabled.
    m_buttons[Next]->setEnabled(active && (!ds->eof() || editing));
    m_buttons[Last]->setEnabled(active && (!ds->eof() || editing));
    m_buttons[Insert]->setEnabled(writable);
    // Delete and Edit need a current row (currentRow() >= 0) as well as a writable dataset.
    m_buttons[Delete]->setEnabled(writable && hasRow);
    m_buttons[Edit]->setEnabled(writable && hasRow && !editing);
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(active);
}

bool Navigator::trigger(Button b)
{
    Dataset* ds = m_bound;
    // Unbound or inactive: nothing runs, beforeAction is not consulted and clicked is not emitted.
    if (!ds || !ds->isActive()) return false;
    if (beforeAction && !beforeAction(b)) return false;
    try {
        switch (b) {
        case First:
            ds->first();
            break;
        case Prior:
            ds->prior();
            break;
        case Next:
            ds->next();
            break;
        case Last: {
            // If last() throws, the catch below restores this cursor.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ds->last();
            QApplication::restoreOverrideCursor();
            break;
        }
        case Insert:
            ds->insert();
            break;
        case Delete: {
            // The question comes from deleteQuestionFor when set, otherwise the default; a
            // deleteCheck question can still replace it.
            QString question = deleteQuestionFor ? deleteQuestionFor() : deleteQuestion();
            // rows of other tables that belong to this one: counted now, from the database
            if (ds->deleteCheck && ds->state() != Dataset::Insert) {
                const Dataset::DeleteCheck check = ds->deleteCheck(*ds);
                // A non-empty refusal is shown and the delete stops before any confirmation is
                // asked.
                if (!check.refusal.isEmpty()) {
                    Dialogs::message(check.refusal);
                    return false;
                }
                if (!check.question.isEmpty()) question = check.question;
            }
            // A declined confirmation returns false with nothing deleted and no clicked signal.
            if (!Dialogs::confirm(question)) return false;
            ds->deleteRecord();
            break;
        }
        case Edit:
            ds->edit();
            break;
        case Post:
            ds->post();
            break;
        case Cancel:
            ds->cancel();
            break;
        case Refresh:
            ds->refresh();
            break;
        }
    } catch (const fb::Error& e) {
        // Restores only when an override cursor is set, which pairs with the wait cursor Last sets
        // when last() threw.
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        Refusals::show(e, ds);
        // The failed call may have changed the dataset's state, so the buttons are recomputed
        // before returning.
        updateButtons();
        return false;
    }
    updateButtons();
    // Emitted only after a successful action, once the buttons already reflect the new state.
    emit clicked(b);
    return true;
}

// Editing in the grid's cells: the in-place editors (a pick list for lookup columns, an edit
// button where a column has one), handing their text to the row, and the edit a key in a cell
// starts or Escape ends.
#include "Grid.h"

#include "FieldInput.h"
#include "Refusals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

// The pick list of a lookup column: says when it opens (the page may read the list anew, and
// the items follow) and when it closes, with or without a choice.
class GridLookupCombo : public QComboBox
{
public:
    GridLookupCombo(Grid* grid, const QString& field, Dataset* list, const QString& result,
                    QWidget* parent)
        : QComboBox(parent), m_grid(grid), m_field(field), m_list(list), m_result(result)
    {
        fill();
        connect(this, qOverload<int>(&QComboBox::activated), this,
                [this](int) { m_chosen = true; });
    }
    void fill()
    {
        const QString keep = currentText();
        const QSignalBlocker block(this);
        clear();
        addItem(QString());
        if (m_list && m_list->isActive()) {
            m_list->fetchAll();
            for (int r = 0; r < m_list->rowCount(); ++r)
                addItem(m_list->value(r, m_result).toString());
        }
        setCurrentIndex(qMax(0, findText(keep)));
    }
    void showPopup() override
    {
        emit m_grid->lookupPopup(m_field);
        fill();
        m_chosen = false;
        m_open = true;
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (!m_open) return;
        m_open = false;
        // activated() comes after the popup hid: tell the close-up once it has
        QTimer::singleShot(0, this, [this] {
            if (m_chosen) m_grid->commitEditor(); // the choice reaches the row first
            emit m_grid->lookupCloseUp(m_field, m_chosen);
        });
    }

private:
    Grid* m_grid;
    QString m_field;
    QPointer<Dataset> m_list;
    QString m_result;
    bool m_chosen = false;
    bool m_open = false;
};

// In-place editors: a pick list for lookup fields, an edit button for columns that have one.
class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(Grid* g) : QStyledItemDelegate(g), m_grid(g)
    {
        connect(this, &QAbstractItemDelegate::closeEditor, g,
                [g](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                    g->m_editor = nullptr;
                    if (hint == QAbstractItemDelegate::RevertModelCache) g->editorReverted();
                });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt,
                          const QModelIndex& index) const override
    {
        QWidget* w = makeEditor(parent, opt, index);
        m_grid->m_editor = w;
        m_grid->m_editorIndex = index;
        watchUserChanges(w);
        return w;
    }
    // The first change the user makes in the editor (a key, a choice in the pick list) puts
    // the record into edit state, as a box of a record inspector does. The row's value given
    // to the editor is not a change.
    void watchUserChanges(QWidget* w) const
    {
        Grid* g = m_grid;
        if (auto* cb = qobject_cast<QComboBox*>(w); cb && !cb->isEditable()) {
            connect(cb, &QComboBox::currentIndexChanged, g, [g] { g->cellEdited(); });
            return;
        }
        // a line edit, or the one inside a number, date or editable list editor
        auto* le = qobject_cast<QLineEdit*>(w);
        if (!le) le = w->findChild<QLineEdit*>();
        if (le) connect(le, &QLineEdit::textChanged, g, [g] { g->cellEdited(); });
    }
    QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& opt,
                        const QModelIndex& index) const
    {
        const QString field = m_grid->fieldAt(index.column());
        Dataset* ds = m_grid->dataset();
        const Field* f = ds ? ds->field(field) : nullptr;
        if (f && f->role == Field::Lookup && f->lookupDataset) {
            return new GridLookupCombo(m_grid, field, f->lookupDataset, f->lookupResult, parent);
        }
        QWidget* w = QStyledItemDelegate::createEditor(parent, opt, index);
        // typing stays within what the column holds: its length, or a number
        if (auto* le = qobject_cast<QLineEdit*>(w); le && f) fitToField(le, *f);
        if (m_grid->m_buttons.contains(field)) {
            if (auto* le = qobject_cast<QLineEdit*>(w)) {
                QAction* a = le->addAction(QIcon(), QLineEdit::TrailingPosition);
                a->setText(QStringLiteral("\u2026"));
                a->setToolTip(QStringLiteral("\u2026"));
                QObject::connect(a, &QAction::triggered, m_grid,
                                 [g = m_grid, field] { emit g->editButtonClicked(field); });
            }
        }
        return w;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QScopedValueRollback<bool> loading(m_grid->m_loadingEditor, true);
        if (auto* cb = qobject_cast<QComboBox*>(editor)) {
            cb->setCurrentIndex(qMax(0, cb->findText(index.data(Qt::DisplayRole).toString())));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        try {
            store(editor, model, index);
        } catch (const fb::Error& e) {
            Refusals::show(e, m_grid->dataset());
        }
    }
    // Writes the editor's value; a value the dataset refuses throws.
    void store(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
    {
        if (auto* cb = qobject_cast<QComboBox*>(editor)) {
            model->setData(index,
                           cb->currentText().isEmpty() ? QVariant() : QVariant(cb->currentText()));
            return;
        }
        if (auto* le = qobject_cast<QLineEdit*>(editor); le && le->text().isEmpty()) {
            model->setData(index, QVariant());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& opt,
               const QModelIndex& index) const override
    {
        if (index.data(GroupModel::GroupRole).toBool()) {
            QStyleOptionViewItem o(opt);
            initStyleOption(&o, index);
            p->fillRect(opt.rect, opt.palette.alternateBase());
            QFont f = opt.font;
            f.setBold(true);
            p->setFont(f);
            const QString field = m_grid->fieldAt(index.column());
            if (m_grid->m_groupSumFields.contains(field))
                p->drawText(opt.rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                            m_grid->groupSumText(index.row(), field));
            else
                p->drawText(opt.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                            index.data().toString());
            return;
        }
        if (m_grid->m_checkColumns.contains(m_grid->fieldAt(index.column()))) {
            QStyleOptionViewItem o(opt);
            initStyleOption(&o, index);
            o.text.clear();
            QStyle* st = o.widget ? o.widget->style() : QApplication::style();
            st->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
            QStyleOptionButton box;
            box.rect = st->subElementRect(QStyle::SE_CheckBoxIndicator, &box, o.widget);
            box.rect.moveCenter(opt.rect.center());
            const QVariant v = index.data(Qt::EditRole);
            const bool on = v.userType() == QMetaType::QString
                                ? v.toString().compare(QLatin1String("O"), Qt::CaseInsensitive) == 0
                                : v.toInt() != 0;
            box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
            st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, o.widget);
            return;
        }
        QStyledItemDelegate::paint(p, opt, index);
    }

private:
    Grid* m_grid;
};

void Grid::commitEditor()
{
    // the "update record" step: a cell being typed in hands its text to the row, then
    // closes (the row may be about to move under it)
    QWidget* editor = m_editor;
    if (!editor || !m_editorIndex.isValid()) return;
    auto* delegate = static_cast<GridDelegate*>(m_view->itemDelegate());
    try {
        delegate->store(editor, m_view->model(), m_editorIndex);
    } catch (const fb::Error& e) {
        if (Dataset* ds = dataset()) ds->reportUpdateError(e);
        return;
    }
    m_editor = nullptr;
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::cellEdited()
{
    if (m_loadingEditor || !m_editor || !m_editorIndex.isValid()) return;
    Dataset* ds = dataset();
    if (!ds || !ds->isActive() || ds->isEditing() || !m_source) return;
    // the editor is open on the current row (a click or a key made it current first)
    if (datasetRowOfView(m_editorIndex.row()) != ds->currentRow()) return;
    try {
        m_source->edit();
    } catch (const fb::Error& e) {
        Refusals::show(e, ds); // as the navigator's Edit says it
        return;
    }
    m_cellStartedEdit = ds->isEditing();
}

void Grid::editorReverted()
{
    // Escape: the cell shows its value again; the edit it began ends unless something else
    // of the record changed meanwhile
    const bool started = m_cellStartedEdit;
    m_cellStartedEdit = false;
    Dataset* ds = dataset();
    if (started && ds && ds->state() == Dataset::Edit && !ds->isModified()) ds->cancel();
}

void Grid::installDelegate()
{
    m_view->setItemDelegate(new GridDelegate(this));
}

/*
 * Shows one record as labelled rows, each an editor chosen by kind and bound to a field of the
 * inspector's data source. addRow builds a row and re-places all rows; placeRows lays them into
 * one or two label-and-editor column pairs of a grid. After each resize a queued flow() checks
 * whether one column would scroll and there is room for two, and re-places the rows when the count
 * changes. Lookup lists, popup grids and choices are set on existing rows later, found by the
 * row's objectName, and lookup, popup and button events are re-emitted with that name.
 */
#include "RecordInspector.h"

#include "DbControls.h"
#include "LookupBox.h"
#include "dataset/DatasetModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

// Tries each data-aware editor type in turn; returns null for any other editor.
FieldLink* InspectorRow::link() const
{
    if (auto* w = qobject_cast<DbEdit*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<DbMemo*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<DbCheckBox*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<DbDateEdit*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<DbTimeEdit*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<DbNumberEdit*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<LookupBox*>(m_editor)) return w->link();
    if (auto* w = qobject_cast<DbChoiceBox*>(m_editor)) return w->link();
    return nullptr;
}

LookupBox* InspectorRow::lookupBox() const
{
    return qobject_cast<LookupBox*>(m_editor);
}

QString InspectorRow::text() const
{
    // A checkbox reads as "1" when checked and as empty otherwise.
    if (auto* w = qobject_cast<QLineEdit*>(m_editor)) return w->text();
    if (auto* w = qobject_cast<QPlainTextEdit*>(m_editor)) return w->toPlainText();
    if (auto* w = qobject_cast<QCheckBox*>(m_editor))
        return w->isChecked() ? QStringLiteral("1") : QString();
    if (auto* w = qobject_cast<DateEdit*>(m_editor)) return w->text();
    if (auto* w = qobject_cast<QAbstractSpinBox*>(m_editor)) return w->text();
    // DbChoiceBox is tested before the generic QComboBox case, so with nothing selected it reads
    // as its placeholder text.
    if (auto* w = qobject_cast<DbChoiceBox*>(m_editor))
        return w->currentIndex() < 0 ? w->placeholderText() : w->currentText();
    if (auto* w = qobject_cast<QComboBox*>(m_editor)) return w->currentText();
    return QString();
}

void InspectorRow::setCaption(const QString& caption)
{
    // Tolerates a row without a label.
    if (m_label) m_label->setText(caption);
}

RecordInspector::RecordInspector(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::StyledPanel);
    m_body = new QWidget(this);
    m_grid = new QGridLayout(m_body);
    m_grid->setContentsMargins(6, 6, 6, 6);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(2);
    setWidget(m_body);
    // Applies the initial m_divider to the label column before any row exists.
    setDividerPos(m_divider);
}

// Rows added earlier are rebound here; rows added later bind to m_source when they are created.
void RecordInspector::setDataSource(DataSource* src)
{
    m_source = src;
    for (InspectorRow* r : std::as_const(m_rows)) {
        if (FieldLink* l = r->link()) {
            l->setDataSource(src);
            l->setField(r->m_field);
        }
    }
}

void RecordInspector::setDividerPos(int px)
{
    m_divider = px;
    m_grid->setColumnMinimumWidth(0, px);
    // Column 2 holds the second column's labels and is only used when rows are in two columns.
    if (m_columns > 1) m_grid->setColumnMinimumWidth(2, px);
    for (InspectorRow* r : std::as_const(m_rows))
        if (r->m_label) r->m_label->setFixedWidth(px);
}

InspectorRow* RecordInspector::addRow(const QString& name, const QString& field,
                                      const QString& caption, InspectorRow::Kind kind,
                                      bool withButton)
{
    auto* r = new InspectorRow(this);
    r->setObjectName(name);
    r->m_kind = kind;
    r->m_field = field;
    // The label has the divider's width and wraps, so a long caption grows downward rather than
    // wider.
    r->m_label = new QLabel(caption, m_body);
    r->m_label->setFixedWidth(m_divider);
    r->m_label->setWordWrap(true);
    QWidget* editor = nullptr;
    switch (kind) {
    case InspectorRow::Text:
    case InspectorRow::Currency: {
        auto* e = new DbEdit(m_body);
        // Currency rows align their text to the right.
        if (kind == InspectorRow::Currency) e->setAlignment(Qt::AlignRight);
        e->bind(m_source, field);
        editor = e;
        break;
    }
    case InspectorRow::Memo: {
        auto* e = new DbMemo(m_body);
        // The memo is at most five text lines high.
        e->setMaximumHeight(e->fontMetrics().height() * 5);
        e->bind(m_source, field);
        editor = e;
        break;
    }
    case InspectorRow::CheckBox: {
        auto* e = new DbCheckBox(m_body);
        e->bind(m_source, field);
        editor = e;
        break;
    }
    case InspectorRow::Date: {
        auto* e = new DbDateEdit(m_body);
        e->bind(m_source, field);
        editor = e;
        break;
    }
    case InspectorRow::Choice: {
        auto* e = new DbChoiceBox(m_body);
        e->bind(m_source, field);
        editor = e;
        break;
    }
    case InspectorRow::Time: {
        auto* e = new DbTimeEdit(m_body);
        e->bind(m_source, field);
        editor = e;
        break;
    }
    case InspectorRow::Lookup:
    case InspectorRow::PopupGrid: {
        auto* e = new LookupBox(m_body);
        // the row's width is the inspector's: the list drops down wider when it needs to
        e->setMinimumContentsLength(8);
        // Lookup and PopupGrid build the same box; they differ only in setRowList.
        e->setDataField(m_source, field);
        const Dataset* ds = m_source ? m_source->dataset() : nullptr;
        // A field declared as a lookup in the bound dataset gets its list now; if m_source is null
        // or the field is no lookup, the list waits for setRowList.
        if (const Field* f = ds ? ds->field(field) : nullptr;
            f && f->role == Field::Lookup && f->lookupDataset) {
            // a lookup field: its own list, through a data source of the row
            auto* src = new DataSource(f->lookupDataset, e);
            // The row's DataSource is a child of the box and is deleted with it.
            e->setListSource(src, f->lookupResult);
        }
        // The row's name is captured, so listeners learn which row opened or closed.
        connect(e, &LookupBox::aboutToPopup, this, [this, name] { emit popup(name); });
        connect(e, &LookupBox::closeUp, this,
                [this, name](bool chosen) { emit closeUp(name, chosen); });
        editor = e;
        break;
    }
    }
    editor->setObjectName(name + QStringLiteral("Editor"));
    r->m_editor = editor;
    // The label text is read when needed, so refusals name the field in the current language.
    if (FieldLink* l = r->link()) l->setCaption([label = r->m_label] { return label->text(); });
    // m_cell is what goes into the grid: the editor alone, or the box holding it with its button.
    r->m_cell = editor;
    if (withButton) {
        auto* box = new QWidget(m_body);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        h->addWidget(editor, 1);
        r->m_button = new QToolButton(box);
        r->m_button->setText(QStringLiteral("\u2026"));
        r->m_button->setObjectName(name + QStringLiteral("Button"));
        h->addWidget(r->m_button);
        connect(r->m_button, &QToolButton::clicked, this,
                [this, name] { emit editButtonClicked(name); });
        r->m_cell = box;
    }
    m_rows << r;
    // Every addRow re-places all rows, keeping the current column count.
    placeRows(m_columns);
    return r;
}

// The height the rows would take in a single column: margins plus, for each row, the taller of its
// wrapped label and its cell, plus the spacing.
int RecordInspector::oneColumnHeight() const
{
    const QMargins m = m_grid->contentsMargins();
    int height = m.top() + m.bottom();
    for (const InspectorRow* r : m_rows)
        height += qMax(r->m_label->heightForWidth(m_divider), r->m_cell->sizeHint().height()) +
                  m_grid->verticalSpacing();
    return height;
}

void RecordInspector::placeRows(int columns)
{
    // Deleting a layout item keeps its widget, which stays a child of m_body and is added again
    // below.
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    // Clears old row stretches, since going from one column to two leaves fewer grid rows in use.
    for (int i = 0; i < m_grid->rowCount(); ++i)
        m_grid->setRowStretch(i, 0);
    // Grid columns are label, cell, label, cell; with one column in use only column 1 stretches
    // and only column 0 keeps the divider width.
    for (int c = 0; c < 4; ++c) {
        m_grid->setColumnStretch(c, c % 2 == 1 && c / 2 < columns ? 1 : 0);
        m_grid->setColumnMinimumWidth(c, c % 2 == 0 && c / 2 < columns ? m_divider : 0);
    }
    // Rounded-up division: 7 rows in 2 columns gives 4 per column, rows 0 to 3 on the left and 4
    // to 6 on the right.
    const int perColumn = (int(m_rows.size()) + columns - 1) / qMax(1, columns);
    for (int i = 0; i < m_rows.size(); ++i) {
        const int column = perColumn > 0 ? i / perColumn : 0;
        const int line = perColumn > 0 ? i % perColumn : i;
        m_grid->addWidget(m_rows[i]->m_label, line, 2 * column, Qt::AlignTop);
        m_grid->addWidget(m_rows[i]->m_cell, line, 2 * column + 1);
    }
    // A stretchy row below the last one keeps the rows packed at the top.
    m_grid->setRowStretch(perColumn, 1);
    m_columns = columns;
}

void RecordInspector::flow()
{
    // Cleared first so that the next resize can queue another flow.
    m_flowQueued = false;
    if (m_rows.isEmpty()) return;
    // two columns when one would scroll and each still gets a label and a usable editor
    const bool tall = oneColumnHeight() > viewport()->height();
    // With a divider of 100 pixels, two columns need a viewport at least 640 pixels wide.
    const bool wide = viewport()->width() >= 2 * (m_divider + 220);
    const int columns = tall && wide ? 2 : 1;
    if (columns != m_columns) placeRows(columns);
}

void RecordInspector::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    // Queued so that a burst of resizes leads to one flow, run after the viewport has taken its
    // new size.
    if (!m_flowQueued) {
        m_flowQueued = true;
        QMetaObject::invokeMethod(this, &RecordInspector::flow, Qt::QueuedConnection);
    }
}

void RecordInspector::setRowList(const QString& rowName, DataSource* list, const QString& listField,
                                 const QStringList& popupColumns)
{
    InspectorRow* r = row(rowName);
    LookupBox* box = r ? r->lookupBox() : nullptr;
    // A name that matches no row, or a row that is not a lookup, is ignored.
    if (!box) return;
    box->setListSource(list, listField);
    if (r->m_kind == InspectorRow::PopupGrid) {
        // the drop-down shows several columns of the list as a small grid
        auto* view = new QTableView(box);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->setVisible(false);
        view->horizontalHeader()->setStretchLastSection(true);
        box->setView(view);
        // Hides every list column not named in popupColumns; an empty list shows them all.
        auto showColumns = [view, box, popupColumns] {
            auto* m = qobject_cast<DatasetModel*>(box->model());
            if (!m) return;
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString f = m->dataset()->fields().at(c).name;
                view->setColumnHidden(c, !popupColumns.isEmpty() && !popupColumns.contains(f));
            }
            view->resizeColumnsToContents();
        };
        // Re-run on each model reset, since the list's columns may change; the view as context
        // ends the connection when the view is deleted.
        connect(box->model(), &QAbstractItemModel::modelReset, view, showColumns);
        showColumns();
        box->view()->setMinimumWidth(420);
    }
}

void RecordInspector::setRowChoices(const QString& rowName,
                                    const QList<DbChoiceBox::Choice>& choices)
{
    InspectorRow* r = row(rowName);
    // Only a DbChoiceBox row takes choices; any other row is left as it is.
    if (auto* box = r ? qobject_cast<DbChoiceBox*>(r->m_editor) : nullptr) box->setChoices(choices);
}

InspectorRow* RecordInspector::row(const QString& name) const
{
    // Linear search by objectName; with duplicate names the first row added wins.
    for (InspectorRow* r : m_rows)
        if (r->objectName() == name) return r;
    return nullptr;
}

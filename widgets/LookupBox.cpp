/*
 * A combo box fed by a DatasetModel over a list source or by fixed items, optionally bound through
 * a FieldLink whose loadRequested re-shows the field's value. A choice from the list goes through
 * activated, which writes the link; typed text in an editable box is written on editingFinished.
 * showPopup and hidePopup track one open popup so closeUp is sent once, after activated has
 * recorded whether a choice was made.
 */
#include "LookupBox.h"

#include "dataset/DatasetModel.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

LookupBox::LookupBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    // m_chosen tells the deferred closeUp whether this popup ended with a choice.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        m_chosen = true;
        if (m_link) {
            // a row of the field's own list kept by key: its key, not the first row of that name
            const Field* f = m_link->field();
            Dataset* list = m_listModel ? m_listModel->dataset() : nullptr;
            // Writing the key by list row lets two rows that show the same text write different
            // keys; any other case writes the shown text, empty as null.
            if (f && f->role == Field::Lookup && f->lookupKey != f->lookupResult && list &&
                list == f->lookupDataset && i >= 0 && i < list->rowCount())
                m_link->writeLookupKey(list->value(i, f->lookupKey));
            else
                m_link->write(currentText().isEmpty() ? QVariant() : QVariant(currentText()));
        }
        emit valueChosen(currentText());
    });
}

LookupBox::~LookupBox()
{
    // the list model and an adopted source die with the children, after this box: their
    // last signals must not reach it
    if (m_listModel) disconnect(m_listModel, nullptr, this, nullptr);
    if (m_adopted) disconnect(m_adopted, nullptr, this, nullptr);
}

void LookupBox::setListSource(DataSource* src, const QString& listField)
{
    DataSource* old = m_adopted;
    // Only a parentless source is adopted; the previous adopted one is deleted at the end only if
    // another source took its place in m_adopted.
    if (src && !src->parent()) {
        src->setParent(this);
        m_adopted = src;
    }
    m_listSource = src;
    m_listField = listField;
    // setModel drops the current item, so the shown text is restored after the new list is in
    // place.
    const QString keep = currentText();
    delete m_listModel;
    m_listModel = new DatasetModel(src, this);
    setModel(m_listModel);
    // A field not found among the columns leaves the model column as it was.
    auto applyColumn = [this] {
        const int col = m_listModel->columnOf(m_listField);
        if (col >= 0) setModelColumn(col);
    };
    applyColumn();
    // After a reset the columns may differ, so the column is looked up again and the bound value
    // shown anew.
    connect(m_listModel, &QAbstractItemModel::modelReset, this, [this, applyColumn] {
        applyColumn();
        load();
    });
    setValue(keep);
    if (old && old != m_adopted) delete old;
}

void LookupBox::setItems(const QStringList& items)
{
    delete m_listModel;
    m_listModel = nullptr;
    m_listSource = nullptr;
    clear();
    addItems(items);
}

void LookupBox::setDataField(DataSource* src, const QString& field)
{
    if (!m_link) {
        m_link = new FieldLink(this);
        connect(m_link, &FieldLink::loadRequested, this, &LookupBox::load);
    }
    m_link->setDataSource(src);
    m_link->setField(field);
    // Only an editable box has a line edit whose typing needs its own writing path.
    if (isEditable()) {
        connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
            // Skipped while the popup is open: a choice there is written by activated.
            if (m_link && !m_popupOpen && lineEdit()->isModified()) {
                lineEdit()->setModified(false);
                m_link->write(currentText().isEmpty() ? QVariant() : QVariant(currentText()));
            }
        });
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            Dataset* ds = m_link->dataset();
            // The first keystroke puts the dataset into editing when the link allows it.
            if (ds && !ds->isEditing() && m_link->canEdit()) m_link->dataSource()->edit();
        });
        // Lets the link ask whether typed text is unsaved, read it, and mark it saved.
        m_link->setPending(
            {[this] { return lineEdit() && lineEdit()->isModified(); },
             [this] { return currentText().isEmpty() ? QVariant() : QVariant(currentText()); },
             [this] {
                 if (lineEdit()) lineEdit()->setModified(false);
             }});
    }
}

void LookupBox::load()
{
    if (!m_link) return;
    // Disabled while there is no dataset or it is not active.
    setEnabled(m_link->dataset() && m_link->dataset()->isActive());
    const QVariant v = m_link->value();
    setValue(v.isNull() ? QString() : v.toString());
}

QSize LookupBox::minimumSizeHint() const
{
    // A value shown as the placeholder would otherwise widen the least width: the page's
    // layout would move from one record to the next.
    QSize s = QComboBox::minimumSizeHint();
    if (placeholderText().isEmpty() || isEditable()) return s;
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Width for at least 6 'X' characters (12 with the constructor's setting), never wider than
    // the base hint.
    const int chars = qMax(minimumContentsLength(), 6);
    const QSize text(chars * fontMetrics().horizontalAdvance(QLatin1Char('X')),
                     fontMetrics().height());
    s.setWidth(
        qMin(s.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this).width()));
    return s;
}

void LookupBox::setValue(const QString& v)
{
    // Blocked so setting a value is not reported as a user's choice.
    const QSignalBlocker block(this);
    const int i = findText(v);
    if (i >= 0) {
        setCurrentIndex(i);
    } else if (isEditable()) {
        setCurrentIndex(-1);
        setEditText(v);
    } else {
        // A value not in the list is shown as the placeholder of a non-editable box.
        setCurrentIndex(-1);
        setPlaceholderText(v);
    }
}

void LookupBox::choose(const QString& text)
{
    setValue(text);
    if (m_link) m_link->write(text.isEmpty() ? QVariant() : QVariant(text));
    emit valueChosen(text);
    emit closeUp(true);
}

void LookupBox::showPopup()
{
    emit aboutToPopup();
    // Reset per popup so closeUp reports only a choice made in this one.
    m_chosen = false;
    m_popupOpen = true;
    QComboBox::showPopup();
}

void LookupBox::hidePopup()
{
    QComboBox::hidePopup();
    // No closeUp when the popup was not opened through showPopup.
    if (!m_popupOpen) return;
    m_popupOpen = false;
    // activated() comes after the popup hid: tell the close-up once it has
    QTimer::singleShot(0, this, [this] { emit closeUp(m_chosen); });
}

void LookupBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    // Focus coming back from the popup does not count as entering.
    if (e->reason() != Qt::PopupFocusReason) emit entered();
}

PickBox::PickBox(QWidget* parent) : LookupBox(parent)
{
    setEditable(true);
}

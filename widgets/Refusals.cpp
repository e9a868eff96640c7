/*
 * Turns a refusal from the database engine (fb::Error) into a sentence for the user, naming each
 * field by the caption a page shows for it. Pages register caption providers in a process-wide
 * registry through addCaptions. caption() searches that registry, preferring a provider whose
 * widget holds the focus, then a visible one, then any other; it then tries a lookup field shown
 * for a key field, another dataset over the same update table, and finally the field's own
 * heading. text() first settles which dataset the error is about, then tries the check,
 * conversion, range, truncation and unique-key cases in that order, and returns the engine's own
 * text when none applies. Entries whose owner is gone are pruned only while bestCaption searches.
 */
#include "Refusals.h"

#include "Dialogs.h"
#include "dataset/Dataset.h"
#include "dataset/DatasetModel.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace {

// One registration. The entry lives as long as `owner`. `widget` only serves rank(). `dataset` is
// called again at each lookup, so a page may change the dataset it shows without registering
// again.
struct Captions
{
    QPointer<QObject> owner;
    QPointer<QWidget> widget;
    std::function<Dataset*()> dataset;
    std::function<QString(const QString&)> caption;
};

QList<Captions>& registry()
{
    // A function-local static shared by all pages and created on first use; entries leave it only
    // when bestCaption finds their owner destroyed.
    static QList<Captions> r;
    return r;
}

// How well a place shows its caption now: focus inside it, on screen, hidden.
int rank(const Captions& c)
{
    // A null widget ranks like a hidden one, 0. A visible widget ranks 1, and 2 when the focus
    // widget is the widget itself or one of its descendants.
    if (!c.widget) return 0;
    if (!c.widget->isVisible()) return 0;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == c.widget || c.widget->isAncestorOf(focus))) return 2;
    return 1;
}

// Returns the caption of the best-ranked entry whose dataset passes `matches` and whose caption
// for `field` is not blank. bestRank starts at -1, so even a hidden entry is taken when nothing
// better exists.
QString bestCaption(const std::function<bool(const Dataset*)>& matches, const QString& field)
{
    QString best;
    int bestRank = -1;
    QList<Captions>& all = registry();
    // Walks backwards so removeAt() does not shift entries still to be visited. Because of the
    // strict comparison below, among entries of equal rank the last one registered wins.
    for (int i = all.size() - 1; i >= 0; --i) {
        if (!all[i].owner) {
            all.removeAt(i);
            continue;
        }
        // An empty dataset callback, or one returning null, skips the entry.
        const Dataset* shown = all[i].dataset ? all[i].dataset() : nullptr;
        if (!shown || !matches(shown)) continue;
        const QString t = all[i].caption(field).trimmed();
        if (t.isEmpty()) continue;
        const int r = rank(all[i]);
        if (r > bestRank) {
            best = t;
            bestRank = r;
        }
    }
    // a label written "Name:" is named "Name" in a sentence
    while (best.endsWith(QLatin1Char(':')))
        best.chop(1);
    // Trimmed again because chopping can leave a space: "Start date :" becomes "Start date " and
    // then "Start date". An empty result stays empty.
    return best.trimmed();
}

// The refused value as the message quotes it: one line, not a page.
QString quoted(QString v)
{
    // simplified() folds line breaks and runs of spaces into single spaces. A longer value keeps
    // 57 characters plus "...", exactly 60; a 100-character value is shown as 60.
    v = v.simplified();
    if (v.size() > 60) v = v.left(57) + QStringLiteral("...");
    return v;
}

const Field* fieldOf(const Dataset* ds, const QString& name)
{
    // Null when there is no dataset or no name, without asking the dataset.
    return ds && !name.isEmpty() ? ds->field(name) : nullptr;
}

// A duplicate key, as the engine words it: the table and `("Column" = 'value')`.
struct Duplicate
{
    QString table, column, value;
};
// Fields stay empty when the text does not match. Group 2 of the key expression is the whole
// value, either quoted (with doubled quotes inside) or bare up to a comma or parenthesis; group 3
// is the inside of the quotes. `("Code" = 'O''Neil')` gives column Code and value O'Neil; `("Id" =
// 42)` gives 42.
Duplicate duplicateOf(const QString& text)
{
    Duplicate d;
    static const QRegularExpression table(QStringLiteral("on table \"([^\"]+)\""));
    static const QRegularExpression key(
        QStringLiteral("key value is \\(\"([^\"]+)\" = ('((?:[^']|'')*)'|[^,)]*)"));
    if (const auto m = table.match(text); m.hasMatch()) d.table = m.captured(1);
    if (const auto m = key.match(text); m.hasMatch()) {
        d.column = m.captured(1);
        d.value = m.captured(3).isEmpty() ? m.captured(2).trimmed() : m.captured(3);
        d.value.replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    return d;
}

// Tables whose key the user types, and how a duplicate of it is said.
struct TableName
{
    // The table name is compared with Duplicate::table.
    const char* table;
    // Marked for translation only; it is translated with tr() where it is used, and %1 takes the
    // quoted value.
    const char* exists;
};
const TableName tableNames[] = {
    {"tblProgrammeFormation",
     QT_TRANSLATE_NOOP("Refusals", "The training programme \"%1\" already exists.")},
};

} // namespace

void Refusals::addCaptions(QObject* owner, QWidget* widget, std::function<Dataset*()> dataset,
                           std::function<QString(const QString&)> caption)
{
    // Appended without any check for duplicates; one owner may register several places.
    registry().append({owner, widget, std::move(dataset), std::move(caption)});
}

QString Refusals::caption(const Dataset* ds, const QString& field)
{
    // Without a dataset or a field there is nothing to search, so the name itself is the caption.
    if (!ds || field.isEmpty()) return field;
    // Datasets are compared by pointer, not by table.
    auto same = [ds](const Dataset* d) { return d == ds; };
    QString c = bestCaption(same, field);
    // a key field shown through its lookup field
    if (c.isEmpty())
        for (const Field& f : ds->fields())
            if (f.role == Field::Lookup && f.keyField == field && c.isEmpty())
                c = bestCaption(same, f.name);
    // another list over the same table, on another page
    if (c.isEmpty() && !ds->updateTable().isEmpty())
        c = bestCaption(
            [ds](const Dataset* d) { return d != ds && d->updateTable() == ds->updateTable(); },
            field);
    // The last step before the raw field name.
    if (c.isEmpty())
        if (const Field* f = ds->field(field)) c = f->heading();
    return c.isEmpty() ? field : c;
}

namespace {
// The dataset a refusal is about: the one given, unless the fields it names are another's
// (a detail saved before its master moves, every dataset saved at quitting): then the one
// being edited that has them.
const Dataset* datasetOf(const fb::Error& e, const Dataset* ds)
{
    // True for an empty field list, so a refusal that names no fields never makes the search below
    // run.
    auto hasAll = [&e](const Dataset* d) {
        for (const QString& f : e.fields())
            if (!d->hasField(f)) return false;
        return true;
    };
    if (e.fields().isEmpty() || (ds && hasAll(ds))) return ds;
    // Registry order, first match wins. Entries whose owner is gone are skipped here, not removed.
    for (const Captions& c : std::as_const(registry())) {
        const Dataset* d = c.owner && c.dataset ? c.dataset() : nullptr;
        if (d && d->isEditing() && hasAll(d)) return d;
    }
    return ds;
}
} // namespace

QString Refusals::text(const fb::Error& e, const Dataset* given)
{
    const Dataset* ds = datasetOf(e, given);
    const QString field = e.field();
    const Field* f = fieldOf(ds, field);

    // The second field the error names is written first in the sentence. shown() gives empty text
    // for a field the dataset lacks; fieldOf() returns null whenever ds is null, so ds is never
    // used while null.
    if (e.hasCode(fb::CheckViolation) && e.fields().size() == 2) {
        const Field* f0 = fieldOf(ds, e.fields().at(0));
        const Field* f1 = fieldOf(ds, e.fields().at(1));
        auto shown = [ds](const Field* x) {
            return x ? DatasetModel::displayText(*x, ds->value(x->name)) : QString();
        };
        const QString text = tr("\"%1\" (%2) comes before \"%3\" (%4): the end of a period "
                                "cannot come before its start. Correct one of the two and save "
                                "again.");
        return text.arg(caption(ds, e.fields().at(1)), shown(f1), caption(ds, e.fields().at(0)),
                        shown(f0));
    }

    if (e.hasCode(fb::ConversionError) && !field.isEmpty()) {
        const QString name = caption(ds, field);
        const QString v = quoted(e.value());
        // A field the dataset does not know is treated as text and gets the general wording.
        switch (f ? f->type : fb::Column::Text) {
        case fb::Column::Integer:
        case fb::Column::BigInt:
        case fb::Column::Decimal:
        case fb::Column::Float:
            return tr("%1: \"%2\" is not a valid number.").arg(name, v);
        case fb::Column::Date:
        case fb::Column::Timestamp:
            return tr("%1: \"%2\" is not a valid date.").arg(name, v);
        case fb::Column::Time:
            return tr("%1: \"%2\" is not a valid time.").arg(name, v);
        default:
            return tr("%1: \"%2\" is not a valid value.").arg(name, v);
        }
    }

    if (e.hasCode(fb::NumericOutOfRange)) {
        if (!field.isEmpty())
            return tr("%1: \"%2\" is too large a number.")
                .arg(caption(ds, field), quoted(e.value()));
        return tr("A number is too large for its field. Nothing was saved.");
    }

    if (e.hasCode(fb::StringTruncation)) {
        QString name = field;
        // `typed` is the length of the value the engine quotes; `most` stays 0 when the field is
        // unknown, which leads to the general message.
        int typed = e.value().size(), most = f ? f->maxChars : 0;
        // the engine does not say which column: the text longer than its column is the one
        if (name.isEmpty() && ds && ds->isActive() && ds->currentRow() >= 0)
            for (const Field& x : ds->fields())
                if (x.writable && x.maxChars > 0 &&
                    ds->value(x.name).toString().size() > x.maxChars) {
                    // The first writable field whose current text is longer than its limit. Its
                    // own length replaces the engine's: a limit of 40 and 52 characters give "at
                    // most 40 characters (the text given has 52)".
                    name = x.name;
                    typed = ds->value(x.name).toString().size();
                    most = x.maxChars;
                    break;
                }
        if (!name.isEmpty() && most > 0)
            return tr("%1: at most %2 characters (the text given has %3). Shorten it and save "
                      "again.")
                .arg(caption(ds, name))
                .arg(most)
                .arg(typed);
        return tr("A text is longer than its field holds. Nothing was saved.");
    }

    if (e.isUniqueViolation()) {
        const Duplicate d = duplicateOf(e.text());
        // Without a parsed value only the general sentence is possible.
        if (!d.value.isEmpty()) {
            for (const TableName& t : tableNames)
                if (d.table == QLatin1String(t.table)) return tr(t.exists).arg(quoted(d.value));
            QString name;
            if (ds)
                for (const Field& x : ds->fields())
                    if (x.role == Field::Data && x.origin == d.column) {
                        name = caption(ds, x.name);
                        break;
                    }
            return tr("%1: \"%2\" already exists. Enter another value.")
                .arg(name.isEmpty() ? d.column : name, quoted(d.value));
        }
        return tr("This record already exists: enter another value.");
    }

    // Errors not recognised above keep the engine's wording.
    return e.text();
}

void Refusals::show(const fb::Error& e, const Dataset* ds)
{
    // The message goes through Dialogs::message with the text built by text().
    Dialogs::message(text(e, ds));
}

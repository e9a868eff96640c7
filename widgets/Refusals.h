#pragma once

#include "fb/Error.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class Dataset;
class QObject;
class QWidget;

// What the user reads when a value or a save is refused: the engine's text is for the log;
// the user reads the field by the caption the page shows for it (an inspector row's label,
// a grid column's heading, a form row's label), in the active language, and what to do.
// Every page shows its refused writes through here.
class Refusals
{
    Q_DECLARE_TR_FUNCTIONS(Refusals)
public:
    // The text to show for `e`, a refusal of a write to `ds` (may be null). Errors this
    // does not know keep their own text.
    static QString text(const fb::Error& e, const Dataset* ds);
    // Shows that text through the dialog seam.
    static void show(const fb::Error& e, const Dataset* ds);

    // Where the pages show fields: `caption(field)` gives the caption `owner` shows for a
    // field of `dataset()`, or an empty text when it does not show it. Forgotten when
    // `owner` is destroyed. `widget` says whether the caption is on screen (may be null).
    static void addCaptions(QObject* owner, QWidget* widget, std::function<Dataset*()> dataset,
                            std::function<QString(const QString&)> caption);
    // The caption of `field` of `ds`: the one on screen first (the control holding the
    // focus before others), then any; the field's own heading when no page shows it.
    static QString caption(const Dataset* ds, const QString& field);
};

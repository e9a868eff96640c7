#pragma once

#include <QListWidget>
#include <QVariant>

class Dataset;
class TqzDM;

// The merge fields a certificate or a course confirmation can hold: the seminar, the
// participant and the participant's company, as the class list (VueSeminaires) gives them, and
// the hours the participant attended. Each field is stored in a document by its column name
// (the anchor "mergefield:NAME"); the user sees its caption in the screen's language.
namespace champs {

struct Champ
{
    const char* nom;     // the column the merge reads
    const char* libelle; // its caption (context "ChampsFusion")
};

// Every field offered, in the order of the list.
const QList<Champ>& offerts();

// The hours the participant attended: not a column of the class list.
QString heuresPresence();

// The caption of a field in the active language; the name itself for a field not offered.
QString libelle(const QString& nom);

// The value a merge field named `nom` takes for row `row` of the class list `classe`: the
// column of that name (letter case ignored), or the hours attended, which are the hours of the
// seminar's dated days on which no absence of the participant is recorded (the seminar's
// planned hours when it has no dated day yet). Invalid when there is no such column or row.
// Throws fb::Error when the hours cannot be read.
QVariant valeur(TqzDM* dm, const Dataset* classe, int row, const QString& nom);

} // namespace champs

// The field chooser (LstChamps): one item per offered field showing its caption, the column
// name kept as the item's data; double-clicking an item inserts that field.
class ListeChamps : public QListWidget
{
    Q_OBJECT
public:
    explicit ListeChamps(QWidget* parent = nullptr);

    // Shows the offered fields afresh (the items the user sees after a template is chosen).
    void remplir();
    // The column name of the selected item; empty when none is selected.
    QString champChoisi() const;

protected:
    void changeEvent(QEvent* e) override; // the captions follow the language
};

#pragma once

#include "PageContext.h"

#include <QWidget>

class DataSource;
class Dataset;
class DbRichTextEditor;
class Grid;
class LookupBox;
class ModelePicker;
class QLabel;
class QPushButton;
class RecordInspector;
class TqzDM;

// The letter pages that send their letter by e-mail. Each edits the letter column of the
// current record of its dataset in a data-aware editor, fills it from a template, and sends it
// to the e-mail address of the current record (see EnvoiEmail).
class LettreBase : public QWidget
{
    Q_OBJECT
public:
    DbRichTextEditor* editeur() const { return m_editeur; }
    QLabel* avis() const { return m_avis; }

protected:
    LettreBase(TqzDM* dm, QWidget* parent);
    // The address as the record shows it, what is typed in its row included; empty when the
    // dataset has no current record.
    static QString adresse(Dataset* ds, const QString& field);

    TqzDM* dm;
    DbRichTextEditor* m_editeur = nullptr;
    ModelePicker* m_modele = nullptr;
    QPushButton* m_envoyer = nullptr;
    QLabel* m_avis = nullptr;
};

// The course confirmation to the current registered company (TabConfirmationCours).
class ConfirmationCours : public LettreBase
{
    Q_OBJECT
public:
    ConfirmationCours(const PageContext& context, QWidget* parent = nullptr);
    explicit ConfirmationCours(TqzDM* dm, QWidget* parent = nullptr)
        : ConfirmationCours(PageContext::standard(dm), parent)
    {
    }
    void btnConfirmationCoursClick();
};

// The letter to the current contact (TabCorrespondanceContact); a course plan may replace it.
class CorrespondanceContact : public LettreBase
{
    Q_OBJECT
public:
    CorrespondanceContact(const PageContext& context, QWidget* parent = nullptr);
    explicit CorrespondanceContact(TqzDM* dm, QWidget* parent = nullptr)
        : CorrespondanceContact(PageContext::standard(dm), parent)
    {
    }
    void btnCorrespondanceContactClick();
    void cboPlansCoursCloseUp(bool withChoice);

private:
    LookupBox* m_plans;
    int m_plan = -1;
};

// The letters to employees (TabCorrespondance1): the letters in a grid with their record and
// navigator, the current one in its editor, sent to the current employee's e-mail address.
class CorrespondancePersonnel : public LettreBase
{
    Q_OBJECT
public:
    CorrespondancePersonnel(const PageContext& context, QWidget* parent = nullptr);
    explicit CorrespondancePersonnel(TqzDM* dm, QWidget* parent = nullptr)
        : CorrespondancePersonnel(PageContext::standard(dm), parent)
    {
    }
    void btnCorrespondancePersonnelClick();

private:
    Grid* m_grille;
    RecordInspector* m_ins;
};

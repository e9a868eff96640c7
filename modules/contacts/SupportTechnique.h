#pragma once

#include <QPointer>
#include <QWidget>

class Grid;
class LookupBox;
class Navigator;
class QTabWidget;
class TqzDM;

// The technical-support page (page control PgSupport, tab TabSupportTechnique): requests for
// help after a course, their list, and the interventions made to answer the current one.
class SupportTechnique : public QWidget
{
    Q_OBJECT
public:
    explicit SupportTechnique(TqzDM* dm, QWidget* parent = nullptr);

    // --- handlers
    void btnAfficherListeDemandeClick();
    void dbParEnter();
    void PgDetailSupportChange(int index);
    void GrilleListeSupportDblClick();

private:
    QPointer<TqzDM> dm;
    LookupBox* m_par;
    QTabWidget* m_pgDetail;
    Navigator* m_navDetail;
    Grid* m_demandes;
    Grid* m_interventions;
};

#pragma once

#include "Grid.h"

#include <QChartView>
#include <QPointer>

class QBarSet;
class QDateTimeAxis;
class QPainter;
class QRectF;
class QValueAxis;

// A chart beside a grid that follows the grid's rows: drawn anew whenever the rows the grid
// holds change (a new list, a filter, a sort, an edit, more rows read), a few at a time.
class GraphiqueGrille : public QChartView
{
    Q_OBJECT
public:
    explicit GraphiqueGrille(Grid* grid, QWidget* parent = nullptr);

    Grid* grid() const { return m_grid; }
    // Draws the chart again from the grid's rows now.
    void actualiser();
    // The chart drawn within `area` of a page (its print after the grid's list).
    void imprimer(QPainter& p, const QRectF& area);

protected:
    virtual void remplir(QChart* chart) = 0;
    // Called when the plot area moves or changes size: what depends on its room (the room a
    // value label needs, the number of dates that fit) is set again.
    virtual void placer(const QRectF& plotArea) { Q_UNUSED(plotArea); }
    // The chart keeps at least the room its labels need: `largeurEtiquettes` for the labels
    // of the axis at its left (which may take at most 40% of the chart's width before they
    // are cut), `lignes` lines of labels one above the other, and a plot `trace` wide.
    void reserver(qreal largeurEtiquettes, int lignes, const QFont& police, qreal trace);
    // A new chart of the same kind over the same grid (the one a print draws).
    virtual GraphiqueGrille* nouveau() const = 0;
    void changeEvent(QEvent* e) override;

private:
    void planifier();

    QPointer<Grid> m_grid;
    bool m_planifie = false;
    bool m_place = false; // placer() running: the ranges it sets move the plot area again
};

// The turnover of the grid's rows as bars, one a group of the grid (its key: company, course,
// seminar, session type or month), in the grid's group order, each the group's sum of the
// amount field.
class GraphiqueCA : public GraphiqueGrille
{
    Q_OBJECT
public:
    // Bars drawn at most, as many as have a line each beside the list in a window 800 pixels
    // high: beyond, the biggest groups keep their bar (in the grid's order) and the others
    // share one.
    static constexpr int MaxBarres = 20;

    GraphiqueCA(Grid* grid, const QString& champMontant, QWidget* parent = nullptr);

    // What the bars show, in order (for the page's tests and its print).
    QStringList categories() const { return m_categories; }
    QVector<double> valeurs() const { return m_valeurs; }

protected:
    void remplir(QChart* chart) override;
    void placer(const QRectF& plotArea) override;
    GraphiqueGrille* nouveau() const override { return new GraphiqueCA(grid(), m_montant); }

private:
    void replier();

    QString m_montant;
    QPointer<QValueAxis> m_axeMontants;
    QPointer<QBarSet> m_barres;
    double m_max = 0;
    QStringList m_categories;
    QVector<double> m_valeurs;
};

// The rooms by day: one mark per seminar date of the grid's rows, on the row of its room and
// the column of its day.
class GraphiqueOccupation : public GraphiqueGrille
{
    Q_OBJECT
public:
    // Seminar dates marked at most, the first ones of the grid; the chart says so beyond.
    static constexpr int MaxMarques = 5000;

    explicit GraphiqueOccupation(Grid* grid, QWidget* parent = nullptr);

    QStringList salles() const { return m_salles; } // the rooms shown, in order
    int marques() const { return m_marques; }       // seminar dates marked

protected:
    void remplir(QChart* chart) override;
    void placer(const QRectF& plotArea) override;
    GraphiqueGrille* nouveau() const override { return new GraphiqueOccupation(grid()); }

private:
    QPointer<QDateTimeAxis> m_axeJours;
    int m_jours = 0; // days from the first seminar date to the last
    QStringList m_salles;
    int m_marques = 0;
};

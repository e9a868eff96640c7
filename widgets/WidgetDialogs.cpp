/*
 * Implements the dialog handler with Qt's stock dialogs, each opened modally over whichever window
 * is active. Two local helpers pick the parent window and fall back to the application name for an
 * empty caption. Every method blocks until its dialog closes and hands back what the user chose.
 */
#include "WidgetDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
QWidget* parentWindow()
{
    // When no window of the application is active, this is null and the dialog opens without a
    // parent.
    return QApplication::activeWindow();
}
QString titleOr(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}
} // namespace

void WidgetDialogs::message(const QString& text, const QString& caption)
{
    QMessageBox::information(parentWindow(), titleOr(caption), text);
}

bool WidgetDialogs::confirm(const QString& text, const QString& caption)
{
    return QMessageBox::question(parentWindow(), titleOr(caption), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int WidgetDialogs::choose(const QString& text, const QString& caption, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, titleOr(caption), text, QMessageBox::NoButton,
                    parentWindow());
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < choices.size(); ++i)
        buttons << box.addButton(choices.at(i), i + 1 == choices.size() && choices.size() > 1
                                                    ? QMessageBox::RejectRole
                                                    : QMessageBox::AcceptRole);
    if (!buttons.isEmpty()) box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
    box.exec();
    // indexOf yields -1 when the clicked button is not one of those added here.
    return int(buttons.indexOf(box.clickedButton()));
}

void WidgetDialogs::error(const QString& text)
{
    QMessageBox::critical(parentWindow(), QApplication::applicationName(), text);
}

QString WidgetDialogs::saveFileName(const QString& caption, const QString& dir,
                                    const QString& filters, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parentWindow(), caption, dir, filters, selectedFilter);
}

QString WidgetDialogs::openFileName(const QString& caption, const QString& dir,
                                    const QString& filters)
{
    return QFileDialog::getOpenFileName(parentWindow(), caption, dir, filters);
}

void WidgetDialogs::printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dlg(printer, parentWindow());
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    // The lambda holds paint by reference, which stays valid because exec() below blocks until the
    // preview closes. Each repaint of the preview calls it again.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                     [&paint](QPrinter* p) { paint(p); });
    dlg.exec();
}

bool WidgetDialogs::pageSetup(QPrinter* printer)
{
    QPageSetupDialog dlg(printer, parentWindow());
    return dlg.exec() == QDialog::Accepted;
}

bool WidgetDialogs::printDialog(QPrinter* printer, int pageCount)
{
    // Resetting the range, copies and collation first keeps a previous print's choices from
    // showing up as defaults.
    printer->setFromTo(0, 0);
    printer->setCopyCount(1);
    printer->setCollateCopies(true);
    QPrintDialog dlg(printer, parentWindow());
    // qMax keeps the range valid when the page count is zero, giving pages 1 to 1.
    dlg.setMinMax(1, qMax(1, pageCount));
    dlg.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
    return dlg.exec() == QDialog::Accepted;
}

QColor WidgetDialogs::colour(const QColor& initial, const QString& caption)
{
    return QColorDialog::getColor(initial, parentWindow(), caption);
}

bool WidgetDialogs::password(const QString& text, const QString& caption, QString* typed)
{
    bool ok = false;
    const QString t = QInputDialog::getText(parentWindow(), titleOr(caption), text,
                                            QLineEdit::Password, QString(), &ok);
    // typed is written only when the user confirms and a target was given.
    if (ok && typed) *typed = t;
    return ok;
}

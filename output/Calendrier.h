#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

class Session;

// Seminar days as an iCalendar file (RFC 5545) that calendar programs and phones read: one
// event per seminar day, in the centre's time zone with its definition in the file. Each day
// keeps one UID made of its seminar's and its own keys and the centre's name for itself, so
// that a calendar importing the file again updates the days instead of adding them twice.
namespace calendrier {

struct Jour
{
    int noSeminaire = 0;
    int noDetail = 0;
    QDate date;
    QTime debut, fin; // both valid: a timed event; otherwise the whole day
    QString codeCours, titreCours, salle, lieu, formateur;
};

// What is exported. Read through the engine with named parameters; fb::Error when it fails.
QList<Jour> joursSeminaire(Session* session, int noSeminaire);
// The days an instructor teaches in the period (either end may be open), the instructor named
// by their full name as the seminar days hold it, or by their employee number.
QList<Jour> joursFormateur(Session* session, const QString& formateur, const QDate& debut,
                           const QDate& fin);
// The days a room is used in the period.
QList<Jour> joursSalle(Session* session, const QString& salle, const QDate& debut,
                       const QDate& fin);

// The centre's part of every UID: the domain of its web site or e-mail address, else a name
// made from the centre's name, read from the centre's record.
QString domaineCentre(Session* session);

// The calendar's text. `zone` is an IANA zone id ("Europe/Paris"); empty: the machine's.
// A zone the calendar library does not know gives times in UTC instead.
QByteArray ecrire(const QList<Jour>& jours, const QString& domaine, const QString& nom,
                  const QByteArray& zone = QByteArray());

// Saves the calendar's text to `path` (under a temporary name renamed at the end); false with
// the system's reason in `error`.
bool enregistrer(const QByteArray& texte, const QString& path, QString* error);

// The UID of a seminar day.
QString uid(const Jour& jour, const QString& domaine);

} // namespace calendrier

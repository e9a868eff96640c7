/*
 * Reads seminar days from the VueSeminairesDatesSalles view and turns them into iCalendar text
 * with libical. lire runs the fixed select with a caller's condition and parameters and keeps only
 * days that have a date. joursSeminaire, joursFormateur and joursSalle build that condition; the
 * last two go through lirePeriode, which bounds the day's date. ecrire makes a VEVENT per Jour,
 * with a UID built from uid and a domain such as domaineCentre gives, and with times in a named
 * zone or in UTC. enregistrer writes the bytes through AtomicFile, so a failure leaves any
 * existing file untouched.
 */
#include "Calendrier.h"

#include "AtomicFile.h"
#include "dataset/Dataset.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QTimeZone>
#include <QUrl>

#include <libical/ical.h>

#include <QFile>

#include <cerrno>
#include <ctime>
#include <functional>

namespace calendrier {

namespace {

// SQL identifiers only: the seminar days with what an event says of them
const QString selectJours = QStringLiteral(
    "SELECT \"NoSeminaire\", \"NoDetail\", \"DateSeminaire\", \"HreDebut\", \"HreFin\", "
    "\"CodeCours\", \"TitreCours\", \"Salle\", \"Lieu\", \"Formateur\" "
    "FROM \"VueSeminairesDatesSalles\"");
// The NoSeminaire and NoDetail keys break ties between days with the same date and start, so the
// order of the events is stable from one export to the next.
const QString ordre =
    QStringLiteral("ORDER BY \"DateSeminaire\", \"HreDebut\", \"NoSeminaire\", \"NoDetail\"");

QString texte(const Dataset& ds, int row, const char* field)
{
    const QVariant v = ds.value(row, QString::fromLatin1(field));
    // A null gives an empty string, so ecrire's emptiness checks treat null and blank fields
    // alike.
    return v.isNull() ? QString() : v.toString().trimmed();
}

QList<Jour> lire(Session* session, const QString& condition,
                 const std::function<void(Dataset*)>& parametres)
{
    Dataset ds(session);
    // The condition follows WHERE, so it must not be empty.
    ds.setSql({selectJours, QStringLiteral("WHERE ") + condition, ordre});
    // The callback must set every parameter the condition names.
    parametres(&ds);
    ds.open();
    // Fetches every row, so rowCount covers the whole result.
    ds.fetchAll();
    QList<Jour> jours;
    for (int r = 0; r < ds.rowCount(); ++r) {
        Jour j;
        j.noSeminaire = ds.value(r, QStringLiteral("NoSeminaire")).toInt();
        j.noDetail = ds.value(r, QStringLiteral("NoDetail")).toInt();
        j.date = ds.value(r, QStringLiteral("DateSeminaire")).toDate();
        j.debut = ds.value(r, QStringLiteral("HreDebut")).toTime();
        j.fin = ds.value(r, QStringLiteral("HreFin")).toTime();
        j.codeCours = texte(ds, r, "CodeCours");
        j.titreCours = texte(ds, r, "TitreCours");
        j.salle = texte(ds, r, "Salle");
        j.lieu = texte(ds, r, "Lieu");
        j.formateur = texte(ds, r, "Formateur");
        if (j.date.isValid()) jours << j; // a day without its date is in no calendar
    }
    return jours;
}

// The period's condition on the day's date, joined to `condition`.
QList<Jour> lirePeriode(Session* session, QString condition, const QDate& debut, const QDate& fin,
                        const std::function<void(Dataset*)>& parametres)
{
    // SQL identifiers only: fixed conditions with their parameter marks
    if (debut.isValid()) condition += QStringLiteral(" AND \"DateSeminaire\" >= :\"Debut\"");
    // The bounds apply to the day's own date, not the seminar's first day; an invalid date leaves
    // its side open. With only debut valid, the condition gains just the Debut test and only Debut
    // is set.
    if (fin.isValid()) condition += QStringLiteral(" AND \"DateSeminaire\" <= :\"Fin\"");
    // The lambda captures by reference, which holds because lire runs it before returning.
    return lire(session, condition, [&](Dataset* ds) {
        parametres(ds);
        if (debut.isValid()) ds->setParam(QStringLiteral("Debut"), debut);
        if (fin.isValid()) ds->setParam(QStringLiteral("Fin"), fin);
    });
}

// An invalid time gives a date-only value, used for whole-day events.
icaltimetype heure(const QDate& d, const QTime& t, icaltimezone* zone)
{
    icaltimetype it = icaltime_null_time();
    it.year = d.year();
    it.month = d.month();
    it.day = d.day();
    if (!t.isValid()) {
        it.is_date = 1;
        return it;
    }
    it.hour = t.hour();
    it.minute = t.minute();
    it.second = t.second();
    // Without a zone the local time is converted to UTC; for example 09:00 at UTC+2 becomes 07:00
    // UTC, and near midnight the date can change as well.
    if (zone) return icaltime_set_timezone(&it, zone);
    // no zone the library knows: the machine's local time given in UTC
    const QDateTime utc = QDateTime(d, t).toUTC();
    icaltimetype u = icaltime_null_time();
    u.year = utc.date().year();
    u.month = utc.date().month();
    u.day = utc.date().day();
    u.hour = utc.time().hour();
    u.minute = utc.time().minute();
    u.second = utc.time().second();
    return icaltime_set_timezone(&u, icaltimezone_get_utc_timezone());
}

// A date or time property: the zone's own name as TZID for a zoned time ("Europe/Paris",
// which every calendar program knows, rather than the library's prefixed name), VALUE=DATE
// for a whole day.
icalproperty* propriete(icalproperty* p, const icaltimetype& t, const QByteArray& tzid)
{
    // Any TZID the library set is removed first, so the property carries at most the one given
    // here.
    icalproperty_remove_parameter_by_kind(p, ICAL_TZID_PARAMETER);
    if (t.is_date)
        icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_DATE));
    else if (!tzid.isEmpty())
        icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.constData()));
    return p;
}

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

} // namespace

QList<Jour> joursSeminaire(Session* session, int noSeminaire)
{
    return lire(
        session, QStringLiteral("\"NoSeminaire\" = :\"NoSeminaire\""),
        [noSeminaire](Dataset* ds) { ds->setParam(QStringLiteral("NoSeminaire"), noSeminaire); });
}

QList<Jour> joursFormateur(Session* session, const QString& formateur, const QDate& debut,
                           const QDate& fin)
{
    // the days hold the instructor's full name; an employee number names the same person
    QString nom = formateur.trimmed();
    bool numero = false;
    // A numeric value is looked up as an employee number; if no employee matches, the number
    // itself is used as the name.
    const int matricule = nom.toInt(&numero);
    if (numero) {
        Dataset p(session);
        p.setSql({QStringLiteral("SELECT \"NomComplet\" FROM \"tblPersonnel\""),
                  QStringLiteral("WHERE \"NoMatricule\" = :\"NoMatricule\"")});
        p.setParam(QStringLiteral("NoMatricule"), matricule);
        p.open();
        if (!p.isEmpty()) nom = p.value(QStringLiteral("NomComplet")).toString().trimmed();
    }
    // Names are compared trimmed and case-insensitively.
    return lirePeriode(
        session, QStringLiteral("UPPER(TRIM(\"Formateur\")) = UPPER(:\"Formateur\")"), debut, fin,
        [&nom](Dataset* ds) { ds->setParam(QStringLiteral("Formateur"), nom); });
}

QList<Jour> joursSalle(Session* session, const QString& salle, const QDate& debut, const QDate& fin)
{
    const QString nom = salle.trimmed();
    return lirePeriode(session, QStringLiteral("UPPER(TRIM(\"Salle\")) = UPPER(:\"Salle\")"), debut,
                       fin, [&nom](Dataset* ds) { ds->setParam(QStringLiteral("Salle"), nom); });
}

QString domaineCentre(Session* session)
{
    Dataset c(session);
    c.setSql({QStringLiteral("SELECT \"NomCentre\", \"SiteWeb\", \"Email\" FROM \"tblCFormation\""),
              QStringLiteral("ORDER BY \"NoCentre\"")});
    c.open();
    // Without a centre row a fixed fallback domain is used.
    if (c.isEmpty()) return QStringLiteral("centre.invalid");
    QString site = c.value(QStringLiteral("SiteWeb")).toString().trimmed();
    if (!site.isEmpty()) {
        if (!site.contains(QLatin1String("://"))) site.prepend(QStringLiteral("http://"));
        QString host = QUrl(site).host().toLower();
        if (host.startsWith(QLatin1String("www."))) host = host.mid(4);
        if (host.contains(QLatin1Char('.'))) return host;
    }
    const QString email = c.value(QStringLiteral("Email")).toString().trimmed();
    // The domain is whatever follows the first '@'.
    if (email.contains(QLatin1Char('@'))) return email.section(QLatin1Char('@'), 1).toLower();
    // no address of its own: a name made from the centre's name
    const QByteArray h = QCryptographicHash::hash(
        c.value(QStringLiteral("NomCentre")).toString().toUtf8(), QCryptographicHash::Sha1);
    // The first 12 hex digits of the SHA-1 of the centre's name, so the same name gives the same
    // domain and the UIDs stay stable.
    return QString::fromLatin1(h.toHex().left(12)) + QStringLiteral(".centre.invalid");
}

bool enregistrer(const QByteArray& texte, const QString& path, QString* error)
{
    // On any early return the AtomicFile destructor removes the temporary file.
    AtomicFile file(path);
    if (!file.create()) {
        *error = file.errorString();
        return false;
    }
    QFile out(file.tempPath());
    QByteArray buf = texte;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = AtomicFile::systemText(EACCES);
        return false;
    }
    if (!AtomicFile::writeAll(out, buf, error) || !AtomicFile::close(out, error)) return false;
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString uid(const Jour& jour, const QString& domaine)
{
    // The same seminar day gives the same UID at each export, so a calendar program that imports
    // it again updates the event instead of adding a copy.
    return QStringLiteral("seminar-%1-day-%2@%3")
        .arg(jour.noSeminaire)
        .arg(jour.noDetail)
        .arg(domaine);
}

QByteArray ecrire(const QList<Jour>& jours, const QString& domaine, const QString& nom,
                  const QByteArray& zoneId)
{
    // With no zone given, the machine's zone is used.
    const QByteArray id = zoneId.isEmpty() ? QTimeZone::systemTimeZoneId() : zoneId;
    icaltimezone* zone = nullptr;
    // UTC names, and names libical does not know, leave zone null, and heure then writes times in
    // UTC.
    if (!id.isEmpty() && id != "UTC" && id != "Etc/UTC")
        zone = icaltimezone_get_builtin_timezone(id.constData());

    icalcomponent* cal = icalcomponent_new_vcalendar();
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal, icalproperty_new_prodid("-//Velmarin//Velmarin//EN"));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(cal, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    if (!nom.isEmpty()) {
        icalproperty* x = icalproperty_new_x(utf8(nom).constData());
        icalproperty_set_x_name(x, "X-WR-CALNAME");
        icalcomponent_add_property(cal, x);
    }
    QByteArray tzid;
    if (zone) {
        tzid = id;
        icalproperty* x = icalproperty_new_x(tzid.constData());
        icalproperty_set_x_name(x, "X-WR-TIMEZONE");
        icalcomponent_add_property(cal, x);
        // A copy of the library's VTIMEZONE, renamed to the plain id so that it matches the TZID
        // parameters propriete puts on the events.
        icalcomponent* vtz = icalcomponent_new_clone(icaltimezone_get_component(zone));
        if (icalproperty* name = icalcomponent_get_first_property(vtz, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(name, tzid.constData());
        icalcomponent_add_component(cal, vtz);
    }
    // One DTSTAMP, the time of writing, is shared by every event.
    const icaltimetype now =
        icaltime_from_timet_with_zone(std::time(nullptr), 0, icaltimezone_get_utc_timezone());
    for (const Jour& j : jours) {
        icalcomponent* ev = icalcomponent_new_vevent();
        icalcomponent_add_property(ev, icalproperty_new_uid(utf8(uid(j, domaine)).constData()));
        icalcomponent_add_property(ev, icalproperty_new_dtstamp(now));
        // Hours are used only when both are valid and the start comes first. Otherwise the event
        // takes the whole day: a day on the 12th runs from the 12th to the 13th, since DTEND is
        // exclusive.
        const bool heures = j.debut.isValid() && j.fin.isValid() && j.debut < j.fin;
        const icaltimetype debut = heure(j.date, heures ? j.debut : QTime(), zone);
        const icaltimetype fin =
            heures ? heure(j.date, j.fin, zone) : heure(j.date.addDays(1), QTime(), zone);
        icalcomponent_add_property(ev, propriete(icalproperty_new_dtstart(debut), debut, tzid));
        icalcomponent_add_property(ev, propriete(icalproperty_new_dtend(fin), fin, tzid));
        // The title with the code in parentheses, or only whichever of the two is present.
        QString resume = j.titreCours.isEmpty() ? j.codeCours : j.titreCours;
        if (!j.codeCours.isEmpty() && !j.titreCours.isEmpty())
            resume += QStringLiteral(" (") + j.codeCours + QLatin1Char(')');
        icalcomponent_add_property(ev, icalproperty_new_summary(utf8(resume).constData()));
        QStringList ou;
        if (!j.salle.isEmpty()) ou << j.salle;
        if (!j.lieu.isEmpty()) ou << j.lieu;
        if (!ou.isEmpty())
            icalcomponent_add_property(
                ev, icalproperty_new_location(utf8(ou.join(QStringLiteral(", "))).constData()));
        QStringList description;
        if (!j.formateur.isEmpty())
            description
                << QCoreApplication::translate("Calendrier", "Instructor: %1").arg(j.formateur);
        if (!j.salle.isEmpty())
            description << QCoreApplication::translate("Calendrier", "Room: %1").arg(j.salle);
        // The seminar number is always in the description, even when it has no other line.
        description
            << QCoreApplication::translate("Calendrier", "Seminar no. %1").arg(j.noSeminaire);
        icalcomponent_add_property(ev, icalproperty_new_description(
                                           utf8(description.join(QLatin1Char('\n'))).constData()));
        icalcomponent_add_component(cal, ev);
    }
    // The _r variant returns a buffer the caller owns, so it is copied before being freed; freeing
    // the calendar also frees its events and time zone.
    char* text = icalcomponent_as_ical_string_r(cal);
    const QByteArray out(text);
    icalmemory_free_buffer(text);
    icalcomponent_free(cal);
    return out;
}

} // namespace calendrier

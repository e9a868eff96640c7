#pragma once

#include "Measure.h"

#include "fb/Connection.h"

#include <QString>

class Session;

namespace bench {

// A Firebird server of our own on 127.0.0.1, made by scripts/fbserver.sh (its own
// configuration, users and folders in /tmp) and removed when this object goes, or by a
// watcher process should this one end without unwinding (a crash, a signal).
class LocalServer
{
public:
    explicit LocalServer(const QString& script);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Copies a database file into the server's folder; returns the name a client attaches
    // with ("127.0.0.1/port:/folder/file").
    QString copyIn(const QString& file) const;
    fb::ConnectParams sysdba() const;
    int port() const { return m_port; }

private:
    QString m_script, m_root, m_dbDir, m_address, m_sysdbaPassword;
    int m_port = 0;
};

// Requests this process sent to a server on 127.0.0.1:port so far: the data segments its TCP
// connections to that port carried (each request of the client library, or several it sends
// together, goes out as one segment on the loopback).
quint64 requestsSent(int port);

// What a list costs in requests over a server.
struct Trips
{
    int messageBytes = 0;    // one output row as the client library receives it
    int openRequests = 0;    // a Dataset's open: prepare, execute and its first 64 rows
    int to200Requests = 0;   // then on to 200 rows
    int fetch64Requests = 0; // the bare reader: execute and its first 64 rows
    int nextRequestRow = 0;  // the row at which the bare reader's client library sent its
                             // second fetch request (0: none within 2,000 rows)
};
Trips countTrips(Session& session, const Query& q, int port);

} // namespace bench

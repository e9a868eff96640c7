#pragma once

#include "fb/Connection.h"
#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QProcess>
#include <QUuid>
#include <QVariant>

// A fresh database on the test Firebird server that scripts/fbserver.sh started (its
// settings in VQ_SERVER, VQ_SERVER_DIR, VQ_SERVER_USER, VQ_SERVER_PASSWORD,
// VQ_SERVER_SYSDBA_PASSWORD). The test user works in it through the administrator role, as a
// centre's staff account with a role would.
class ServerDb
{
public:
    static bool available() { return !qEnvironmentVariableIsEmpty("VQ_SERVER"); }
    static QString server() { return qEnvironmentVariable("VQ_SERVER"); }

    explicit ServerDb(const QString& source = QStringLiteral(VQ_EMPTY_DB))
    {
        path = qEnvironmentVariable("VQ_SERVER_DIR") + QLatin1Char('/') +
               QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".fdb");
        if (!QFile::copy(source, path))
            qFatal("cannot copy %s to the server folder", qPrintable(source));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        name = server() + QLatin1Char(':') + path;
        fb::Connection c;
        c.attach(name, sysdba());
        fb::runScript(c, QStringLiteral("GRANT RDB$ADMIN TO ") +
                             qEnvironmentVariable("VQ_SERVER_USER") + QLatin1Char(';'));
    }
    ~ServerDb() { QFile::remove(path); }

    static fb::ConnectParams sysdba()
    {
        fb::ConnectParams p;
        p.password = qEnvironmentVariable("VQ_SERVER_SYSDBA_PASSWORD");
        p.connectTimeoutSeconds = 10;
        return p;
    }
    static fb::ConnectParams user()
    {
        fb::ConnectParams p;
        p.user = qEnvironmentVariable("VQ_SERVER_USER");
        p.password = qEnvironmentVariable("VQ_SERVER_PASSWORD");
        p.role = QStringLiteral("RDB$ADMIN");
        p.connectTimeoutSeconds = 10;
        return p;
    }
    // The [Database Settings] of a workstation that uses this database.
    QByteArray ini() const { return iniFor(name, user().password); }
    static QByteArray iniFor(const QString& database, const QString& password)
    {
        return "[Database Settings]\ndatabase=" + database.toUtf8() +
               "\nuser_name=" + qgetenv("VQ_SERVER_USER") + "\npassword=" + password.toUtf8() +
               "\nsql_role=RDB$ADMIN\n";
    }
    // The environment of a vqsession process working as the test user.
    static QProcessEnvironment sessionEnv()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VQ_USER"), qEnvironmentVariable("VQ_SERVER_USER"));
        env.insert(QStringLiteral("VQ_PASSWORD"), qEnvironmentVariable("VQ_SERVER_PASSWORD"));
        env.insert(QStringLiteral("VQ_ROLE"), QStringLiteral("RDB$ADMIN"));
        return env;
    }

    // Runs a script / reads one value through the server, as SYSDBA.
    void exec(const QString& script) const
    {
        fb::Connection c;
        c.attach(name, sysdba());
        fb::runScript(c, script);
    }
    QVariant scalar(const QString& sql) const
    {
        fb::Connection c;
        c.attach(name, sysdba());
        fb::Transaction tx(c, fb::TxOptions::browse());
        fb::Statement st(c);
        st.prepare(tx, sql);
        st.open(tx);
        const QVariant v = st.fetch() ? st.value(0) : QVariant();
        st.free();
        tx.commit();
        return v;
    }

    QString path, name;
};

// Makes a database file filled at a chosen scale for benchmarks: vqgen --scale S FILE
#include "gen/Generator.h"

#include "fb/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

static int usage()
{
    std::fputs(
        "usage: vqgen [--seed N] [--names usual|homonyms|prefix] [--replace] --scale S FILE\n"
        "Makes FILE from the schema and fills it: scale 1 is ~4,000 seminars, 20,000\n"
        "seminar days, 40,000 company registrations and 200,000 participants with the\n"
        "staff, rooms, catalogue and office activity around them. Scales below 1 work.\n"
        "--names homonyms: thousands of \"Jean Martin\", names and companies with accents\n"
        "and case mixed; --names prefix: every full name and company name starts with the\n"
        "same long text (see bench/README.md).\n",
        stderr);
    return 2;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    gen::Options opt;
    bool replace = false, scaleGiven = false;
    QString path;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        // A value-taking flag needs a following argument; a trailing "--scale" with nothing after
        // it falls through to the dash check below and prints usage.
        if (a == QLatin1String("--scale") && i + 1 < args.size()) {
            opt.scale = args[++i].toDouble(&ok);
            // Scale must parse and be positive: "--scale 0" or "--scale abc" leaves scaleGiven
            // false, so the final check prints usage, while "--scale 0.25" works.
            scaleGiven = ok && opt.scale > 0;
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            // An unparsable seed clears ok, which sends the loop to usage.
            opt.seed = args[++i].toUInt(&ok);
        } else if (a == QLatin1String("--names") && i + 1 < args.size()) {
            const QString n = args[++i];
            if (n == QLatin1String("usual"))
                opt.names = gen::Names::Usual;
            else if (n == QLatin1String("homonyms"))
                opt.names = gen::Names::Homonyms;
            else if (n == QLatin1String("prefix"))
                opt.names = gen::Names::SharedPrefix;
            else
                ok = false;
        } else if (a == QLatin1String("--replace")) {
            replace = true;
        } else if (a.startsWith(QLatin1Char('-')) || !path.isEmpty()) {
            return usage();
        } else {
            path = a;
        }
        // Every failed parse exits through usage with status 2.
        if (!ok) return usage();
    }
    if (path.isEmpty() || !scaleGiven) return usage();
    // Without --replace an existing file is left untouched and the exit status is 1; with it the
    // file is removed before generation.
    if (QFile::exists(path)) {
        if (!replace) {
            std::fprintf(stderr, "vqgen: %s exists; not overwritten (--replace)\n",
                         qPrintable(path));
            return 1;
        }
        QFile::remove(path);
    }
    // Flushing after each progress line makes it appear at once even when stdout is piped.
    opt.progress = [](const QString& line) {
        std::printf("  %s\n", qPrintable(line));
        std::fflush(stdout);
    };
    try {
        const gen::Report r = gen::generate(path, opt);
        for (auto it = r.rows.cbegin(); it != r.rows.cend(); ++it)
            std::printf("%-26s %10lld\n", qPrintable(it.key()), it.value());
        // The rate divides by at least 1e-9 seconds, so a zero fill time gives a huge rate instead
        // of a division by zero.
        std::printf("%lld rows in %.1f s of filling: %.0f rows/s (%.1f s with schema and "
                    "statistics)\n",
                    r.totalRows(), r.fillSeconds, r.totalRows() / qMax(r.fillSeconds, 1e-9),
                    r.totalSeconds);
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "vqgen: %s\n", qPrintable(e.text()));
        // A failed run deletes whatever partial file it wrote, then exits with status 1.
        QFile::remove(path);
        return 1;
    }
    return 0;
}

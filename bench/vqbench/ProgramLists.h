#pragma once

#include "Measure.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class TqzDM;
class QTemporaryDir;

namespace bench {

// The program's lists as its pages declare them: every module's pages built over the file,
// without a window (nothing shown, so no list opens by itself), and each list a page states
// (PageLists) read the way its Show button opens it. A list changed in a page is the list
// measured; a list added to a page is measured without being written here.
class ProgramLists
{
public:
    explicit ProgramLists(const QString& path);
    ~ProgramLists();

    // Each list with the period its page opens with, and, for a list with a period, again
    // over [yearFrom, yearTo] (its key then ends in "-year"). `samples` fills the criteria a
    // page's own boxes would give (a seminar, a person, a company), by parameter name, where
    // the page leaves them empty.
    QList<Query> queries(const QDate& yearFrom, const QDate& yearTo,
                         const QMap<QString, QVariant>& samples) const;

private:
    std::unique_ptr<QTemporaryDir> m_programDir;
    std::unique_ptr<TqzDM> m_dm;
    std::vector<std::unique_ptr<QWidget>> m_panels;
    struct Modules;
    std::unique_ptr<Modules> m_modules;
};

} // namespace bench

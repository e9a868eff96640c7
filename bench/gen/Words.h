#pragma once

#include <QStringList>

// Word lists the generator draws from: French and English names as a Quebec training centre
// meets them, so that a search by name prefix finds what it would find in a real file
// (common names first: the generator favours the front of each list).
namespace words {

QStringList frenchFirstNames();
QStringList frenchLastNames();
QStringList englishFirstNames();
QStringList englishLastNames();
QStringList cities();
// Telephone area code and postal code prefix of each city, in the order of cities().
QStringList areaCodes();
QStringList postalPrefixes();
QStringList streets();
QStringList professions();
// Company name patterns: "%" stands for a family name.
QStringList companyPatterns();
QStringList roomNames();
QStringList sites();
QStringList categories();
// Course names of each category, in the order of categories().
QList<QStringList> courseNamesByCategory();
QStringList levels();
QStringList titleSuffixes();
QStringList suppliers();
QStringList materialKinds();
QStringList participantRemarks();
QStringList companyRemarks();
QStringList miscNotes();
QStringList callReasons();
QStringList expenseItems();
QStringList supportTopics();

} // namespace words

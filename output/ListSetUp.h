#pragma once

struct DeclaredList;
struct Periode;
class Dataset;

// Sets on `ds` what PageLists::show() sets before it opens the list over `periode`: its
// SELECT with the list's conditions and order (when the list has one; a dataset of its own
// keeps its text), the period's parameters and whatever the list prepares. Opens nothing: a
// measure of the program's lists reads them this way.
void setUpList(Dataset* ds, const DeclaredList& list, const Periode& periode);

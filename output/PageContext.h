#pragma once

#include <functional>

class Grid;
class TComponentPrinter;
class TqzDM;

// What a page is given to work with, rather than reaching for it: the data module, the
// component printer its print links go to, and the exporter that saves a grid to a file.
struct PageContext
{
    TqzDM* dm = nullptr;
    TComponentPrinter* printer = nullptr;
    std::function<void(Grid*)> exporter;

    // The program's own: the main window's printer and the save-dialog exporter.
    static PageContext standard(TqzDM* dm);
};

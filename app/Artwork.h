#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn at run time so they stay sharp at any size and need no
// image files beside the program.
namespace art {

enum class Glyph
{
    Seminars,
    Resources,
    Instructors,
    Personnel,
    Contacts,
    Support,
    Expenses,
    Rooms,
    Attendance,
    Finance,
    Settings,
    Print,
    About,
    Help,
    Web,
    Quit
};

// The product's logo on a square of `side` pixels.
QPixmap logo(int side);
// A command's icon drawn in `color` (white on the side bar, slate on the tool bar).
QIcon icon(Glyph glyph, const QColor& color);

} // namespace art

#pragma once
// Small helpers the windows share for fonts and filled backgrounds.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace look {

// `family` at a pixel size; weight and style stay as the parent's font has them.
QFont pixelFont(const QString& family, int pixels);
// Arial at a pixel or a point size, normal or bold.
QFont arialPixels(int pixels, bool bold = false);
QFont arialPoints(int points, bool bold = false);
// `base` narrowed, and if need be made smaller, until `text` fits in `width`
// pixels: for a number cell of fixed size too narrow for its text.
QFont fitFont(const QFont& base, const QString& text, int width);
// `font` a pixel smaller at a time until `text` fits in `width` pixels, but
// never below `smallestPixels`.
QFont shrinkFont(QFont font, const QString& text, int width, int smallestPixels);
// Shows `text` in a number cell of a grid in `base` fitted to the cell, a
// pixel kept free each side, where the grid's lines touch it.
void setCellText(QLabel* cell, const QString& text, const QFont& base);

// A label named `name` (none when empty) at its designed place on `parent`:
// sized to its text, or to the width and height given (a width alone keeps
// the text's height).
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width = -1,
                 int height = -1);
// The same in a bold face (sized to the bold text when no width is given).
QLabel* addBoldLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width = -1);
// A radio button sized to its text.
QRadioButton* addRadio(QWidget* parent, const QString& name, const QString& text, int left, int top);
// A spin edit of 22 px height holding `min`, the lowest of its range.
QSpinBox* addSpin(QWidget* parent, const QString& name, int left, int top, int width, int min, int max);
// A push button named `name` at its designed place on `parent`.
QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height);

// The program's icon: the four rank colours A-D in the quarters of a square.
QIcon programIcon();

// Sets the colour of the widget's text.
void setTextColour(QWidget* w, const QColor& c);
// A scratched horse's text is struck out and red; any other is plain black.
void showScratched(QWidget* w, bool scratched);

// Fills the widget's background with `c`; a widget already filled with it is
// left alone.
void fillBackground(QWidget* w, const QColor& c);

}  // namespace look

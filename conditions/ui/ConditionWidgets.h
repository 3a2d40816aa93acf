#pragma once
// Pieces that the three condition windows share: the colour dialog of their
// "Ändra färg" buttons and the spin edits of their numbers.

#include <QColor>
#include <QSpinBox>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The colour dialog of "Ändra färg": opens over `owner` on `initial` and
// returns the chosen colour, nullopt when the user cancels. Tests replace it.
using ColourChooser = std::function<std::optional<QColor>(QWidget* owner, const QColor& initial)>;
ColourChooser& conditionColourChooser();

// Asks for a colour through conditionColourChooser(), opening on the colour
// last chosen in this dialog (black the first time), as the condition windows'
// colour dialogs do.
class ConditionColourDialog {
public:
    explicit ConditionColourDialog(QWidget* owner) : owner_(owner) {}
    std::optional<QColor> choose();
    // Stores a chosen colour in `formColour` ($BBGGRR); false when cancelled.
    bool chooseInto(uint32_t& formColour);

private:
    QWidget* owner_;  // the condition window, which the dialog belongs to
    QColor lastChosen_ = Qt::black;
};

// A spin edit that takes what the user types as the condition windows expect:
// digits only, at most `digits` of them; an emptied text counts as 0 and a
// number above the maximum as the maximum (the text shows what was typed
// until the edit loses the focus).
class ConditionSpinEdit : public QSpinBox {
public:
    ConditionSpinEdit(QWidget* parent, int max, int digits);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

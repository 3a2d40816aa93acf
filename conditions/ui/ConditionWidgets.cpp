/*
 * Provides the condition windows' colour dialog, which goes through one replaceable chooser and
 * remembers the last colour picked, and a digits-only spin edit.
 */
#include "conditions/ui/ConditionWidgets.h"

#include "model/Colours.h"

#include <QColorDialog>
#include <QLineEdit>

#include <algorithm>

ColourChooser& conditionColourChooser() {
    // Built on first call. Callers receive a reference, so assigning to it replaces the dialog for
    // all later calls. An invalid colour means the user cancelled.
    static ColourChooser chooser = [](QWidget* owner, const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, owner);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    return chooser;
}

std::optional<QColor> ConditionColourDialog::choose() {
    const std::optional<QColor> chosen = conditionColourChooser()(owner_, lastChosen_);
    // A cancel keeps the earlier start colour.
    if (chosen) lastChosen_ = *chosen;
    return chosen;
}

bool ConditionColourDialog::chooseInto(uint32_t& formColour) {
    const std::optional<QColor> chosen = choose();
    if (!chosen) return false;
    formColour = colours::toBgr(*chosen);
    return true;
}

ConditionSpinEdit::ConditionSpinEdit(QWidget* parent, int max, int digits) : QSpinBox(parent) {
    setRange(0, max);
    if (auto* edit = findChild<QLineEdit*>()) edit->setMaxLength(digits);
}

QValidator::State ConditionSpinEdit::validate(QString& text, int&) const {
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return QValidator::Invalid;
    return QValidator::Acceptable;
}

int ConditionSpinEdit::valueFromText(const QString& text) const {
    bool ok = false;
    const int v = text.toInt(&ok);
    // An empty text fails toInt and gives 0. With a maximum of 100, "150" gives 100.
    return ok ? std::clamp(v, minimum(), maximum()) : 0;
}

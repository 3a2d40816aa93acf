#pragma once
// The smaller windows of the smart reduction: the seed window "Slump" and
// the two help windows opened from the smart-reduction window.

#include "widgets/ToolWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// "Slump": "Normal" draws on from the generator, "Med rättningskod" starts
// every construction from the seed code, so that its rows come again.
class SeedWindow : public ToolWindow {
    Q_OBJECT
public:
    SeedWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

private:
    QLineEdit* edit_ = nullptr;
    QRadioButton* normal_ = nullptr;
    QRadioButton* withCode_ = nullptr;
};

// "Info om startnr" and "Om startlistor och vinstchanser": one read-only
// text and a button that closes the window, centred over the main window
// each time it is shown.
class SmartHelpWindow : public ToolWindow {
    Q_OBJECT
public:
    SmartHelpWindow(AppContext& ctx, const WindowSpec& spec);
    QPlainTextEdit* textBox() const { return text_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* text_ = nullptr;
};

// The help texts, line by line.
QString SmartHelpText(const QString& objectName);

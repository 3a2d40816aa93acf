#pragma once
// The help, information and about windows.

#include "widgets/ToolWindow.h"

#include <QFont>
#include <QStringList>

class QPlainTextEdit;
class QLineEdit;

// A window with one help text and, as a rule, a "Tillbaka" button.
class HelpWindow : public ToolWindow {
    Q_OBJECT
public:
    HelpWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
    QPlainTextEdit* textBox() const { return text_; }
    // The lines of the text box as it shows them, wrapped at its width.
    QStringList shownLines() const;

protected:
    // Places a button along the bottom edge, from the right.
    class QPushButton* addBottomButton(const QString& name, const QString& caption, int indexFromRight);

private:
    QPlainTextEdit* text_ = nullptr;
};

// "Komma igång": can print its text with a chosen font.
class InformationWindow : public HelpWindow {
    Q_OBJECT
public:
    InformationWindow(AppContext& ctx, const WindowSpec& spec);
    QFont printFont() const { return printFont_; }

private:
    void printText();
    QFont printFont_;
};

// "Se starlistor": edits and saves the offsets of the per-leg windows.
class ListOffsetsWindow : public HelpWindow {
    Q_OBJECT
public:
    ListOffsetsWindow(AppContext& ctx, const WindowSpec& spec);
    void formActivate() override;

private:
    QLineEdit* edit1_;
    QLineEdit* edit2_;
};

// The about box.
class AboutWindow : public ToolWindow {
    Q_OBJECT
public:
    AboutWindow(AppContext& ctx, const WindowSpec& spec);
    void formCreate() override;
};

// "Hur man markerar flera på samma gång.": seven lines of labels.
class MarkingHelpWindow : public ToolWindow {
    Q_OBJECT
public:
    MarkingHelpWindow(AppContext& ctx, const WindowSpec& spec);
};

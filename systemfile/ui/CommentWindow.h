#pragma once
// "Kommentar": a free comment kept in ".kom" files of its own, with its font
// in "inst.kmo". The text, its encoding and the font live in the window.

#include "widgets/ToolWindow.h"
#include "systemfile/CommentFile.h"

class QPlainTextEdit;

class CommentWindow : public ToolWindow {
    Q_OBJECT
public:
    CommentWindow(AppContext& ctx, const WindowSpec& spec);

    void formCreate() override;

    const comment::Font& commentFont() const { return font_; }

private:
    void applyFont();
    void fetch();
    void save();
    void chooseFont();

    QPlainTextEdit* memo_;
    comment::Font font_;
    comment::Encoding encoding_ = comment::Encoding::Cp1252;
};

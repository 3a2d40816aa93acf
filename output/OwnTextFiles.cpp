/*
 * Lays out, writes and reads back the own printout text and its font settings. DisplayedLines
 * reproduces the memo's wrapping with QTextLayout at the text's wrap width. SettingsLines and Save
 * write the seven-line settings file and the text file through textfile, and Read parses them back
 * line by line. Read stops at the first bad line, setting the font size to 10, and replaces the
 * text only after the text file was read.
 */
#include "output/OwnTextFiles.h"

#include "model/FontSize.h"
#include "model/Model.h"
#include "model/OwnText.h"
#include "model/TextFile.h"

#include <QFile>
#include <QTextLayout>
#include <QTextOption>

namespace owntext {

QStringList DisplayedLines(const OwnText& t) {
    QStringList out;
    if (t.text.isEmpty()) return out;
    QString text = t.text;
    // CR LF becomes LF first so the split on '\n' leaves no CR at line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    // A line break at the very end opens no line of its own.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty()) paragraphs.removeLast();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // At least 1, so a zero or negative wrap width still lays the text out.
    const qreal width = std::max(1, t.wrapWidth());
    for (const QString& paragraph : paragraphs) {
        // A blank paragraph is kept as one empty line.
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(paragraph, t.font);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line the layout creates gets the wrap width and yields the slice of the paragraph
        // it took, so the lines keep the text's own characters.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

QString ConditionComments(const Model& m) {
    QString out;
    auto list = [&out](const QString& heading, const auto& comments) {
        bool any = false;
        // Comments 1..100 in order. The heading is written only before the first nonempty comment,
        // so a list with none adds nothing. Example: comments 2 "x" and 5 "y" give the heading,
        // then "2:x   5:y   ".
        for (int n = 1; n <= 100; ++n) {
            if (comments[n].isEmpty()) continue;
            if (!any) out += heading;
            any = true;
            out += QStringLiteral("%1:").arg(n) + comments[n] + QStringLiteral("   ");
        }
    };
    list(QStringLiteral("Villkor på startnr.  "), m.StartNumberConditionComment);
    list(QStringLiteral("Villkor på chans/poäng.  "), m.PointConditionComment);
    return out;
}

QStringList SettingsLines(const OwnText& t) {
    const QFont& f = t.font;
    // The order is the one Read expects: family, point size, four style words, then memo width.
    return {f.family(),
            QString::number(f.pointSize() > 0 ? f.pointSize() : qRound(f.pointSizeF())),
            f.bold() ? QStringLiteral("Fet") : QStringLiteral("ejFet"),
            f.italic() ? QStringLiteral("Kursiv") : QStringLiteral("ejKursiv"),
            f.underline() ? QStringLiteral("Understruken") : QStringLiteral("ejUnderstruken"),
            f.strikeOut() ? QStringLiteral("Genomstruken") : QStringLiteral("ejGenomstruken"),
            QString::number(t.memoWidth)};
}

bool Save(const OwnText& t, const QString& folder) {
    // Settings go first; a failure there returns before the text file is touched.
    if (!textfile::write(folder + kSettingsFile, SettingsLines(t))) return false;
    return textfile::writeText(folder + kTextFile, t.text);
}

ReadResult Read(OwnText& t, const QString& folder) {
    const QString settingsPath = folder + kSettingsFile;
    // Without the settings file nothing in t changes.
    if (!QFile::exists(settingsPath)) return ReadResult::NoFile;
    // Each failure sets the font to 10 points; family, styles or width already taken stay.
    auto damaged = [&t] {
        t.font.setPointSize(10);
        return ReadResult::Damaged;
    };
    const std::optional<QStringList> lines = textfile::read(settingsPath);
    if (!lines) return damaged();
    const QStringList& l = *lines;
    if (l.size() < 1) return damaged();
    t.font.setFamily(l[0]);
    const std::optional<int> size = l.size() >= 2 ? textfile::toInt(l[1]) : std::nullopt;
    if (!size || !fontsize::Valid(*size)) return damaged();
    t.font.setPointSize(*size);
    // All four styles are cleared first, so any word that is not exactly its token, "ejFet" among
    // them, reads as off.
    t.font.setBold(false);
    t.font.setItalic(false);
    t.font.setUnderline(false);
    t.font.setStrikeOut(false);
    const struct {
        const char* token;
        void (QFont::*set)(bool);
    } styles[] = {{"Fet", &QFont::setBold}, {"Kursiv", &QFont::setItalic}, {"Understruken", &QFont::setUnderline},
                  {"Genomstruken", &QFont::setStrikeOut}};
    for (int i = 0; i < 4; ++i) {
        if (l.size() < 3 + i) return damaged();
        if (l[2 + i] == QLatin1String(styles[i].token)) (t.font.*styles[i].set)(true);
    }
    // The memo width must be a positive number on the seventh line.
    const std::optional<int> width = l.size() >= 7 ? textfile::toInt(l[6]) : std::nullopt;
    if (!width || *width <= 0) return damaged();
    t.memoWidth = *width;
    const std::optional<QByteArray> text = textfile::readBytes(folder + kTextFile);
    if (!text) return damaged();
    // The text file is decoded as Windows-1252.
    QString content = textfile::fromCp1252(*text);
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A CR of its own breaks the line in the memo too; as '\n' the printout
    // breaks there as well, and a save writes it as CR LF.
    content.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only at this point is the text in hand replaced.
    t.text = content;
    return ReadResult::Read;
}

}  // namespace owntext

#include "shell/ui/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

int show(QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    if (yesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nej"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes ? 1 : 0;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return 1;
}

}  // namespace

void QtDialogs::notice(const QString& text) { show(QMessageBox::NoIcon, kApplicationTitle, text, false); }

bool QtDialogs::question(const QString& text) {
    return show(QMessageBox::Question, QStringLiteral("Bekräfta"), text, true) == 1;
}

void QtDialogs::information(const QString& text) {
    show(QMessageBox::Information, QStringLiteral("Information"), text, false);
}

void QtDialogs::error(const QString& text) { show(QMessageBox::Critical, QStringLiteral("Fel"), text, false); }

QString QtDialogs::openFileName(const FileDialogRequest& r) {
    QString start = r.directory;
    if (!r.fileName.isEmpty()) start = r.directory.isEmpty() ? r.fileName : r.directory + QLatin1Char('/') + r.fileName;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, start, r.filter);
}

QString QtDialogs::saveFileName(const FileDialogRequest& r) {
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.directory, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The callers ask about overwriting themselves, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& current) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, current, QApplication::activeWindow());
    if (!ok) return std::nullopt;
    return f;
}

void QtDialogs::openWebPage(const QString& address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http")) QDesktopServices::openUrl(url);
}

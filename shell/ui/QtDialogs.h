#pragma once
#include "model/UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <memory>

class QUrl;

// The real dialogs: Qt message boxes with Swedish button texts.
class QtDialogs : public UserDialogs {
public:
    void notice(const QString& text) override;
    bool question(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    std::optional<QFont> chooseFont(const QFont& current) override;
    void openWebPage(const QString& address) override;

    // The window a box stands centred over when no window of the program is
    // active (the main window), so that no box appears in the middle of the
    // screen instead.
    void setOwner(QWidget* owner) { owner_ = owner; }

    // A box as the messages show it, before it is shown: over the active
    // window (else the owner) and wide enough for its whole caption.
    std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                         bool yesNo) const;
    // A file dialog as the open and save requests show it, before it is shown.
    std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) const;

    // What hands an address to the desktop's browser; false when it could not.
    using WebOpener = std::function<bool(const QUrl&)>;
    void setWebOpener(WebOpener opener) { webOpener_ = std::move(opener); }

private:
    int show(QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo) const;
    // The file chosen in the dialog of makeFileDialog(), empty when cancelled.
    QString askFileName(const FileDialogRequest& request, QFileDialog::AcceptMode mode) const;
    QPointer<QWidget> owner_;
    WebOpener webOpener_;
};

// The message when no browser took an address: the address stands on a line
// of its own, so that it can be copied from the box.
QString webPageFailureText(const QString& address);

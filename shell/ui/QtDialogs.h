#pragma once
#include "model/UserDialogs.h"

#include <QMessageBox>
#include <QPointer>

#include <memory>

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

private:
    int show(QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo) const;
    QPointer<QWidget> owner_;
};

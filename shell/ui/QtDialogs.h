#pragma once
#include "model/UserDialogs.h"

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
};

#pragma once
// Every message, question and file dialog of the program goes through this
// interface, so that tests answer them without a modal loop.

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

inline const QString kApplicationTitle = QStringLiteral("Quorel för RA75");

struct FileDialogRequest {
    QString title;
    QString filter;        // e.g. "System (*.V75)"
    QString defaultSuffix; // without the dot
    QString directory;
    QString fileName;      // proposed name
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Plain notice box with an OK button and the application title as caption.
    virtual void notice(const QString& text) = 0;
    // Typed dialogs: a question with Yes and No (true = Yes), an information
    // notice and an error notice, each with OK.
    virtual bool question(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    // Font dialog; nullopt when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont& current) { (void)current; return std::nullopt; }
    // Shows a web page in the desktop's default browser.
    virtual void openWebPage(const QString& address) { (void)address; }
};

// Answers nothing and shows nothing: questions get No, file dialogs are
// cancelled. Used until the application installs its real dialogs.
class SilentDialogs : public UserDialogs {
public:
    void notice(const QString&) override {}
    bool question(const QString&) override { return false; }
    void information(const QString&) override {}
    void error(const QString&) override {}
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
};

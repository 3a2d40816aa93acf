/*
 * Each dialog call appends an Entry of its kind to `log`, which tests read back one kind at a time
 * with texts() or whole with allTexts(). Questions, file dialogs and font choices take the front
 * of `answers`, `files` or `fonts` and pop it, so queued answers are used in order, one per call.
 * File dialogs also keep the whole request in `fileRequests` and run `whileFileDialogOpen` before
 * they answer.
 */
#pragma once
// Test double of the dialogs: records every message and answers questions and
// file dialogs from queues (No and Cancel when a queue is empty).

#include "model/UserDialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class RecordingDialogs : public UserDialogs {
public:
    // Open and Save entries carry the request's title, Font entries an empty text and WebPage
    // entries the address.
    enum class Kind { Notice, Question, Information, Error, Open, Save, Font, WebPage };
    struct Entry {
        Kind kind;
        QString text;
    };

    void notice(const QString& text) override { log.push_back({Kind::Notice, text}); }
    bool question(const QString& text) override {
        // The question is logged before it is answered, so a declined question still shows in the
        // log.
        log.push_back({Kind::Question, text});
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void information(const QString& text) override { log.push_back({Kind::Information, text}); }
    void error(const QString& text) override { log.push_back({Kind::Error, text}); }
    QString openFileName(const FileDialogRequest& r) override { return nextFile(Kind::Open, r); }
    QString saveFileName(const FileDialogRequest& r) override { return nextFile(Kind::Save, r); }

    std::optional<QFont> chooseFont(const QFont& current) override {
        (void)current;
        log.push_back({Kind::Font, QString()});
        // With no font queued, the choice ends as if cancelled, with nothing chosen.
        if (fonts.empty()) return std::nullopt;
        QFont f = fonts.front();
        fonts.pop_front();
        return f;
    }
    void openWebPage(const QString& address) override { log.push_back({Kind::WebPage, address}); }

    QStringList texts(Kind kind) const {
        QStringList out;
        for (const Entry& e : log)
            if (e.kind == kind) out << e.text;
        return out;
    }
    QStringList allTexts() const {
        QStringList out;
        for (const Entry& e : log) out << e.text;
        return out;
    }
    // Only the log is emptied: queued answers, files, fonts and recorded requests stay for later
    // calls.
    void clear() { log.clear(); }

    std::vector<Entry> log;
    std::deque<bool> answers;
    std::deque<QString> files;
    std::deque<QFont> fonts;
    std::vector<FileDialogRequest> fileRequests;
    // Runs inside every file dialog, before it is answered: what the user
    // does meanwhile.
    std::function<void()> whileFileDialogOpen;

private:
    // The hook runs after the entry and the request are recorded, so it already sees them; an
    // empty QString is the Cancel answer when no file is queued.
    QString nextFile(Kind kind, const FileDialogRequest& r) {
        log.push_back({kind, r.title});
        fileRequests.push_back(r);
        if (whileFileDialogOpen) whileFileDialogOpen();
        if (files.empty()) return {};
        QString f = files.front();
        files.pop_front();
        return f;
    }
};

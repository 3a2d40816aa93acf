#pragma once
#include <QApplication>

class Model;

// The program's small sans-serif font, and narrow stand-ins for the Windows
// dialog faces some windows name.
void installProgramFonts();

// Reports an error that escapes any event handler with its own text and lets
// the program go on.
class QuorelApplication : public QApplication {
public:
    QuorelApplication(int& argc, char** argv);
    void setModel(Model* m) { model_ = m; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Model* model_ = nullptr;
};

#pragma once
#include <QApplication>

#include <vector>

class QTranslator;

class Model;

// The program's small sans-serif font, and narrow stand-ins for the Windows
// dialog faces some windows name.
void installProgramFonts();

// The toolkit's own dialogs (file, printer, font, colour, standard buttons) in
// Swedish: Debian's old catalogue where it is installed, and over it the
// program's own, built in. Returns the translators installed.
std::vector<QTranslator*> installSwedishToolkitTexts(QCoreApplication& app);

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

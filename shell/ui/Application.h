#pragma once
#include <QApplication>

class Model;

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

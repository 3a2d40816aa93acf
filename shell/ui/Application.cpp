#include "shell/ui/Application.h"

#include "model/Model.h"
#include "model/UserDialogs.h"

QuorelApplication::QuorelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kApplicationTitle);
}

bool QuorelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (model_) model_->dialogs().error(QString::fromUtf8(e.what()));
    } catch (...) {
        if (model_) model_->dialogs().error(QStringLiteral("Okänt fel."));
    }
    return false;
}

#include "shell/ui/Application.h"

#include "model/Model.h"
#include "model/UserDialogs.h"

#include <QFont>

QuorelApplication::QuorelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kApplicationTitle);
    // The windows are laid out in pixels for a small 8-point sans-serif font;
    // Liberation Sans has the narrow metrics that layout assumes, DejaVu Sans
    // stands in where it is missing.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    setFont(font);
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

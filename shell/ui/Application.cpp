#include "shell/ui/Application.h"

#include "model/Model.h"
#include "model/UserDialogs.h"
#include "widgets/WidgetLook.h"

#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

void installProgramFonts() {
    // The windows are laid out in pixels for a small 8-point sans-serif font;
    // Liberation Sans has the narrow metrics that layout assumes, DejaVu Sans
    // stands in where it is missing.
    const QStringList narrowSans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont font(narrowSans.first());
    font.setFamilies(narrowSans);
    // Eleven pixels, given in points at the screen's resolution: the toolkit
    // scales its default font by the point size (the page preview in the
    // print dialog's properties draws at a quarter of it), and a font given
    // in pixels has none (-1), which it refuses with a warning at every repaint.
    const QScreen* screen = QGuiApplication::primaryScreen();
    font.setPointSizeF(11 * 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0));
    QApplication::setFont(font);
    // Windows that name the Windows dialog faces would otherwise fall back to
    // the much wider DejaVu Sans, and their captions overrun the pixel layout.
    for (const QString& face : {QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif")})
        if (!QFont::substitutes(face).contains(narrowSans.first())) QFont::insertSubstitutions(face, narrowSans);
}

std::vector<QTranslator*> installSwedishToolkitTexts(QCoreApplication& app) {
    std::vector<QTranslator*> installed;
    // The last translator installed is asked first: the program's own texts
    // win over Debian's, which were written for an older toolkit.
    const std::pair<QString, QString> catalogues[] = {
        {QStringLiteral("qt_sv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("qtbase_sv"), QStringLiteral(":/translations")}};
    for (const auto& [name, folder] : catalogues) {
        auto* t = new QTranslator(&app);
        if (t->load(name, folder) && app.installTranslator(t)) installed.push_back(t);
        else delete t;
    }
    return installed;
}

QuorelApplication::QuorelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kApplicationTitle);
    setWindowIcon(look::programIcon());
    installProgramFonts();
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

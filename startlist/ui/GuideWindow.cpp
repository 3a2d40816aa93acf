/*
 * Shows a fixed, read-only guide to pasting the start list, in a tool window kept on top. The
 * constructor builds a bold heading and a text box filled from guideText. Each activation moves
 * the window clear of the start-list window's import button while that window is visible. The
 * first activation centres the window over the main window before that.
 */
#include "startlist/ui/GuideWindow.h"

#include "startlist/ui/StartListWindow.h"
#include "widgets/Placement.h"
#include "widgets/Stacking.h"
#include "widgets/TextBox.h"
#include "widgets/WindowLookup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

const QStringList& GuideWindow::guideText() {
    // Built once on the first call and shared from then on; the empty entries become the blank
    // lines between the steps.
    static const QStringList kText = {
        QStringLiteral("Inläsning av startlistor"),
        QString(),
        QStringLiteral("1. Öppna ATG:s sida med startlistorna för dagens spel i en webbläsare."),
        QString(),
        QStringLiteral("2. Listan ska visas som \"Populär\" eller \"Detaljerad\" och med"),
        QStringLiteral("   \"Visa alla avdelningar\". Det ställer du in under \"Anpassa\"."),
        QString(),
        QStringLiteral("3. Hästarna ska stå i startnummerordning med nummer 1 överst."),
        QStringLiteral("   Klicka på kolumnrubriken \"Häst/Kusk\" om ordningen är en annan."),
        QStringLiteral("   Med fel ordning får hästarna fel nummer i programmet."),
        QString(),
        QStringLiteral("4. Kolumnerna kan vara Häst/Kusk, RA75%, TREND%, V-ODDS och"),
        QStringLiteral("   vad du själv vill ha därutöver."),
        QString(),
        QStringLiteral("5. Tryck Ctrl-A och sedan Ctrl-C, med en sekund emellan."),
        QStringLiteral("   Då ligger hela sidan i urklippet."),
        QString(),
        QStringLiteral("6. Öppna rutan med startlistor och klicka på \"Läs in startlistor\"."),
        QString(),
        QStringLiteral("7. Markera de hästar du vill ha, där eller i huvudrutan, med de"),
        QStringLiteral("   små rutorna A, B, C och D."),
        QStringLiteral("   \"Gruppmarkering\" visar hur du markerar flera på en gång."),
        QString(),
        QStringLiteral("8. Under \"Visa\" väljer du vad som visas för varje häst."),
        QString(),
        QStringLiteral("Lycka till!"),
    };
    return kText;
}

GuideWindow::GuideWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(521, 500)) {
    stacking::keepOnTop(this);
    // The white background is set on the client's palette, so it covers the area behind the
    // heading and the text box.
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client()->setPalette(pal);

    auto* heading = new QLabel(QStringLiteral("Hämtning av startlistor"), client());
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setGeometry(10, 13, 482, 25);
    QFont f = heading->font();
    f.setPointSize(14);
    f.setBold(true);
    heading->setFont(f);

    auto* memo = new TextBox(client());
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(9, 49, 496, 440);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(guideText().join(QLatin1Char('\n')));
}

void GuideWindow::formActivate() {
    // Centred over the main window where that stands when the guide is first shown.
    if (!placed_) {
        placed_ = true;
        centreOverMainWindow();
    }
    // Runs on every activation and after any centring, so the button stays uncovered even when the
    // centred spot would hide it.
    keepClearOfImportButton();
}

void GuideWindow::keepClearOfImportButton() {
    // The start-list window is found by its name "Data"; when it is missing or hidden, there is no
    // button to avoid.
    const auto* data = windows().as<StartListWindow>(QStringLiteral("Data"));
    if (!data || !data->isVisible()) return;
    const QRect button = data->importButtonArea();
    // Falls back to the primary screen when the start-list window reports none, and stops when
    // there is no screen at all.
    const QScreen* screen = data->screen() ? data->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // placement::clearOf receives the guide's frame, the button's area and the screen's usable
    // area, and gives the position the window moves to.
    move(placement::clearOf(frameGeometry(), button, screen->availableGeometry()));
}

/*
 * Adds the four build, save and load buttons to the tool window's client area and wires each click
 * to its command on the window's model. The panel is a child QObject of the window and the context
 * of every connection, so the connections end with it. The lambdas hold the model by reference.
 */
#include "system/ui/SystemBuildPanel.h"

#include "model/Model.h"
#include "system/SystemBuild.h"
#include "widgets/BusyCursor.h"
#include "widgets/ToolWindow.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowLookup.h"
#include "systemfile/SystemFile.h"

#include <QPushButton>

namespace {

// Places a named button at the given pixel rectangle through look::addButton, then sets its
// tooltip.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip, int left, int top, int width,
                    int height) {
    QPushButton* b = look::addButton(parent, name, text, left, top, width, height);
    b->setToolTip(tip);
    return b;
}

}  // namespace

SystemBuildPanel::SystemBuildPanel(ToolWindow& window) : QObject(&window), window_(window) {
    QWidget* client = window.client();
    Model& m = window.model();

    QPushButton* load = button(client, QStringLiteral("Button8"), QStringLiteral("Hämta system"),
                               QStringLiteral("Hämtar sparat system"), 18, 5, 103, 23);
    connect(load, &QPushButton::clicked, this, [&m] {
        // The question comes first, with the ordinary cursor.
        if (!OfferToSaveBeforeLoad(m)) return;
        // The hourglass covers only the load itself, after the save offer, and lasts until the
        // lambda returns.
        BusyCursor busy;
        LoadSystemFile(m);
    });
    connect(button(client, QStringLiteral("Button9"), QStringLiteral("Spara system"), QStringLiteral("Spara systemet i valfri mapp"),
                   121, 5, 102, 23),
            &QPushButton::clicked, this, [&m] {
                BusyCursor busy;
                SaveSystemCommand(m);
            });
    connect(button(client, QStringLiteral("Bereknaerader"), QStringLiteral("Smart reducering"),
                   QStringLiteral("Ruta för konstruktion av system med smart reducering."), 236, 70, 120, 27),
            &QPushButton::clicked, this, [this, &m] {
                // The smart-reduction window opens only when PrepareSmartReduction returns true,
                // that is, when the coupons were kept or let go and every leg is marked.
                if (PrepareSmartReduction(m)) window_.windows().open(QStringLiteral("ReduceraF"));
            });
    connect(button(client, QStringLiteral("Berekna"), QStringLiteral("Flerkupongsystem"),
                   QStringLiteral("Konstruera flerkupongsystemet. ATG kallar det reducerat."), 356, 70, 132, 27),
            &QPushButton::clicked, this, [&m] {
                BusyCursor busy;
                BuildMultiCouponSystemCommand(m);
            });
}

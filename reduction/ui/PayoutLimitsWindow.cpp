/*
 * A tool window with two edits for the lower and upper payout limit of 7 correct. Each change of
 * an edit's text goes to PayoutLimitTextChanged, which stores it and returns the text the edit
 * should show; when that differs, the edit is rewritten with its signals blocked. When the model
 * reports a Conditions change, the window rewrites both edits from the model's limits, except
 * while one of its own edits is being stored.
 */
#include "reduction/ui/PayoutLimitsWindow.h"

#include "model/Model.h"
#include "reduction/PayoutLimits.h"
#include "widgets/WidgetLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

PayoutLimitsWindow::PayoutLimitsWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(371, 211)) {
    centreWhenFirstShown();
    QWidget* c = client();
    look::fillBackground(c, QColor(255, 255, 200));

    const char* const lines[] = {"Utdelningen beräknas från streckfördelningen och är",
                                 "därför mycket ungefärlig. Räkna med att rader kan tas",
                                 "bort eller finnas kvar i systemet även när den verkliga",
                                 "utdelningen är hälften eller dubbelt så stor som den", "gräns du har satt."};
    for (int i = 0; i < 5; ++i) look::addLabel(c, QString(), QString::fromUtf8(lines[i]), 16, 10 + 17 * i);
    look::addLabel(c, QString(), QStringLiteral("Mycket ungefärliga gränser för utdelningen på 7 rätt"), 16, 108);

    const struct {
        const char* name;
        const char* text;
        int left;
        PayoutLimit which;
    } edits[] = {{"Edit1", "0", 16, PayoutLimit::Lower}, {"Edit2", "100000000", 142, PayoutLimit::Upper}};
    for (int i = 0; i < 2; ++i) {
        auto* e = new QLineEdit(QString::fromLatin1(edits[i].text), c);
        e->setObjectName(QString::fromLatin1(edits[i].name));
        e->setGeometry(edits[i].left, 132, 110, 22);
        const PayoutLimit which = edits[i].which;
        // The rewrite below is a change of its own; it must not run the rule again.
        connect(e, &QLineEdit::textChanged, this, [this, e, which](const QString& text) {
            // The store raises the model's changed signal; with changing_ set, repaintFromModel
            // stays out and does not overwrite the text the user is typing.
            changing_ = true;
            const QString shown = PayoutLimitTextChanged(model(), which, text);
            changing_ = false;
            if (shown != text) {
                const QSignalBlocker block(e);
                e->setText(shown);
            }
        });
        edits_[i] = e;
    }
    look::addLabel(c, QString(), QStringLiteral("-"), 132, 135);
    look::addLabel(c, QString(), QStringLiteral("kr"), 258, 135);

    QPushButton* back = look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Tillbaka"), 145, 174, 80, 25);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    connect(&model(), &Model::changed, this, [this](unsigned changes) {
        // Only the Conditions flag matters here, so other changes leave the edits untouched.
        if ((changes & Model::Conditions) && !changing_) repaintFromModel();
    });
}

void PayoutLimitsWindow::repaintFromModel() {
    // Limits set elsewhere (a loaded system) show as their plain digits.
    const int32_t limits[2] = {model().PayoutLowerLimit, model().PayoutUpperLimit};
    for (int i = 0; i < 2; ++i) {
        const QString text = QString::number(limits[i]);
        // An equal text is skipped, because setText would still move the caret to the end and
        // clear the edit's undo history.
        if (edits_[i]->text() == text) continue;
        // Blocking keeps textChanged from running the store rule on a value that came from the
        // model.
        const QSignalBlocker block(edits_[i]);
        edits_[i]->setText(text);
    }
}

/*
 * Builds a group-game settings window of read-only number boxes: totals 2 to 50 on the left and
 * own shares 1 to 49 on the right, each grid eight boxes wide, plus who may buy shares, two
 * options and a yes/no choice. The constructor installs this window as event filter on the total
 * boxes, and eventFilter turns a left click on box "2" into chooseTotalShares. chooseTotalShares
 * repaints the previous total, resets the own-share boxes, enables those below the new total and
 * sets "Ei". The choice is held only in totalShares_.
 */
#include "output/ui/GroupGameWindow.h"

#include "model/Colours.h"
#include "widgets/WidgetLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Box size and the pitch between columns; a pitch of 31 leaves a 3-pixel gap after each 28-wide
// box.
constexpr int kBoxWidth = 28, kBoxHeight = 21, kStep = 31;

// A read-only, centred box showing `number` at a fixed size; the parent takes ownership through
// Qt's object tree.
QLineEdit* box(QWidget* parent, const QString& name, int number, int left, int top) {
    auto* e = new QLineEdit(QString::number(number), parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setGeometry(left, top, kBoxWidth, kBoxHeight);
    return e;
}

// The platform's window colour, or lime for a chosen box.
void paintBox(QLineEdit* e, bool chosen) {
    // Only the Base role is changed on a copy of the box's palette; QPalette() is the application
    // default, so an unchosen box gets the default base colour back.
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, chosen ? colours::fromBgr(colours::clLime) : QPalette().color(QPalette::Base));
    e->setPalette(pal);
}

}  // namespace

GroupGameWindow::GroupGameWindow(AppContext& ctx, const WindowSpec& spec) : ToolWindow(ctx, spec, QSize(560, 420)) {
    QWidget* c = client();
    c->setFont(look::arialPoints(8));

    // Eight boxes a row: the totals on the left, the own shares beside them.
    look::addLabel(c, QStringLiteral("Label1"), QStringLiteral("Valitse osuuksien määrä yhtensä"), 10, 8);
    // i counts from 0 so that total 2 sits in the first cell: total 11 gives i = 9, column 1 (left
    // 41), row 1 (top 53); the 49 boxes fill six rows and one cell of a seventh.
    for (int n = 2; n <= 50; ++n) {
        const int i = n - 2;
        totals_[n] = box(c, QStringLiteral("and%1").arg(n), n, 10 + kStep * (i % 8), 28 + 25 * (i / 8));
        // Every total box is filtered, but eventFilter acts on box 2 alone.
        totals_[n]->installEventFilter(this);
    }
    look::addLabel(c, QStringLiteral("Label2"), QStringLiteral("Valitse omat osuudet"), 286, 8);
    // Own shares start at 1, so i = n - 1; the grid starts at x 286, right of the totals grid,
    // whose last column starts at 10 + 7 × 31 = 227.
    for (int n = 1; n <= 49; ++n) {
        const int i = n - 1;
        own_[n] = box(c, QStringLiteral("oma%1").arg(n), n, 286 + kStep * (i % 8), 28 + 25 * (i / 8));
    }

    look::addLabel(c, QStringLiteral("Label3"), QStringLiteral("Porukkapelin ominaisuudet"), 10, 212);
    look::addLabel(c, QStringLiteral("Label4"), QStringLiteral("Valitse kuka voi ostaa porukkapelin osuuksia"), 10, 234);
    auto* buyers = new QFrame(c);
    buyers->setObjectName(QStringLiteral("Panel1"));
    buyers->setFrameShape(QFrame::StyledPanel);
    buyers->setGeometry(10, 252, 300, 52);
    // Both radio buttons share the panel as parent, so Qt makes them exclusive; "everyone" starts
    // checked.
    auto* everyone = new QRadioButton(QStringLiteral("Kaikki verkkokaupan asiakkaat"), buyers);
    everyone->setObjectName(QStringLiteral("allakunderja"));
    everyone->move(8, 6);
    everyone->adjustSize();
    everyone->setChecked(true);
    auto* ownGroup = new QRadioButton(QStringLiteral("Oma pelaajaryhmä"), buyers);
    ownGroup->setObjectName(QStringLiteral("allakundernej"));
    ownGroup->move(8, 28);
    ownGroup->adjustSize();

    auto* named = new QCheckBox(QStringLiteral("Porukkapelin laatija nimi näkyvillä kaikille"), c);
    named->setObjectName(QStringLiteral("synligtnamn"));
    named->move(10, 312);
    named->adjustSize();
    named->setChecked(true);
    auto* oneShare = new QCheckBox(QStringLiteral("Vain Yksi osuus myyntiin pelaajaa kohden"), c);
    oneShare->setObjectName(QStringLiteral("enandelvar"));
    oneShare->move(10, 334);
    oneShare->adjustSize();

    auto* game = new QGroupBox(QStringLiteral("Porukkapeli"), c);
    game->setObjectName(QStringLiteral("GroupBox1"));
    game->setGeometry(350, 252, 120, 76);
    // yes_ and no_ are kept as members because chooseTotalShares sets no_; they share the group
    // box, so one unchecks the other.
    yes_ = new QRadioButton(QStringLiteral("Kyllä"), game);
    yes_->setObjectName(QStringLiteral("porukkaja"));
    yes_->move(10, 22);
    yes_->adjustSize();
    no_ = new QRadioButton(QStringLiteral("Ei"), game);
    no_->setObjectName(QStringLiteral("porukkanej"));
    no_->move(10, 46);
    no_->adjustSize();
    no_->setChecked(true);

    connect(look::addButton(c, QStringLiteral("Button1"), QStringLiteral("Paluu"), 10, 376, 75, 25),
            &QPushButton::clicked, this, &QWidget::close);
}

// The release is checked rather than the press, and against the box's own rect, so a press dragged
// off the box and released outside chooses nothing.
bool GroupGameWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click is a press and a release on the box; only "2" answers it.
    if (event->type() == QEvent::MouseButtonRelease && watched == totals_[2]) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && totals_[2]->rect().contains(mouse->position().toPoint()))
            chooseTotalShares(2);
    }
    // The event is always passed on, never consumed, so the box still handles its own mouse input.
    return ToolWindow::eventFilter(watched, event);
}

void GroupGameWindow::chooseTotalShares(int n) {
    // An n outside 2..50 is ignored and the previous choice stays; totals_ holds boxes only at
    // those indexes.
    if (n < 2 || n > 50) return;
    // totalShares_ is 0 before the first choice, so there is no previous box to clear.
    if (totalShares_ >= 2 && totalShares_ <= 50) paintBox(totals_[totalShares_], false);
    // Every own box is cleared and disabled except box 1.
    for (int k = 1; k <= 49; ++k) {
        paintBox(own_[k], false);
        own_[k]->setEnabled(k == 1);
    }
    paintBox(totals_[n], true);
    totalShares_ = n;
    // Own shares below the total are enabled: n = 5 enables boxes 1 to 4, and n = 2 leaves only
    // box 1.
    for (int k = 1; k <= n - 1; ++k) own_[k]->setEnabled(true);
    no_->setChecked(true);
}

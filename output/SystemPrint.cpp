/*
 * Prints the built system. PrintSystem checks the coupon range, the number of copies and whether
 * the page is wide and tall enough. It then builds one geometry and one font set from the target's
 * layout device and asks the target for a canvas for each copy. DrawCopy fills one canvas through
 * an Engine that carries the model, geometry, fonts and canvas. It sets the coupon fee, draws the
 * header, places the Engine's cursor below it and draws the chosen sections in a fixed order, some
 * of them gated also by the kind of system shown.
 */
#include "output/SystemPrint.h"

#include "output/PrintEngine.h"

#include "model/CouponFees.h"
#include "model/Model.h"
#include "model/PagedPrint.h"

#include <QPaintDevice>

#include <algorithm>

namespace systemprint {

// Measures each UTF-8 text with w and keeps the largest; an empty list gives 0.
int Engine::widest(std::initializer_list<const char*> texts) {
    int best = 0;
    for (const char* t : texts) best = std::max(best, w(QString::fromUtf8(t)));
    return best;
}

QString PrintTitle(const Model& m) {
    QString title = m.SystemName;
    // An empty name or "NN" gets a game title instead. With no GameType the v75Fee setting
    // decides; otherwise only "ra75" gives the RA75 title.
    if (title.isEmpty() || title == QLatin1String("NN")) {
        bool v75 = m.GameType == QLatin1String("v75");
        if (m.GameType.isEmpty()) v75 = m.systemPrint.v75Fee;
        else if (m.GameType != QLatin1String("ra75")) v75 = true;  // "gs64" and the like count as V75
        title = v75 ? QStringLiteral("Quorel för V75") : QStringLiteral("Quorel för RA75");
    }
    // "DD" counts as no date, the same as an empty one.
    if (!m.SystemDate.isEmpty() && m.SystemDate != QLatin1String("DD")) title += QStringLiteral("  ") + m.SystemDate;
    return title;
}

namespace {

QString halfKrona(const Model& m) { return m.shown.StakeHalfKrona == 1 ? QStringLiteral(",50") : QString(); }

// Title, size, stake and frame lines; false when the size line is wider than
// the paper, which ends the copy with a notice on the page.
bool header(Engine& e) {
    Model& m = e.m;
    const PrintGeometry& g = e.g;
    // This clears the model's own date, so every later use of SystemDate sees no date.
    if (m.SystemDate == QLatin1String("DD")) m.SystemDate.clear();
    const QString title = PrintTitle(m);
    e.text(g.LeftPx, g.TopPx, title, PrintFont::Title);

    QString size;
    if (m.shown.CouponSystemBuilt == 1)
        size = QStringLiteral("Storlek: %1 rader, %2 kuponger.").arg(m.shown.SystemRowCount).arg(m.CouponListCount);
    // When both flags are 1, the single-row size line replaces the coupon one.
    if (m.shown.SingleRowsPresent == 1) size = QStringLiteral("Storlek: %1 rader").arg(m.singleRowCount());
    if (!size.isEmpty()) e.text(g.LeftPx, Engine::round(1.5 * g.LinePitch + g.TopPx), size);
    e.text(g.LeftPx, Engine::round(2.5 * g.LinePitch + g.TopPx),
           QStringLiteral("Insats: %1%2 kr + kup.avg. %3 kr = %4%2 kr")
               .arg(m.shown.StakeKronor)
               .arg(halfKrona(m))
               .arg(m.CouponFeeInUse)
               .arg(static_cast<int64_t>(m.shown.StakeKronor) + m.CouponFeeInUse));
    e.text(g.LeftPx, Engine::round(3.7 * g.LinePitch + g.TopPx), QStringLiteral("Inom ramen: %1 rader.").arg(m.FullSystemRows));

    // Only the size line is measured, or the title when there is no size line; the other header
    // lines are not checked.
    const int width = e.w(size.isEmpty() ? title : size);
    // For example, on a 4800-pixel page with 300-pixel margins the limit is 4200, and a 4000-pixel
    // line starting at 300 ends at 4300, so the copy stops here.
    if (g.LeftPx + width > g.PageWidthPx - g.LeftPx - g.RightPx) {
        e.text(g.LeftPx, g.TopPx + 8 * g.LinePitch, kMsgPaperTooNarrow);
        return false;
    }
    return true;
}

}  // namespace

CopyResult DrawCopy(Model& m, const PrintGeometry& g, PrintFonts& fonts, PrintCanvas& canvas) {
    const SystemPrintSettings& s = m.systemPrint;
    using S = SystemPrintSettings;
    Engine e(m, g, fonts, canvas);
    // The fee is set before the header because the stake line prints CouponFeeInUse.
    m.CouponFeeInUse = SystemCouponFee(m, s.v75Fee);
    CopyResult result;
    if (header(e)) {
        // Sections start one line pitch below a mark at 5.5 pitches from the top, which lies under
        // the frame line at 3.7.
        e.BottomMark = Engine::round(5.5 * g.LinePitch + g.TopPx);
        e.CursorX = g.LeftPx;
        e.CursorY = g.LinePitch + e.BottomMark;
        // The start-number, point and other conditions print only when PlainCountUsed is 0 or
        // single rows are present.
        const bool rowConditions = m.PlainCountUsed == 0 || m.shown.SingleRowsPresent == 1;
        // When the ranking runs out of lines, no later section is drawn and the copy is marked
        // incomplete.
        if (s.sections[S::Ranking] && !e.ranking()) {
            result.complete = false;
        } else {
            if (s.sections[S::Winners]) e.winners();
            if (s.sections[S::AbcdConditions]) e.abcdConditions();
            if (s.sections[S::StartNumbers] && rowConditions) e.startNumberConditions();
            if (s.sections[S::Points] && rowConditions) e.pointConditions();
            if (s.sections[S::Other] && rowConditions) e.otherConditions();
            if (s.sections[S::Chances]) e.winChances();
            if (s.sections[S::Shares] && m.shown.SingleRowsPresent == 1) e.shareDistribution();
            // Single rows and coupons share one box; single rows print only when no coupons were
            // merged in.
            if (s.sections[S::CouponsAndRows] && m.shown.SingleRowsPresent == 1 && m.shown.MergedCouponCount == 0) e.singleRows();
            if (s.sections[S::CouponsAndRows] && (m.shown.CouponSystemBuilt == 1 || m.shown.MergedCouponCount > 0)) e.coupons();
            if (s.sections[S::OwnText]) e.ownText();
        }
    }
    // The page count is taken from the canvas however the copy ended, including a copy cut short
    // by the header check.
    result.pages = canvas.pages();
    return result;
}

Outcome PrintSystem(Model& m, PrintTarget& target) {
    const SystemPrintSettings& s = m.systemPrint;
    // A backwards range matters only when coupons and rows are printed from a chosen range.
    if (s.sections[SystemPrintSettings::CouponsAndRows] && s.chosenRange && s.to < s.from) {
        m.dialogs().notice(kMsgBadRange);
        return Outcome::BadRange;
    }
    // No copies wanted: nothing to print, so no print job either (no
    // dialog, no file question), and no fit check to report.
    if (s.copies <= 0) return Outcome::NoCopies;
    QPaintDevice* device = target.layoutDevice();
    if (!device) return Outcome::NotStarted;
    const PrintGeometry g = ComputePrintGeometry(pagedprint::scaleOf(*device), s);
    PrintFonts fonts(s.font, m.ownText.font, g, *device);

    // W is the widest template line: a leg with fifteen start numbers or, with point conditions, a
    // leg label plus fifteen point columns.
    int W = fonts.width(PrintFont::Normal, QStringLiteral("   Avd 1:   1 2 3 4 5 6 7 8 9 10 11 12 13 14 15   "));
    if (s.sections[SystemPrintSettings::Points] && m.PlainCountUsed == 0)
        W = std::max(W, fonts.width(PrintFont::Normal, QStringLiteral("  Avd 5   ")) +
                            15 * fonts.width(PrintFont::Normal, QStringLiteral(" 100")));
    // A pitch below one pixel would stack every line on the last.
    if (W > g.PageWidthPx - g.LeftPx - g.RightPx || g.LinesPerPage < 18 || g.LinePitch < 1) {
        m.dialogs().information(kMsgTooSmall);
        return Outcome::TooSmall;
    }
    // The target gives the number of copies to run, starting from the count in the settings.
    const int copies = target.copies(s.copies);
    for (int copy = 0; copy < copies; ++copy) {
        // A refused canvas ends the printout at once; copies already ended stay printed.
        PrintCanvas* canvas = target.beginCopy(copy, fonts);
        if (!canvas) {
            m.dialogs().notice(pagedprint::kMsgPrintNotStarted);
            return Outcome::NotStarted;
        }
        DrawCopy(m, g, fonts, *canvas);
        target.endCopy(copy);
    }
    return Outcome::Printed;
}

}  // namespace systemprint

#pragma once
// The start-list window "Startlistor, streck och odds": all seven legs side by
// side, fifteen horse panels per leg with name, driver, odds or trend, share,
// points and the four rank boxes, and the foot with the import, the orders,
// the files and the printout.

#include "widgets/ToolWindow.h"

#include <QPoint>
#include <QFont>
#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RankBox;

class StartListWindow : public ToolWindow {
    Q_OBJECT
public:
    StartListWindow(AppContext& ctx, const WindowSpec& spec);

    void formCreate() override;
    void formActivate() override;

    // Writes every horse's texts, the scratched style, the name width, the
    // driver visibility and which panels show, from the start-list tables.
    void RefreshStartListForm();
    // Writes the points labels from HorsePoints; every repaint does while
    // points are held.
    void ShowStartListPoints();
    // Paints the rank boxes, bold names and rank backgrounds from HorseRanks.
    void PaintStartListRanks();
    // Puts every panel in the row that DisplayOrder gives it.
    void placePanels();

    // The display settings that the leg pop-ups and the printout read.
    bool showShares() const;
    bool showOdds() const;
    bool showPoints() const;
    // Where "Läs in startlistor" stands on the screen (the guide keeps clear of it).
    QRect importButtonArea() const;

    const QFont& printFont() const { return printFont_; }

    QFrame* panel(int leg, int h) const { return horses_[leg][h].panel; }
    QLabel* nameLabel(int leg, int h) const { return horses_[leg][h].H; }
    RankBox* rankBox(int leg, int rank, int h) const { return horses_[leg][h].R[rank]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Horse {
        QFrame* panel = nullptr;
        QLabel *H = nullptr, *K = nullptr, *Po = nullptr, *O = nullptr, *P = nullptr;
        RankBox* R[5] = {};
    };

    void buildPanels();
    void buildFoot();
    void onModelChanged(unsigned changes);
    void refreshFootLabels();
    void syncGuideBox();
    void syncPointsBox();

    void importClicked();
    void legButtonClicked(int leg);
    void readPointsClicked();
    void printClicked();
    void toggleOddsTrend();
    void setLabelsVisible(QLabel* Horse::*which, bool visible);
    void dropAt(const QPoint& globalPos);

    Horse horses_[8][16];
    QLabel* LProp_[8] = {};
    QPushButton* Kavd_[8] = {};
    QCheckBox *CBStreck_ = nullptr, *CBKusk_ = nullptr, *CBOdds_ = nullptr, *CBPoeng_ = nullptr, *CBStartruta_ = nullptr;
    QLabel *Lordning_ = nullptr, *Maxrader_ = nullptr, *Lantalraderutan_ = nullptr, *Antalkusar_ = nullptr;
    QPushButton* Button20_ = nullptr;
    QPlainTextEdit* MemoAvd_ = nullptr;
    QFont printFont_;
    QString ownOrderPath_, pointsPath_;  // the open dialogs keep their last file

    // The press that may become a drag: the pressed control and where.
    QPointer<QWidget> pressed_;
    QPoint pressGlobal_;
    bool dragging_ = false;
    bool dragCursor_ = false;
    bool placed_ = false;  // the drag cursor is shown while a drag is under way
};

#include "shell/ui/QtDialogs.h"

#include "widgets/BusyCursor.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace {

// Room a caption bar takes beside its text: the window icon, the minimise,
// maximise and close boxes and the margins.
constexpr int kCaptionBarExtras = 140;

// Room a cell of the file list takes beside its text.
constexpr int kCellMargins = 24;

// The name column grows to the longest name, as far as the room beside the
// other columns allows: a name is cut only when the dialog is too narrow.
void fitNameColumn(QTreeView* files) {
    QHeaderView* header = files->header();
    const int room = files->viewport()->width() - header->length() + header->sectionSize(0);
    // QTreeView hides its override of the public one.
    const int needed = std::min(static_cast<const QAbstractItemView*>(files)->sizeHintForColumn(0), room);
    if (header->sectionSize(0) < needed) header->resizeSection(0, needed);
}

// The toolkit sizes the columns of the file list for "128.88 GB", "mp3Folder"
// and an American date, so that sizes, types ("plai…ment") and Swedish dates
// are cut. The columns start wide enough for a typical size, the plain-text
// type and a date in the user's language, and grow to what each folder holds
// once it is read (the list then scrolls sideways).
void growFileColumns(QTreeView* files) {
    QHeaderView* header = files->header();
    // Columns only grow: the user may have widened one already.
    auto grow = [header](int column, int needed) {
        if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
    };
    const QFontMetrics metrics = header->fontMetrics();
    // The toolkit restores the widths the columns had when its last dialog
    // closed, the name column's fitted to that dialog's room. Widening from
    // that would make every dialog wider than the last: the name column
    // starts where the toolkit starts it, and the dialog widens from there.
    header->resizeSection(0, metrics.horizontalAdvance(QString(26, QLatin1Char('w'))));
    const QString samples[] = {
        QStringLiteral("1023,99 KiB"),
        QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
        QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat),
    };
    for (int column = 1; column <= 3; ++column) grow(column, metrics.horizontalAdvance(samples[column - 1]) + kCellMargins);
    if (auto* model = qobject_cast<QFileSystemModel*>(files->model())) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files, grow] {
            // QTreeView hides its override of the public one.
            const auto* view = static_cast<const QAbstractItemView*>(files);
            for (int column = 1; column <= 3; ++column) grow(column, view->sizeHintForColumn(column));
            fitNameColumn(files);
        });
    }
}

// A file dialog that widens once, as it is first shown, to show the four
// columns beside its side bar, and stands wholly on the screen. Widening at
// every folder read would make it jump under the mouse while browsing and
// run past the screen's right edge.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* event) override {
        const bool first = !shown_;
        shown_ = true;
        if (first) widen();
        // The dialog places itself (over its parent) in here.
        QFileDialog::showEvent(event);
        if (first) {
            keepOnScreen();
            if (auto* files = findChild<QTreeView*>(QStringLiteral("treeView"))) fitNameColumn(files);
        }
    }

private:
    // The frame's room beside the dialog: caption bar and borders.
    QSize frameExtras() const { return frameGeometry().size() - size(); }

    void widen() {
        auto* files = findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!files) return;
        // The view has its width only once the dialog is laid out.
        if (QLayout* layout = this->layout()) layout->activate();
        const int missing = files->header()->length() - files->viewport()->width();
        if (missing <= 0) return;
        int wide = width() + missing + kCellMargins;
        if (const QScreen* s = screen()) wide = std::min(wide, s->availableGeometry().width() - frameExtras().width());
        resize(std::max(wide, width()), height());
    }

    void keepOnScreen() {
        const QScreen* s = screen();
        if (!s) return;
        const QRect room = s->availableGeometry();
        const QSize extras = frameExtras();
        resize(std::min(width(), room.width() - extras.width()), std::min(height(), room.height() - extras.height()));
        const QRect frame = frameGeometry();
        // A dialog that cannot shrink to the screen keeps its top left corner on it.
        const int left = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
        const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
        if (left != frame.left() || top != frame.top()) move(left, top);
    }

    bool shown_ = false;
};

}  // namespace

std::unique_ptr<QMessageBox> QtDialogs::makeBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                                bool yesNo) const {
    QWidget* parent = QApplication::activeWindow();
    if (!parent) parent = owner_;
    auto box = std::make_unique<QMessageBox>(icon, caption, text, QMessageBox::NoButton, parent);
    // As on the platform's own boxes, the text can be copied (an address, an error).
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (yesNo) {
        QPushButton* yes = box->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box->addButton(QStringLiteral("Nej"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
    } else {
        box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    // A box sizes itself to its text and buttons only; a short text would cut
    // the caption. A spacer across the bottom holds the caption's width.
    QFont captionFont = box->font();
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(caption) + kCaptionBarExtras;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box;
}

int QtDialogs::show(QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo) const {
    const std::unique_ptr<QMessageBox> box = makeBox(icon, caption, text, yesNo);
    const ArrowWhileAsking arrow;
    box->exec();
    if (!yesNo) return 1;
    return box->buttonRole(box->clickedButton()) == QMessageBox::YesRole ? 1 : 0;
}

void QtDialogs::notice(const QString& text) { show(QMessageBox::NoIcon, kApplicationTitle, text, false); }

bool QtDialogs::question(const QString& text) {
    return show(QMessageBox::Question, QStringLiteral("Bekräfta"), text, true) == 1;
}

void QtDialogs::information(const QString& text) {
    show(QMessageBox::Information, QStringLiteral("Information"), text, false);
}

void QtDialogs::error(const QString& text) { show(QMessageBox::Critical, QStringLiteral("Fel"), text, false); }

std::unique_ptr<QFileDialog> QtDialogs::makeFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode) const {
    const bool save = mode == QFileDialog::AcceptSave;
    // A request without a title of its own gets a Swedish one, not the toolkit's English.
    const QString title = !r.title.isEmpty() ? r.title : save ? QStringLiteral("Spara som") : QStringLiteral("Öppna");
    auto dialog = std::make_unique<FileDialog>(QApplication::activeWindow(), title, r.directory, r.filter);
    dialog->setAcceptMode(mode);
    if (save) {
        // The callers ask about overwriting themselves, in the program's own words.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        if (!r.defaultSuffix.isEmpty()) dialog->setDefaultSuffix(r.defaultSuffix);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    if (!r.fileName.isEmpty()) dialog->selectFile(r.fileName);
    if (auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) growFileColumns(files);
    return dialog;
}

QString QtDialogs::askFileName(const FileDialogRequest& r, QFileDialog::AcceptMode mode) const {
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(r, mode);
    const ArrowWhileAsking arrow;
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return dialog->selectedFiles().first();
}

QString QtDialogs::openFileName(const FileDialogRequest& r) { return askFileName(r, QFileDialog::AcceptOpen); }

QString QtDialogs::saveFileName(const FileDialogRequest& r) { return askFileName(r, QFileDialog::AcceptSave); }

std::optional<QFont> QtDialogs::chooseFont(const QFont& current) {
    bool ok = false;
    const ArrowWhileAsking arrow;
    const QFont f = QFontDialog::getFont(&ok, current, QApplication::activeWindow());
    if (!ok) return std::nullopt;
    return f;
}

QString webPageFailureText(const QString& address) {
    return QStringLiteral("Webbsidan kunde inte öppnas. Kopiera adressen till en webbläsare:\n\n") + address;
}

void QtDialogs::openWebPage(const QString& address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) return;
    const bool opened = webOpener_ ? webOpener_(url) : QDesktopServices::openUrl(url);
    if (!opened) information(webPageFailureText(address));
}

// The toolkit's own dialogs as the user meets them: Swedish texts from the
// program's built-in catalogue, a size column wide enough for its sizes, a
// file dialog that widens once and stays on the screen, an address that no
// browser took, shown so that it can be copied, and the PDF printer named in
// the program as the print dialog lists it.

#include "shell/ui/Application.h"
#include "shell/ui/QtDialogs.h"

#include "TestEnv.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Every text the user can read on the dialog's first page: labels, buttons,
// group titles and column headings of the visible controls, without mnemonics.
QStringList visibleTexts(const QWidget* dialog) {
    QStringList texts;
    auto add = [&texts](QString t) {
        t.remove(QLatin1Char('&'));
        if (!t.trimmed().isEmpty()) texts << t.trimmed();
    };
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) add(l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) add(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) add(g->title());
        if (auto* h = qobject_cast<const QHeaderView*>(w); h && h->model())
            for (int s = 0; s < h->count(); ++s)
                if (!h->isSectionHidden(s)) add(h->model()->headerData(s, h->orientation()).toString());
    }
    add(dialog->windowTitle());
    return texts;
}

struct ToolkitDialogsTest : ::testing::Test {
    static void SetUpTestSuite() {
        translators = installSwedishToolkitTexts(*qApp);
        // The file dialog keeps its column widths in the user's toolkit
        // settings; each test starts from none and leaves the user's alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }
    static void TearDownTestSuite() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        translators.clear();
    }
    static inline std::vector<QTranslator*> translators;
    static inline QTemporaryDir settingsFolder;
    void SetUp() override { QFile::remove(settingsFolder.filePath(QStringLiteral("QtProject.conf"))); }
    QtDialogs real;

    // The program's file dialog on `folder` with its list in detail, not yet shown.
    struct FileList {
        std::unique_ptr<QFileDialog> dialog;
        QTreeView* view = nullptr;
        QFileSystemModel* files = nullptr;
    };
    FileList openFileList(const QString& folder, QFileDialog::AcceptMode mode) const {
        FileList list;
        list.dialog = real.makeFileDialog({QString(), QStringLiteral("Alla filer (*)"), QString(), folder, QString()}, mode);
        list.dialog->setOption(QFileDialog::DontUseNativeDialog);
        list.dialog->setViewMode(QFileDialog::Detail);
        list.view = list.dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (list.view) list.files = qobject_cast<QFileSystemModel*>(list.view->model());
        return list;
    }
    // The width a cell of the list needs to show `text` whole: the view draws
    // the text inside a margin on either side.
    static int cellWidth(const QTreeView* view, const QString& text) {
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return view->fontMetrics().horizontalAdvance(text) + 2 * margin;
    }
};

}  // namespace

TEST_F(ToolkitDialogsTest, TheProgramBringsItsOwnSwedishCatalogue) {
    // Debian's catalogue is optional; the program's own is always built in.
    ASSERT_FALSE(translators.empty());
    // Texts the dialogs' pages show beyond their first: each toolkit context.
    const char* cases[][3] = {{"QPlatformTheme", "Cancel", "Avbryt"},
                              {"QFileDialog", "Look in:", "Leta i:"},
                              {"QFileSystemModel", "Computer", "Dator"},
                              {"QPrintDialog", "Print", "Skriv ut"},
                              {"QPrintSettingsOutput", "Copies:", "Antal kopior:"},
                              {"QPrintPropertiesDialog", "Printer Properties", "Egenskaper för skrivare"},
                              {"QPageSetupWidget", "Landscape", "Liggande"},
                              {"QPrintPreviewDialog", "Page Setup", "Utskriftsformat"},
                              {"QLineEdit", "&Paste", "Klistra &in"}};
    for (const auto& [context, source, swedish] : cases)
        EXPECT_EQ(QCoreApplication::translate(context, source), QString::fromUtf8(swedish)) << context << " " << source;
}

TEST_F(ToolkitDialogsTest, TheFirstPageOfEachDialogIsSwedish) {
    ScopedDataFolder folder;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        QStringList swedish;
        QStringList english;
    };
    QPrinter printer;
    const FileDialogRequest request{QString(), QStringLiteral("System (*.V75)"), QStringLiteral("V75"), folder.base(),
                                    QString()};
    auto fileDialog = [&](QFileDialog::AcceptMode mode) {
        return [&, mode]() -> std::unique_ptr<QWidget> {
            auto d = real.makeFileDialog(request, mode);
            d->setOption(QFileDialog::DontUseNativeDialog);
            d->setViewMode(QFileDialog::Detail);
            return d;
        };
    };
    const Case cases[] = {
        {"open",
         fileDialog(QFileDialog::AcceptOpen),
         {"Öppna", "Avbryt", "Leta i:", "Filnamn:", "Filformat:", "Namn", "Storlek", "Typ", "Ändringsdatum"},
         {"Open", "Cancel", "Look in:", "File name:", "Files of type:", "Name", "Size", "Type", "Date Modified"}},
        {"save", fileDialog(QFileDialog::AcceptSave), {"Spara", "Avbryt", "Spara som"}, {"Save", "Cancel", "Save As"}},
        {"printer",
         [&] { return std::make_unique<QPrintDialog>(&printer); },
         {"Skriv ut", "Avbryt", "Skrivare", "Namn:", "Egenskaper", "Alternativ >>"},
         {"Print", "Cancel", "Printer", "Name:", "Properties", "Options >>", "Location:", "Type:", "Output file:"}},
        {"font",
         [] { return std::make_unique<QFontDialog>(); },
         {"Välj teckensnitt", "Teckensnitt", "Storlek", "Effekter", "Exempel", "OK", "Avbryt"},
         {"Select Font", "Font", "Size", "Effects", "Sample", "Cancel"}},
        {"colour",
         [] { return std::make_unique<QColorDialog>(); },
         {"Välj färg", "Grundfärger", "Anpassade färger", "Röd:", "OK", "Avbryt"},
         {"Select Color", "Basic colors", "Custom colors", "Red:", "Cancel"}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> dialog = c.make();
        dialog->show();
        QApplication::processEvents();
        const QStringList texts = visibleTexts(dialog.get());
        for (const QString& s : c.swedish) EXPECT_TRUE(texts.contains(s)) << c.name << ": " << s.toStdString();
        for (const QString& e : c.english)
            EXPECT_FALSE(texts.contains(e)) << c.name << ": " << e.toStdString() << " in " << texts.join(" | ").toStdString();
        dialog->hide();
    }
}

TEST_F(ToolkitDialogsTest, EveryColumnOfTheFileListReadsWhole) {
    // In the program's own small font, as the user sees the dialog.
    const ProgramFonts fonts;
    ScopedDataFolder folder;
    // A size in KiB, and the types the program's files show.
    const QString names[] = {QStringLiteral("Omgång.V75"), QStringLiteral("Startlista lördag.csv"),
                             QStringLiteral("Resultat.txt"), QStringLiteral("Ekonomi.eko")};
    for (const QString& name : names) writeBytes(folder.base() + QLatin1Char('/') + name, QByteArray(41300, 'x'));
    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const auto [dialog, view, files] = openFileList(folder.base(), mode);
        ASSERT_NE(files, nullptr);
        dialog->show();
        auto cellsReadWhole = [&](bool report) {
            bool whole = true;
            for (const QString& name : names)
                for (int column = 0; column <= 3; ++column) {
                    const QString text = files->index(folder.base() + QLatin1Char('/') + name, column).data().toString();
                    if (!text.isEmpty() && view->header()->sectionSize(column) >= cellWidth(view, text)) continue;
                    whole = false;
                    if (report) ADD_FAILURE() << "column " << column << ": '" << text.toStdString() << "'";
                }
            // All four columns stand in the view, with no scrolling sideways.
            if (view->header()->length() > view->viewport()->width()) {
                whole = false;
                if (report) ADD_FAILURE() << "columns " << view->header()->length() << " px in " << view->viewport()->width();
            }
            return whole;
        };
        // The folder is read on a thread of the toolkit's own; a loaded machine may take a while.
        if (!QTest::qWaitFor([&] { return cellsReadWhole(false); }, 30000)) cellsReadWhole(true);
        dialog->hide();
    }
}

// A long name shows whole when the dialog has the room for it; a longer one
// than the room takes the room beside the other columns, and the list does
// not scroll sideways for it.
TEST_F(ToolkitDialogsTest, TheNameColumnTakesTheRoomTheDialogHas) {
    struct Case {
        const char* what;
        QString name;
        bool whole;
    };
    const Case cases[] = {
        {"long", QStringLiteral("dag6_lördag_Solvalla_med_reserverna.V75"), true},
        {"longer than the screen", QString(180, QLatin1Char('x')) + QStringLiteral(".V75"), false},
    };
    for (const Case& c : cases) {
        ScopedDataFolder folder;
        writeBytes(folder.base() + QStringLiteral("/Kort.V75"), QByteArray(100, 'x'));
        writeBytes(folder.base() + QLatin1Char('/') + c.name, QByteArray(100, 'x'));
        const auto [dialog, view, files] = openFileList(folder.base(), QFileDialog::AcceptOpen);
        ASSERT_NE(files, nullptr);
        const int before = view->header()->sectionSize(0);
        dialog->show();
        const QHeaderView* header = view->header();
        const QString path = folder.base() + QLatin1Char('/') + c.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->index(path, 0).data().toString() == c.name; }, 30000)) << c.what;
        const int needed = cellWidth(view, c.name);
        ASSERT_GT(needed, before) << c.what << ": the name fits the toolkit's column already";
        // The folder is read on a thread of the toolkit's own, and the column
        // fitted once it is in; a loaded machine may take a while (and read
        // the folders above it first).
        auto fitted = [&] {
            return c.whole ? header->sectionSize(0) >= needed : header->length() == view->viewport()->width();
        };
        // The checks below say what is missing when the wait runs out.
        static_cast<void>(QTest::qWaitFor(fitted, 30000));
        if (c.whole) {
            ASSERT_LE(needed, view->viewport()->width() - header->length() + header->sectionSize(0))
                << c.what << ": the dialog has no room for the name";
            EXPECT_GE(header->sectionSize(0), needed) << c.what;
        } else {
            EXPECT_EQ(header->length(), view->viewport()->width()) << c.what << ": the name column fills the room";
        }
        EXPECT_LE(header->length(), view->viewport()->width()) << c.what;
        dialog->hide();
    }
}

namespace {
// A name "x.<suffix>" whose suffix gives the longest file type the file list
// shows, with that type; empty when the toolkit knows no such suffix.
std::pair<QString, QString> longestTypedName() {
    const QMimeDatabase db;
    static const QRegularExpression plainSuffix(QStringLiteral("^\\*\\.[A-Za-z0-9]+$"));
    QString name, type;
    for (const QMimeType& t : db.allMimeTypes())
        for (const QString& glob : t.globPatterns()) {
            if (t.comment().size() <= type.size() || !plainSuffix.match(glob).hasMatch()) continue;
            const QString candidate = QStringLiteral("x") + glob.mid(1);
            if (db.mimeTypeForFile(candidate, QMimeDatabase::MatchExtension) != t) continue;
            name = candidate;
            type = t.comment();
        }
    return {name, type};
}
}  // namespace

// Browsing keeps the dialog still: it widens once, as it is first shown, and
// a folder with a longer type only grows the type column (the list scrolls
// sideways). The whole frame stays on the screen.
TEST_F(ToolkitDialogsTest, TheFileDialogWidensOnceAndStaysOnTheScreen) {
    ScopedDataFolder folder;
    const QString first = folder.base() + QStringLiteral("/Omgångar"), second = folder.base() + QStringLiteral("/Övrigt");
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
    writeBytes(first + QStringLiteral("/Omgång.V75"), QByteArray(2000, 'x'));
    const auto [name, type] = longestTypedName();
    ASSERT_FALSE(name.isEmpty());
    writeBytes(second + QLatin1Char('/') + name, QByteArray());

    const auto [dialog, view, files] = openFileList(first, QFileDialog::AcceptOpen);
    ASSERT_NE(files, nullptr);
    // The folders are read on a thread of the toolkit's own; a loaded machine may take a while.
    QStringList loaded;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog.get(), [&loaded](const QString& path) { loaded << path; });
    auto load = [&](const QString& path) { return QTest::qWaitFor([&] { return loaded.contains(path); }, 30000); };
    auto onScreen = [&](const char* when) {
        const QRect room = dialog->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(dialog->frameGeometry()))
            << when << ": frame " << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
            << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height() << " on " << room.width() << "x"
            << room.height();
    };

    dialog->show();
    ASSERT_TRUE(load(first));
    QApplication::processEvents();
    onScreen("opened");
    const int width = dialog->width();
    const int typeColumn = view->header()->sectionSize(2);

    dialog->setDirectory(second);
    ASSERT_TRUE(load(second));
    QApplication::processEvents();
    const QString shownType = files->index(second + QLatin1Char('/') + name, 2).data().toString();
    ASSERT_EQ(shownType, type);
    ASSERT_GT(view->header()->sectionSize(2), typeColumn) << "'" << type.toStdString() << "' needs no more room";
    EXPECT_EQ(dialog->width(), width);
    onScreen("after the second folder");
    dialog->hide();
}

// The toolkit keeps the columns' widths from one dialog to the next; a
// dialog opened again on the same folder is as wide as the first.
TEST_F(ToolkitDialogsTest, EveryOpeningOfTheFileDialogIsAsWideAsTheFirst) {
    ScopedDataFolder folder;
    // A name longer than the list has room for: the name column takes the room.
    writeBytes(folder.base() + QLatin1Char('/') + QString(120, QLatin1Char('n')) + QStringLiteral(".V75"), QByteArray(2000, 'x'));
    std::vector<int> widths;
    for (int opening = 0; opening < 3; ++opening) {
        const auto [dialog, view, files] = openFileList(folder.base(), QFileDialog::AcceptOpen);
        ASSERT_NE(files, nullptr);
        bool loaded = false;
        QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog.get(), [&loaded] { loaded = true; });
        // As narrow as a desktop's first dialog, so that it has to widen.
        dialog->resize(480, 360);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 30000));
        QApplication::processEvents();
        widths.push_back(dialog->width());
        dialog->hide();
    }
    EXPECT_EQ(widths, std::vector<int>(3, widths.front()));
}

namespace {
struct RecordedQtDialogs : QtDialogs {
    void information(const QString& text) override { shown << text; }
    QStringList shown;
};
}  // namespace

TEST_F(ToolkitDialogsTest, AnAddressNoBrowserTookIsShownToCopy) {
    struct Case {
        const char* address;
        bool opens;
        int openerCalls;
        bool message;
    };
    const Case cases[] = {
        {"https://www.atg.se/", false, 1, true},
        {"http://example.org/spel?x=1", false, 1, true},
        {"https://www.atg.se/", true, 1, false},
        {"file:///etc/passwd", false, 0, false},  // only web addresses are handed on
    };
    for (const Case& c : cases) {
        RecordedQtDialogs dialogs;
        int calls = 0;
        QUrl handed;
        dialogs.setWebOpener([&](const QUrl& url) {
            ++calls;
            handed = url;
            return c.opens;
        });
        dialogs.openWebPage(QString::fromLatin1(c.address));
        EXPECT_EQ(calls, c.openerCalls) << c.address;
        if (calls) EXPECT_EQ(handed, QUrl(QString::fromLatin1(c.address))) << c.address;
        if (!c.message) {
            EXPECT_TRUE(dialogs.shown.isEmpty()) << c.address;
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1) << c.address;
        EXPECT_EQ(dialogs.shown[0], webPageFailureText(QString::fromLatin1(c.address)));
        // The address stands alone on the last line, whole.
        EXPECT_EQ(dialogs.shown[0].split(QLatin1Char('\n')).last(), QString::fromLatin1(c.address));
        EXPECT_TRUE(dialogs.shown[0].startsWith(QStringLiteral("Webbsidan kunde inte öppnas.")));
    }
    // The box that shows it lets the user select and copy the text.
    const auto box = RecordedQtDialogs().makeBox(QMessageBox::Information, QStringLiteral("Information"),
                                                 webPageFailureText(QStringLiteral("https://www.atg.se/")), false);
    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// The print window's hint names the PDF printer as the Swedish print dialog
// lists it.
struct PdfPrinterHintTest : WindowTest<> {
    PdfPrinterHintTest() : translators(installSwedishToolkitTexts(*qApp)) {}
    ~PdfPrinterHintTest() override {
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    std::vector<QTranslator*> translators;
};

TEST_F(PdfPrinterHintTest, TheHintNamesThePdfPrinterAsTheDialogLists) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();  // the dialog lists the file printer when shown
    const auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    QString pdfPrinter;
    for (int i = 0; i < printers->count(); ++i)
        if (printers->itemText(i).contains(QStringLiteral("(PDF)"))) pdfPrinter = printers->itemText(i);
    EXPECT_EQ(pdfPrinter, QStringLiteral("Skriv ut till fil (PDF)"));
    createWindows();
    EXPECT_EQ(find<QLabel>(windows->get(QStringLiteral("Skriva")), QStringLiteral("Label9"))->text(),
              QStringLiteral("Välj skrivaren ") + pdfPrinter + QStringLiteral(" för att göra en pdf-fil."));
}

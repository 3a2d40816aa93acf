#include "shell/ui/WindowSet.h"

#include "model/Model.h"
#include "model/UserDialogs.h"

#include <QApplication>
#include <QEvent>

#include <unordered_set>

namespace {
using O = Opening;

// The toolkit's own bookkeeping of the object tree, which freeing needs: a
// layout lets go of a freed control when its parent hears that the child went.
bool keepsTreeSound(QEvent::Type type) {
    switch (type) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ChildPolished:
        case QEvent::ParentAboutToChange:
        case QEvent::ParentChange:
        case QEvent::DeferredDelete:
            return true;
        default:
            return false;
    }
}

// While the windows are freed, every other event bound for a window or
// anything in it is dropped before a filter or handler sees it: the focus
// leaving a control, hiding, activation, painting, a timer, a queued call.
// Freeing moves the focus and hides and deactivates windows, by then half
// freed, and a control may handle any of these its own way.
class FreeingGuard : public QObject {
public:
    explicit FreeingGuard(const std::vector<ToolWindow*>& windows) : windows_(windows.begin(), windows.end()) {
        // Installed last, it comes before every other application filter.
        qApp->installEventFilter(this);
    }
    ~FreeingGuard() override { qApp->removeEventFilter(this); }
    FreeingGuard(const FreeingGuard&) = delete;
    FreeingGuard& operator=(const FreeingGuard&) = delete;

    // A window gone; its address may be taken again.
    void freed(const ToolWindow* w) { windows_.erase(w); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (keepsTreeSound(event->type())) return false;
        // The receiver and its parents may be half freed: only the links of
        // the tree are read, never what kind of object they are.
        for (const QObject* o = receiver; o != nullptr; o = o->parent())
            if (windows_.contains(o)) return true;
        return false;
    }

private:
    std::unordered_set<const QObject*> windows_;
};
}  // namespace

const std::vector<WindowSpec>& WindowSet::table() {
    static const std::vector<WindowSpec> kTable = {
        {"TV75x", "D75a", "Quorel för RA75 version 20.2", O::Modeless},
        {"TKuponger", "Kuponger", "Se kupongerna", O::Modeless},
        {"TRetta2", "Retta2", "Rätta", O::Modeless},
        {"TSkriva", "Skriva", "Skriva ut systemet på papper", O::Modal},
        {"TAboutC", "AboutC", "Quorel ", O::Modeless},
        {"TNesta", "Nesta", "Nästa avdelning", O::Modeless},
        {"TFyllikup", "Fyllikup", "Fylla i V75 kuponger", O::Modal},
        {"TInformation", "Information", "Komma igång", O::Modeless},
        {"Tovrigavillkor", "Ovrigavillkor", "Par, triss . . . ", O::Modeless},
        {"TReducinfo", "Reducinfo", "Om reducering", O::Never},
        {"TGruppvillkor", "Gruppvillkor", "Gruppvillkor", O::Modeless},
        {"TSeenkelrader", "Seenkelrader", "Enkelrader", O::Modal},
        {"TKupongerE", "KupongerE", "Se kupongerna", O::Modeless},
        {"TATG", "ATG", "Startlistor, streck och odds", O::Never},
        {"TReservinfo", "Reservinfo", "Information om reserver", O::Modal},
        {"TtxtInfo", "txtInfo", "Information om textrutan", O::Modeless},
        {"TSlump", "Slump", "Slump", O::Modal},
        {"TInforeducering", "Inforeducering", "Info om startnr", O::Modeless},
        {"TEgentext", "Egentext", "Egen text", O::Modal},
        {"TRettningsinfo", "Rettningsinfo", "Rättningsdelen", O::Modal},
        {"TEkonomi", "Ekonomi", "Ekonomi", O::Modeless},
        {"TInfoChans", "InfoChans", "Om poängvillkoren", O::Modeless},
        {"TKommentar", "Kommentar", "Kommentar", O::Modeless},
        {"TF11", "F11", nullptr, O::Modeless},
        {"TF77", "F77", nullptr, O::Modeless},
        {"TF22", "F22", nullptr, O::Modeless},
        {"TF33", "F33", nullptr, O::Modeless},
        {"TF44", "F44", nullptr, O::Modeless},
        {"TF55", "F55", nullptr, O::Modeless},
        {"TF66", "F66", nullptr, O::Modeless},
        {"TReduceraF", "ReduceraF", "Smart reducering = varierande reducering", O::Modeless},
        {"TProcent", "Procent", "Streckfördelning", O::Modeless},
        {"TChans", "Chans", "Vinstchans och vinstchansvärde med reducerat system", O::Modeless},
        {"TInfoutdelning", "Infoutdelning", "Utdelningsintervall", O::Never},
        {"TInfoutd", "Infoutd", "Utdelningsintervall", O::Modeless},
        {"TKupongerkomp", "Kupongerkomp", "Se kuponger", O::Modeless},
        {"TInfoR", "InfoR", "Flekupongsystem och system med smart reducering", O::Modeless},
        {"TInfoVchans", "InfoVchans", "Om startlistor och vinstchanser", O::Modeless},
        {"TMarkeraflerah", "Markeraflerah", "Hur man markerar flera på samma gång.", O::Modeless},
        {"TGrafik", "Grafik", "Streckfördelningar", O::Modeless},
        {"TEndraferger", "Endraferger", "Ändra färger i grafikrutan", O::Modeless},
        {"TInfografik", "Infografik", "Om grafikrutan", O::Modeless},
        {"TInfolistlege", "Infolistlege", "Se starlistor", O::Modeless},
        {"TRadvillkor", "Radvillkor", "Villkor på startnummer", O::Modeless},
        {"TData", "Data", "Startlistor, streck och odds", O::Modeless},
        {"TChansvillkor", "Chansvillkor", "Poängvillkor", O::Modeless},
        {"TStartlista1ny", "Startlista1ny", "Avd 1", O::Modeless},
        {"TStartlista2ny", "Startlista2ny", "Avd 2", O::Modeless},
        {"TStartlista3ny", "Startlista3ny", "Avd 3", O::Modeless},
        {"TStartlista4ny", "Startlista4ny", "Avd 4", O::Modeless},
        {"TStartlista5ny", "Startlista5ny", "Avd 5", O::Modeless},
        {"TStartlista6ny", "Startlista6ny", "Avd 6", O::Modeless},
        {"TStartlista7ny", "Startlista7ny", "Avd 7", O::Modeless},
        {"TReservernytt", "Reservernytt", "Reserver", O::Modal},
        {"TTextfilny", "Textfilny", "Textrutan", O::Modeless},
        {"TATGFilformny", "ATGFilformny", "ATG-fil", O::Modeless},
        {"TA1", "A1", "V75-1", O::Modeless},
        {"TA2", "A2", "V75-2", O::Modeless},
        {"TA3", "A3", "V75-3", O::Modeless},
        {"TA4", "A4", "V75-4", O::Modeless},
        {"TA5", "A5", "V75-5", O::Modeless},
        {"TA6", "A6", "V75-6", O::Modeless},
        {"TA7", "A7", "V75-7", O::Modeless},
        {"TInfodiv", "Infodiv", "Info", O::Modeless},
        {"TInfoABCD", "InfoABCD", "ABCD-kombinationer", O::Modeless},
        {"TInfostartnr", "Infostartnr", "Om villkor på startnummer och kuskar", O::Modeless},
        {"TInfoUtoka", "InfoUtoka", "Utöka system", O::Modeless},
        {"TUtdelningen", "Utdelningen", "Beräknad utdelning", O::Modeless},
        {"TInfoIntervall", "InfoIntervall", "Om utdelningsintervall", O::Modeless},
        {"TATGBrowser", "ATGBrowser", "Hämta startlistor", O::Modeless},
        {"TInfoOmHemtning", "InfoOmHemtning", "Hämtning av startlistor", O::Modeless},
        {"TVeikkausfilform", "Veikkausfilform", "Tallena Totoline tiedosto", O::Modeless},
        {"TPorukkapeli", "Porukkapeli", "Porikkapeli", O::Modeless},
    };
    return kTable;
}

std::map<QString, WindowFactory>& windowFactories() {
    static std::map<QString, WindowFactory> factories;
    return factories;
}

WindowSet::WindowSet(Model& model) : ctx_{model, *this, printer_} {}

WindowSet::~WindowSet() {
    // Freeing a shown window hides it inside QWidget's destructor, after the
    // window's own members are gone: the control with the focus loses it, the
    // next window is activated, and a handler of any of it (a points cell
    // stores its text when it loses the focus) would run on a window freed or
    // half freed, write the model or ask the user at exit. So every window is
    // retired first (no slot of it runs, no notice of the model or the
    // application reaches it), and while they are freed no event reaches one
    // of them, whatever handles it. So shown windows need no hiding first:
    // what their freeing sends them is dropped with the rest.
    for (ToolWindow* w : inOrder()) w->retire();
    FreeingGuard guard(inOrder());
    // Later windows may refer to earlier ones; free them in reverse order.
    while (!owned_.empty()) {
        const ToolWindow* w = owned_.back().get();
        owned_.pop_back();
        guard.freed(w);
    }
}

void WindowSet::createAll() {
    static const bool registered = (registerWindowClasses(), true);
    (void)registered;
    const auto& factories = windowFactories();
    for (const WindowSpec& spec : table()) {
        const QString cls = QString::fromLatin1(spec.className);
        const auto it = factories.find(cls);
        ToolWindow* w = it != factories.end() ? it->second(ctx_, spec) : new ToolWindow(ctx_, spec);
        owned_.emplace_back(w);
        add(w, QString::fromLatin1(spec.objectName));
        // Every other window belongs to the main window: the window manager
        // keeps it above the main window and minimises it with it. X11 does so
        // only for dialogs, tool windows and pop-ups, so a window that chose
        // the plain type becomes a dialog with the same caption buttons. It
        // stays a window of its own, placed in screen coordinates.
        if (w != mainWindow()) {
            Qt::WindowFlags flags = w->windowFlags();
            if (w->windowType() == Qt::Window) flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
            w->setParent(mainWindow(), flags);
        } else {
            // The owner's native window exists from the start: showing an owned
            // window would create it anyway, and a hidden window's reported
            // position loses its frame at that moment, moving every window
            // placed relative to it.
            (void)w->winId();
        }
        try {
            w->formCreate();
        } catch (const std::exception& e) {
            ctx_.model.dialogs().error(QString::fromUtf8(e.what()));
        }
    }
}

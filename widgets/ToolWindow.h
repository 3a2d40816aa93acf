#pragma once
// Base of every window of the program: created once at start-up, shown and
// hidden (closing hides), with its controls at the designed pixel positions on
// a fixed-size client area that scrolls when the screen is smaller. A window
// has a fixed border with the system menu and the close box only, unless it
// sets other flags or lets the user drag its border (allowResize). The window
// set makes every window but the main window belong to it (stays above it).

#include <QMargins>
#include <QWidget>

#include <optional>

class CurrentPrinter;
class Model;
class WindowLookup;
class QScrollArea;

enum class Opening { Modeless, Modal, Never };

struct WindowSpec {
    const char* className;
    const char* objectName;
    const char* caption;  // nullptr: a borderless pop-up without caption
    Opening opening;
};

struct AppContext {
    Model& model;
    WindowLookup& windows;
    CurrentPrinter& printer;
};

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(AppContext& ctx, const WindowSpec& spec, QSize clientSize = QSize(400, 300));

    const WindowSpec& spec() const { return spec_; }
    Model& model() const { return ctx_.model; }
    AppContext& context() const { return ctx_; }
    WindowLookup& windows() const { return ctx_.windows; }
    CurrentPrinter& currentPrinter() const { return ctx_.printer; }

    // The area on which controls stand at their designed positions.
    QWidget* client() const { return client_; }
    // Sets the client area; a window with a fixed border takes its size and
    // keeps it (smaller only when the screen cannot hold it with its frame,
    // and then it scrolls).
    void setClientSize(QSize size);

    // The caption bar of a fixed dialog border: system menu and close box
    // only. A dialog, so that the window manager keeps it above its owner.
    static constexpr Qt::WindowFlags kFixedBorder = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                    Qt::MSWindowsFixedSizeDialogHint;
    // Lets the user drag the border (the one window whose border is not fixed).
    void allowResize();
    bool fixedBorder() const { return !resizable_; }

    // The creation handler: runs once, in the window set's order.
    virtual void formCreate() {}
    // Runs every time the window is opened or activated.
    virtual void formActivate() {}

    // Shows the window (modal ones block input to the others without blocking
    // the caller), brings it to the front and runs the activation handler.
    void open();
    // Moves the window once at creation by the screen-width rule.
    void placeAtCreation();
    // Centres the window over the main window, kept on the screen.
    void centreOverMainWindow();

    // Ends the window's part in the run before the window set frees the
    // windows: its own and its controls' signals are blocked (no slot they
    // reach runs), the model's and the application's notifications and the
    // window's event filters reach them no more, none of them filters the
    // application's events, and an activation runs no activation handler.
    void retire();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The first time the window is shown it is centred over the main window.
    void centreWhenFirstShown() { centreWhenFirstShown_ = true; }
    // Getting the activation back from a modal dialog opened over the window
    // (a message, a printer, font or file dialog) runs no activation
    // handler: coming back from it is no new activation, and what the
    // handler would empty stays for the command that asked.
    void keepActivationBehindDialogs() { keepBehindDialogs_ = true; }

private:
    // Gives a fixed border its size on the screen, frame included.
    void fitToScreen();
    // Fits the size again once the window's frame is known or has changed.
    void refitToFrame();
    // The frame's room around the client area, as the window system tells
    // it once it has framed the window, and a guess at it before.
    std::optional<QMargins> knownFrame() const;
    QMargins estimatedFrame() const;

    AppContext& ctx_;
    WindowSpec spec_;
    QScrollArea* scroll_;
    QWidget* client_;
    bool opening_ = false;
    bool centreWhenFirstShown_ = false;
    bool resizable_ = false;
    bool retired_ = false;
    bool keepBehindDialogs_ = false;
    bool behindDialog_ = false;  // a modal dialog took the activation away
    QMargins fittedFrame_;  // the frame the size was last fitted to
};

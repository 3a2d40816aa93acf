#pragma once
// All windows of the program, created once at start-up in a fixed order, the
// main window first; windows are reached by their object names through the
// lookup they share (widgets/WindowLookup.h).

#include "widgets/CurrentPrinter.h"
#include "widgets/ToolWindow.h"
#include "widgets/WindowLookup.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using WindowFactory = std::function<ToolWindow*(AppContext&, const WindowSpec&)>;

class WindowSet : public WindowLookup {
public:
    explicit WindowSet(Model& model);
    ~WindowSet();

    // The table of windows in creation order.
    static const std::vector<WindowSpec>& table();

    // Creates every window and runs its creation handler; an error in a
    // handler is reported with its own text and creation goes on.
    void createAll();

    AppContext& context() { return ctx_; }

private:
    CurrentPrinter printer_;
    AppContext ctx_;
    std::vector<std::unique_ptr<ToolWindow>> owned_;
};

// Window classes with a window of their own; the others are plain windows
// with their caption until their work is built.
std::map<QString, WindowFactory>& windowFactories();
void registerWindowClasses();

template <typename T> void registerWindowClass(const char* className) {
    windowFactories()[QString::fromLatin1(className)] = [](AppContext& c, const WindowSpec& s) -> ToolWindow* {
        return new T(c, s);
    };
}

#pragma once
// How windows find each other: by object name, the main window first. The
// window set of the shell fills it when it creates the windows at start-up;
// a window only opens, shows, hides or places another window through it and
// never writes the other window's controls (those repaint from the model).

#include <QString>

#include <map>
#include <vector>

class ToolWindow;

class WindowLookup {
public:
    virtual ~WindowLookup() = default;

    ToolWindow* get(const QString& objectName) const;
    template <typename T> T* as(const QString& objectName) const { return dynamic_cast<T*>(get(objectName)); }
    const std::vector<ToolWindow*>& inOrder() const { return order_; }
    ToolWindow* mainWindow() const { return order_.empty() ? nullptr : order_.front(); }
    void open(const QString& objectName) const;

protected:
    // Adds a window in creation order under its object name.
    void add(ToolWindow* w, const QString& objectName);

private:
    std::vector<ToolWindow*> order_;
    std::map<QString, ToolWindow*> byName_;
};

/*
 * Keeps windows in creation order and by name; a repeated name maps to the later window, while
 * both stay in order.
 */
#include "widgets/WindowLookup.h"

#include "widgets/ToolWindow.h"

ToolWindow* WindowLookup::get(const QString& objectName) const {
    const auto it = byName_.find(objectName);
    return it == byName_.end() ? nullptr : it->second;
}

void WindowLookup::open(const QString& objectName) const {
    if (ToolWindow* w = get(objectName)) w->open();
}

void WindowLookup::add(ToolWindow* w, const QString& objectName) {
    order_.push_back(w);
    byName_[objectName] = w;
}

// SPDX-License-Identifier: MIT
#include "BoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace kestrune::test {

// Lets tests run code that opens modal boxes: a timer polls every 5 ms for the active modal
// widget, and poll records the box through describe, hands it to the test's look and closes it.
// This works because a modal box runs an event loop of its own, in which the timer still fires.
SeenBox describe(const QMessageBox& box)
{
    SeenBox seen;
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    seen.buttonCount = static_cast<int>(box.buttons().size());
    seen.okButton = box.button(QMessageBox::Ok) != nullptr;
    seen.modal = box.isModal();
    return seen;
}

BoxWatcher::BoxWatcher(Look look) : look_(std::move(look))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
}

BoxWatcher::~BoxWatcher()
{
    timer_.stop();
}

void BoxWatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // A look may open another box; this one is answered first.
    timer_.stop();
    // Recorded before the look runs, so seen() already holds this box when the look is called.
    seen_.push_back(describe(*box));
    if (look_)
        look_(*box);
    // A box without an OK button is rejected instead, so that it closes too.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
    timer_.start(5);
}

std::vector<QMessageBox*> ownerlessBoxes()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible() && !box->parentWidget())
            boxes.push_back(box);
    }
    return boxes;
}

} // namespace kestrune::test

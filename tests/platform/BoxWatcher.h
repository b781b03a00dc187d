// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace kestrune::test {

// What a message box showed when it was seen.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okButton = false;
    bool modal = false;
};

// Answers every modal message box as soon as it is open: records it, runs
// the test's look at it (while it is still open) and presses OK. Without it
// a test that opens a modal box would wait forever.
class BoxWatcher {
public:
    using Look = std::function<void(QMessageBox&)>;

    explicit BoxWatcher(Look look = {});
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    void poll();

    Look look_;
    QTimer timer_;
    std::vector<SeenBox> seen_;
};

SeenBox describe(const QMessageBox& box);

// The open message boxes that have no owner, in no particular order.
std::vector<QMessageBox*> ownerlessBoxes();

} // namespace kestrune::test

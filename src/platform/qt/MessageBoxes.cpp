// SPDX-License-Identifier: MIT
#include "platform/qt/MessageBoxes.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/MessageIcons.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrune::platform::qt {
namespace {

// A line up to this many average characters wide is shown whole; a longer
// one is a paragraph, wrapped at the width of the widest whole line. Qt's
// own measure, about half the screen, wraps sentences a player expects on
// one line.
constexpr int WholeLineCharacters = 120;
// Keeps a whole line whole whatever the rounding of its laid-out width.
constexpr int WidthSlack = 2;

void fitTextWidth(QMessageBox& box)
{
    // The text label has no accessor of its own.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetricsF metrics(label->font());
    const qreal wholeLimit = metrics.averageCharWidth() * WholeLineCharacters;
    qreal widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n'))) {
        const qreal width = metrics.horizontalAdvance(line);
        if (width <= wholeLimit)
            widest = std::max(widest, width);
    }
    // A box shown again keeps the width it had for its last text.
    label->setMinimumWidth(widest > 0 ? static_cast<int>(std::ceil(widest)) + WidthSlack : 0);
}

void prepare(QMessageBox& box, std::optional<MessageIcon> icon)
{
    box.setTextFormat(Qt::PlainText);
    if (icon)
        setSharpIcon(box, *icon);
    fitTextWidth(box);
}

void runModal(QMessageBox& box)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void runModal(std::optional<MessageIcon> icon, QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(Application::title()), text, QMessageBox::Ok, owner);
    prepare(box, icon);
    runModal(box);
}

// The owner's message box, made once and shown again for every message: a
// box made anew each time leaves some of the toolkit's memory behind when it
// goes, and a long session shows thousands. None while it is already open.
QMessageBox* reusableBox(QWidget* owner)
{
    static QPointer<QMessageBox> cached;
    QMessageBox* box = cached.data();
    if (box != nullptr && box->parentWidget() != owner) {
        delete box;
        box = nullptr;
    }
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::NoIcon, toQString(Application::title()), QString(), QMessageBox::Ok, owner);
        box->setTextFormat(Qt::PlainText);
        cached = box;
    }
    return box->isVisible() ? nullptr : box;
}

} // namespace

void showMessage(QWidget* owner, const QString& text)
{
    // A box with no owner would outlive the application object.
    QMessageBox* box = owner ? reusableBox(owner) : nullptr;
    if (!box) {
        runModal(std::nullopt, owner, text);
        return;
    }
    box->setWindowTitle(toQString(Application::title()));
    box->setText(text);
    fitTextWidth(*box);
    runModal(*box);
}

void showInformation(const QString& caption, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    prepare(*box, MessageIcon::Information);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->show();
}

QString exceptionText(std::exception_ptr exception)
{
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return {};
}

void showException(std::exception_ptr exception)
{
    runModal(MessageIcon::Stop, QApplication::activeWindow(), exceptionText(exception));
}

} // namespace kestrune::platform::qt

namespace kestrune::platform {

void showMessage(Form* owner, std::string_view text)
{
    qt::showMessage(owner ? &owner->window() : nullptr, qt::toQString(text));
}

void showInformation(std::string_view caption, std::string_view text)
{
    qt::showInformation(qt::toQString(caption), qt::toQString(text));
}

void showException(std::exception_ptr exception)
{
    qt::showException(exception);
}

std::string exceptionText(std::exception_ptr exception)
{
    return qt::exceptionText(exception).toStdString();
}

} // namespace kestrune::platform

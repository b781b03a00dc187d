// SPDX-License-Identifier: MIT
#include "platform/MessageBoxes.h"

#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>

namespace kestrune::platform {
namespace {

// Builds the program's boxes. The modal ones share one helper that blocks in exec() until the box
// is closed, while the information box returns at once. Their text is set as plain text, so markup
// in a message shows literally.
void runModal(QMessageBox::Icon icon, QWidget* owner, const QString& text)
{
    QMessageBox box(icon, Application::title(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void showMessage(QWidget* owner, const QString& text)
{
    runModal(QMessageBox::NoIcon, owner, text);
}

void showInformation(const QString& caption, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    // The box outlives this call and no pointer to it is kept, so Qt has to delete it on closing.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->show();
}

QString exceptionText(std::exception_ptr exception)
{
    // Rethrowing is how the exception's type is found; a null pointer skips it and gives an empty
    // string.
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
    runModal(QMessageBox::Critical, QApplication::activeWindow(), exceptionText(exception));
}

} // namespace kestrune::platform

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace kestrune::platform::qt {

// The boxes as Qt shows them. In every box a line of up to about 120 characters stays on one line; a
// longer one, a paragraph, wraps at the width of the box's widest whole
// line. Icons are drawn for the screen's pixel ratio.

// The simple message box: captioned with the application's title, the text,
// one OK button, no icon. Modal: no other window of the program takes input
// until it is closed, and the call returns only then.
void showMessage(QWidget* owner, const QString& text);

// A box of its own, with no owner and not modal: the program's windows stay
// usable while it is open, and further ones can open beside it. Returns at
// once; the box goes away when closed or when the program ends.
void showInformation(const QString& caption, const QString& text);

// The error box: the application's title, the stop icon, the exception's
// message (none for an exception that is not a std::exception), one OK
// button. Modal.
void showException(std::exception_ptr exception);

// What the error box says for an exception.
QString exceptionText(std::exception_ptr exception);

} // namespace kestrune::platform::qt

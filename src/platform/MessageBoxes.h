// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace kestrune::platform {

class Form;

// The simple message box: captioned with the application's title, the text,
// one OK button, no icon. Modal: no other window of the program takes input
// until it is closed, and the call returns only then.
void showMessage(Form* owner, std::string_view text);

// A box of its own with the information icon, no owner and not modal: the
// program's windows stay usable while it is open.
void showInformation(std::string_view caption, std::string_view text);

// The error box: the application's title, the stop icon, the exception's
// message (none for an exception that is not a std::exception), one OK
// button. Modal.
void showException(std::exception_ptr exception);

// What the error box says for an exception.
std::string exceptionText(std::exception_ptr exception);

} // namespace kestrune::platform

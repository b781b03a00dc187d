// SPDX-License-Identifier: MIT
#include "platform/MessageBoxes.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"

#include <windows.h>

namespace kestrune::platform {

// Shows texts in Windows message boxes, converting them from UTF-8 on the way. MessageBoxW returns
// only once its box is closed, and the temporary wide strings live until then. An owner window is
// disabled meanwhile, so the choice of owner decides what stays usable.
void showMessage(Form* owner, std::string_view text)
{
    MessageBoxW(owner ? owner->window().handle() : nullptr, win32::toWide(text).c_str(),
                win32::toWide(Application::title()).c_str(), MB_OK);
}

void showInformation(std::string_view caption, std::string_view text)
{
    // No owner: the table and the menu stay usable while the box is open.
    MessageBoxW(nullptr, win32::toWide(text).c_str(), win32::toWide(caption).c_str(), MB_OK | MB_ICONINFORMATION);
}

std::string exceptionText(std::exception_ptr exception)
{
    // An exception_ptr can be read only by rethrowing it. A null pointer, or an exception not
    // derived from std::exception, ends in the empty string.
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return {};
}

void showException(std::exception_ptr exception)
{
    // With no active window on this thread GetActiveWindow gives null, and the box has no owner.
    MessageBoxW(GetActiveWindow(), win32::toWide(exceptionText(exception)).c_str(),
                win32::toWide(Application::title()).c_str(), MB_OK | MB_ICONSTOP);
}

} // namespace kestrune::platform

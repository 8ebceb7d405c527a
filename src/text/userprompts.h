#pragma once

#include <QString>

namespace Orivel {

// The questions and messages that the core's file routines put to the user.
// The window layer installs an implementation with message boxes and file
// dialogs; without one, errors go to standard error and questions are answered
// "cancel", which is what an unattended build needs.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    virtual void showError(const QString &message) = 0;
    // Offers another file name after a failed save; empty means cancel.
    virtual QString askSaveFileName(const QString &suggestedFileName) = 0;
    // An error with the buttons Abort and Retry; true means retry. Without a
    // window the message is shown as an error and the answer is abort.
    virtual bool askRetry(const QString &message)
    {
        showError(message);
        return false;
    }
};

UserPrompts &CurrentUserPrompts();
// Installs prompts for the whole run (nullptr restores the headless ones).
// The caller keeps ownership.
void SetUserPrompts(UserPrompts *prompts);

} // namespace Orivel

#pragma once

#include <QString>

namespace Orivel {

// Status values of QueryStatus.
enum CommandStatus : int {
    StatusNotSupported = 0,
    StatusDisabled = 1,
    StatusEnabled = 3,
    StatusLatched = 7,  // available and active: the button shows pressed
    StatusMixed = 11,   // available, the selection holds several values
};

// How a command number meets the engine.
enum class CommandKind {
    Unsupported, // no engine counterpart (yet)
    Toggle,      // an engine command with a pressed state
    Action,      // an engine command without state
    Selection,   // an engine command that needs a selection
    Clipboard,   // an engine clipboard command
    Value,       // an engine command taking a value that may be mixed
    Argument,    // an engine command that needs an argument (no own dialog)
    Read,        // reads a value at the selection
    Names,       // the list of block formats
    Table,       // rows and columns at the caret's table cell
};

struct EditCommand
{
    int Number = 0;
    CommandKind Kind = CommandKind::Unsupported;
    QString EngineName;
};

// The command of a number; Unsupported for numbers the surface does not run.
EditCommand FindEditCommand(int number);

} // namespace Orivel

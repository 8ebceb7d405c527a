#pragma once

#include "workspace/newproject/newproject.h"

// The options of a new project of kind with its title and folder.
inline Orivel::NewProjectOptions optionsFor(int kind, const QString &title, const QString &folder)
{
    Orivel::NewProjectOptions options;
    options.Kind = kind;
    options.Title = title;
    options.Folder = folder;
    return options;
}

#pragma once

#include "workspace/tree/topicadding.h"

#include <QList>
#include <QString>

#include <optional>

namespace Orivel {

// One entry of the prebuilt template catalogue; paths are relative to the
// catalogue's folder.
struct PrebuiltTemplate
{
    QString Name;
    QString Img;
    QString Path;
    QString FileName;
};

// Reads the entries "Template1", "Template2", ... of the catalogue file up to
// the first missing number.
QList<PrebuiltTemplate> ReadTemplateCatalogue(const QString &catalogueFile);

// The first file under source whose counterpart (same relative path) exists
// under destination; empty when there is none.
QString FindFileCollision(const QString &source, const QString &destination);

// The questions of copying a template into the project.
class TemplateCopyPrompts
{
public:
    virtual ~TemplateCopyPrompts() = default;
    // The folder name inside the project folder; nullopt means cancel.
    virtual std::optional<QString> askFolderName(const QString &proposal,
                                                 const QString &prompt) = 0;
    virtual void showError(const QString &message) = 0;
    // Whether the new template becomes the default of both outputs.
    virtual bool askSetDefault(const QString &question) = 0;
};

// Copies the entry's folder into a new folder of the project, writes its page
// in the project's charset and adds the template node (anchor: the templates
// root). Returns nullptr, copying nothing, when the user cancels or the
// project has no folder yet.
TopicNode *CopyPrebuiltTemplate(TOvp &ovp, const PrebuiltTemplate &entry,
                                const QString &catalogueFolder, InsertMode mode,
                                TemplateCopyPrompts &prompts);

} // namespace Orivel

#pragma once

#include "workspace/tree/addtopicpreset.h"
#include "workspace/tree/prebuilttemplates.h"
#include "workspace/tree/topicadding.h"

namespace Orivel {

// What the add-topic dialog asks for when it is confirmed.
struct AddTopicsRequest
{
    int tab = 0;                          // 0 table of contents, 1 pages, 2 templates
    InsertMode mode = InsertMode::Before; // the insert-mode list's position
    AddItemType type = AddItemType::NewBlankPage;
    int count = 1;                        // new blank pages and no-link topics
    PageTitleMode titleMode = PageTitleMode::HtmlTitle; // existing files
    QStringList fileNames;                // existing files; empty when the dialog was cancelled
    PrebuiltTemplate prebuilt;            // the catalogue entry chosen
    QString catalogueFolder;              // the folder of the catalogue file
};

struct AddTopicsResult
{
    QList<TopicNode *> added;
    bool editTitle = false; // open the single new node's title for editing
};

// Adds the requested topics into the tab's section, then refreshes pictures
// and selects exactly the new nodes. prompts serves the prebuilt template
// copy; without it no template is copied.
AddTopicsResult AddTopics(TOvp &ovp, const AddTopicsRequest &request,
                          TemplateCopyPrompts *prompts = nullptr);

} // namespace Orivel

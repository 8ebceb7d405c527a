#pragma once

#include "workspace/tree/topicadding.h"

#include <functional>

namespace Orivel {

// Called with each page's full path before it is added, so a progress window
// can show it and keep the interface alive.
using PageProgress = std::function<void(const QString &fileName)>;

// Adds every ".htm"/".html" page of the folder and its subfolders below
// parent, in name order. With keepStructure a subfolder that holds pages
// somewhere below becomes a heading; otherwise its pages join parent.
// Linked folders are not followed, so a link loop cannot make the walk
// endless. Returns the pages added.
QList<TopicNode *> AddFolderPages(TOvp &ovp, TopicNode *parent, const QString &folder,
                                  bool keepStructure, PageTitleMode titleMode,
                                  const PageProgress &progress = {});

} // namespace Orivel

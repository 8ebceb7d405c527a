// Must not compile: the project room stands below the workspace.
#include "project/ovp.h"
#include "workspace/page/topicpage.h"

#pragma once

#include "project/ovp.h"

#include <QLocale>
#include <QString>

#include <vector>

// The shape of a tree as "caption(child,child)" lists, for readable asserts.
inline QString TreeShape(const Orivel::TopicNode *node)
{
    QString shape;
    for (int row = 0; row < node->childCount(); ++row) {
        const Orivel::TopicNode *child = node->child(row);
        if (row > 0)
            shape += u',';
        shape += child->caption;
        if (child->hasChildren())
            shape += u'(' + TreeShape(child) + u')';
    }
    return shape;
}

// Fixed locale-dependent defaults, so that written files do not depend on the
// machine the tests run on.
class FixedLocale
{
public:
    FixedLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~FixedLocale() { QLocale::setDefault(QLocale::c()); }
};

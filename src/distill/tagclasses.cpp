/*
 * Tells whether a tag name, attribute name or file extension belongs to a fixed set of names. Each
 * set is built on first use, and every question goes through one lookup that ignores letter case.
 * The sets overlap: HR, LI and BR are both block and empty tags, so in the page scans they end a
 * block of text but are not pushed as open elements.
 */
#include "distill/tagclasses.h"

#include <QSet>
#include <QStringList>

namespace Orivel {

namespace {

QSet<QString> MakeClass(const char *members)
{
    // A list that continues on the next source line needs a blank at the join, or two names would
    // fuse into one.
    const QStringList names = QString::fromLatin1(members).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(names.begin(), names.end());
}

bool InClass(const QSet<QString> &members, const QString &name)
{
    // Set members must be in capitals, because the name is raised before the lookup: .htm is found
    // as .HTM.
    return !name.isEmpty() && members.contains(name.toUpper());
}

// Built once on first use and shared by the whole program.
const QSet<QString> &BlockTags()
{
    static const QSet<QString> members = MakeClass(
        "ADDRESS BLOCKQUOTE CENTER DIR DIV DL FIELDSET FORM H1 H2 H3 H4 H5 H6 HR ISINDEX MENU "
        "NOFRAMES NOSCRIPT OL P PRE TABLE UL DD DT FRAMESET LI TBODY TD TFOOT TH THEAD TR BR");
    return members;
}

const QSet<QString> &ContainerTags()
{
    static const QSet<QString> members = [] {
        // This is a copy, so a tag added to the block list becomes a container too unless it is
        // removed here.
        QSet<QString> set = BlockTags();
        set.remove(QStringLiteral("P"));
        set.remove(QStringLiteral("BR"));
        return set;
    }();
    return members;
}

const QSet<QString> &NonDocTags()
{
    static const QSet<QString> members = MakeClass(
        "COMMENT EMBED FRAMESET HEAD IFRAME LABEL LEGEND MAP NOFRAMES NOSCRIPT OBJECT SCRIPT "
        "SELECT STYLE TEXTAREA TITLE");
    return members;
}

const QSet<QString> &EmptyTags()
{
    static const QSet<QString> members = MakeClass(
        "APPLET AREA BASE BASEFONT BGSOUND BR BUTTON COL COLGROUP FRAME HR IMG INPUT ISINDEX LI "
        "LINK META OPTION PARAM WBR");
    return members;
}

const QSet<QString> &LinkAttributes()
{
    static const QSet<QString> members = MakeClass("HREF SRC BACKGROUND");
    return members;
}

const QSet<QString> &PageExtensions()
{
    static const QSet<QString> members = MakeClass(".HTML .HTM .SHTML .SHT");
    return members;
}

} // namespace

bool IsBlockTag(const QString &name) { return InClass(BlockTags(), name); }
bool IsContainerTag(const QString &name) { return InClass(ContainerTags(), name); }
bool IsNonDocTag(const QString &name) { return InClass(NonDocTags(), name); }
bool IsEmptyTag(const QString &name) { return InClass(EmptyTags(), name); }
bool IsLinkAttribute(const QString &name) { return InClass(LinkAttributes(), name); }
bool IsPageExtension(const QString &extension) { return InClass(PageExtensions(), extension); }

} // namespace Orivel

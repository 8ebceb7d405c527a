/*
 * Exercises the topic tree's commands with GoogleTest: selecting, moving, dropping, deleting,
 * adding, sorting, expanding and renaming nodes, and copying page folders and templates from disk.
 * A typical test builds a TreeProject from a compact string, selects nodes by caption, runs one
 * command on project.ovp and compares shape() with the expected string. In that notation "|"
 * separates the three sections, commas separate siblings and parentheses hold children, so
 * "A(B),C|P|" has two top topics, one page and no template. TOC, PAGES and TEMPLATES address the
 * section roots themselves. The first name in a selection list becomes the current node, which
 * several commands treat differently from the rest of the selection.
 */
#include "workspace/tree/addtopicpreset.h"
#include "workspace/tree/addtopics.h"
#include "workspace/tree/folderpages.h"
#include "workspace/tree/prebuilttemplates.h"
#include "workspace/tree/topicadding.h"
#include "workspace/tree/treecommands.h"
#include "project/treepictures.h"
#include "workspace/tree/treeexpansion.h"
#include "workspace/tree/treemoves.h"
#include "workspace/tree/treesorting.h"

#include "treetestsupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Orivel;

namespace {

// Creates the missing parent folders first, so callers can name nested paths such as
// "b/deep/d.htm" directly. It must return void because ASSERT_TRUE leaves a function with a plain
// return. That return ends only this helper; the calling test is marked failed but runs on.
void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Yields an empty array both for an empty file and for one that cannot be opened, so comparing
// with non-empty bytes also proves that the file exists.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row of the selection table; tree and selected use the compact notation, while expected lists
// the surviving captions in the order they are returned.
struct SelectionCase
{
    const char *tree;
    const char *selected;
    const char *expected;
};

} // namespace

TEST(TreeSelection, TopSelectionDropsRootsAndNodesUnderASelectedAncestor)
{
    // The rows pin three rules. Results come in tree order, so selecting "D,A" gives "A,D". A
    // selected ancestor at any distance covers its descendants, so "X,B,D" loses X because it lies
    // under B. A selected root is dropped without covering anything: "TOC,B,PAGES,P" still gives B
    // and P.
    const SelectionCase cases[] = {
        {"A(B,C),D|P|T", "D,A", "A,D"},
        {"A(B,C),D|P|T", "A,C", "A"},
        {"A(B(X)),D|P|T", "X,B,D", "B,D"},
        {"A,B|P|T", "TOC,B,PAGES,P", "B,P"},
        {"A(B),C|P|T", "B,C", "B,C"},
    };
    for (const SelectionCase &c : cases) {
        TreeProject project(c.tree);
        project.select(c.selected);
        QStringList top;
        for (TopicNode *node : CollectTopSelection(project.ovp))
            top.append(node->caption);
        EXPECT_EQ(top.join(u','), u8s(c.expected)) << c.tree << " / " << c.selected;
    }
}

TEST(TreeSelection, SectionRootAndDepth)
{
    // Sections are told apart by walking up to a root, and a root counts as its own section root.
    // Depth starts at 0 on the roots, so C in A(B(C)) is at 3.
    TreeProject project("A(B(C))|P|T");
    EXPECT_EQ(SectionRoot(project.node("C")), project.ovp.tnTableOfContents);
    EXPECT_EQ(SectionRoot(project.node("P")), project.ovp.tnUnvisiblePages);
    EXPECT_EQ(SectionRoot(project.ovp.tnTemplates), project.ovp.tnTemplates);
    EXPECT_EQ(TreeDepth(project.ovp.tnTemplates), 0);
    EXPECT_EQ(TreeDepth(project.node("A")), 1);
    EXPECT_EQ(TreeDepth(project.node("C")), 3);
}

namespace {

struct MoveCase
{
    const char *name;
    // The void signature lets functions with and without a result share one table, since
    // std::function discards the returned value.
    std::function<void(TOvp &)> command;
    const char *tree;
    const char *selected;
    const char *expected;
};

// Runs each row on a fresh project and checks tree shape, changed flag, selection and current node
// together. The flag is expected even for rows whose shape stays the same, such as moving up a run
// that already starts at the first child.
void runMoveCases(const std::vector<MoveCase> &cases)
{
    for (const MoveCase &c : cases) {
        TreeProject project(c.tree);
        project.select(c.selected);
        c.command(project.ovp);
        EXPECT_EQ(project.shape(), u8s(c.expected)) << c.name << ": " << c.tree;
        EXPECT_TRUE(project.ovp.ProjectChanged) << c.name;
        // The former selection comes back, its first node current again.
        QStringList expectedSelection;
        // Names are looked up as nodes and turned back into captions because a row may use an
        // alias such as TOC, whose node carries a different caption from the one written in the
        // table.
        for (const QString &caption : u8s(c.selected).split(u','))
            expectedSelection.append(project.node(caption.toUtf8().constData())->caption);
        QStringList selected = project.selectedCaptions();
        // Both lists are sorted since a row may name nodes in another order than the tree does;
        // only membership is compared here, and the current node is checked separately.
        selected.sort();
        expectedSelection.sort();
        EXPECT_EQ(selected, expectedSelection) << c.name;
        // section(',', 0, 0) takes the first name of the row, the one select() made current, so a
        // command that rebuilds the selection must also restore which node leads it.
        EXPECT_EQ(CurrentNode(project.ovp),
                  project.node(u8s(c.selected).section(u',', 0, 0).toUtf8().constData()))
            << c.name;
    }
}

} // namespace

TEST(TreeMoves, UpAndDownMoveRunsOfSiblingsAsBlocks)
{
    // A run of adjacent selected siblings moves as one block past a single neighbour: with B,C
    // selected in A,B,C,D, moving up gives B,C,A,D. Separate runs each pass their own neighbour,
    // so B and D in A,B,C,D,E end as B,A,D,C,E. A run at the edge of its parent stays put, and a
    // child selected along with its parent travels inside it.
    runMoveCases({
        {"up block", MoveSelectionUp, "A,B,C,D||", "B,C", "B,C,A,D||"},
        {"up at first child", MoveSelectionUp, "A,B,C||", "A,B", "A,B,C||"},
        {"up two runs", MoveSelectionUp, "A,B,C,D,E||", "B,D", "B,A,D,C,E||"},
        {"up keeps subtree", MoveSelectionUp, "A,B(X,Y)||", "B,Y", "B(X,Y),A||"},
        {"up never crosses parent", MoveSelectionUp, "A(X),B||", "X", "A(X),B||"},
        {"up in two sections", MoveSelectionUp, "A,B|P,Q|", "B,Q", "B,A|Q,P|"},
        {"down block", MoveSelectionDown, "A,B,C,D||", "B,C", "A,D,B,C||"},
        {"down at last child", MoveSelectionDown, "A,B,C||", "B,C", "A,B,C||"},
        {"down two runs", MoveSelectionDown, "A,B,C,D,E||", "B,D", "A,C,B,E,D||"},
        {"down nested", MoveSelectionDown, "A(X,Y),B||", "X", "A(Y,X),B||"},
        {"down with root selected", MoveSelectionDown, "A,B||", "TOC,A", "B,A||"},
    });
}

TEST(TreeMoves, LeftAndRightChangeDepthInsideTheSection)
{
    // Moving left puts a node directly behind its former parent, and several nodes keep their
    // order there: C,D out of A(C,D,E) gives A(E),C,D. Depth 1 is the limit, as going further
    // would leave the section. Moving right needs a preceding sibling to become the parent, so a
    // first child stays; the heading variant creates that parent in the run's place and therefore
    // works for a first child too.
    runMoveCases({
        {"left at depth 1", MoveSelectionLeft, "A,B|P|", "A,P", "A,B|P|"},
        {"left depth 2", MoveSelectionLeft, "A(C,D,E),B||", "D", "A(C,E),D,B||"},
        {"left two keep order", MoveSelectionLeft, "A(C,D,E),B||", "C,D", "A(E),C,D,B||"},
        {"left deep", MoveSelectionLeft, "A(B(C(D)))||", "D", "A(B(C,D))||"},
        {"right first child", MoveSelectionRight, "A,B,C||", "A", "A,B,C||"},
        {"right run", MoveSelectionRight, "A,B,C||", "B,C", "A(B,C)||"},
        {"right keeps subtree", MoveSelectionRight, "A(X),B(Y)||", "B,Y", "A(X,B(Y))||"},
        {"right in templates", MoveSelectionRight, "||S,T", "T", "||S(T)"},
        {"right under heading", [](TOvp &o) { MoveSelectionRightUnderHeading(o); }, "A,B,C||",
         "B", "A,New Item(B),C||"},
        {"right under heading run", [](TOvp &o) { MoveSelectionRightUnderHeading(o); },
         "A,B,C||", "B,C", "A,New Item(B,C)||"},
        {"right under heading first", [](TOvp &o) { MoveSelectionRightUnderHeading(o); },
         "|P,Q|", "P", "|New Item(P),Q|"},
    });
}

TEST(TreeMoves, ReceivingParentIsExpandedAndHeadingIsANoLinkTopic)
{
    TreeProject project("A,B,C||");
    // Z is given number 1000 beforehand so that the new heading has to take the next free one,
    // 1001, instead of repeating a number already in the tree.
    TLeftTreeData numbered;
    numbered.ContextNumber = u8s("1000");
    project.ovp.TreeView().appendNode(project.node("C"), u8s("Z"), numbered);
    project.select("B");
    TopicNode *heading = MoveSelectionRightUnderHeading(project.ovp);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->data.Status, int(TLeftTreeData::NoPage));
    EXPECT_TRUE(heading->data.Url.isEmpty());
    EXPECT_EQ(heading->data.ContextNumber, u8s("1001"));
    EXPECT_EQ(heading->data.Kind, int(TLeftTreeData::TableOfContents));
    // The heading receives B, so it is opened to keep the moved topic in view; A, which gained no
    // child, stays collapsed.
    EXPECT_TRUE(heading->expanded);
    EXPECT_FALSE(project.node("A")->expanded);
}

TEST(TreeMoves, DeleteRemovesTopSelectionWithSubtreesOnlyWhenConfirmed)
{
    TreeProject project("A(X,Y),B|P|T");
    // Mixes four situations: A goes with its subtree, Y is already covered by A, the TOC root
    // cannot be deleted, and T lies in another section. What remains is "B|P|".
    project.select("A,Y,TOC,T");
    // An unconfirmed delete must leave both the tree and the changed flag untouched, which is why
    // this runs first on the same project and selection.
    DeleteSelection(project.ovp, false);
    EXPECT_EQ(project.shape(), u8s("A(X,Y),B|P|T"));
    EXPECT_FALSE(project.ovp.ProjectChanged);
    DeleteSelection(project.ovp, true);
    EXPECT_EQ(project.shape(), u8s("B|P|"));
    // Counts the top-level rows, which are the three section roots; they survive even when one of
    // them is part of the deleted selection.
    EXPECT_EQ(project.ovp.TreeView().rowCount(), 3);
    EXPECT_TRUE(project.ovp.ProjectChanged);
}

TEST(TreeMoves, DropPlacesSelectionByZoneKeepingItsOrder)
{
    // One drop: the selection goes to the target node, and zone says whether it lands before it,
    // behind it or inside it.
    struct DropCase
    {
        const char *tree;
        const char *selected;
        const char *target;
        DropZone zone;
        const char *expected;
    };
    // Dropped nodes land in tree order, whatever order they were selected in: "C,B" dropped after
    // D gives A,D,B,C. They must also be taken out before the insert position is fixed, or
    // neighbours that are themselves selected would shift it.
    const DropCase cases[] = {
        {"A,B,C||", "C", "A", DropZone::Before, "C,A,B||"},
        {"A,B,C||", "A", "C", DropZone::After, "B,C,A||"},
        {"A,B,C||", "A", "B", DropZone::AsChild, "B(A),C||"},
        {"A,B,C||", "A,C", "B", DropZone::Before, "A,C,B||"},
        // The nodes following the target are themselves dropped after it.
        {"A,B,C||", "B,C", "A", DropZone::After, "A,B,C||"},
        {"A,B,C,D||", "C,B", "D", DropZone::After, "A,D,B,C||"},
        {"A,B(X)||", "B", "A", DropZone::AsChild, "A(B(X))||"},
        // Onto its own descendant: that node stays, the others move.
        {"A(X),B,C||", "A,C", "X", DropZone::AsChild, "A(X(C)),B||"},
        {"A(X),B||", "A", "X", DropZone::Before, "A(X),B||"},
        // Across sections, and on a root always as a child.
        {"A|P,Q|", "P", "A", DropZone::After, "A,P|Q|"},
        {"A|P|", "A", "TEMPLATES", DropZone::Before, "|P|A"},
        {"A,B|P|", "A,B", "PAGES", DropZone::After, "|P,A,B|"},
    };
    for (const DropCase &c : cases) {
        TreeProject project(c.tree);
        project.select(c.selected);
        // True means that the drop was accepted, not that something moved: dropping A before its
        // own child X returns true although the shape stays A(X),B.
        EXPECT_TRUE(MoveSelectionTo(project.ovp, project.node(c.target), c.zone)) << c.tree;
        EXPECT_EQ(project.shape(), u8s(c.expected))
            << c.tree << " " << c.selected << " -> " << c.target;
    }
}

TEST(TreeMoves, DropIsRefusedOnSelectedTargetsAndFromARootCurrent)
{
    // Two separate reasons lead to a refusal here. In the first, the target B belongs to the
    // selection itself. In the second, C would be a valid target, but TOC is listed first and is
    // thus current, and a root cannot be dragged even though A is selected with it.
    TreeProject project("A,B,C||");
    project.select("A,B");
    EXPECT_FALSE(MoveSelectionTo(project.ovp, project.node("B"), DropZone::AsChild));
    project.select("TOC,A");
    EXPECT_FALSE(DropAccepted(project.ovp, project.node("C")));
    EXPECT_FALSE(MoveSelectionTo(project.ovp, project.node("C"), DropZone::AsChild));
    EXPECT_EQ(project.shape(), u8s("A,B,C||"));
    EXPECT_FALSE(project.ovp.ProjectChanged);
}

TEST(TreeMoves, DroppedPageBecomesATableOfContentsTopicWithItsPicture)
{
    TreeProject project("A|P|");
    // The pointer is taken before the drop and read after it, so the test also relies on the node
    // being moved rather than replaced by a copy.
    TopicNode *page = project.node("P");
    EXPECT_EQ(page->data.Kind, int(TLeftTreeData::PageOutsideToc));
    EXPECT_EQ(page->picture, 46);
    project.select("P");
    ASSERT_TRUE(MoveSelectionTo(project.ovp, project.node("A"), DropZone::AsChild));
    // Kind follows the section that the node now lies in, and the picture is chosen anew from the
    // new kind; a topic without children gets the NoChild picture.
    EXPECT_EQ(page->data.Kind, int(TLeftTreeData::TableOfContents));
    EXPECT_EQ(page->picture, project.ovp.NoChild);
    EXPECT_TRUE(project.ovp.ProjectChanged);
}

// Whatever the selection, target and command: the three roots stay where they
// are, subtrees of the selection stay whole, nothing else is lost or added,
// and only a drop changes a topic's section.
TEST(TreeMoves, RandomCommandsKeepRootsSectionsAndSubtrees)
{
    // A fixed seed makes a failing round reproducible; the round and command numbers printed with
    // a mismatch identify it.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 400; ++round) {
        TreeProject project("A(B(C),D),E,F(G)|P(Q),R|S,T(U)");
        // Every node is gathered before the command runs, roots included, so that roots can be
        // both selected and picked as a drop target.
        QList<TopicNode *> all;
        project.ovp.TreeView().forEachNode([&](TopicNode *n, int) { all.append(n); });
        QList<TopicNode *> chosen;
        for (TopicNode *n : all) {
            // Each node has a chance of one in three, which regularly produces selections with
            // nested nodes, several sections and roots.
            if (random.bounded(3) == 0)
                chosen.append(n);
        }
        SelectNodes(project.ovp, chosen);
        QHash<TopicNode *, TopicNode *> sectionBefore;
        for (TopicNode *n : all)
            sectionBefore.insert(n, SectionRoot(n));
        // Remembers the parent of each node below a top-selected one. Those parents must not
        // change, whereas the top-selected nodes themselves may get a new parent.
        QHash<TopicNode *, TopicNode *> innerParents;
        int deletedCount = 0;
        // Has to run before the command, as the command alters the tree these numbers describe.
        // The count covers each top node plus all its descendants: selecting A in A(B(C),D) adds
        // 4.
        for (TopicNode *top : CollectTopSelection(project.ovp)) {
            ++deletedCount;
            TopicTreeModel::forEachDescendant(top, [&](TopicNode *n, int) {
                innerParents.insert(n, n->parent());
                ++deletedCount;
            });
        }
        // With nothing but roots or nothing at all selected, there is no run to wrap, so the
        // heading command creates no node and the expected count stays the same.
        const bool withHeading = !CollectTopSelection(project.ovp).isEmpty();

        const int command = random.bounded(7);
        int expectedCount = all.size();
        switch (command) {
        case 0: MoveSelectionUp(project.ovp); break;
        case 1: MoveSelectionDown(project.ovp); break;
        case 2: MoveSelectionLeft(project.ovp); break;
        case 3: MoveSelectionRight(project.ovp); break;
        case 4:
            MoveSelectionRightUnderHeading(project.ovp);
            expectedCount += withHeading ? 1 : 0;
            break;
        // A drop only rearranges nodes, so the expected count stays as it was whether the drop is
        // accepted or refused. The cast turns 0 to 2 into one of the three zones.
        case 5:
            MoveSelectionTo(project.ovp, all.at(random.bounded(all.size())),
                            DropZone(random.bounded(3)));
            break;
        case 6:
            DeleteSelection(project.ovp, true);
            expectedCount -= deletedCount;
            // The recorded descendants are gone after a delete, so their entries are dropped and
            // the parent check below has nothing left to compare.
            innerParents.clear();
            break;
        }
        TopicTreeModel &tree = project.ovp.TreeView();
        // Fatal on purpose: the next lines reach into rows 0 to 2, which is only meaningful if
        // exactly three exist.
        ASSERT_EQ(tree.rowCount(), 3);
        EXPECT_EQ(tree.invisibleRoot()->child(0), project.ovp.tnTableOfContents);
        EXPECT_EQ(tree.invisibleRoot()->child(1), project.ovp.tnUnvisiblePages);
        EXPECT_EQ(tree.invisibleRoot()->child(2), project.ovp.tnTemplates);
        int count = 0;
        tree.forEachNode([&](TopicNode *n, int depth) {
            ++count;
            if (depth > 0) {
                // Root kinds are negative and topic kinds count from zero, so the kind of a topic
                // follows from its root: -1 gives 0, -2 gives 1 and -3 gives 2. A node that
                // changed section without having its kind updated fails here.
                EXPECT_EQ(n->data.Kind, -SectionRoot(n)->data.Kind - 1);
            }
            // Drops may cross sections and are exempt. The contains() test skips a heading made by
            // command 4, which had no section before.
            if (command != 5 && sectionBefore.contains(n)) {
                EXPECT_EQ(SectionRoot(n), sectionBefore.value(n)) << n->caption.toStdString();
            }
            if (innerParents.contains(n)) {
                EXPECT_EQ(n->parent(), innerParents.value(n)) << n->caption.toStdString();
            }
        });
        EXPECT_EQ(count, expectedCount) << "round " << round << " command " << command;
    }
}

TEST(TopicAdding, InsertModesPlaceAroundTheCurrentNodeOrTheAnchor)
{
    struct ModeCase
    {
        InsertMode mode;
        const char *anchor;
        const char *expected;
    };
    // The current node is B in each row. Before, After and Child go by B and ignore the anchor, as
    // the rows with anchor C show, while End and BeforeAnchor go by the anchor: End appends among
    // its children and BeforeAnchor puts N in front of it.
    const ModeCase cases[] = {
        {InsertMode::End, "B", "A,B(X,N),C||"},
        {InsertMode::Before, "C", "A,N,B(X),C||"},
        {InsertMode::After, "C", "A,B(X),N,C||"},
        {InsertMode::Child, "C", "A,B(X,N),C||"},
        {InsertMode::BeforeAnchor, "C", "A,B(X),N,C||"},
        {InsertMode::End, "TOC", "A,B(X),C,N||"},
        // Next to a root means inside it, never beside it.
        {InsertMode::BeforeAnchor, "PAGES", "A,B(X),C|N|"},
    };
    for (const ModeCase &c : cases) {
        TreeProject project("A,B(X),C||");
        project.select("B");
        TopicNode *node = AddTopicNode(project.ovp, project.node(c.anchor), u8s("N"), u8s("n.htm"),
                                       3, TLeftTreeData::LinkedPage, c.mode, false);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(project.shape(), u8s(c.expected)) << int(c.mode);
        EXPECT_EQ(node->data.Url, u8s("n.htm"));
        EXPECT_EQ(node->data.Icon, 3);
        EXPECT_TRUE(node->data.ContextNumber.isEmpty());
        EXPECT_FALSE(node->data.ApplyTemp);
    }
    // With a root current, After cannot mean beside it, so N is appended inside the section. A
    // null anchor is acceptable here because After does not use one.
    TreeProject rootCurrent("A||");
    rootCurrent.select("TOC");
    AddTopicNode(rootCurrent.ovp, nullptr, u8s("N"), {}, 0, 2, InsertMode::After, false);
    EXPECT_EQ(rootCurrent.shape(), u8s("A,N||"));
    // The invisible root is refused as an anchor in both modes that use one, since adding there
    // would create a fourth section next to the three roots.
    for (InsertMode mode : {InsertMode::End, InsertMode::BeforeAnchor}) {
        EXPECT_EQ(AddTopicNode(rootCurrent.ovp, rootCurrent.ovp.TreeView().invisibleRoot(),
                               u8s("N"), {}, 0, 2, mode, false),
                  nullptr);
    }
    EXPECT_EQ(rootCurrent.ovp.TreeView().rowCount(), 3);
}

TEST(TopicAdding, PlacementFollowsTheTabAndTheCurrentNodesSection)
{
    struct PlacementCase
    {
        const char *current;
        int tab;
        InsertMode chosen;
        int count;
        const char *expected;
    };
    // The chosen mode counts only if the current node lies in the section of the tab. For A on tab
    // 1, Before would point into another section, so the item is appended to the pages instead.
    // End on tab 0 means the end of the whole section, not the end of A's children.
    const PlacementCase cases[] = {
        {"A", 0, InsertMode::End, 2, "A(X),B,New Item,New Item|P|"},
        {"TOC", 0, InsertMode::Child, 1, "A(X),B,New Item|P|"},
        {"A", 1, InsertMode::Before, 1, "A(X),B|P,New Item|"},
        {"X", 2, InsertMode::Child, 1, "A(X),B|P|New Item"},
        {"X", 0, InsertMode::Child, 2, "A(X(New Item,New Item)),B|P|"},
    };
    for (const PlacementCase &c : cases) {
        TreeProject project("A(X),B|P|");
        project.select(c.current);
        const AddPlacement placement = ResolveAddPlacement(project.ovp, c.tab, c.chosen);
        AddNewItems(project.ovp, placement, u8s("New Item"), TLeftTreeData::NewPage, c.count);
        EXPECT_EQ(project.shape(), u8s(c.expected)) << c.current << " tab " << c.tab;
    }
}

TEST(TopicAdding, NewItemsAfterTheCurrentNodeComeInReverseOrder)
{
    TreeProject project("A,B||");
    project.select("A");
    // Each item is inserted directly behind A and pushes the earlier ones down. Numbers are handed
    // out in creation order, so rows 1 to 3 read 1002, 1001, 1000, while the returned list still
    // starts with the first one created.
    const QList<TopicNode *> added = AddNewItems(
        project.ovp, {project.ovp.tnTableOfContents, InsertMode::After}, u8s("New Item"),
        TLeftTreeData::NewPage, 3);
    ASSERT_EQ(added.size(), 3);
    QStringList numbers;
    for (int row = 1; row <= 3; ++row)
        numbers.append(project.ovp.tnTableOfContents->child(row)->data.ContextNumber);
    EXPECT_EQ(numbers, QStringList({u8s("1002"), u8s("1001"), u8s("1000")}));
    EXPECT_EQ(added.first()->data.Status, int(TLeftTreeData::NewPage));
    // An excessive count is capped at 999 rather than refused.
    EXPECT_EQ(AddNewItems(project.ovp, {project.ovp.tnTableOfContents, InsertMode::End},
                          u8s("Many"), TLeftTreeData::NoPage, 5000)
                  .size(),
              999);
}

TEST(TopicAdding, FinishSelectsExactlyTheNewNodesAndOpensOneNewTitle)
{
    TreeProject project("A||");
    project.select("A");
    const AddPlacement placement{project.ovp.tnTableOfContents, InsertMode::End};
    auto one = AddNewItems(project.ovp, placement, u8s("New Item"), TLeftTreeData::NewPage, 1);
    // The result tells the caller whether to open the title for editing. That takes exactly one
    // new node of a type whose title is still a placeholder; two nodes, existing files and an
    // empty list give false.
    EXPECT_TRUE(FinishAddTopics(project.ovp, one, AddItemType::NewBlankPage));
    EXPECT_EQ(SelectedNodes(project.ovp), one);
    EXPECT_EQ(one.first()->data.Kind, 0);
    EXPECT_TRUE(project.ovp.ProjectChanged);
    auto two = AddNewItems(project.ovp, placement, u8s("New Item"), TLeftTreeData::NoPage, 2);
    EXPECT_FALSE(FinishAddTopics(project.ovp, two, AddItemType::NoLink));
    EXPECT_EQ(SelectedNodes(project.ovp), two);
    EXPECT_FALSE(FinishAddTopics(project.ovp, one, AddItemType::ExistingFiles));
    EXPECT_FALSE(FinishAddTopics(project.ovp, {}, AddItemType::NewBlankPage));
}

TEST(TopicAdding, PresetsAndInsertModeLists)
{
    // Expected outcome of opening the add dialog from a menu entry (tag) on a given node: the tab
    // and kind it starts with, and the state of its insert mode list.
    struct PresetCase
    {
        int tag;
        const char *current;
        int tab, kind, position;
        bool listEnabled;
    };
    // Tags 10 to 12 force tabs 0 to 2, whereas the smaller tags take the tab from the current
    // node's section. The list is enabled only where kind equals tab, meaning an ordinary topic of
    // that same section. Tag 12 on A has tab 2 but kind 0, so only appending is possible and the
    // position is 3.
    const PresetCase cases[] = {
        {0, "A", 0, 0, 1, true},    {0, "TOC", 0, -1, 3, false}, {0, "P", 1, 1, 1, true},
        {0, "TEMPLATES", 2, -3, 3, false}, {2, "T", 2, 2, 2, true}, {4, "A", 0, 0, 0, true},
        {10, "TOC", 0, -1, 3, false}, {11, "PAGES", 1, -2, 3, false},
        {12, "A", 2, 0, 3, false},  {11, "P", 1, 1, 3, true},
    };
    for (const PresetCase &c : cases) {
        TreeProject project("A|P|T");
        const AddTopicPreset preset = AddTopicPresetFor(c.tag, project.node(c.current));
        const InsertModeChoices choices =
            InsertModeChoicesFor(preset.tab, preset.dialogKind, preset.insertPosition);
        EXPECT_EQ(preset.tab, c.tab) << c.tag << c.current;
        EXPECT_EQ(preset.dialogKind, c.kind) << c.tag << c.current;
        EXPECT_EQ(choices.position, c.position) << c.tag << c.current;
        EXPECT_EQ(choices.enabled, c.listEnabled) << c.tag << c.current;
        // The last entry changes meaning with the state: it inserts as a child when a topic of the
        // section is current, and otherwise it just appends to the section.
        EXPECT_EQ(choices.items.last(),
                  c.listEnabled ? u8s("插入为子主题") : u8s("追加"));
    }
}

TEST(TopicAdding, DialogRequestsAddIntoTheTabsSection)
{
    struct RequestCase
    {
        const char *current;
        int tab;
        InsertMode mode;
        AddItemType type;
        int count;
        const char *expected;
        bool editTitle;
    };
    // Covers the whole path from a request to the finished selection. The title is opened only
    // when a single item was added, and templates get their own default caption. ExistingFiles
    // without any file and PrebuiltTemplate add nothing through this call.
    const RequestCase cases[] = {
        // A root as current: "Append" keeps the nodes under that root.
        {"TOC", 0, InsertMode::Child, AddItemType::NewBlankPage, 3,
         "A,New Item,New Item,New Item||", false},
        {"A", 0, InsertMode::Before, AddItemType::NewBlankPage, 1, "New Item,A||", true},
        {"A", 2, InsertMode::Child, AddItemType::NoLink, 1, "A||New Template", true},
        {"A", 1, InsertMode::Child, AddItemType::NoLink, 2, "A|New Item,New Item|", false},
        {"A", 0, InsertMode::After, AddItemType::ExistingFiles, 1, "A||", false},
        {"A", 2, InsertMode::End, AddItemType::PrebuiltTemplate, 1, "A||", false},
    };
    for (const RequestCase &c : cases) {
        TreeProject project("A||");
        project.select(c.current);
        AddTopicsRequest request;
        request.tab = c.tab;
        request.mode = c.mode;
        request.type = c.type;
        request.count = c.count;
        const AddTopicsResult result = AddTopics(project.ovp, request);
        EXPECT_EQ(project.shape(), u8s(c.expected)) << c.current << " tab " << c.tab;
        EXPECT_EQ(result.editTitle, c.editTitle) << c.expected;
        // The flag has to match whether something was added, so a request without effect does not
        // leave the project marked as modified.
        EXPECT_EQ(project.ovp.ProjectChanged, !result.added.isEmpty()) << c.expected;
        if (!result.added.isEmpty()) {
            EXPECT_EQ(SelectedNodes(project.ovp), result.added);
            EXPECT_EQ(result.added.first()->data.Kind, c.tab);
        }
    }
}

TEST(TopicAdding, ExistingFilesTakeTitlesAndProjectRelativeUrls)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u8s("project/"));
    writeFile(root + u8s("pages/one.htm"), "<html><title>First &amp; one</title></html>");
    writeFile(dir.filePath(u8s("outside.page.html")), "<html><body>x</body></html>");
    TreeProject project("A||");
    project.ovp.RootDir = root;
    project.select("A");
    // One file inside the project folder and one outside it, to get both a plain relative URL and
    // one that climbs out with "../".
    const QStringList files = {root + u8s("pages/one.htm"), dir.filePath(u8s("outside.page.html"))};
    const AddPlacement after{project.ovp.tnTableOfContents, InsertMode::After};
    auto added = AddExistingFiles(project.ovp, after, files, PageTitleMode::HtmlTitle);
    // The files are inserted one by one behind A, so the second ends up first. Its caption is
    // empty because the page has no title element, and the entity in the other title is decoded to
    // "&".
    EXPECT_EQ(project.shape(), u8s("A,,First & one||"));
    EXPECT_EQ(added.at(0)->data.Url, u8s("pages/one.htm"));
    EXPECT_EQ(added.at(1)->data.Url, u8s("../outside.page.html"));
    EXPECT_EQ(added.at(0)->data.Status, int(TLeftTreeData::LinkedPage));
    EXPECT_TRUE(added.at(0)->data.ContextNumber.isEmpty());
    // Only the last suffix is cut off, so a dot inside the name survives: "outside.page.html"
    // becomes "outside.page".
    EXPECT_EQ(PageTitle(files.at(1), PageTitleMode::NameWithoutExtension), u8s("outside.page"));
    EXPECT_EQ(PageTitle(files.at(1), PageTitleMode::WholeFileName), u8s("outside.page.html"));
}

TEST(FolderPages, WalkAddsPagesWithOrWithoutHeadings)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u8s("site/"));
    // The folder holds three pages at different depths, one of them with an upper-case suffix,
    // besides a folder without pages and a stylesheet. Neither "e" nor "z.css" may show up in the
    // tree, not even as an empty heading.
    writeFile(root + u8s("a.htm"), "<title>Alpha</title><h1>Top A</h1>");
    writeFile(root + u8s("b/c.HTML"), "<title>Gamma</title>");
    writeFile(root + u8s("b/deep/d.htm"), "<title>Delta</title>");
    writeFile(root + u8s("e/notes.txt"), "text");
    writeFile(root + u8s("z.css"), "x");
    struct WalkCase
    {
        bool keepStructure;
        PageTitleMode mode;
        const char *expected;
    };
    // With the structure kept, each folder that leads to a page becomes a heading named after it;
    // otherwise the pages form one flat list in the same order. Pages lacking the wanted title or
    // heading are called "No title", as Gamma and Delta are when the first heading is asked for.
    const WalkCase cases[] = {
        {true, PageTitleMode::HtmlTitle, "H(Alpha,b(Gamma,deep(Delta)))||"},
        {false, PageTitleMode::HtmlTitle, "H(Alpha,Gamma,Delta)||"},
        {false, PageTitleMode::FirstHeading, "H(Top A,No title,No title)||"},
        {true, PageTitleMode::WholeFileName, "H(a.htm,b(c.HTML,deep(d.htm)))||"},
        {false, PageTitleMode::NameWithoutExtension, "H(a,c,d)||"},
    };
    for (const WalkCase &c : cases) {
        TreeProject project("H||");
        project.ovp.RootDir = root;
        QStringList progress;
        const auto pages = AddFolderPages(project.ovp, project.node("H"), root, c.keepStructure,
                                          c.mode, [&](const QString &f) { progress.append(f); });
        EXPECT_EQ(project.shape(), u8s(c.expected));
        // The returned list and the progress calls cover pages only: with the structure kept, the
        // headings b and deep are in the tree but not counted here.
        ASSERT_EQ(pages.size(), 3);
        EXPECT_EQ(progress.size(), 3);
        EXPECT_EQ(pages.at(1)->data.Url, u8s("b/c.HTML"));
        EXPECT_EQ(pages.at(2)->data.Kind, 0);
    }
    TreeProject headings("H||");
    AddFolderPages(headings.ovp, headings.node("H"), root, true, PageTitleMode::HtmlTitle);
    TopicNode *heading = headings.node("b");
    // A folder heading is only a container, so it has no page, no URL and uses up no context
    // number.
    EXPECT_EQ(heading->data.Status, int(TLeftTreeData::NoPage));
    EXPECT_TRUE(heading->data.Url.isEmpty());
    EXPECT_TRUE(heading->data.ContextNumber.isEmpty());
}

TEST(FolderPages, LinkedFolderLoopsAreNotFollowed)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u8s("site"));
    writeFile(root + u8s("/sub/p.htm"), "<title>P</title>");
    // The link points back to the site folder from inside it. Following it would lead to
    // sub/loop/sub/loop and so on without end, so the walk must skip it and add no heading for it
    // either.
    ASSERT_TRUE(QFile::link(root, root + u8s("/sub/loop")));
    TreeProject project("H||");
    project.ovp.RootDir = root + u8s("/");
    AddFolderPages(project.ovp, project.node("H"), root, true, PageTitleMode::HtmlTitle);
    EXPECT_EQ(project.shape(), u8s("H(sub(P))||"));
}

namespace {

// Stands in for the user during a template copy: it answers from a prepared queue and records what
// it was shown, so that tests can check the dialogue as well as its result.
class ScriptedPrompts : public TemplateCopyPrompts
{
public:
    std::deque<std::optional<QString>> names;
    bool setDefault = false;
    QStringList proposals;
    QStringList errors;

    std::optional<QString> askFolderName(const QString &proposal, const QString &) override
    {
        proposals.append(proposal);
        // An exhausted queue counts as Cancel. That ends the question loop even if the code under
        // test asks more often than a test foresaw, and an instance without names cancels at once.
        if (names.empty())
            return std::nullopt;
        auto name = names.front();
        names.pop_front();
        return name;
    }
    void showError(const QString &message) override { errors.append(message); }
    bool askSetDefault(const QString &) override { return setDefault; }
};

// Provides a one-entry template catalogue and an empty project folder. dir has to stay the first
// member, because catalogue and root are initialised from it in declaration order, and the folder
// is removed again when it is destroyed.
struct TemplateFixture
{
    QTemporaryDir dir;
    QString catalogue = dir.filePath(u8s("catalogue"));
    QString root = dir.filePath(u8s("project/"));
    PrebuiltTemplate entry{u8s("Fixed"), u8s("f.png"), u8s("fixed"), u8s("page.htm")};

    TemplateFixture()
    {
        // The placeholder appears in two spellings so that a replacement sensitive to case would
        // leave one behind.
        writeFile(catalogue + u8s("/fixed/page.htm"),
                  "<meta charset=\"($CharSet$)\"><p>($charset$)</p>");
        writeFile(catalogue + u8s("/fixed/img/back.png"), "png");
        QDir().mkpath(root);
    }
};

} // namespace

TEST(PrebuiltTemplates, CatalogueIsReadUpToTheFirstMissingNumber)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u8s("templates.ini"));
    // Number 3 is left out, so reading stops after the second entry and "Lost" is not found. The
    // second entry gives only a path and thereby shows the defaults for name and file name.
    writeFile(ini, "[Template1]\nName=Fixed Top\nImg=f.png\nPath=fixed\nFileName=f.htm\n"
                   "[Template2]\nPath=plain\n[Template4]\nName=Lost\n");
    const auto entries = ReadTemplateCatalogue(ini);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).Name, u8s("Fixed Top"));
    EXPECT_EQ(entries.at(0).FileName, u8s("f.htm"));
    EXPECT_EQ(entries.at(1).Name, u8s("No name"));
    EXPECT_EQ(entries.at(1).FileName, u8s("index.htm"));
    EXPECT_TRUE(entries.at(1).Img.isEmpty());
    // The shipped catalogue names folders that exist.
    const QString shipped =
        QDir::cleanPath(u8s(ORIVEL_TEST_DATA "/../../../assets/templates")) + u'/';
    for (const PrebuiltTemplate &e : ReadTemplateCatalogue(shipped + u8s("templates.ini")))
        EXPECT_TRUE(QFileInfo::exists(shipped + e.Path + u'/' + e.FileName)) << e.Name.toStdString();
}

TEST(PrebuiltTemplates, CopyAsksAgainOnCollisionAndWritesTheProjectCharset)
{
    TemplateFixture f;
    // Occupies the default folder name in advance. The first proposal must therefore be
    // "template1", and the content "mine" shows later that the refused copy did not overwrite
    // anything.
    writeFile(f.root + u8s("template/img/back.png"), "mine");
    TreeProject project("A||S");
    project.ovp.RootDir = f.root;
    project.ovp.Encoding = u8s("gb2312");
    project.select("S");
    ScriptedPrompts prompts;
    // The first three answers are refused in turn: an existing folder, a blank name and a path
    // leading out of the project. The fourth is accepted, which makes three errors in all.
    prompts.names = {u8s("template"), u8s(" "), u8s("../up"), u8s("mine")};
    prompts.setDefault = true;
    TopicNode *node = CopyPrebuiltTemplate(project.ovp, f.entry, f.catalogue, InsertMode::Before,
                                           prompts);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(prompts.proposals.first(), u8s("template1"));
    // After a refusal the rejected answer is proposed again, so the user can correct it instead of
    // starting over.
    EXPECT_EQ(prompts.proposals.at(1), u8s("template"));
    ASSERT_EQ(prompts.errors.size(), 3);
    EXPECT_EQ(prompts.errors.first(), u8s("Filename collision! Please try another folder name."));
    EXPECT_EQ(readFile(f.root + u8s("template/img/back.png")), QByteArray("mine"));
    // The rejected "../up" would have landed beside the project folder, so its absence is checked
    // there.
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath(u8s("up"))));
    EXPECT_EQ(readFile(f.root + u8s("mine/img/back.png")), QByteArray("png"));
    // Both placeholders now carry the project's encoding, while the picture, checked just before,
    // is copied byte for byte.
    EXPECT_EQ(readFile(f.root + u8s("mine/page.htm")),
              QByteArray("<meta charset=\"gb2312\"><p>gb2312</p>"));
    EXPECT_EQ(project.shape(), u8s("A||Fixed,S"));
    EXPECT_EQ(node->data.Url, u8s("mine/page.htm"));
    EXPECT_EQ(node->data.Kind, int(TLeftTreeData::Template));
    // Agreeing to the default question sets the template for both kinds of output, and the stored
    // value is the project-relative URL of the copied page.
    EXPECT_EQ(project.ovp.HtmlHelpTemplate, node->data.Url);
    EXPECT_EQ(project.ovp.WebHelpTemplate, node->data.Url);
    EXPECT_EQ(node->picture, 52);
    EXPECT_TRUE(project.ovp.ProjectChanged);
}

TEST(PrebuiltTemplates, CancelCopiesNothingAndEndMeansLastTemplate)
{
    TemplateFixture f;
    TreeProject project("A||S(X)");
    project.ovp.RootDir = f.root;
    project.select("X");
    // Without prepared names this instance cancels at the first question, after the proposal has
    // been recorded.
    ScriptedPrompts cancel;
    EXPECT_EQ(CopyPrebuiltTemplate(project.ovp, f.entry, f.catalogue, InsertMode::End, cancel),
              nullptr);
    EXPECT_EQ(cancel.proposals, QStringList{u8s("template")});
    // Cancelling must not leave even an empty folder behind; the second copy below depends on
    // this, because it uses the name "template" again.
    EXPECT_TRUE(QDir(f.root).isEmpty());
    EXPECT_FALSE(project.ovp.ProjectChanged);

    ScriptedPrompts accept;
    accept.names = {u8s("template")};
    ASSERT_NE(CopyPrebuiltTemplate(project.ovp, f.entry, f.catalogue, InsertMode::End, accept),
              nullptr);
    // X is current and lies below S, yet End appends at the top level of the template section, so
    // the result is S(X),Fixed rather than a child of S or X. The default question was declined,
    // so the help template stays unset.
    EXPECT_EQ(project.shape(), u8s("A||S(X),Fixed"));
    EXPECT_TRUE(project.ovp.HtmlHelpTemplate.isEmpty());

    // This project is given no RootDir, so there is no folder to copy into. The call gives up
    // before asking anything, although an answer is waiting.
    TreeProject unsaved("||");
    ScriptedPrompts asked;
    asked.names = {u8s("template")};
    EXPECT_EQ(CopyPrebuiltTemplate(unsaved.ovp, f.entry, f.catalogue, InsertMode::End, asked),
              nullptr);
    EXPECT_TRUE(asked.proposals.isEmpty());
}

TEST(TreeSorting, ChildrenSortByLocaleWithCaseOnOneOrAllLevels)
{
    // Lives until the end of the test, since the expected order of "a" before "A" before "b"
    // depends on the collation in use; a plain code point comparison would put "A" first.
    FixedLocale locale;
    struct SortCase
    {
        const char *current;
        bool allLevels;
        const char *expected;
    };
    // Sorting one level reorders only the direct children, so A keeps z,y and d keeps k,j. Sorting
    // all levels from b reaches down to j,k but leaves b's own siblings in place.
    const SortCase cases[] = {
        {"TOC", false, "a,A(z,y),b(d(k,j),c)||"},
        {"TOC", true, "a,A(y,z),b(c,d(j,k))||"},
        {"b", true, "b(c,d(j,k)),A(z,y),a||"},
    };
    for (const SortCase &c : cases) {
        TreeProject project("b(d(k,j),c),A(z,y),a||");
        SortChildren(project.ovp, project.node(c.current), c.allLevels);
        EXPECT_EQ(project.shape(), u8s(c.expected)) << c.current;
        EXPECT_TRUE(project.ovp.ProjectChanged);
    }
    TreeProject roots("b||");
    // The invisible root's children are the three sections, whose order has a fixed meaning, so a
    // sort request on it must be ignored.
    SortChildren(roots.ovp, roots.ovp.TreeView().invisibleRoot(), true);
    EXPECT_EQ(roots.ovp.TreeView().invisibleRoot()->child(2), roots.ovp.tnTemplates);
}

TEST(TreeExpansion, PicturesSwitchWithinTheirPairs)
{
    // Each row holds a picture, its expanded form and its collapsed form. Paired pictures use the
    // even number for closed and the next odd one for open, so 7 collapses to 6 and 45 to 44.
    // Numbers such as 8, 10, 46 and 51 have no partner and stay unchanged.
    const int pairs[][3] = {{0, 1, 0}, {1, 1, 0}, {4, 5, 4}, {7, 7, 6},  {42, 43, 42},
                            {45, 45, 44}, {8, 8, 8}, {46, 46, 46}, {51, 51, 51}, {10, 10, 10}};
    for (const auto &p : pairs) {
        EXPECT_EQ(PictureForExpansion(p[0], true), p[1]) << p[0];
        EXPECT_EQ(PictureForExpansion(p[0], false), p[2]) << p[0];
    }
    TreeProject project("A(B(C)),D|P(Q)|");
    // An explicit icon takes part in the pairing as well: 3 is the open half of 2 and 3, so it
    // stays 3 when A is expanded and turns to 2 when the tree is collapsed.
    project.node("A")->data.Icon = 3;
    project.ovp.SetIcon();
    SetBranchExpanded(project.ovp, project.node("A"), true);
    EXPECT_TRUE(project.node("A")->expanded && project.node("B")->expanded);
    // C has no children and is therefore not marked as expanded, though it belongs to the branch.
    EXPECT_FALSE(project.node("C")->expanded);
    EXPECT_EQ(project.node("A")->picture, 3);
    EXPECT_EQ(project.node("B")->picture, 1);
    EXPECT_FALSE(project.ovp.tnTableOfContents->expanded);
    SetTreeExpanded(project.ovp, true);
    EXPECT_EQ(project.ovp.tnTableOfContents->picture, 43);
    EXPECT_EQ(project.node("P")->picture, 45);
    SetTreeExpanded(project.ovp, false);
    EXPECT_EQ(project.node("A")->picture, 2);
    EXPECT_EQ(project.ovp.tnUnvisiblePages->picture, 42);
    // Opening and closing branches is mere view state and must not mark the project as modified.
    EXPECT_FALSE(project.ovp.ProjectChanged);
}

TEST(TreeCommands, AvailabilityFollowsTheCurrentKindAndSelection)
{
    // Expected menu and toolbar state for a selection; the flags are listed in the same order as
    // the got and want arrays below.
    struct CommandCase
    {
        const char *selected;
        bool topicAdds, addToc, addPage, addTemplate, deleteItem, defaultTopic, useTemplate,
            noTemplate, toolbar, multi, icon, titleUrl;
    };
    // The kind of the current node decides what is offered, not the mixture of selected nodes.
    // "A,P" therefore matches the row for A except that multi is set and title and URL are locked,
    // while "TOC,A" equals "TOC" alone, with multi off.
    const CommandCase cases[] = {
        {"A", true, false, false, false, true, true, false, false, true, false, true, true},
        {"P", true, false, false, false, true, true, false, false, true, false, false, true},
        {"T", true, false, false, false, true, false, true, true, true, false, false, true},
        {"TOC", false, true, false, false, false, false, false, false, false, false, false, false},
        {"PAGES", false, false, true, false, false, false, false, false, false, false, false, false},
        {"TEMPLATES", false, false, false, true, false, false, false, true, false, false, false,
         false},
        {"A,P", true, false, false, false, true, true, false, false, true, true, true, false},
        {"TOC,A", false, true, false, false, false, false, false, false, false, false, false,
         false},
    };
    for (const CommandCase &c : cases) {
        TreeProject project("A|P|T");
        project.select(c.selected);
        const TreeCommandState s = TreeCommandsFor(project.ovp);
        // The four insert commands are folded into one value because they are expected to appear
        // together. Both arrays must keep the same order, since they are compared by index and a
        // failure prints only that index.
        const bool got[] = {s.addBeforeVisible && s.addAfterVisible && s.addChildVisible
                                && s.addEndVisible,
                            s.addToTocVisible, s.addPageVisible, s.addTemplateVisible,
                            s.deleteItemEnabled, s.setDefaultTopicVisible, s.useTemplateVisible,
                            s.noTemplateVisible, s.selectionCommandsEnabled, s.multiSelection,
                            s.iconBoxEnabled, s.titleAndUrlEnabled};
        const bool want[] = {c.topicAdds, c.addToc,      c.addPage,    c.addTemplate,
                             c.deleteItem, c.defaultTopic, c.useTemplate, c.noTemplate,
                             c.toolbar,   c.multi,        c.icon,       c.titleUrl};
        for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << c.selected << " item " << i;
    }
    // Nothing has been selected in this project, and in that state the selection commands have to
    // be disabled.
    TreeProject empty("A||");
    EXPECT_FALSE(TreeCommandsFor(empty.ovp).selectionCommandsEnabled);
}

TEST(TreeCommands, RootsKeepTheirTitles)
{
    TreeProject project("A||");
    // A refused rename reports false and leaves both the caption and the changed flag alone. This
    // comes before the successful rename because the flag, once set, could no longer show it.
    EXPECT_FALSE(RenameTopic(project.ovp, project.ovp.tnTableOfContents, u8s("X")));
    EXPECT_EQ(project.ovp.tnTableOfContents->caption, u8s("目录"));
    EXPECT_FALSE(project.ovp.ProjectChanged);
    EXPECT_TRUE(RenameTopic(project.ovp, project.node("A"), u8s("Renamed")));
    EXPECT_EQ(project.node("Renamed"), project.ovp.tnTableOfContents->child(0));
    EXPECT_TRUE(project.ovp.ProjectChanged);
}

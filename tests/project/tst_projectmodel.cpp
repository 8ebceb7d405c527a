#include "project/contextnumbers.h"
#include "project/ovp.h"
#include "project/treepictures.h"

#include "projecttestsupport.h"
#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

TLeftTreeData topic(int icon = 0, const char *url = "", const char *context = "")
{
    TLeftTreeData data;
    data.Icon = icon;
    data.Url = u8s(url);
    data.ContextNumber = u8s(context);
    return data;
}

} // namespace

TEST(ProjectModel, NewProjectHasTheDocumentedDefaults)
{
    FixedLocale locale;
    TOvp project;
    EXPECT_EQ(project.ProjectFilename, u8s("unnamed.ovp"));
    EXPECT_EQ(project.CompiledFile, u8s("unnamed.chm"));
    EXPECT_EQ(project.Encoding, u8s("UTF-8"));
    EXPECT_EQ(project.Language, u8s("0x0409"));
    EXPECT_EQ(project.Dictionary, u8s("en_US"));
    EXPECT_EQ(project.HtmlHelpOutputEncoding, u8s("iso-8859-1"));
    EXPECT_EQ(project.WordFile, u8s("<Project_Folder>_output/WordDoc/a.docx"));
    EXPECT_EQ(project.NoChild, 10);
    EXPECT_EQ(project.NavWidth, 270);
    EXPECT_EQ(project.WebFontColor, u8s("#DBEFF9"));
    EXPECT_TRUE(project.IsNew);
    EXPECT_FALSE(project.ProjectChanged);
    EXPECT_EQ(project.CHMSetting.Height, 650);
    EXPECT_EQ(project.CHMSetting.Width, 900);
    EXPECT_EQ(project.CHMSetting.ContentsFont, u8s(",8,0"));
    EXPECT_TRUE(project.DocSetting.Discard);

    EXPECT_EQ(project.TreeView().rowCount(), 3);
    EXPECT_EQ(project.tnTableOfContents->caption, u8s("目录"));
    EXPECT_EQ(project.tnUnvisiblePages->caption, u8s("TOC 页面"));
    EXPECT_EQ(project.tnTemplates->caption, u8s("模板"));
    EXPECT_EQ(project.tnTemplates->data.Kind, -3);
    EXPECT_EQ(project.tnTemplates->data.Status, 1);
    EXPECT_EQ(project.tnTemplates->picture, 42);
}

TEST(ProjectModel, ChineseLanguageGivesItsFontCharset)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    TOvp project;
    EXPECT_EQ(project.Language, u8s("0x0804"));
    EXPECT_EQ(project.CHMSetting.IndexFont, u8s(",8,134"));
    EXPECT_EQ(project.HtmlHelpOutputEncoding, u8s("gb2312"));
    QLocale::setDefault(QLocale::c());
}

TEST(ProjectModel, EditsMarkTheProjectChangedAndClearingResetsIt)
{
    TOvp project;
    TopicTreeModel &tree = project.TreeView();
    TopicNode *node = tree.appendNode(project.tnTableOfContents, u8s("A"), topic());
    EXPECT_TRUE(project.ProjectChanged);

    project.ProjectChanged = false;
    tree.setPictures(node, 5, -1);
    tree.setExpanded(node, true);
    EXPECT_FALSE(project.ProjectChanged) << "pictures and expansion are not edits";
    tree.setCaption(node, u8s("B"));
    EXPECT_TRUE(project.ProjectChanged);

    project.DocSetting.Top = 99;
    project.Title = u8s("x");
    project.Clear();
    EXPECT_FALSE(project.ProjectChanged);
    EXPECT_TRUE(project.Title.isEmpty());
    EXPECT_EQ(project.tnTableOfContents->childCount(), 0);
    EXPECT_EQ(project.DocSetting.Top, 99) << "export settings survive clearing";
}

TEST(ProjectModel, ModelMovesKeepIndexesConsistent)
{
    TOvp project;
    TopicTreeModel &tree = project.TreeView();
    TopicNode *a = tree.appendNode(project.tnTableOfContents, u8s("A"), topic());
    TopicNode *b = tree.appendNode(project.tnTableOfContents, u8s("B"), topic());
    TopicNode *c = tree.appendNode(a, u8s("C"), topic());
    tree.moveNode(b, a, 0);
    EXPECT_EQ(TreeShape(project.tnTableOfContents), u8s("A(B,C)"));
    EXPECT_EQ(tree.indexOf(c).row(), 1);
    EXPECT_EQ(tree.parent(tree.indexOf(c)), tree.indexOf(a));
    tree.moveNode(a, c, 0); // below itself: refused
    EXPECT_EQ(TreeShape(project.tnTableOfContents), u8s("A(B,C)"));
    tree.removeNode(b);
    EXPECT_EQ(tree.indexOf(c).row(), 0);
    EXPECT_EQ(c->level(), 1);
}

TEST(ProjectModel, TocPicturesFollowIconChoiceChildrenAndExpansion)
{
    struct Case
    {
        int icon;
        int hasChild;
        bool withChild;
        bool expanded;
        int picture;
    };
    const Case cases[] = {
        {3, 0, true, false, 2},   {3, 0, true, true, 3},   {4, 0, true, false, 2},
        {4, 0, true, true, 3},    {12, 0, true, false, 11}, {12, 0, true, true, 11},
        {0, 5, true, false, 4},   {0, 5, true, true, 5},   {0, 20, true, true, 20},
        {0, 0, false, false, 10}, {7, 0, false, false, 6},
    };
    for (const Case &c : cases) {
        TOvp project;
        project.HasChild = c.hasChild;
        TopicTreeModel &tree = project.TreeView();
        TopicNode *node = tree.appendNode(project.tnTableOfContents, u8s("n"), topic(c.icon));
        if (c.withChild)
            tree.appendNode(node, u8s("child"), topic());
        tree.setExpanded(node, c.expanded);
        project.SetIcon();
        EXPECT_EQ(node->picture, c.picture) << c.icon << ' ' << c.hasChild << ' ' << c.expanded;
    }
}

TEST(ProjectModel, PicturesOutsideTheTocAndOfTemplates)
{
    TOvp project;
    project.HtmlHelpTemplate = u8s("t/main.htm");
    project.WebHelpTemplate = u8s("T/MAIN.htm");
    TopicTreeModel &tree = project.TreeView();
    TopicNode *page = tree.appendNode(project.tnUnvisiblePages, u8s("p"), topic());
    TopicNode *parent = tree.appendNode(project.tnUnvisiblePages, u8s("q"), topic());
    tree.appendNode(parent, u8s("r"), topic());
    TopicNode *both = tree.appendNode(project.tnTemplates, u8s("t"), topic(0, "T/Main.htm"));
    TopicNode *other = tree.appendNode(project.tnTemplates, u8s("u"), topic(0, "other.htm"));
    project.SetIcon();
    EXPECT_EQ(page->picture, TreePicture::OutsideTocPage);
    EXPECT_EQ(parent->picture, TreePicture::OutsideTocWithChildren);
    EXPECT_EQ(both->picture, TreePicture::WebHelpTemplate);
    EXPECT_EQ(both->statePicture, TreeStatePicture::ChmTemplate);
    EXPECT_EQ(other->picture, TreePicture::Template);
    EXPECT_EQ(other->statePicture, TreeStatePicture::OtherTemplate);
    EXPECT_EQ(both->data.Kind, 2);
}

TEST(ProjectModel, ContextNumbers)
{
    TOvp project;
    TopicTreeModel &tree = project.TreeView();
    tree.appendNode(project.tnTableOfContents, u8s("a"), topic(0, "", "1000"));
    tree.appendNode(project.tnTableOfContents, u8s("b"), topic(0, "", "1001"));
    tree.appendNode(project.tnTemplates, u8s("t"), topic(0, "", "1003"));
    EXPECT_EQ(project.NewSensitiveNumber(), 1002);

    TOvp padded;
    padded.TreeView().appendNode(padded.tnTableOfContents, u8s("a"), topic(0, "", "01000"));
    EXPECT_EQ(padded.NewSensitiveNumber(), 1000);

    TopicNode *page = tree.appendNode(project.tnUnvisiblePages, u8s("p"), topic());
    TopicNode *child = tree.appendNode(project.tnTableOfContents->child(0), u8s("c"), topic());
    project.AutoSensitiveNumber();
    EXPECT_EQ(project.tnTableOfContents->child(0)->data.ContextNumber, u8s("1000"));
    EXPECT_EQ(child->data.ContextNumber, u8s("1001"));
    EXPECT_EQ(project.tnTableOfContents->child(1)->data.ContextNumber, u8s("1002"));
    EXPECT_EQ(page->data.ContextNumber, u8s("1003"));
    EXPECT_EQ(project.tnTemplates->child(0)->data.ContextNumber, u8s("1003"));
}

#include "output/webhelp/webhelpbuild.h"

#include "output/contents.h"
#include "output/outputfolders.h"
#include "output/webhelp/webindex.h"
#include "output/webhelp/webpages.h"
#include "output/webhelp/websearch.h"
#include "output/webhelp/websearchindex.h"
#include "output/webhelp/webtree.h"
#include "project/ovp.h"
#include "text/blockremoval.h"
#include "text/fileoperations.h"
#include "text/htmlentities.h"
#include "text/pathforms.h"
#include "text/textfilewriter.h"
#include "text/textfiles.h"
#include "text/userprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <utility>
#include <vector>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::WebHelp)
};

using TagValues = std::vector<std::pair<QString, QString>>;

TagValues operator+(TagValues first, const TagValues &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Replaces every tag (letter case ignored) in one pass, so that a value that
// happens to contain another tag is written as it is.
QString replaceTags(const QString &text, const TagValues &tags)
{
    QString result;
    result.reserve(text.size() + text.size() / 2);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(QLatin1String("($"), from);
        if (at < 0)
            break;
        const TagValues::value_type *found = nullptr;
        for (const auto &tag : tags) {
            if (QStringView(text).mid(at).startsWith(tag.first, Qt::CaseInsensitive)) {
                found = &tag;
                break;
            }
        }
        const qsizetype end = found ? at + found->first.size() : at + 2;
        result += QStringView(text).mid(from, at - from);
        result += found ? QStringView(found->second) : QStringView(text).mid(at, 2);
        from = end;
    }
    result += QStringView(text).mid(from);
    return result;
}

// A colour goes into attributes and script strings: only "#", letters and
// digits are kept.
QString colorText(const QString &color)
{
    QString kept;
    for (QChar ch : color) {
        if (ch == u'#' || (ch.unicode() < 128 && ch.isLetterOrNumber()))
            kept += ch;
    }
    return kept;
}

// Writes the site's frame pages, the language script and the search data.
class FramePageWriter
{
public:
    FramePageWriter(TContents &contents, const QString &out)
        : m_contents(contents), m_project(*contents.ovp), m_out(out),
          m_source(contents.CDir + QLatin1String("webhelp/"))
    {
    }

    void writeFramePages()
    {
        const TOvp &p = m_project;
        const QString title = EncodeHtmlEntities(p.WebHelpTilteSame ? p.Title : p.WebHelpTitle)
                                  .replace(u'\'', QLatin1String("&#39;"));
        const QString charset = EncodeHtmlEntities(p.Encoding);
        const QString backColor = colorText(p.WebBackColor);
        const QString fontColor = colorText(p.WebFontColor);
        const TagValues head{{QStringLiteral("($PROJECTTITLE$)"), title}, {QStringLiteral("($CHARSET$)"), charset}};
        const TagValues index = head + TagValues{{QStringLiteral("($DEFAULTPAGE$)"), defaultPage()}};
        const TagValues top = head + TagValues{{QStringLiteral("($BACKCOLOR$)"), backColor},
                                               {QStringLiteral("($FONTCOLOR$)"), fontColor}};
        const TagValues colored = head + TagValues{{QStringLiteral("($BACKCOLOR$)"), backColor}};

        const TagValues frame = index + TagValues{{QStringLiteral("($NAVWIDTH$)"), QString::number(p.NavWidth)},
                                                  {QStringLiteral("($BACKCOLOR$)"), backColor}};
        // The responsive page is the site's door unless the project keeps the
        // frame set; the frame pages are written either way, as the
        // responsive page shows the contents pane and topics in frames too.
        if (p.WebHelpClassicFrames)
            write(QStringLiteral("index.htm"), index);
        else
            write(QStringLiteral("index.htm"), frame + TagValues{{QStringLiteral("($FONTCOLOR$)"), fontColor}},
                  TopPage, QStringLiteral("webhelpresponsive.htm"));
        write(QStringLiteral("indexh.htm"), index);
        write(QStringLiteral("webhelpframe.htm"), frame);
        write(QStringLiteral("webhelptop.htm"), top, TopPage);
        write(QStringLiteral("webhelptoph.htm"), top, TopPage);
        std::vector<TreeBranch> branches;
        write(QStringLiteral("webhelpcontents.htm"),
              colored + TagValues{{QStringLiteral("($NAVIGATION$)"), MakeJs(m_contents, BranchWriting::BySize, &branches)}},
              BarPage);
        if (!branches.empty())
            QDir().mkpath(m_out + QStringLiteral("tree"));
        for (const TreeBranch &branch : branches)
            saveText(BranchScript(branch), QStringLiteral("tree/b%1.js").arg(branch.folder));
        write(QStringLiteral("webhelplefth.htm"),
              colored + TagValues{{QStringLiteral("($NAVIGATION$)"), MakeHTML(m_contents)}}, BarPage);
        write(QStringLiteral("webhelpsearch.htm"), colored);
        write(QStringLiteral("webhelpbookmark.htm"), colored);
        write(QStringLiteral("webhelpleft.htm"), head);
        write(QStringLiteral("webhelptoolbar.htm"), head);
        write(QStringLiteral("webhelpindex.htm"),
              colored + TagValues{{QStringLiteral("($INDEXLIST$)"), MakeIndexForWeb(m_contents)}}, BarPage);
    }

    // The help's language for the site's own texts, and for the pages of the
    // author that name none (webhelptopic.js).
    void writeLanguages()
    {
        const QString code = WebHelpLanguageCode(m_project.WebHelpLanguage);
        QString script = readShipped(QStringLiteral("languages.js"));
        script.replace(QStringLiteral("($SETLANGUAGE$)"),
                       code.isEmpty() ? QString() : QLatin1String("lang=\"") + code + QLatin1String("\";"),
                       Qt::CaseInsensitive);
        saveText(script, QStringLiteral("languages.js"));
        // The site's texts are keyed by the old codes; a page's lang takes the tag.
        const QString tag = code == QLatin1String("se")   ? QStringLiteral("es")
                            : code == QLatin1String("cn") ? QStringLiteral("zh-Hans")
                            : code == QLatin1String("zh") ? QStringLiteral("zh-Hant")
                                                          : code;
        QString topicScript = readShipped(QStringLiteral("webhelptopic.js"));
        topicScript.replace(QStringLiteral("($HELPLANGUAGE$)"), tag);
        saveText(topicScript, QStringLiteral("webhelptopic.js"));
    }

    // data.js and the search index, written page by page as the pages are read.
    void writeSearchData()
    {
        TextFileWriter file(m_out + QStringLiteral("data.js"), EncodingUtf8Bom);
        if (!file.open()) {
            m_contents.Info(file.finish().error());
            return;
        }
        SearchIndexWriter index(m_out);
        file.write(SearchDataStart());
        bool first = true;
        ForEachTextForSearch(m_contents, m_out, [&](const TTextForWeb &entry) {
            file.write(SearchDataEntry(entry, first));
            index.addPage(entry);
            first = false;
        });
        file.write(SearchDataEnd());
        for (const FileResult &result : {file.finish(), index.finish()}) {
            if (!result.ok())
                m_contents.Info(result.error());
        }
    }

    void copyPictures()
    {
        QDir().mkpath(m_out + QLatin1String("images"));
        for (const char *name : {"showall.gif", "hideall.gif", "previous.gif", "next.gif", "print.gif"})
            copyShipped(QLatin1String("images/") + QLatin1String(name), QLatin1String("images/") + QLatin1String(name));
        for (const char *name : {"style.css", "webhelplayout.css", "webhelpshell.js", "webhelptopic.css"})
            copyShipped(QLatin1String(name), QLatin1String(name));
        if (m_project.WebBackground >= 0)
            copyShipped(QStringLiteral("bg/back%1.jpg").arg(m_project.WebBackground), QStringLiteral("back.jpg"));
    }

private:
    enum Kind { PlainPage, TopPage, BarPage };

    // The default page as an address: the frame pages use it in script
    // strings and in attributes, so every character that could end either
    // is percent-encoded rather than escaped for one of them.
    QString defaultPage() const
    {
        const TOvp &p = m_project;
        QString page = (p.WebHelpDefaultSame ? p.DefaultTopic : p.WebHelpDefault).trimmed();
        if (page.isEmpty())
            page = m_contents.DefaultPage;
        page.replace(u'\\', u'/');
        return QString::fromLatin1(QUrl::toPercentEncoding(page, "/#:"));
    }

    QString readShipped(const QString &name)
    {
        const QString file = m_source + name;
        if (!QFileInfo(file).isFile()) {
            m_contents.Info(Texts::tr("The Web Help file %1 is missing.").arg(QDir::toNativeSeparators(file)));
            return QString();
        }
        return LoadTextFile(file);
    }

    void write(const QString &name, const TagValues &tags, Kind kind = PlainPage, const QString &shipped = QString())
    {
        QString page = readShipped(shipped.isEmpty() ? name : shipped);
        if (page.isEmpty())
            return;
        if (kind == BarPage && !m_project.ShowIndex)
            page = RemoveTextBetween(page, QStringLiteral("<!--BEGINBAR-->"), QStringLiteral("<!--ENDBAR-->"));
        page = replaceTags(page, tags);
        if (kind == TopPage) {
            if (m_project.WebBackground == 0)
                page.remove(QStringLiteral(" background=\"back.jpg\""), Qt::CaseInsensitive);
            if (!m_project.ShowIndex)
                page.replace(QStringLiteral("//document"), QStringLiteral("document"), Qt::CaseInsensitive);
        }
        SavePageFile(page, m_out + name, WriteMode::Scratch);
    }

    // Script files are UTF-8 with a byte-order mark.
    void saveText(const QString &text, const QString &name)
    {
        const FileResult result = SaveTextFile(text, m_out + name, EncodingUtf8Bom, WriteMode::Scratch);
        if (!result.ok())
            m_contents.Info(result.error());
    }

    void copyShipped(const QString &source, const QString &target)
    {
        if (QFileInfo(m_source + source).isFile())
            CopyFileReplacing(m_source + source, m_out + target);
    }

    TContents &m_contents;
    const TOvp &m_project;
    const QString m_out;
    const QString m_source;
};

} // namespace

QString WebHelpOutputFolder(const TOvp &project, QString *reason)
{
    const QString setting = project.WebHelpOutputFolder.trimmed();
    if (setting.isEmpty()) {
        *reason = QStringLiteral("Please specify Output folder!");
        return QString();
    }
    QString folder = ExpandProjectPath(project.RootDir, setting);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (!QDir::isAbsolutePath(folder) || IsSameOrAncestorFolder(folder, project.RootDir)
        || IsSameOrAncestorFolder(folder, QDir::homePath())) {
        *reason = Texts::tr("The Web Help output folder %1 is the project's folder, holds it, is a root "
                     "folder or holds your home folder; it would be emptied. Choose another folder.")
                      .arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    return folder;
}

QString WebHelpLanguageCode(int language)
{
    static const char *const codes[] = {"", "en", "nl", "fr", "de", "it", "se", "pt", "ja", "ko", "zh", "cn"};
    if (language < 0 || language >= int(std::size(codes)))
        return QStringLiteral("en");
    return QLatin1String(codes[language]);
}

bool BuildWebHelp(TContents &contents, TOvp &project, QString *failure)
{
    const auto fail = [&](const QString &reason) {
        contents.Info(reason);
        if (failure)
            *failure = reason;
        return false;
    };
    if (contents.ContentsItems.empty()) {
        const QString message =
            QStringLiteral("Cannot create web help! Because there is no any item in Table of Contents.");
        CurrentUserPrompts().showError(message);
        if (failure)
            *failure = message;
        return false;
    }
    contents.Info(QString());
    contents.Info(QStringLiteral("Creating Website help..."));

    QString reason;
    const QString out = WebHelpOutputFolder(project, &reason);
    if (out.isEmpty())
        return fail(reason);
    // The template in use is checked: with WebHelpTemplateSame that is the
    // CHM template, whatever WebHelpTemplate names.
    const QString templateUrl = WebHelpTemplateInUse(contents);
    if (!templateUrl.isEmpty() && !QFileInfo::exists(project.RootDir + templateUrl))
        return fail(QStringLiteral("The template \"%1\" is not exsiting!")
                        .arg(QDir::toNativeSeparators(project.RootDir + templateUrl)));

    contents.Info(Texts::tr("正在准备文件..."));
    contents.PrepareCopyFile();
    PrepareCopyFileForWebHelp(contents);

    if (QFileInfo::exists(out))
        DeleteFolderTree(out);
    if (!QDir().mkpath(out))
        return fail(Texts::tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(out)));

    contents.Info(QStringLiteral("Copying files..."));
    OutputPagesWebHelp(contents, out);
    CopyIconForWebHelp(contents, out);

    contents.Info(QStringLiteral("Creating navigation..."));
    FramePageWriter frames(contents, out);
    frames.writeFramePages();
    frames.writeLanguages();
    contents.Info(QString());
    contents.Info(QStringLiteral("Filename: ") + QDir::toNativeSeparators(out + QLatin1String("index.htm")));
    frames.writeSearchData();
    frames.copyPictures();

    if (project.ViewCompiledFile)
        QProcess::startDetached(QStringLiteral("xdg-open"), {out + QLatin1String("index.htm")});
    return true;
}

} // namespace Orivel

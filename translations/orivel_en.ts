<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Orivel::BuildCommand</name>
    <message>
        <source>CHM file</source>
        <translation>CHM file</translation>
    </message>
    <message>
        <source>Web Help</source>
        <translation>Web Help</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word document</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>single HTML file</source>
        <translation>single HTML file</translation>
    </message>
    <message>
        <source>正在读取 TOC...</source>
        <translation>Reading the table of contents...</translation>
    </message>
    <message>
        <source>完成.</source>
        <translation>Done.</translation>
    </message>
</context>
<context>
    <name>Orivel::BuildMenus</name>
    <message>
        <source>CHM 文档</source>
        <translation>CHM File</translation>
    </message>
    <message>
        <source>Web 文档</source>
        <translation>Web Help</translation>
    </message>
    <message>
        <source>Word 文档</source>
        <translation>Word Document</translation>
    </message>
    <message>
        <source>PDF 文档</source>
        <translation>PDF File</translation>
    </message>
    <message>
        <source>单文件 HTML</source>
        <translation>Single HTML File</translation>
    </message>
    <message>
        <source>HTML 帮助文件夹</source>
        <translation>HTML Help Folder</translation>
    </message>
    <message>
        <source>Web 帮助文件夹</source>
        <translation>Web Help Folder</translation>
    </message>
    <message>
        <source>Word 文档文件夹</source>
        <translation>Word Document Folder</translation>
    </message>
    <message>
        <source>PDF 文件夹</source>
        <translation>PDF Folder</translation>
    </message>
    <message>
        <source>单文件 HTML 文件夹</source>
        <translation>Single HTML Folder</translation>
    </message>
    <message>
        <source>编译</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>构建项目</source>
        <translation>Build Project</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>构建</source>
        <translation>Build</translation>
    </message>
</context>
<context>
    <name>Orivel::CheckCommand</name>
    <message>
        <source>Unknown format &quot;%1&quot;; use text or json.</source>
        <translation>Unknown format &quot;%1&quot;; use text or json.</translation>
    </message>
    <message>
        <source>The dictionary does not know &quot;%1&quot;.</source>
        <translation>The dictionary does not know &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>perhaps %1</source>
        <translation>perhaps %1</translation>
    </message>
    <message>
        <source>Unknown argument &quot;%1&quot;. Usage: orivel --check PROJECT.ovp [--format text|json] [--spelling]</source>
        <translation>Unknown argument &quot;%1&quot;. Usage: orivel --check PROJECT.ovp [--format text|json] [--spelling]</translation>
    </message>
    <message>
        <source>Give the project file to check. Usage: orivel --check PROJECT.ovp [--format text|json] [--spelling]</source>
        <translation>Give the project file to check. Usage: orivel --check PROJECT.ovp [--format text|json] [--spelling]</translation>
    </message>
</context>
<context>
    <name>Orivel::CheckReport</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Orivel::Chm</name>
    <message>
        <source>Cannot write the temporary file %1: %2</source>
        <translation>Cannot write the temporary file %1: %2</translation>
    </message>
</context>
<context>
    <name>Orivel::Chm::ContainerWriter</name>
    <message>
        <source>&quot;%1&quot; is not a file name in a help file: it must start with &quot;/&quot;, not end with it, and hold no zero byte.</source>
        <translation>&quot;%1&quot; is not a file name in a help file: it must start with &quot;/&quot;, not end with it, and hold no zero byte.</translation>
    </message>
    <message>
        <source>The object name &quot;%1&quot; is longer than %2 bytes.</source>
        <translation>The object name &quot;%1&quot; is longer than %2 bytes.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>The names &quot;%1&quot; and &quot;%2&quot; differ at most in upper and lower case, so readers would find only one of the two files.</source>
        <translation>The names &quot;%1&quot; and &quot;%2&quot; differ at most in upper and lower case, so readers would find only one of the two files.</translation>
    </message>
    <message>
        <source>The help file&apos;s content was written already.</source>
        <translation>The help file&apos;s content was written already.</translation>
    </message>
</context>
<context>
    <name>Orivel::ChmBuild</name>
    <message>
        <source>Skipped %1: it is outside the project folder.</source>
        <translation>Skipped %1: it is outside the project folder.</translation>
    </message>
    <message>
        <source>Please specify folder name!</source>
        <translation>Please specify folder name!</translation>
    </message>
    <message>
        <source>The HTML Help project folder %1 holds the project or your home folder; it would be emptied. Choose another folder.</source>
        <translation>The HTML Help project folder %1 holds the project or your home folder; it would be emptied. Choose another folder.</translation>
    </message>
    <message>
        <source>Cannot create a working folder: %1</source>
        <translation>Cannot create a working folder: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>正在创建 HTML 帮助文件...</source>
        <translation>Creating the HTML Help file...</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; is not exsiting!</source>
        <translation>The template &quot;%1&quot; is not exsiting!</translation>
    </message>
    <message>
        <source>正在准备文件...</source>
        <translation>Preparing files...</translation>
    </message>
    <message>
        <source>The help&apos;s code page cannot hold some characters of the title or keywords of these topics; they show as &quot;?&quot; in the contents, index and search: %1</source>
        <translation>The help&apos;s code page cannot hold some characters of the title or keywords of these topics; they show as &quot;?&quot; in the contents, index and search: %1</translation>
    </message>
</context>
<context>
    <name>Orivel::ChmCompiler</name>
    <message numerus="yes">
        <source>Compiling %n file(s) into %1...</source>
        <translation>
            <numerusform>Compiling %n file into %1...</numerusform>
            <numerusform>Compiling %n files into %1...</numerusform>
        </translation>
    </message>
    <message>
        <source>Compiled %1: %2 topics, %3 keywords, %4 context numbers, %5 KB in %6 s.</source>
        <translation>Compiled %1: %2 topics, %3 keywords, %4 context numbers, %5 KB in %6 s.</translation>
    </message>
    <message>
        <source>Skipped %1: it is outside the project&apos;s folder.</source>
        <translation>Skipped %1: it is outside the project&apos;s folder.</translation>
    </message>
    <message>
        <source>Skipped %1: the help already holds %2, which readers cannot tell apart from it.</source>
        <translation>Skipped %1: the help already holds %2, which readers cannot tell apart from it.</translation>
    </message>
    <message>
        <source>%1 of %2 files compiled...</source>
        <translation>%1 of %2 files compiled...</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Skipped %1: %2</translation>
    </message>
    <message>
        <source>Context number %1 is given twice; it opens %2.</source>
        <translation>Context number %1 is given twice; it opens %2.</translation>
    </message>
    <message>
        <source>Context numbers left out of the help file, their pages are not in it: %1</source>
        <translation>Context numbers left out of the help file, their pages are not in it: %1</translation>
    </message>
    <message>
        <source>Skipped %1: its name is longer than the %2 bytes readers take.</source>
        <translation>Skipped %1: its name is longer than the %2 bytes readers take.</translation>
    </message>
</context>
<context>
    <name>Orivel::ChmToDocPdf</name>
    <message>
        <source>Cannot write %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>Cannot replace %1.</translation>
    </message>
    <message>
        <source>the page is missing</source>
        <translation>the page is missing</translation>
    </message>
    <message>
        <source>the file is not an HTML page</source>
        <translation>the file is not an HTML page</translation>
    </message>
    <message>
        <source>the page is empty</source>
        <translation>the page is empty</translation>
    </message>
    <message>
        <source>The table of contents is empty; there is nothing to export.</source>
        <translation>The table of contents is empty; there is nothing to export.</translation>
    </message>
    <message>
        <source>Creating document...</source>
        <translation>Creating document...</translation>
    </message>
    <message>
        <source>Creating cover...</source>
        <translation>Creating cover...</translation>
    </message>
    <message>
        <source>Creating TOC...</source>
        <translation>Creating TOC...</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Skipped %1: %2</translation>
    </message>
    <message>
        <source>Header and footer...</source>
        <translation>Header and footer...</translation>
    </message>
    <message>
        <source>Saving document...</source>
        <translation>Saving document...</translation>
    </message>
    <message>
        <source>Converting with LibreOffice...</source>
        <translation>Converting with LibreOffice...</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder in %1.</source>
        <translation>Cannot create a temporary folder in %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Creating index...</source>
        <translation>Creating index...</translation>
    </message>
    <message>
        <source>Font %1 is not installed; the PDF shows %2 in its place.</source>
        <translation>Font %1 is not installed; the PDF shows %2 in its place.</translation>
    </message>
    <message>
        <source>the cover</source>
        <translation>the cover</translation>
    </message>
    <message>
        <source>Left out of %1: %2</source>
        <translation>Left out of %1: %2</translation>
    </message>
</context>
<context>
    <name>Orivel::ContextHelp</name>
    <message>
        <source>No web browser could open the manual&apos;s page %1.</source>
        <translation>No web browser could open the manual&apos;s page %1.</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>如何使用...</source>
        <translation>How to use...</translation>
    </message>
    <message>
        <source>关于 Orivel</source>
        <translation>About Orivel</translation>
    </message>
</context>
<context>
    <name>Orivel::CustomDictionary</name>
    <message>
        <source>The shared custom dictionary %1 cannot be written; added words go to %2.</source>
        <translation>The shared custom dictionary %1 cannot be written; added words go to %2.</translation>
    </message>
    <message>
        <source>The custom dictionary %1 cannot be read: %2</source>
        <translation>The custom dictionary %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The folder %1 of the custom dictionary cannot be made.</source>
        <translation>The folder %1 of the custom dictionary cannot be made.</translation>
    </message>
    <message>
        <source>The custom dictionary %1 cannot be written: %2</source>
        <translation>The custom dictionary %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>Orivel::DocPdfSettings</name>
    <message>
        <source>连续</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>用于第一级主题</source>
        <translation>For first-level topics</translation>
    </message>
    <message>
        <source>用于每一个主题</source>
        <translation>For every topic</translation>
    </message>
    <message>
        <source>仅页面</source>
        <translation>Pages only</translation>
    </message>
    <message>
        <source>书签和页面</source>
        <translation>Bookmarks and pages</translation>
    </message>
    <message>
        <source>缩略图和页面</source>
        <translation>Thumbnails and pages</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit window</translation>
    </message>
    <message>
        <source>适合宽度</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>适合可见</source>
        <translation>Fit visible</translation>
    </message>
    <message>
        <source>缩放比例(100%)</source>
        <translation>Actual size (100%)</translation>
    </message>
    <message>
        <source>单页</source>
        <translation>Single page</translation>
    </message>
    <message>
        <source>连续面向</source>
        <translation>Continuous facing</translation>
    </message>
</context>
<context>
    <name>Orivel::DocumentBuild</name>
    <message>
        <source>Please specify the PDF file!</source>
        <translation>Please specify the PDF file!</translation>
    </message>
    <message>
        <source>Please specify the Word document file!</source>
        <translation>Please specify the Word document file!</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>&quot; access denied! It probably has been opened. Please close it and retry.</source>
        <translation>&quot; access denied! It probably has been opened. Please close it and retry.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 was not written.</translation>
    </message>
</context>
<context>
    <name>Orivel::EditorMarkup</name>
    <message>
        <source>The characters #&quot;?&apos;&lt;&gt; are not allowed in bookmarks.</source>
        <translation>The characters #&quot;?&apos;&lt;&gt; are not allowed in bookmarks.</translation>
    </message>
</context>
<context>
    <name>Orivel::EnvironmentOptions</name>
    <message>
        <source>[%1] %2=%3 is not a count; the entries found are kept.</source>
        <translation>[%1] %2=%3 is not a count; the entries found are kept.</translation>
    </message>
    <message>
        <source>[%1] %2%3 is missing.</source>
        <translation>[%1] %2%3 is missing.</translation>
    </message>
    <message>
        <source>[General] SourceFont=%1 is no font text.</source>
        <translation>[General] SourceFont=%1 is no font text.</translation>
    </message>
    <message>
        <source>[General] PreviewWithTemplate=%1 is no flag.</source>
        <translation>[General] PreviewWithTemplate=%1 is no flag.</translation>
    </message>
    <message>
        <source>[General] Language=%1 is no interface language.</source>
        <translation>[General] Language=%1 is no interface language.</translation>
    </message>
</context>
<context>
    <name>Orivel::HhpProjectFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Not a context number: %1</source>
        <translation>Not a context number: %1</translation>
    </message>
</context>
<context>
    <name>Orivel::HtmlToDocx</name>
    <message>
        <source>a picture on the web is not embedded</source>
        <translation>a picture on the web is not embedded</translation>
    </message>
    <message>
        <source>a picture written into the page is not embedded</source>
        <translation>a picture written into the page is not embedded</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>not a PNG, JPEG, GIF, BMP or SVG picture</source>
        <translation>not a PNG, JPEG, GIF, BMP or SVG picture</translation>
    </message>
    <message>
        <source>embedded content and form fields are not carried</source>
        <translation>embedded content and form fields are not carried</translation>
    </message>
</context>
<context>
    <name>Orivel::Import</name>
    <message>
        <source>%1 exists already and was not replaced.</source>
        <translation>%1 exists already and was not replaced.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>--import needs a source (a .chm, a .hhp or a folder of HTML pages) and a destination folder.</source>
        <translation>--import needs a source (a .chm, a .hhp or a folder of HTML pages) and a destination folder.</translation>
    </message>
    <message>
        <source>The title is blank.</source>
        <translation>The title is blank.</translation>
    </message>
    <message>
        <source>%1 is not a language id of the language table (such as 0x0409).</source>
        <translation>%1 is not a language id of the language table (such as 0x0409).</translation>
    </message>
    <message>
        <source>%1 is neither a .chm, a .hhp nor a folder.</source>
        <translation>%1 is neither a .chm, a .hhp nor a folder.</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>%1 lies inside %2; choose a folder outside it.</source>
        <translation>%1 lies inside %2; choose a folder outside it.</translation>
    </message>
    <message>
        <source>Cannot copy %1 into %2</source>
        <translation>Cannot copy %1 into %2</translation>
    </message>
    <message>
        <source>No folder was given for the project.</source>
        <translation>No folder was given for the project.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a compiled help file.</source>
        <translation>%1 cannot be read as a compiled help file.</translation>
    </message>
    <message>
        <source>Index entries left out because their pages did not become topics: %1.</source>
        <translation>Index entries left out because their pages did not become topics: %1.</translation>
    </message>
    <message>
        <source>Index entries left out because their pages are not in the contents: %1. Importing with --extract (&quot;Extract the content&quot;) keeps them.</source>
        <translation>Index entries left out because their pages are not in the contents: %1. Importing with --extract (&quot;Extract the content&quot;) keeps them.</translation>
    </message>
    <message>
        <source>Only compiled help files and help projects are imported this way.</source>
        <translation>Only compiled help files and help projects are imported this way.</translation>
    </message>
    <message>
        <source>项目文件已存在,是否覆盖它?</source>
        <translation>The project file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Entries of the help file not unpacked, their names are unsafe or they could not be read: %1</source>
        <translation>Entries of the help file not unpacked, their names are unsafe or they could not be read: %1</translation>
    </message>
</context>
<context>
    <name>Orivel::LibreOffice</name>
    <message>
        <source>LibreOffice Writer has not been installed. Cannot continue. Install it with: sudo apt install libreoffice-writer-nogui</source>
        <translation>LibreOffice Writer has not been installed. Cannot continue. Install it with: sudo apt install libreoffice-writer-nogui</translation>
    </message>
    <message>
        <source>Cannot prepare a LibreOffice profile folder in %1.</source>
        <translation>Cannot prepare a LibreOffice profile folder in %1.</translation>
    </message>
    <message>
        <source>Cannot start LibreOffice (%1): %2</source>
        <translation>Cannot start LibreOffice (%1): %2</translation>
    </message>
    <message>
        <source>LibreOffice did not finish converting %1 within %2 seconds and was stopped.</source>
        <translation>LibreOffice did not finish converting %1 within %2 seconds and was stopped.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert %1 to %2: %3</source>
        <translation>LibreOffice could not convert %1 to %2: %3</translation>
    </message>
    <message>
        <source>no output was written</source>
        <translation>no output was written</translation>
    </message>
</context>
<context>
    <name>Orivel::Main</name>
    <message>
        <source>The switch &quot;%1&quot; selects no output to build; nothing was built.</source>
        <translation>The switch &quot;%1&quot; selects no output to build; nothing was built.</translation>
    </message>
    <message>
        <source>No display is available for the main window; give a build switch.</source>
        <translation>No display is available for the main window; give a build switch.</translation>
    </message>
    <message>
        <source>Usage:
  orivel PROJECT.ovp /SWITCH [--verbose]
                               build the project&apos;s outputs, then exit (in the main
                               window when a display exists, else without one); on a
                               terminal each step shows one count that rewrites
                               itself, into a file or a pipe one line per step and a
                               count every 10 %; --verbose prints a line per file (and
                               builds without the window)
  orivel PROJECT.ovp           open the project in the main window
  orivel                       start with the main window
  orivel --import SOURCE DEST_FOLDER [--extract] [--title TEXT] [--language 0xNNNN]
                               make a project in DEST_FOLDER from SOURCE (a .chm, a .hhp
                               or a folder of HTML pages) and print its path;
                               --extract distils a .chm&apos;s pages to their content
  orivel --check PROJECT.ovp [--format text|json] [--spelling]
                               check the project for broken links, missing pages and
                               pictures, unreached pages and other slips; one line per
                               finding (file:line: severity: message); exit status 1
                               when an error was found; --spelling adds the unknown
                               words of every topic page as warnings
  orivel --check-spelling PROJECT.ovp [--dictionary ID]
                               check the spelling of every topic page with the
                               project&apos;s dictionary (or ID, such as en_GB) and the
                               custom dictionary; prints &quot;page:line: word: suggestions&quot;
                               for each unknown word; exit status 0 none, 1 unknown
                               words, 2 wrong arguments or a missing dictionary
  orivel --help                show this text
  orivel --version             show the version

SWITCH is &quot;/&quot; followed by the letters of the outputs to build, in either case:
  h  compiled HTML Help file (CHM)
  w  Web Help
  d  Word document
  p  PDF file
  s  single HTML file
Example: orivel sample/sample.ovp /hws
</source>
        <translation>Usage:
  orivel PROJECT.ovp /SWITCH [--verbose]
                               build the project&apos;s outputs, then exit (in the main
                               window when a display exists, else without one); on a
                               terminal each step shows one count that rewrites
                               itself, into a file or a pipe one line per step and a
                               count every 10 %; --verbose prints a line per file (and
                               builds without the window)
  orivel PROJECT.ovp           open the project in the main window
  orivel                       start with the main window
  orivel --import SOURCE DEST_FOLDER [--extract] [--title TEXT] [--language 0xNNNN]
                               make a project in DEST_FOLDER from SOURCE (a .chm, a .hhp
                               or a folder of HTML pages) and print its path;
                               --extract distils a .chm&apos;s pages to their content
  orivel --check PROJECT.ovp [--format text|json] [--spelling]
                               check the project for broken links, missing pages and
                               pictures, unreached pages and other slips; one line per
                               finding (file:line: severity: message); exit status 1
                               when an error was found; --spelling adds the unknown
                               words of every topic page as warnings
  orivel --check-spelling PROJECT.ovp [--dictionary ID]
                               check the spelling of every topic page with the
                               project&apos;s dictionary (or ID, such as en_GB) and the
                               custom dictionary; prints &quot;page:line: word: suggestions&quot;
                               for each unknown word; exit status 0 none, 1 unknown
                               words, 2 wrong arguments or a missing dictionary
  orivel --help                show this text
  orivel --version             show the version

SWITCH is &quot;/&quot; followed by the letters of the outputs to build, in either case:
  h  compiled HTML Help file (CHM)
  w  Web Help
  d  Word document
  p  PDF file
  s  single HTML file
Example: orivel sample/sample.ovp /hws
</translation>
    </message>
</context>
<context>
    <name>Orivel::ManualHelp</name>
    <message>
        <source>The user&apos;s manual is not installed: %1 does not exist.</source>
        <translation>The user&apos;s manual is not installed: %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>Orivel::PagePane</name>
    <message>
        <source>保存页面</source>
        <translation>Save Page</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>主题选项</source>
        <translation>Topic Options</translation>
    </message>
    <message>
        <source>检查文档</source>
        <translation>Check Document</translation>
    </message>
    <message>
        <source>拼写检查</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>上一个主题</source>
        <translation>Previous Topic</translation>
    </message>
    <message>
        <source>下一个主题</source>
        <translation>Next Topic</translation>
    </message>
    <message>
        <source>每行一个关键字</source>
        <translation>One keyword per line</translation>
    </message>
    <message>
        <source>当前页不应用模板</source>
        <translation>Do not apply the template to this page</translation>
    </message>
    <message>
        <source>关键字:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>上下文编号:</source>
        <translation>Context ID:</translation>
    </message>
    <message>
        <source>编辑器：按 Shift-Enter 插入换行</source>
        <translation>For editor: Press Shift-Enter to insert a line break</translation>
    </message>
</context>
<context>
    <name>Orivel::PageSave</name>
    <message>
        <source>Cannot find tag &quot;($title$)&quot; in the template source code! (Body only)</source>
        <translation>Cannot find tag &quot;($title$)&quot; in the template source code! (Body only)</translation>
    </message>
    <message>
        <source>Cannot find tag &quot;($content$)&quot; in the template source code! (Body only)</source>
        <translation>Cannot find tag &quot;($content$)&quot; in the template source code! (Body only)</translation>
    </message>
    <message>
        <source>These will likely make the template unable to work. You should keep the tags whole in source code, not only look like whole in editor. When you format a tag, you should select the whole tag not a part of it!</source>
        <translation>These will likely make the template unable to work. You should keep the tags whole in source code, not only look like whole in editor. When you format a tag, you should select the whole tag not a part of it!</translation>
    </message>
    <message>
        <source>These will likely make the template unable to work.</source>
        <translation>These will likely make the template unable to work.</translation>
    </message>
    <message>
        <source>Would you like to save the template?</source>
        <translation>Would you like to save the template?</translation>
    </message>
</context>
<context>
    <name>Orivel::PastedMarkup</name>
    <message>
        <source>粘贴的图片无法读取或太大。</source>
        <translation>A pasted picture could not be read or is too large.</translation>
    </message>
    <message>
        <source>图片 %1 太大。</source>
        <translation>The picture %1 is too large.</translation>
    </message>
    <message>
        <source>无法读取图片 %1: %2</source>
        <translation>Cannot read the picture %1: %2</translation>
    </message>
    <message>
        <source>页面没有文件夹, 粘贴的图片无法保存。</source>
        <translation>The page has no folder; pasted pictures cannot be saved.</translation>
    </message>
</context>
<context>
    <name>Orivel::PastedPictures</name>
    <message>
        <source>无法保存图片: 文件夹 %1 不存在。</source>
        <translation>Cannot save the picture: the folder %1 does not exist.</translation>
    </message>
    <message>
        <source>无法保存图片 %1: %2</source>
        <translation>Cannot save the picture %1: %2</translation>
    </message>
    <message>
        <source>无法保存图片: %1 中名为 %2 的图片太多。</source>
        <translation>Cannot save the picture: %1 holds too many pictures named %2.</translation>
    </message>
</context>
<context>
    <name>Orivel::PdfFinisher</name>
    <message>
        <source>Cannot finish the PDF file %1: %2</source>
        <translation>Cannot finish the PDF file %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 doesn&apos;t exist!</translation>
    </message>
</context>
<context>
    <name>Orivel::ProjectCheck</name>
    <message>
        <source>the file is named %1</source>
        <translation>the file is named %1</translation>
    </message>
    <message>
        <source>Topic %1 is the web address %2 (not checked).</source>
        <translation>Topic %1 is the web address %2 (not checked).</translation>
    </message>
    <message>
        <source>Topic %1 has no index keyword.</source>
        <translation>Topic %1 has no index keyword.</translation>
    </message>
    <message>
        <source>Topic %1 has the context number %2 of topic %3.</source>
        <translation>Topic %1 has the context number %2 of topic %3.</translation>
    </message>
    <message>
        <source>Topic %1 names no page file.</source>
        <translation>Topic %1 names no page file.</translation>
    </message>
    <message>
        <source>The page %1 of topic %2 lies outside the project folder; the builds leave it out.</source>
        <translation>The page %1 of topic %2 lies outside the project folder; the builds leave it out.</translation>
    </message>
    <message>
        <source>The page %1 of topic %2 does not exist.</source>
        <translation>The page %1 of topic %2 does not exist.</translation>
    </message>
    <message>
        <source>Topic %1 shows the page %2 of topic %3.</source>
        <translation>Topic %1 shows the page %2 of topic %3.</translation>
    </message>
    <message>
        <source>The bookmark %1 does not exist in %2.</source>
        <translation>The bookmark %1 does not exist in %2.</translation>
    </message>
    <message>
        <source>The bookmark %1 does not exist in this page.</source>
        <translation>The bookmark %1 does not exist in this page.</translation>
    </message>
    <message>
        <source>Web address %1 (not checked).</source>
        <translation>Web address %1 (not checked).</translation>
    </message>
    <message>
        <source>%1 lies outside the project folder; the builds leave it out.</source>
        <translation>%1 lies outside the project folder; the builds leave it out.</translation>
    </message>
    <message>
        <source>The link to %1 leads to no file.</source>
        <translation>The link to %1 leads to no file.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>The page template %1 does not exist.</source>
        <translation>The page template %1 does not exist.</translation>
    </message>
    <message>
        <source>The page template has no ($content$) tag, so the topics&apos; pages cannot be placed in it.</source>
        <translation>The page template has no ($content$) tag, so the topics&apos; pages cannot be placed in it.</translation>
    </message>
    <message>
        <source>No topic and no link leads to this page.</source>
        <translation>No topic and no link leads to this page.</translation>
    </message>
</context>
<context>
    <name>Orivel::ProjectCheckDock</name>
    <message>
        <source>缺少主题页面</source>
        <translation>Missing topic page</translation>
    </message>
    <message>
        <source>无法读取的文件</source>
        <translation>Unreadable file</translation>
    </message>
    <message>
        <source>断开的链接</source>
        <translation>Broken link</translation>
    </message>
    <message>
        <source>缺少书签</source>
        <translation>Missing bookmark</translation>
    </message>
    <message>
        <source>缺少图片或样式表</source>
        <translation>Missing picture or style sheet</translation>
    </message>
    <message>
        <source>项目文件夹之外</source>
        <translation>Outside the project folder</translation>
    </message>
    <message>
        <source>未被引用的页面</source>
        <translation>Unreferenced page</translation>
    </message>
    <message>
        <source>没有关键字</source>
        <translation>No keywords</translation>
    </message>
    <message>
        <source>共用的页面</source>
        <translation>Shared page</translation>
    </message>
    <message>
        <source>重复的上下文编号</source>
        <translation>Duplicate context ID</translation>
    </message>
    <message>
        <source>缺少模板</source>
        <translation>Missing template</translation>
    </message>
    <message>
        <source>模板缺少标记</source>
        <translation>Template lacks a marker</translation>
    </message>
    <message>
        <source>网址</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>项目检查</source>
        <translation>Project Check</translation>
    </message>
    <message>
        <source>严重性</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>检查项目...</source>
        <translation>Check Project...</translation>
    </message>
    <message>
        <source>拼写</source>
        <translation>Spelling</translation>
    </message>
</context>
<context>
    <name>Orivel::ProjectFind</name>
    <message>
        <source>%1 未保存, 未作替换。</source>
        <translation>%1 was not saved; nothing was replaced in it.</translation>
    </message>
    <message>
        <source>%1 的替换结果已保存到 %2, 该页面未改变。</source>
        <translation>The replacement in %1 was saved to %2; the page itself is unchanged.</translation>
    </message>
</context>
<context>
    <name>Orivel::ProjectSettings</name>
    <message>
        <source>保持原始;</source>
        <translation>Keep original;</translation>
    </message>
    <message>
        <source>信件</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>小报</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>法律</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>自定义大小...</source>
        <translation>Custom size...</translation>
    </message>
    <message>
        <source>相同用户浏览器</source>
        <translation>Same as the user&apos;s browser</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>中文(繁体)</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message>
        <source>中文(简体)</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <source>无图像</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>Please specify folder name!</source>
        <translation>Please specify folder name!</translation>
    </message>
    <message>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 doesn&apos;t exist!</translation>
    </message>
    <message>
        <source>Please choose an HTML file as the template!</source>
        <translation>Please choose an HTML file as the template!</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; is outside the project folder &quot;%2&quot;! Please choose a template of the project.</source>
        <translation>The template &quot;%1&quot; is outside the project folder &quot;%2&quot;! Please choose a template of the project.</translation>
    </message>
    <message>
        <source>The language &quot;%1&quot; has no code page! Please choose a language from the list.</source>
        <translation>The language &quot;%1&quot; has no code page! Please choose a language from the list.</translation>
    </message>
</context>
<context>
    <name>Orivel::SettingsCommand</name>
    <message>
        <source>项目设置...</source>
        <translation>Project Settings...</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Orivel::SingleHtmlBuild</name>
    <message>
        <source>Please specify Output folder!</source>
        <translation>Please specify Output folder!</translation>
    </message>
    <message>
        <source>The single HTML output folder %1 is the project folder, holds it or is your home folder; it would be emptied. Choose another folder.</source>
        <translation>The single HTML output folder %1 is the project folder, holds it or is your home folder; it would be emptied. Choose another folder.</translation>
    </message>
    <message>
        <source>Skipped %1: it is outside the project folder.</source>
        <translation>Skipped %1: it is outside the project folder.</translation>
    </message>
    <message>
        <source>Cannot create single html! Because there is no any item in Table of Contents.</source>
        <translation>Cannot create single html! Because there is no any item in Table of Contents.</translation>
    </message>
    <message>
        <source>Please specify File name!</source>
        <translation>Please specify File name!</translation>
    </message>
    <message>
        <source>The file name %1 leads outside the output folder.</source>
        <translation>The file name %1 leads outside the output folder.</translation>
    </message>
    <message>
        <source>The page template %1 is empty.</source>
        <translation>The page template %1 is empty.</translation>
    </message>
    <message>
        <source>Creating SingleHTML file...</source>
        <translation>Creating SingleHTML file...</translation>
    </message>
    <message>
        <source>正在准备文件...</source>
        <translation>Preparing files...</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Creating page...</source>
        <translation>Creating page...</translation>
    </message>
    <message>
        <source>Output files...</source>
        <translation>Output files...</translation>
    </message>
    <message>
        <source>The single HTML file %1 was not written: %2</source>
        <translation>The single HTML file %1 was not written: %2</translation>
    </message>
</context>
<context>
    <name>Orivel::SpellCheckCommand</name>
    <message>
        <source>--dictionary needs a dictionary id such as en_US.</source>
        <translation>--dictionary needs a dictionary id such as en_US.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>--check-spelling needs one project file (PROJECT.ovp).</source>
        <translation>--check-spelling needs one project file (PROJECT.ovp).</translation>
    </message>
</context>
<context>
    <name>Orivel::SpellChecker</name>
    <message>
        <source>The dictionary &quot;%1&quot; is not installed (looked for in %2).</source>
        <translation>The dictionary &quot;%1&quot; is not installed (looked for in %2).</translation>
    </message>
</context>
<context>
    <name>Orivel::SpellCommands</name>
    <message>
        <source>拼写检查</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>检查文档</source>
        <translation>Check Document</translation>
    </message>
    <message>
        <source>检查选择</source>
        <translation>Check Selection</translation>
    </message>
    <message>
        <source>从光标检查</source>
        <translation>Check from Cursor</translation>
    </message>
    <message>
        <source>选项...</source>
        <translation>Options...</translation>
    </message>
</context>
<context>
    <name>Orivel::SpellEngine</name>
    <message>
        <source>The dictionary file %1 doesn&apos;t exist!</source>
        <translation>The dictionary file %1 doesn&apos;t exist!</translation>
    </message>
    <message>
        <source>The dictionary file %1 cannot be read.</source>
        <translation>The dictionary file %1 cannot be read.</translation>
    </message>
    <message>
        <source>The dictionary file %1 is damaged: it does not begin with its number of words.</source>
        <translation>The dictionary file %1 is damaged: it does not begin with its number of words.</translation>
    </message>
    <message>
        <source>The dictionary %1 is written in the character set &quot;%2&quot;, which is not known.</source>
        <translation>The dictionary %1 is written in the character set &quot;%2&quot;, which is not known.</translation>
    </message>
</context>
<context>
    <name>Orivel::Startup</name>
    <message>
        <source>You have to reinstall Orivel! These files are lost:</source>
        <translation>You have to reinstall Orivel! These files are lost:</translation>
    </message>
    <message>
        <source>soffice (LibreOffice, for the PDF and .doc builds): install it with: sudo apt install libreoffice-writer-nogui</source>
        <translation>soffice (LibreOffice, for the PDF and .doc builds): install it with: sudo apt install libreoffice-writer-nogui</translation>
    </message>
    <message>
        <source>Orivel works without these programs, but some builds need them:</source>
        <translation>Orivel works without these programs, but some builds need them:</translation>
    </message>
</context>
<context>
    <name>Orivel::TCHMProject</name>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Context numbers left out of the help file, their pages are not in it: %1</source>
        <translation>Context numbers left out of the help file, their pages are not in it: %1</translation>
    </message>
    <message>
        <source>The CHM file %1 was not built.</source>
        <translation>The CHM file %1 was not built.</translation>
    </message>
</context>
<context>
    <name>Orivel::TDHTMLEditOperation</name>
    <message>
        <source>显示对象边框</source>
        <translation>Show Object Borders</translation>
    </message>
    <message>
        <source>显示详细信息</source>
        <translation>Show Details</translation>
    </message>
    <message>
        <source>插入表格</source>
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>插入水平线</source>
        <translation>Insert Horizontal Line</translation>
    </message>
    <message>
        <source>插入换行符(Shift-Enter)</source>
        <translation>Insert Line Break (Shift+Enter)</translation>
    </message>
    <message>
        <source>外部编辑器</source>
        <translation>External Editor</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Insert Picture</translation>
    </message>
    <message>
        <source>插入超链接</source>
        <translation>Insert Hyperlink</translation>
    </message>
    <message>
        <source>插入书签(锚点)</source>
        <translation>Insert Bookmark (Anchor)</translation>
    </message>
    <message>
        <source>撤消(Ctrl-Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做(Ctrl-Y)</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <source>粗体(Ctrl-B)</source>
        <translation>Bold (Ctrl+B)</translation>
    </message>
    <message>
        <source>复制(Ctrl-C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>剪切(Ctrl-X)</source>
        <translation>Cut (Ctrl+X)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>搜索(Ctrl-F)</source>
        <translation>Find (Ctrl+F)</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>缩进(Ctrl-T)</source>
        <translation>Indent (Ctrl+T)</translation>
    </message>
    <message>
        <source>斜体(Ctrl-I)</source>
        <translation>Italic (Ctrl+I)</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Align Center</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>减少缩进(Ctrl-Shift-T)</source>
        <translation>Outdent (Ctrl+Shift+T)</translation>
    </message>
    <message>
        <source>粘贴(Ctrl-V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>清除格式</source>
        <translation>Clear Formatting</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>字体背景色</source>
        <translation>Highlight Color</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Font Color</translation>
    </message>
    <message>
        <source>下划线(Ctrl-U)</source>
        <translation>Underline (Ctrl+U)</translation>
    </message>
    <message>
        <source>项目符号</source>
        <translation>Bullets</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose Picture</translation>
    </message>
    <message>
        <source>全部 (*.gif *.jpg *.jpeg *.png *.bmp);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;PNG Image File (*.png)</source>
        <translation>All pictures (*.gif *.jpg *.jpeg *.png *.bmp);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;PNG Image File (*.png)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>所有文件(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>选择图像</source>
        <translation>Choose Image</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>特殊字符</source>
        <translation>Special Characters</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>环境选项...</source>
        <translation>Environment Options...</translation>
    </message>
    <message>
        <source>外部编辑器:</source>
        <translation>External editor:</translation>
    </message>
    <message>
        <source>更改外部编辑器...</source>
        <translation>Change External Editor...</translation>
    </message>
    <message>
        <source>此功能对未保存的主题不可用!</source>
        <translation>This is not available for an unsaved topic.</translation>
    </message>
    <message>
        <source>您选择的图片位于项目文件夹之外.您应该将它们复制到项目文件夹或其子文件夹中.<byte value="xd"/>
是否立即复制?</source>
        <translation>The pictures you chose are outside the project folder. Copy them into the project folder or one of its subfolders.<byte value="xd"/>
Copy them now?</translation>
    </message>
    <message>
        <source>您选择的图片位于项目文件夹之外.您应该将其复制到项目文件夹或其子文件夹中.<byte value="xd"/>
是否立即复制?</source>
        <translation>The picture you chose is outside the project folder. Copy it into the project folder or one of its subfolders.<byte value="xd"/>
Copy it now?</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>已编排格式</source>
        <translation>Formatted</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>标题 1</source>
        <translation>Heading 1</translation>
    </message>
    <message>
        <source>标题 2</source>
        <translation>Heading 2</translation>
    </message>
    <message>
        <source>标题 3</source>
        <translation>Heading 3</translation>
    </message>
    <message>
        <source>标题 4</source>
        <translation>Heading 4</translation>
    </message>
    <message>
        <source>标题 5</source>
        <translation>Heading 5</translation>
    </message>
    <message>
        <source>标题 6</source>
        <translation>Heading 6</translation>
    </message>
    <message>
        <source>追加行</source>
        <translation>Append Row</translation>
    </message>
    <message>
        <source>追加列</source>
        <translation>Append Column</translation>
    </message>
    <message>
        <source>删除列</source>
        <translation>Delete Columns</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Delete Rows</translation>
    </message>
    <message>
        <source>插入列</source>
        <translation>Insert Column</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>全部 (*.gif *.jpg *.jpeg *.png *.bmp);;CompuServe GIF 图像 (*.gif);;JPEG 图像文件 (*.jpg);;JPEG 图像文件 (*.jpeg);;位图 (*.bmp);;PNG 图像文件 (*.png)</source>
        <translation>All (*.gif *.jpg *.jpeg *.png *.bmp);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;PNG Image File (*.png)</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>编辑列表...</source>
        <translation>Edit list...</translation>
    </message>
    <message>
        <source>无法启动外部编辑器“%1”。</source>
        <translation>The external editor &quot;%1&quot; could not be started.</translation>
    </message>
    <message>
        <source>有些图像文件名含有空格，编译 chm 文件时可能出问题！不建议使用这种文件名。</source>
        <translation>Some picture filenames have blank spaces that may cause problems when printing the chm file! We don&apos;t recommend you to use this kind of filename.</translation>
    </message>
    <message>
        <source>无法将 %1 复制到 %2。</source>
        <translation>Cannot copy %1 to %2.</translation>
    </message>
    <message>
        <source>图像文件名中的空格在编译 chm 文件时可能出问题！不建议使用这种文件名。</source>
        <translation>Blank spaces in picture filename may cause problems when printing the chm file! We don&apos;t recommend you to use this kind of filename.</translation>
    </message>
    <message>
        <source>更改书签名称</source>
        <translation>Change bookmark name</translation>
    </message>
    <message>
        <source>插入书签</source>
        <translation>Insert a bookmark</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>设为关键字</source>
        <translation>Set as keywords</translation>
    </message>
    <message>
        <source>书签...</source>
        <translation>Bookmark...</translation>
    </message>
    <message>
        <source>超链接...</source>
        <translation>Hyperlink...</translation>
    </message>
    <message>
        <source>图像属性...</source>
        <translation>Image properties...</translation>
    </message>
    <message>
        <source>单元格属性...</source>
        <translation>Cell properties...</translation>
    </message>
    <message>
        <source>表格属性...</source>
        <translation>Table properties...</translation>
    </message>
    <message>
        <source>页面属性...</source>
        <translation>Page properties...</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>海军蓝</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>蓝绿色</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>水绿色</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>浅灰色</source>
        <translation>LtGray</translation>
    </message>
    <message>
        <source>深灰色</source>
        <translation>DkGray</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>钱绿色</source>
        <translation>MoneyGreen</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>SkyBlue</translation>
    </message>
    <message>
        <source>奶油色</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>中灰色</source>
        <translation>MedGray</translation>
    </message>
    <message>
        <source>换行(Shift-Enter)</source>
        <translation>Line break(Shift-Enter)</translation>
    </message>
    <message>
        <source>不间断空格</source>
        <translation>Non-breaking space</translation>
    </message>
    <message>
        <source>版权符号</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>注册商标</source>
        <translation>Registered trademark</translation>
    </message>
    <message>
        <source>商标</source>
        <translation>Trademark</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>Pound</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>粘贴为纯文本(Ctrl-Shift-V)</source>
        <translation>Paste as plain text (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>粘贴为纯文本</source>
        <translation>Paste as plain text</translation>
    </message>
    <message>
        <source>替换(Ctrl-H)</source>
        <translation>Replace (Ctrl-H)</translation>
    </message>
</context>
<context>
    <name>Orivel::TFindBar</name>
    <message>
        <source>查找:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>查找上一个 (Shift+Enter)</source>
        <translation>Find Previous (Shift+Enter)</translation>
    </message>
    <message>
        <source>查找下一个 (Enter)</source>
        <translation>Find Next (Enter)</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>找不到</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>替换为:</source>
        <translation>Change to:</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace All</translation>
    </message>
    <message numerus="yes">
        <source>已替换 %n 处</source>
        <translation>
            <numerusform>Replaced %n place</numerusform>
            <numerusform>Replaced %n places</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Orivel::TInsertTable</name>
    <message>
        <source>插入表格</source>
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>表格属性</source>
        <translation>Table properties</translation>
    </message>
</context>
<context>
    <name>Orivel::TOvp</name>
    <message>
        <source>%1 is not a project file.</source>
        <translation>%1 is not a project file.</translation>
    </message>
</context>
<context>
    <name>Orivel::TemplateChoice</name>
    <message>
        <source>Cannot set an unsaved topic as default.</source>
        <translation>Cannot set an unsaved topic as default.</translation>
    </message>
    <message>
        <source>Cannot set a no-link topic as default.</source>
        <translation>Cannot set a no-link topic as default.</translation>
    </message>
</context>
<context>
    <name>Orivel::TextFiles</name>
    <message>
        <source>&apos;%1&apos; is not a valid code page.</source>
        <translation>&apos;%1&apos; is not a valid code page.</translation>
    </message>
    <message>
        <source> doesn&apos;t exist!</source>
        <translation> doesn&apos;t exist!</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmAbout</name>
    <message>
        <source>%1 (Chromium %2)</source>
        <translation>%1 (Chromium %2)</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmAddNewTopic</name>
    <message>
        <source>插入到末尾</source>
        <translation>Insert end</translation>
    </message>
    <message>
        <source>插入到前面</source>
        <translation>Insert before</translation>
    </message>
    <message>
        <source>插入到后面</source>
        <translation>Insert after</translation>
    </message>
    <message>
        <source>插入为子主题</source>
        <translation>Insert child</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Append</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmApplyTemplate</name>
    <message>
        <source>Apply the template &quot;%1&quot; to:</source>
        <translation>Apply the template &quot;%1&quot; to:</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmCompiler</name>
    <message>
        <source>Windows HTML help (*.chm)</source>
        <translation>Windows HTML help (*.chm)</translation>
    </message>
    <message>
        <source>Word Document (*.doc *.docx)</source>
        <translation>Word Document (*.doc *.docx)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>Before output, the folder &quot;%1&quot; will be emptied! Continue?</source>
        <translation>Before output, the folder &quot;%1&quot; will be emptied! Continue?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; may be a HARD DRIVER root folder. Really continue?</source>
        <translation>The folder &quot;%1&quot; may be a HARD DRIVER root folder. Really continue?</translation>
    </message>
    <message>
        <source>Please specify folder name!</source>
        <translation>Please specify folder name!</translation>
    </message>
    <message>
        <source>HTML Help Workshop 项目文件夹不能与项目根文件夹相同,请指定另一个文件夹!</source>
        <translation>The HTML Help Workshop project folder cannot be the project&apos;s root folder. Choose another folder.</translation>
    </message>
    <message>
        <source>Please specify Compiled file!</source>
        <translation>Please specify Compiled file!</translation>
    </message>
    <message>
        <source>Please specify Output folder!</source>
        <translation>Please specify Output folder!</translation>
    </message>
    <message>
        <source>Please specify File name!</source>
        <translation>Please specify File name!</translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <translation>Select a folder:</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmDesigner</name>
    <message>
        <source>Book 1</source>
        <translation>Book 1</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Book 1.1</source>
        <translation>Book 1.1</translation>
    </message>
    <message>
        <source>Page 1.1</source>
        <translation>Page 1.1</translation>
    </message>
    <message>
        <source>Book 2</source>
        <translation>Book 2</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Page 3</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Font of Contents</source>
        <translation>Font of Contents</translation>
    </message>
    <message>
        <source>Font of Index</source>
        <translation>Font of Index</translation>
    </message>
    <message>
        <source>Visual CHM designer - [Left:%1,Top:%2,Width:%3,Height:%4]</source>
        <translation>Visual CHM designer - [Left:%1,Top:%2,Width:%3,Height:%4]</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmFontDialog</name>
    <message>
        <source>Leve %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmHeadings</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Level%1: %2</source>
        <translation>Level%1: %2</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmInsertHyperlink</name>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>此功能对未保存的主题不可用!</source>
        <translation>This is not available for an unsaved topic.</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All file (*.*)</translation>
    </message>
    <message>
        <source>HTML 文件 (*.html *.htm);;所有文件 (*.*)</source>
        <translation>HTML file (*.html *.htm);;All file (*.*)</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmMain</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Select HTML files</source>
        <translation>Select HTML files</translation>
    </message>
    <message>
        <source>HTML file (*.html *.htm)</source>
        <translation>HTML file (*.html *.htm)</translation>
    </message>
    <message>
        <source>Orivel Project (*.ovp)</source>
        <translation>Orivel Project (*.ovp)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Orivel supports to open(*.ovp *.chm *.hhp);;Orivel Project (*.ovp);;Windows HTML help(*.chm);;HTML help Workshop project(*.hhp)</source>
        <translation>Orivel supports to open(*.ovp *.chm *.hhp);;Orivel Project (*.ovp);;Windows HTML help(*.chm);;HTML help Workshop project(*.hhp)</translation>
    </message>
    <message>
        <source>项目另存为...</source>
        <translation>Save Project As...</translation>
    </message>
    <message>
        <source>选择 Orivel 项目文件</source>
        <translation>Choose an Orivel Project File</translation>
    </message>
    <message>
        <source>空白项目</source>
        <translation>Blank Project</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>从现有的 HTML 文件</source>
        <translation>From Existing HTML Files</translation>
    </message>
    <message>
        <source>从编译的 HTML 帮助(.CHM)</source>
        <translation>From Compiled HTML Help (.CHM)</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>保存项目</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>从另一个项目导入 TOC...</source>
        <translation>Import Contents from Another Project...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>添加之前</source>
        <translation>Add Before</translation>
    </message>
    <message>
        <source>添加之后</source>
        <translation>Add After</translation>
    </message>
    <message>
        <source>添加子</source>
        <translation>Add Child</translation>
    </message>
    <message>
        <source>添加结束</source>
        <translation>Add at End</translation>
    </message>
    <message>
        <source>删除选择</source>
        <translation>Delete Selection</translation>
    </message>
    <message>
        <source>上移选择</source>
        <translation>Move Selection Up</translation>
    </message>
    <message>
        <source>下移选择</source>
        <translation>Move Selection Down</translation>
    </message>
    <message>
        <source>向左移动选择</source>
        <translation>Move Selection Left</translation>
    </message>
    <message>
        <source>向右移动选择</source>
        <translation>Move Selection Right</translation>
    </message>
    <message>
        <source>移动到右侧并添加标题</source>
        <translation>Move Right Under a New Heading</translation>
    </message>
    <message>
        <source>页面添加到 TOC...</source>
        <translation>Add Pages to Contents...</translation>
    </message>
    <message>
        <source>添加页面...</source>
        <translation>Add Pages...</translation>
    </message>
    <message>
        <source>添加模板...</source>
        <translation>Add Templates...</translation>
    </message>
    <message>
        <source>添加新项目</source>
        <translation>Add New Item</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>更改标题</source>
        <translation>Change Caption</translation>
    </message>
    <message>
        <source>扩展</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>第一级子项</source>
        <translation>First-Level Children</translation>
    </message>
    <message>
        <source>所有子项</source>
        <translation>All Children</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>全部关闭</source>
        <translation>Collapse All</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>最近使用的项目</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Are you sure to delete the selections?</source>
        <translation>Are you sure to delete the selections?</translation>
    </message>
    <message>
        <source>%1 is not an Orivel project (*.ovp).</source>
        <translation>%1 is not an Orivel project (*.ovp).</translation>
    </message>
    <message>
        <source> doesn&apos;t exist!</source>
        <translation> doesn&apos;t exist!</translation>
    </message>
    <message>
        <source>项目已更改.
您要保存更改吗?</source>
        <translation>The project has changed.
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>正在转换</source>
        <translation>Converting</translation>
    </message>
    <message>
        <source>正在搜索</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>The project folder could not be created.</source>
        <translation>The project folder could not be created.</translation>
    </message>
    <message>
        <source>设置为默认主题</source>
        <translation>Set as Default Topic</translation>
    </message>
    <message>
        <source>使用此模板</source>
        <translation>Use This Template</translation>
    </message>
    <message>
        <source>不使用任何模板</source>
        <translation>Use No Template</translation>
    </message>
    <message>
        <source>Are you sure to link to a blank page?</source>
        <translation>Are you sure to link to a blank page?</translation>
    </message>
    <message>
        <source>Are you sure to make this topic no-link?</source>
        <translation>Are you sure to make this topic no-link?</translation>
    </message>
    <message>
        <source>&quot; is out of project folder, so it cannot be packd into chm file. Continue?</source>
        <translation>&quot; is out of project folder, so it cannot be packd into chm file. Continue?</translation>
    </message>
    <message>
        <source>浏览项目文件夹...</source>
        <translation>Browse Project Folder...</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>浏览项目文件夹</source>
        <translation>Browse Project Folder</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>项目文件夹 %1 不存在。</source>
        <translation>The project folder %1 does not exist.</translation>
    </message>
    <message>
        <source>没有文件管理器能显示项目文件夹 %1。</source>
        <translation>No file manager could show the project folder %1.</translation>
    </message>
    <message>
        <source>撤销主题树的上一次更改 (在树中按 Ctrl+Z)</source>
        <translation>Undo the last change of the topic tree (Ctrl+Z in the tree)</translation>
    </message>
    <message>
        <source>重做主题树上一次撤销的更改 (在树中按 Ctrl+Y)</source>
        <translation>Redo the change of the topic tree undone last (Ctrl+Y in the tree)</translation>
    </message>
    <message>
        <source>目录：按住 Ctrl 单击可多选；按住 Shift 单击可连续选择</source>
        <translation>For table of Contents: Ctrl+Click to multi-select; Shift+Click to section-select</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmNew</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>项目文件夹:</source>
        <translation>Project folder:</translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <translation>Select a folder:</translation>
    </message>
    <message>
        <source>Windows HTML help(*.CHM) (*.chm)</source>
        <translation>Windows HTML help(*.CHM) (*.chm)</translation>
    </message>
    <message>
        <source>HTML help Workshop project(*.hhp) (*.hhp)</source>
        <translation>HTML help Workshop project(*.hhp) (*.hhp)</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmOptions</name>
    <message>
        <source>选择执行文件</source>
        <translation>Choose a Program</translation>
    </message>
    <message>
        <source>默认外部编辑器</source>
        <translation>Default External Editor</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmProjectFind</name>
    <message>
        <source>在 %1 个页面中没有找到 &quot;%2&quot;。</source>
        <translation>&quot;%2&quot; was not found in %1 pages.</translation>
    </message>
    <message>
        <source>在 %1 个页面中找到 %2 处。</source>
        <translation>Found %2 places in %1 pages.</translation>
    </message>
    <message>
        <source>在项目的所有页面中把 &quot;%1&quot; 替换为 &quot;%2&quot;? 这一操作不能撤消。</source>
        <translation>Replace &quot;%1&quot; with &quot;%2&quot; in every page of the project? This cannot be undone.</translation>
    </message>
    <message>
        <source>已在 %1 个页面中替换 %2 处。</source>
        <translation>Replaced %2 places in %1 pages.</translation>
    </message>
    <message>
        <source>在项目中查找和替换...</source>
        <translation>Find and Replace in Project...</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmSelectTopic</name>
    <message>
        <source>HTML file (*.html *.htm)</source>
        <translation>HTML file (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmSelectWhenStart</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmSettings</name>
    <message>
        <source>Windows HTML help(*.CHM) (*.chm)</source>
        <translation>Windows HTML help(*.CHM) (*.chm)</translation>
    </message>
    <message>
        <source>Word Document (*.doc;*.docx) (*.doc *.docx)</source>
        <translation>Word Document (*.doc;*.docx) (*.doc *.docx)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf) (*.pdf)</source>
        <translation>PDF Files (*.pdf) (*.pdf)</translation>
    </message>
    <message>
        <source>Select a folder:</source>
        <translation>Select a folder:</translation>
    </message>
    <message>
        <source>选择一个 HTML 文件作为模板</source>
        <translation>Choose an HTML File as Template</translation>
    </message>
    <message>
        <source>HTML file (*.html, *.htm) (*.html *.htm)</source>
        <translation>HTML file (*.html, *.htm) (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>Orivel::TfrmSpellChecker</name>
    <message>
        <source>没有选择词典。</source>
        <translation>No dictionary is chosen.</translation>
    </message>
    <message>
        <source>拼写检查只检查文本：请选择文本，而不是图像或表格。</source>
        <translation>The spelling check works on text: select text, not a picture or a table.</translation>
    </message>
    <message>
        <source>无法检查编辑器中的页面。</source>
        <translation>The page in the editor cannot be checked.</translation>
    </message>
    <message>
        <source>拼写检查完成!</source>
        <translation>The spelling check is complete!</translation>
    </message>
</context>
<context>
    <name>Orivel::TopicBar</name>
    <message>
        <source>无链接</source>
        <translation>No Link</translation>
    </message>
    <message>
        <source>链接到一个空白页面</source>
        <translation>Blank Page</translation>
    </message>
    <message>
        <source>链接到现有页面</source>
        <translation>Existing Page</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Orivel::TopicPage</name>
    <message>
        <source>The topic &quot;%1&quot; has been changed, save it?</source>
        <translation>The topic &quot;%1&quot; has been changed, save it?</translation>
    </message>
    <message>
        <source>This file is locked by another program!</source>
        <translation>This file is locked by another program!</translation>
    </message>
    <message>
        <source>Read-only file!</source>
        <translation>Read-only file!</translation>
    </message>
    <message>
        <source>The topic &quot;%1&quot; has not been saved. If you want to edit it using external editors, you should save it firstly. Save and continue?</source>
        <translation>The topic &quot;%1&quot; has not been saved. If you want to edit it using external editors, you should save it firstly. Save and continue?</translation>
    </message>
    <message>
        <source>The topic &quot;%1&quot; has been changed. If you want to edit it using external editors, you should save it firstly. Save and continue?</source>
        <translation>The topic &quot;%1&quot; has been changed. If you want to edit it using external editors, you should save it firstly. Save and continue?</translation>
    </message>
    <message>
        <source>This file has been modified outside of this application. Do you want to reload it?</source>
        <translation>This file has been modified outside of this application. Do you want to reload it?</translation>
    </message>
</context>
<context>
    <name>Orivel::TopicTreeDelegate</name>
    <message>
        <source>For HTML Help and Web Help</source>
        <translation>For HTML Help and Web Help</translation>
    </message>
    <message>
        <source>For HTML Help</source>
        <translation>For HTML Help</translation>
    </message>
    <message>
        <source>For Web Help</source>
        <translation>For Web Help</translation>
    </message>
</context>
<context>
    <name>Orivel::TopicTreeModel</name>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>TOC 页面</source>
        <translation>Contents Pages</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Templates</translation>
    </message>
</context>
<context>
    <name>Orivel::TopicTreeView</name>
    <message>
        <source>Insert Before</source>
        <translation>Insert Before</translation>
    </message>
    <message>
        <source>Insert After</source>
        <translation>Insert After</translation>
    </message>
    <message>
        <source>Insert As a Child</source>
        <translation>Insert As a Child</translation>
    </message>
</context>
<context>
    <name>Orivel::ViewOutputFile</name>
    <message>
        <source> file hasn&apos;t been created, create it?</source>
        <translation> file hasn&apos;t been created, create it?</translation>
    </message>
</context>
<context>
    <name>Orivel::WebHelp</name>
    <message>
        <source>The Web Help file %1 is missing.</source>
        <translation>The Web Help file %1 is missing.</translation>
    </message>
    <message>
        <source>The Web Help output folder %1 is the project&apos;s folder, holds it, is a root folder or holds your home folder; it would be emptied. Choose another folder.</source>
        <translation>The Web Help output folder %1 is the project&apos;s folder, holds it, is a root folder or holds your home folder; it would be emptied. Choose another folder.</translation>
    </message>
    <message>
        <source>正在准备文件...</source>
        <translation>Preparing files...</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Skipped %1: it is outside the project folder.</source>
        <translation>Skipped %1: it is outside the project folder.</translation>
    </message>
</context>
<context>
    <name>Orivel::ZipPackage</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Cannot replace %1: %2</translation>
    </message>
</context>
<context>
    <name>TBookmarks</name>
    <message>
        <source>书签</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>书签名称:</source>
        <translation>Bookmark name:</translation>
    </message>
    <message>
        <source>此页面上的其他书签:</source>
        <translation>Other bookmarks on this page:</translation>
    </message>
    <message>
        <source>要查看书签,请按下&quot;显示详细信息&quot;按钮.之后,书签将显示为红色方框 (无内容) 或红色虚线下划线 (有内容).</source>
        <translation>To see bookmarks, press the &quot;Show Details&quot; button. Bookmarks then show as red boxes (empty) or red dashed underlines (with content).</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TInsertTable</name>
    <message>
        <source>插入表格</source>
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>行:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>边框:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>单元格边距:</source>
        <translation>Cell padding:</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>单元格间距:</source>
        <translation>Cell spacing:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>边框颜色:</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>表格背景色:</source>
        <translation>Table background:</translation>
    </message>
    <message>
        <source>列宽</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>百分之 (%)</source>
        <translation>Percent (%)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>关于 Orivel</source>
        <translation>About Orivel</translation>
    </message>
    <message>
        <source>帮助创作工具: 一个项目, 五种输出 (CHM, Web 帮助, 单文件 HTML, Word, PDF)。</source>
        <translation>A help-authoring tool: one project, five outputs (CHM, Web Help, single HTML file, Word, PDF).</translation>
    </message>
    <message>
        <source>使用的库:</source>
        <translation>Libraries used:</translation>
    </message>
    <message>
        <source>库</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>许可证</source>
        <translation>License</translation>
    </message>
    <message>
        <source>版权所有 © 2026 Orivel 开发者。保留所有权利。未经版权持有人书面许可, 不得复制、修改或转让本程序的任何部分。</source>
        <translation>Copyright © 2026 The Orivel developers. All rights reserved. No part of this program may be copied, changed or passed on without the written permission of the copyright holders.</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmAddNewTopic</name>
    <message>
        <source>添加新主题</source>
        <translation>Add New Topic</translation>
    </message>
    <message>
        <source>插入模式:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>选项卡目录页面</source>
        <translation>Contents page</translation>
    </message>
    <message>
        <source>项目类型</source>
        <translation>Topic type</translation>
    </message>
    <message>
        <source>链接到空白页</source>
        <translation>Link to a blank page</translation>
    </message>
    <message>
        <source>链接到现有的 HTML 文件</source>
        <translation>Link to an existing HTML file</translation>
    </message>
    <message>
        <source>无链接</source>
        <translation>No Link</translation>
    </message>
    <message>
        <source>计算:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>获取标题从:</source>
        <translation>Take the caption from:</translation>
    </message>
    <message>
        <source>在 &lt;title&gt; 和 &lt;/title&gt; 之间</source>
        <translation>Between &lt;title&gt; and &lt;/title&gt;</translation>
    </message>
    <message>
        <source>没有扩展名的文件名</source>
        <translation>File name without extension</translation>
    </message>
    <message>
        <source>整个文件名</source>
        <translation>Whole file name</translation>
    </message>
    <message>
        <source>无内容页面</source>
        <translation>No content page</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>预建模板</source>
        <translation>Built-in template</translation>
    </message>
    <message>
        <source>一个新模板</source>
        <translation>A new template</translation>
    </message>
    <message>
        <source>现有模板</source>
        <translation>Existing template</translation>
    </message>
    <message>
        <source>无链接主题</source>
        <translation>Topic without link</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmApplyTemplate</name>
    <message>
        <source>应用模板</source>
        <translation>Apply Template</translation>
    </message>
    <message>
        <source>CHM 文档</source>
        <translation>CHM File</translation>
    </message>
    <message>
        <source>Web 文档</source>
        <translation>Web Help</translation>
    </message>
</context>
<context>
    <name>TfrmCell</name>
    <message>
        <source>单元格</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>此单元格</source>
        <translation>This cell</translation>
    </message>
    <message>
        <source>此行单元格</source>
        <translation>Cells in this row</translation>
    </message>
    <message>
        <source>此列中的单元格</source>
        <translation>Cells in this column</translation>
    </message>
    <message>
        <source>所有单元格</source>
        <translation>All cells</translation>
    </message>
    <message>
        <source>水平对齐:</source>
        <translation>Horizontal alignment:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>中心</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>左右对齐</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>垂直对齐:</source>
        <translation>Vertical alignment:</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>基线</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>指定宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>在百分比</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>指定高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>单元格属性</source>
        <translation>Cell properties</translation>
    </message>
</context>
<context>
    <name>TfrmCompiler</name>
    <message>
        <source>构建帮助文件</source>
        <translation>Build Help Files</translation>
    </message>
    <message>
        <source>CHM 文档</source>
        <translation>CHM File</translation>
    </message>
    <message>
        <source>编译后的文件:</source>
        <translation>Compiled file:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>输出 Html Help Workshop 项目 (hhp)</source>
        <translation>Write an HTML Help Workshop project (hhp)</translation>
    </message>
    <message>
        <source>项目文件夹:</source>
        <translation>Project folder:</translation>
    </message>
    <message>
        <source>HTML 帮助选项...</source>
        <translation>HTML Help Options...</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;为什么我的 CHM 文件不能工作?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Why does my CHM file not work?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Web 文档</source>
        <translation>Web Help</translation>
    </message>
    <message>
        <source>输出文件夹:</source>
        <translation>Output folder:</translation>
    </message>
    <message>
        <source>Web 帮助选项...</source>
        <translation>Web Help Options...</translation>
    </message>
    <message>
        <source>Word 文档</source>
        <translation>Word Document</translation>
    </message>
    <message>
        <source>Word 文件:</source>
        <translation>Word file:</translation>
    </message>
    <message>
        <source>Word 文档选项...</source>
        <translation>Word Document Options...</translation>
    </message>
    <message>
        <source>PDF 文档</source>
        <translation>PDF File</translation>
    </message>
    <message>
        <source>PDF 文件:</source>
        <translation>PDF file:</translation>
    </message>
    <message>
        <source>PDF 选项...</source>
        <translation>PDF Options...</translation>
    </message>
    <message>
        <source>单文件 HTML</source>
        <translation>Single HTML File</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>HTML 选项...</source>
        <translation>HTML Options...</translation>
    </message>
    <message>
        <source>当编译完成时查看编译后的文件</source>
        <translation>View the built file when the build is done</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TfrmDesigner</name>
    <message>
        <source>可视化 CHM 设计器</source>
        <translation>Visual CHM Designer</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>转到(&amp;G)</source>
        <translation>&amp;Go</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目录(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>索引(&amp;N)</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>在关键字类型查找:</source>
        <translation>Type in the keyword to find:</translation>
    </message>
    <message>
        <source>Keyword 1</source>
        <translation>Keyword 1</translation>
    </message>
    <message>
        <source>Keyword 2</source>
        <translation>Keyword 2</translation>
    </message>
    <message>
        <source>  Keyword 1.1</source>
        <translation>  Keyword 1.1</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>搜索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>列出主题</source>
        <translation>List Topics</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>先前的搜索结果</source>
        <translation>Search previous results</translation>
    </message>
    <message>
        <source>匹配相似的单词</source>
        <translation>Match similar words</translation>
    </message>
    <message>
        <source>仅搜索标题</source>
        <translation>Search titles only</translation>
    </message>
    <message>
        <source>收藏夹(&amp;F)</source>
        <translation>&amp;Favorites</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>删除(&amp;R)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>显示(&amp;D)</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>当前主题:</source>
        <translation>Current topic:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>使用面板在这个窗口的底部设置 CHM 窗口的属性。在界面的其他元素（如菜单，工具栏）没有真正的功能。他们只在视觉上展现你的窗口样式。但也有一些例外：

1.移动和调整窗口设置窗口的默认位置和大小。
2.拖曳分离器设置导航窗格的宽度在窗口的左侧。

点击确定保存设置并关闭这个设计。
单击否关闭此设计没有任何变化。

星号表示的属性不能在视觉上示出。</source>
        <translation>Use the panel at the bottom of this window to set the properties of the CHM window. The other elements of the interface (such as menus and toolbars) do not really work; they only show how your window will look. With some exceptions:

1. Moving and resizing the window sets its default position and size.
2. Dragging the splitter sets the width of the navigation pane on the left.

Click OK to save the settings and close the designer.
Click No to close the designer without any change.

Properties marked with an asterisk cannot be shown visually.</translation>
    </message>
    <message>
        <source>界面</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>显示 MSDN 菜单</source>
        <translation>Show MSDN menu</translation>
    </message>
    <message>
        <source>导航窗格,主题窗格和按钮</source>
        <translation>Navigation pane, topic pane and buttons</translation>
    </message>
    <message>
        <source>显示工具栏</source>
        <translation>Show toolbar</translation>
    </message>
    <message>
        <source>显示导航窗格</source>
        <translation>Show navigation pane</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>隐藏/显示</source>
        <translation>Hide/Show</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Jump 1</source>
        <translation>Jump 1</translation>
    </message>
    <message>
        <source>Jump 2</source>
        <translation>Jump 2</translation>
    </message>
    <message>
        <source>显示工具栏文本</source>
        <translation>Show toolbar text</translation>
    </message>
    <message>
        <source>导航</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>字体...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>收藏夹</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>默认选项卡:</source>
        <translation>Default tab:</translation>
    </message>
    <message>
        <source>自动同步*</source>
        <translation>Auto synchronize*</translation>
    </message>
    <message>
        <source>自动显示/隐藏*</source>
        <translation>Auto show/hide*</translation>
    </message>
    <message>
        <source>目录表</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>使用文件夹替代书</source>
        <translation>Folders instead of books</translation>
    </message>
    <message>
        <source>自动跟踪选择</source>
        <translation>Track selection</translation>
    </message>
    <message>
        <source>选择整行</source>
        <translation>Full row select</translation>
    </message>
    <message>
        <source>加/减方格</source>
        <translation>Plus/minus boxes</translation>
    </message>
    <message>
        <source>显示选择时失去焦点</source>
        <translation>Show selection without focus</translation>
    </message>
    <message>
        <source>从根开始行</source>
        <translation>Lines at root</translation>
    </message>
    <message>
        <source>绘制项目之间的线</source>
        <translation>Lines between items</translation>
    </message>
    <message>
        <source>仅扩大单标题</source>
        <translation>Expand one heading only</translation>
    </message>
    <message>
        <source>从右到左的阅读顺序*</source>
        <translation>Right-to-left reading order*</translation>
    </message>
    <message>
        <source>在左侧滚动条*</source>
        <translation>Scroll bar on the left*</translation>
    </message>
    <message>
        <source>边框*</source>
        <translation>Border*</translation>
    </message>
    <message>
        <source>对话框框架*</source>
        <translation>Dialog frame*</translation>
    </message>
    <message>
        <source>凸起边缘*</source>
        <translation>Raised edge*</translation>
    </message>
    <message>
        <source>凹陷边缘*</source>
        <translation>Sunken edge*</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>保存位置*</source>
        <translation>Remember position*</translation>
    </message>
    <message>
        <source>始终在顶部*</source>
        <translation>Always on top*</translation>
    </message>
    <message>
        <source>最大化（仅被其他程序调用）</source>
        <translation>Maximized (only when opened by another program)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>TfrmEditorFont</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体(&amp;F):</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>大小(&amp;S):</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>颜色(&amp;C):</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>粗体(&amp;B)</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>斜体(&amp;I)</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>下划线(&amp;U)</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>AaBbYyZz 中文字体</source>
        <translation>AaBbYyZz</translation>
    </message>
</context>
<context>
    <name>TfrmFont</name>
    <message>
        <source>Font of Contents</source>
        <translation>Font of Contents</translation>
    </message>
    <message>
        <source>字体:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>点大小:</source>
        <translation>Point size:</translation>
    </message>
    <message>
        <source>字符集:</source>
        <translation>Character set:</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmFontDialog</name>
    <message>
        <source>大小:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TfrmHeadings</name>
    <message>
        <source>标题样式</source>
        <translation>Heading Styles</translation>
    </message>
</context>
<context>
    <name>TfrmInsertHyperlink</name>
    <message>
        <source>插入超链接</source>
        <translation>Insert Hyperlink</translation>
    </message>
    <message>
        <source>文本:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>内页</source>
        <translation>Page in project</translation>
    </message>
    <message>
        <source>链接到项目中的一个主题</source>
        <translation>Link to a topic in the project</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>链接到一个文件</source>
        <translation>Link to a file</translation>
    </message>
    <message>
        <source>邮件地址</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>互联网地址</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>书签:</source>
        <translation>Bookmark:</translation>
    </message>
    <message>
        <source>在新窗口中打开地址</source>
        <translation>Open in a new window</translation>
    </message>
    <message>
        <source>移除链接</source>
        <translation>Remove Link</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>新建项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>你想让我做什么:</source>
        <translation>What do you want to do:</translation>
    </message>
    <message>
        <source>创建一个空白项目</source>
        <translation>Create a blank project</translation>
    </message>
    <message>
        <source>使用现有的 HTML 文件创建一个项目</source>
        <translation>Create a project from existing HTML files</translation>
    </message>
    <message>
        <source>打开现有已编译的 HTML 帮助文件(.CHM)</source>
        <translation>Open an existing compiled HTML Help file (.CHM)</translation>
    </message>
    <message>
        <source>转换 Windows Help Workshop 项目 (.HHP)</source>
        <translation>Convert an HTML Help Workshop project (.HHP)</translation>
    </message>
    <message>
        <source>项目标题:</source>
        <translation>Project title:</translation>
    </message>
    <message>
        <source>项目文件夹:</source>
        <translation>Project folder:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>获取标题从:</source>
        <translation>Take the caption from:</translation>
    </message>
    <message>
        <source>在 &lt;title&gt; 和 &lt;/title&gt; 之间</source>
        <translation>Between &lt;title&gt; and &lt;/title&gt;</translation>
    </message>
    <message>
        <source> &lt;h1&gt; 和 &lt;/h1&gt; 之间的第一个源</source>
        <translation> The first text between &lt;h1&gt; and &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>没有扩展名的文件名</source>
        <translation>File name without extension</translation>
    </message>
    <message>
        <source>整个文件名</source>
        <translation>Whole file name</translation>
    </message>
    <message>
        <source>保持文件夹结构</source>
        <translation>Keep the folder structure</translation>
    </message>
    <message>
        <source>指定 CHM 文件:</source>
        <translation>CHM file:</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Extract the content</source>
        <translation>Extract the content</translation>
    </message>
    <message>
        <source>HHP file:</source>
        <translation>HHP file:</translation>
    </message>
    <message>
        <source>Converting help files is not available yet.</source>
        <translation>Converting help files is not available yet.</translation>
    </message>
    <message>
        <source>color: #a00000;</source>
        <translation>color: #a00000;</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>环境选项</source>
        <translation>Environment Options</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>源代码字体</source>
        <translation>Source font</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>预览模板</source>
        <translation>Preview with template</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>新的界面语言在下次启动时生效。</source>
        <translation>A new interface language takes effect at the next start.</translation>
    </message>
    <message>
        <source>字体列表</source>
        <translation>Font List</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>外部编辑器</source>
        <translation>External Editor</translation>
    </message>
    <message>
        <source>添加...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmOutput</name>
    <message>
        <source>构建</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TfrmPageProperties</name>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>使用背景图片</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>文本颜色</source>
        <translation>Text colors</translation>
    </message>
    <message>
        <source>文本:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>超链接:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>访问超链接:</source>
        <translation>Visited link:</translation>
    </message>
    <message>
        <source>激活超链接:</source>
        <translation>Active link:</translation>
    </message>
    <message>
        <source>边距</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>指定顶部边距</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>指定左侧边距</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>页面属性</source>
        <translation>Page properties</translation>
    </message>
</context>
<context>
    <name>TfrmPicture</name>
    <message>
        <source>图像来源:</source>
        <translation>Picture source:</translation>
    </message>
    <message>
        <source>浏览器</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>替代文本:</source>
        <translation>Alternative text:</translation>
    </message>
    <message>
        <source>对齐方式:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>基线</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>中心</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>边框厚度</source>
        <translation>Border thickness</translation>
    </message>
    <message>
        <source>水平间距:</source>
        <translation>Horizontal spacing:</translation>
    </message>
    <message>
        <source>垂直间距:</source>
        <translation>Vertical spacing:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>在百分比</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>图像属性</source>
        <translation>Image properties</translation>
    </message>
    <message>
        <source>文本顶部</source>
        <translation>Texttop</translation>
    </message>
    <message>
        <source>绝对居中</source>
        <translation>Absmiddle</translation>
    </message>
    <message>
        <source>绝对底部</source>
        <translation>Absbottom</translation>
    </message>
</context>
<context>
    <name>TfrmProjectFind</name>
    <message>
        <source>在项目中查找和替换</source>
        <translation>Find and Replace in Project</translation>
    </message>
    <message>
        <source>查找内容(&amp;N):</source>
        <translation>Fi&amp;nd what:</translation>
    </message>
    <message>
        <source>查找全部(&amp;F)</source>
        <translation>&amp;Find All</translation>
    </message>
    <message>
        <source>替换为(&amp;P):</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>全部替换(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>区分大小写(&amp;C)</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>全字匹配(&amp;W)</source>
        <translation>&amp;Whole word</translation>
    </message>
    <message>
        <source>双击一处, 打开它所在的主题</source>
        <translation>Double-click a hit to open its topic</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmSelectTopic</name>
    <message>
        <source>选择一个主题</source>
        <translation>Choose a Topic</translation>
    </message>
    <message>
        <source>主题:</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>Url:</source>
        <translation>Url:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>在文件夹选择文件</source>
        <translation>Choose a file in the folder</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmSelectWhenStart</name>
    <message>
        <source>项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>创建一个新的项目</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>创建一个空白项目</source>
        <translation>Create a blank project</translation>
    </message>
    <message>
        <source>使用现有的 HTML 文件创建一个项目</source>
        <translation>Create a project from existing HTML files</translation>
    </message>
    <message>
        <source>打开现有已编译的 HTML 帮助文件(.CHM)</source>
        <translation>Open an existing compiled HTML Help file (.CHM)</translation>
    </message>
    <message>
        <source>HTML help Workshop 项目 (.HHP)</source>
        <translation>HTML Help Workshop project (.HHP)</translation>
    </message>
    <message>
        <source>打开一个现有的项目</source>
        <translation>Open an existing project</translation>
    </message>
    <message>
        <source>打开最近的一个项目:</source>
        <translation>Open a recent project:</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>项目设置</source>
        <translation>Project Settings</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>项目文件夹:</source>
        <translation>Project folder:</translation>
    </message>
    <message>
        <source>默认图标:</source>
        <translation>Default icons:</translation>
    </message>
    <message>
        <source>有子项:</source>
        <translation>With children:</translation>
    </message>
    <message>
        <source>无子项:</source>
        <translation>Without children:</translation>
    </message>
    <message>
        <source>编辑器编码:</source>
        <translation>Editor encoding:</translation>
    </message>
    <message>
        <source>当创建一个新的主题</source>
        <translation>When a new topic is created</translation>
    </message>
    <message>
        <source>默认空白页面</source>
        <translation>Default blank page</translation>
    </message>
    <message>
        <source>自定义页面</source>
        <translation>Custom page</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>HTML 文档</source>
        <translation>HTML Documents</translation>
    </message>
    <message>
        <source>编译文件:</source>
        <translation>Compiled file:</translation>
    </message>
    <message>
        <source>与项目标题相同</source>
        <translation>Same as the project title</translation>
    </message>
    <message>
        <source>模板:</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>默认主题:</source>
        <translation>Default topic:</translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>页面字符集:</source>
        <translation>Page character set:</translation>
    </message>
    <message>
        <source>设计 CHM 样式...</source>
        <translation>Design CHM Style...</translation>
    </message>
    <message>
        <source>Web 文档</source>
        <translation>Web Help</translation>
    </message>
    <message>
        <source>输出文件夹:</source>
        <translation>Output folder:</translation>
    </message>
    <message>
        <source>相同 HTML 帮助</source>
        <translation>Same as HTML Help</translation>
    </message>
    <message>
        <source>界面语言:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>显示索引</source>
        <translation>Show index</translation>
    </message>
    <message>
        <source>导航</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>从根开始行</source>
        <translation>Lines at root</translation>
    </message>
    <message>
        <source>绘制线条</source>
        <translation>Draw lines</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto collapse</translation>
    </message>
    <message>
        <source>使用真彩色图标</source>
        <translation>True-color icons</translation>
    </message>
    <message>
        <source>导航宽度:</source>
        <translation>Navigation width:</translation>
    </message>
    <message>
        <source>顶部边框</source>
        <translation>Top frame</translation>
    </message>
    <message>
        <source>字体颜色:</source>
        <translation>Font color:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>背景:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Word 文档</source>
        <translation>Word Document</translation>
    </message>
    <message>
        <source>Word 文件:</source>
        <translation>Word file:</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>纸张大小:</source>
        <translation>Paper size:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>边距 (mm):</source>
        <translation>Margins (mm):</translation>
    </message>
    <message>
        <source>顶部:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>底部:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>左侧:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>右侧:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>标头</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>显示级别:</source>
        <translation>Show levels:</translation>
    </message>
    <message>
        <source>增强</source>
        <translation>Enhancements</translation>
    </message>
    <message>
        <source>添加标题号码</source>
        <translation>Number the headings</translation>
    </message>
    <message>
        <source>超链接后添加提示</source>
        <translation>Add a note after links</translation>
    </message>
    <message>
        <source>提示格式:</source>
        <translation>Note format:</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>融入到</source>
        <translation>Merge into</translation>
    </message>
    <message>
        <source>开始新的一页:</source>
        <translation>Start a new page:</translation>
    </message>
    <message>
        <source>标题样式..</source>
        <translation>Heading Styles...</translation>
    </message>
    <message>
        <source>PDF 文档</source>
        <translation>PDF File</translation>
    </message>
    <message>
        <source>PDF 文件:</source>
        <translation>PDF file:</translation>
    </message>
    <message>
        <source>面板:</source>
        <translation>Pane:</translation>
    </message>
    <message>
        <source>放大:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>页面布局:</source>
        <translation>Page layout:</translation>
    </message>
    <message>
        <source>其它选项, 参见</source>
        <translation>For other options, see</translation>
    </message>
    <message>
        <source>Word Doc 设置...</source>
        <translation>Word Document Settings...</translation>
    </message>
    <message>
        <source>单文件 HTML</source>
        <translation>Single HTML File</translation>
    </message>
    <message>
        <source>用 TOC（仅适用于网络使用）</source>
        <translation>With contents (for web use only)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>经典框架</source>
        <translation>Classic frames</translation>
    </message>
    <message>
        <source>用框架集代替适应各种屏幕的页面</source>
        <translation>Build the frame set instead of the page that fits every screen</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关键字索引(文档末尾)</source>
        <translation>Keyword index (at the end of the document)</translation>
    </message>
    <message>
        <source>PDF/A-2b 归档格式</source>
        <translation>PDF/A-2b (archival format)</translation>
    </message>
    <message>
        <source>封面副标题:</source>
        <translation>Cover subtitle:</translation>
    </message>
    <message>
        <source>封面图片:</source>
        <translation>Cover picture:</translation>
    </message>
    <message>
        <source>images\cover.png</source>
        <translation>images\cover.png</translation>
    </message>
</context>
<context>
    <name>TfrmSpellChecker</name>
    <message>
        <source>拼写检查</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>未找到:</source>
        <translation>Not found:</translation>
    </message>
    <message>
        <source>替换为:</source>
        <translation>Change to:</translation>
    </message>
    <message>
        <source>建议:</source>
        <translation>Suggestions:</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>添加到字典</source>
        <translation>Add to Dictionary</translation>
    </message>
    <message>
        <source>更改所有</source>
        <translation>Change All</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmSpellingOptions</name>
    <message>
        <source>拼写检查选项</source>
        <translation>Spelling Options</translation>
    </message>
    <message>
        <source>词典语言:</source>
        <translation>Dictionary language:</translation>
    </message>
    <message>
        <source>自定义词典...</source>
        <translation>Custom Dictionary...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
